/*
 * Checks string lists by what a caller can see: lines, stored objects, change events, exceptions,
 * and the line, comma and name=value text forms. Most tests make some changes to a list and then
 * compare a vector copy of its lines with the expected ones. Table-driven tests build a fresh list
 * for each row, so no row depends on an earlier one. Double-byte words run through the text,
 * sorting, name and comma tests, because their trail bytes look like ASCII characters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"

namespace {

// Shift-JIS words used below. "表" (95 5C) and "ソ" (83 5C) end in a backslash byte; "ア"
// (83 41) ends in "A" and "ャ" (83 61) in "a", so folding trail bytes would confuse them.
const std::string kHyou = "\x95\x5c";
const std::string kSo = "\x83\x5c";
const std::string kA = "\x83\x41";
const std::string kXya = "\x83\x61";

// Copying the lines out lets one EXPECT_EQ compare count, order and text together and print both
// sides when they differ.
std::vector<std::string> Lines(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

using Strings = std::vector<std::string>;

// CR LF in that order counts as one line end, while a lone CR or a lone LF also ends a line. So
// "\n\r" holds two ends and gives two empty lines, and "a\r\r\nb" gives "a", "" and "b". The rows
// with a zero byte pass an explicit length, since a plain literal would be cut at that byte before
// the list saw it.
TEST(StringList, TextSplitsAtEveryLineEndAndStopsAtNul) {
    const struct {
        std::string Text;
        Strings Lines;
        // Text() ends the last line with CR LF too, so the round trip is not exact: "a" comes back
        // as "a\r\n".
        std::string Back;
    } cases[] = {
        {"", {}, ""},
        {"a", {"a"}, "a\r\n"},
        {"a\r\n", {"a"}, "a\r\n"},
        {"a\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\rb\nc\r\n", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"\r\n", {""}, "\r\n"},
        {"\n\r", {"", ""}, "\r\n\r\n"},
        {"a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"a\n\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}, "a\r\nb\r\n"},
        {std::string("\0a", 2), {}, ""},
        {kHyou + "\r\n" + kSo + kA, {kHyou, kSo + kA}, kHyou + "\r\n" + kSo + kA + "\r\n"},
    };
    for (const auto& c : cases) {
        TStringList list;
        // This line must be gone afterwards, which shows that SetText replaces the contents
        // instead of appending.
        list.Add("old");
        list.SetText(c.Text);
        EXPECT_EQ(Lines(list), c.Lines);
        EXPECT_EQ(list.Text(), c.Back);
    }
}

// The full order is "_x", the two spellings of alpha, "ALPHA2", "beta", then the double-byte words
// 83 41, 83 61 and 95 5C. The indexes expected further down, such as 4 for "beta" and 6 for 83 61,
// come from this order.
TEST(StringList, SortedListsOrderWithoutCaseAndByWholeCharacters) {
    TStringList list;
    for (const std::string& s : {std::string("beta"), kXya, std::string("Alpha"), kA, std::string("_x"), kHyou,
                                 std::string("ALPHA2"), std::string("alpha")})
        list.Add(s);
    // Sorting is switched on after the lines are in, so the switch itself has to sort what is
    // already there.
    list.SetSorted(true);
    // "Alpha" and "alpha" are equal to the comparison; which comes first is not promised.
    const Strings sorted = Lines(list);
    // The first three lines are left out here because the two equal ones may stand in either
    // order; they are checked one by one below.
    EXPECT_EQ(Strings(sorted.begin() + 3, sorted.end()),
              (Strings{"ALPHA2", "beta", kA, kXya, kHyou}));
    EXPECT_EQ(sorted[0], "_x");
    EXPECT_TRUE(AnsiCompareText(sorted[1], "alpha") == 0);
    EXPECT_TRUE(AnsiCompareText(sorted[2], "alpha") == 0);

    // Found by binary search regardless of case, and only as whole characters.
    int index = -1;
    EXPECT_TRUE(list.Find("BETA", index));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(list.IndexOf(kXya), 6);
    // The lead byte 83 occurs in two of the lines, but the whole character does not, so there is
    // no match.
    EXPECT_EQ(list.IndexOf("\x83\x81"), -1);
    EXPECT_FALSE(list.Find("c", index));
    // On a miss, Find still sets the index to the place where the text would belong: "c" goes
    // after "beta" at 4, hence 5. Adding "Gamma" below lands on that same place.
    EXPECT_EQ(index, 5);

    // Adding keeps the order.
    EXPECT_EQ(list.Add("Gamma"), 5);
    EXPECT_EQ(list[5], "Gamma");
    // A sorted list picks positions itself, so writing a line at a position chosen by the caller
    // is refused.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "x"), EStringListError);
}

// "CPP" equals "cpp" in a list that ignores case. Ignoring it returns index 0 of the line already
// there and keeps the count at 2. Accepting it also returns 0, because the new line goes in front
// of its equal, and the count becomes 3. With dupError the call throws and the count stays at 2.
TEST(StringList, DuplicatesInASortedList) {
    const struct {
        TDuplicates Rule;
        int Count;
        bool Raises;
    } cases[] = {{dupIgnore, 2, false}, {dupAccept, 3, false}, {dupError, 2, true}};
    for (const auto& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.Rule);
        list.Add("cpp");
        list.Add("h");
        if (c.Raises) EXPECT_THROW(list.Add("CPP"), EStringListError);
        else EXPECT_EQ(list.Add("CPP"), 0);
        EXPECT_EQ(list.Count(), c.Count);
    }
    // With duplicates accepted, Find lands on the first of the equal lines.
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(dupAccept);
    // The middle of these five lines, index 2, already matches "B", so the expected 1 needs a
    // search that goes on to the first equal line.
    for (const char* s : {"a", "b", "b", "b", "c"}) list.Add(s);
    int index = -1;
    EXPECT_TRUE(list.Find("B", index));
    EXPECT_EQ(index, 1);
}

TEST(StringList, NamesAndValues) {
    TStringList list;
    // A line is split at its first "=", so "Key=v=w" has the name "Key" and the value "v=w". A
    // line without "=" has an empty name, and asking for it by its text gives an empty value.
    list.SetText("x=1\r\nKey=v=w\r\nnoequals\r\n" + kHyou + "=" + kSo + "\r\n");
    EXPECT_EQ(list.Names(1), "Key");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.Values("KEY"), "v=w");
    EXPECT_EQ(list.Values("noequals"), "");
    EXPECT_EQ(list.Values(kHyou), kSo);
    EXPECT_EQ(list.IndexOfName("X"), 0);
    // Names are matched without case. A known name keeps its line position, an unknown one is
    // appended, and an empty value deletes the line, which is why "Key" is missing from the
    // result.
    list.SetValues("x", "2");
    list.SetValues("new", "3");
    list.SetValues("key", "");
    EXPECT_EQ(Lines(list), (Strings{"x=2", "noequals", kHyou + "=" + kSo, "new=3"}));
}

// Blanks separate items just as commas do, so "a b" gives two lines. An empty item between two
// commas counts, but a comma at the end adds none. On the way back, items holding a blank, a comma
// or a quote are quoted with inner quotes doubled, and a single empty line becomes a quoted empty
// item so that it differs from an empty list.
TEST(StringList, CommaText) {
    const struct {
        std::string Comma;
        Strings Lines;
        std::string Back;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}, "a,b,c"},
        {" a , b ", {"a", "b"}, "a,b"},
        {"a b", {"a", "b"}, "a,b"},
        {"\"a b\",\"c,d\",\"e\"\"f\"", {"a b", "c,d", "e\"f"}, "\"a b\",\"c,d\",\"e\"\"f\""},
        {"a,,b", {"a", "", "b"}, "a,,b"},
        {"a,", {"a"}, "a"},
        {"\"\"", {""}, "\"\""},
        {"", {}, ""},
        {"\"" + kSo + " " + kHyou + "\"," + kA, {kSo + " " + kHyou, kA}, "\"" + kSo + " " + kHyou + "\"," + kA},
        {"\"unclosed", {"unclosed"}, "unclosed"},
        {"\"x,\x95\",y", {"x,\x95", "y"}, "\"x,\x95\",y"},
    };
    for (const auto& c : cases) {
        TStringList list;
        list.SetCommaText(c.Comma);
        EXPECT_EQ(Lines(list), c.Lines) << c.Comma;
        EXPECT_EQ(list.CommaText(), c.Back) << c.Comma;
    }
}

// Writes "<" before a change and ">" after it into one string, so a single comparison checks the
// number, order and pairing of the events.
class Recorder : public TObject {
public:
    void Changing(TObject*) { Events += "<"; }
    void Changed(TObject*) { Events += ">"; }
    std::string Events;
};

TEST(StringList, NotifiesAroundChangesAndOnceAroundAnUpdate) {
    // Declared before the list and therefore destroyed after it, so the handlers bound below never
    // point at a dead recorder.
    Recorder recorder;
    TStringList list;
    list.OnChanging.Bind<&Recorder::Changing>(&recorder);
    list.OnChange.Bind<&Recorder::Changed>(&recorder);
    list.Clear();  // nothing to clear, nothing told
    list.Add("a");
    list.Add("b");
    // Exchanging a line with itself still reports a change: this call accounts for one of the five
    // pairs expected below.
    list.Exchange(0, 0);
    list.SetStrings(0, "c");
    list.Delete(1);
    EXPECT_EQ(recorder.Events, "<><><><><>");

    recorder.Events.clear();
    list.BeginUpdate();
    // Updates nest. The outermost BeginUpdate sends "<" and the matching last EndUpdate sends ">",
    // while the inner pair and the changes between them send nothing.
    list.BeginUpdate();
    list.SetText("x\r\ny\r\nz");
    list.Sort();
    list.EndUpdate();
    EXPECT_EQ(recorder.Events, "<");
    list.EndUpdate();
    EXPECT_EQ(recorder.Events, "<>");

    // A bad index changes nothing and tells nobody.
    recorder.Events.clear();
    EXPECT_THROW(list.Delete(3), EStringListError);
    // With three lines, Insert accepts 0 to 3, where 3 appends, so 4 is the first bad index. For
    // Delete and Strings it is already 3.
    EXPECT_THROW(list.Insert(4, "q"), EStringListError);
    EXPECT_THROW(list.Exchange(0, -1), EStringListError);
    EXPECT_THROW(list.Strings(3), EStringListError);
    EXPECT_EQ(recorder.Events, "");
    EXPECT_EQ(Lines(list), (Strings{"x", "y", "z"}));
    try {
        list.Insert(4, "q");
    } catch (const EStringListError& e) {
        // The message ends with the offending index in brackets, and the last four characters are
        // enough to check it.
        EXPECT_EQ(e.Message().substr(e.Message().size() - 4), " (4)");
    }
}

TEST(StringList, ObjectsTravelWithTheirLines) {
    // These objects live on the stack and outlive both lists, which must hold just their addresses
    // and not delete them.
    TObject one, two;
    TStringList list;
    list.AddObject("one", &one);
    list.AddObject("two", &two);
    list.Add("three");
    list.Exchange(0, 1);
    // The exchange gives two, one, three; moving index 2 to the front then gives three, two, one.
    list.Move(2, 0);
    EXPECT_EQ(Lines(list), (Strings{"three", "two", "one"}));
    EXPECT_EQ(list.Objects(1), &two);
    EXPECT_EQ(list.IndexOfObject(&one), 2);
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), (Strings{"one", "three", "two"}));
    EXPECT_EQ(list.Objects(0), &one);

    TStringList copy;
    copy.Add("gone");
    copy.Assign(&list);
    EXPECT_TRUE(copy.Equals(&list));
    EXPECT_EQ(copy.Objects(2), &two);
    // Source and target are the same list, so the call has to stop after the three lines present
    // at its start, giving six.
    copy.AddStrings(&copy);
    EXPECT_EQ(copy.Count(), 6);
    EXPECT_EQ(copy[5], "two");
}

TEST(StringList, CustomSortAndCapacity) {
    TStringList list;
    std::vector<int> capacities;
    for (int i = 0; i < 100; ++i) {
        // The last digit is put in front of the number, so 7 gives "77" and 42 gives "242". The
        // numbers below 10 make ten lines of two characters and the other ninety have three.
        list.Add(std::to_string(i % 10) + std::to_string(i));
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    // Growth is by 4 up to a capacity of 12, then by 16 up to 76, then by a quarter rounded down:
    // 76 + 19 = 95 and 95 + 23 = 118.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
    // By length, then by text backwards.
    list.CustomSort([](TStringList* l, int a, int b) {
        // The comparison receives line indexes, not texts, and has to fetch the lines from the
        // list it is given.
        const std::string x = l->Strings(a), y = l->Strings(b);
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        return y.compare(x);
    });
    // The ten short lines come first, from "99" down to "00" at index 9, followed by the long ones
    // from "999" down to "010".
    EXPECT_EQ(list[0], "99");
    EXPECT_EQ(list[9], "00");
    EXPECT_EQ(list[10], "999");
    EXPECT_EQ(list[99], "010");
    // A comparison that contradicts itself spoils the order but stays inside the list.
    list.CustomSort([](TStringList*, int, int) { return -1; });
    list.CustomSort([](TStringList*, int a, int) { return a % 2 ? 1 : -1; });
    EXPECT_EQ(list.Count(), 100);
}

}  // namespace
