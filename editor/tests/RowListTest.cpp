// The row list: five fields per entry that travel together, growth, notification, and the
// attribute bit fields packed into the two words of each row.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/PointerStringList.h"
#include "editor/RowAttributeStringList.h"
#include "editor/RowTextStore.h"
#include "framework/core/Format.h"
#include "framework/core/ListErrors.h"

namespace {

// Counts both notifications of one list. Watch binds to this object's address, so the counter must
// stay in place while the list can still notify.
struct Counter : TObject {
    int Changes = 0, Changings = 0;
    void Changed(TObject*) { ++Changes; }
    void Changing(TObject*) { ++Changings; }
    void Watch(TheStringList& list) {
        list.OnChange.Bind<&Counter::Changed>(this);
        list.OnChanging.Bind<&Counter::Changing>(this);
    }
};

// Copies the texts out by index, so a whole list can be compared in one check that also covers its
// length.
std::vector<std::string> Lines(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

TEST(TheStringList, GrowsByTheFixedSteps) {
    TheStringList list;
    std::vector<int> capacities;
    for (int i = 0; i < 95; ++i) {
        list.Add("x");
        // Notes a capacity only when it differs from the last one, which leaves one number for
        // each growth.
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    // Steps of 4 up to 12, then of 16 up to 76, then 19, a quarter of 76. The 95 rows fill the
    // last capacity exactly, so no further growth shows.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95}));
}

TEST(TheStringList, EntriesKeepAllFiveFieldsThroughEdits) {
    TheStringList list;
    // Every field carries the row's number, so a field left behind by a later move shows up as a
    // mismatch: row 2 has "line2", "ds2", 102, 0x1002 and 0x2002.
    for (int i = 0; i < 6; ++i) {
        list.Add("line" + std::to_string(i));
        list.PutDataStr(i, "ds" + std::to_string(i));
        list.PutData(i, 100 + i);
        list.PutItem(i, 0x1000u + i);
        list.PutItem2(i, 0x2000u + i);
    }
    // The new entry must start with blank fields and not with those of the entry that was in its
    // place.
    list.Insert(2, "new");
    EXPECT_EQ(list.GetDataStr(2), "");
    EXPECT_EQ(list.GetData(2), 0);
    EXPECT_EQ(list.GetItem(2), 0u);
    EXPECT_EQ(list.GetItem2(2), 0u);
    EXPECT_EQ(list[3], "line2");  // the entry that was at 2 moved on whole
    EXPECT_EQ(list.GetDataStr(3), "ds2");
    EXPECT_EQ(list.GetItem2(3), 0x2002u);

    list.Delete(0);  // far from the last edit: the gap moves back
    // Before this the rows are line1, new, line2, line3, line4, line5. The exchange swaps the two
    // ends with all their fields, hence 105 at the front and 0x1001 at the back.
    list.Exchange(0, 5);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"line5", "new", "line2", "line3", "line4", "line1"}));
    EXPECT_EQ(list.GetData(0), 105);
    EXPECT_EQ(list.GetItem(5), 0x1001u);
    EXPECT_EQ(list.GetDataStr(5), "ds1");
    list.Insert(6, "end");  // at the count: appends
    // Pushes every row down by one: "end" goes from 6 to 7 and the words of "line1" from 5 to 6.
    list.Insert(0, "top");
    EXPECT_EQ(list[7], "end");
    EXPECT_EQ(list.GetItem(6), 0x1001u);
    EXPECT_EQ(list.Objects(1), nullptr);  // no object column
}

// Rows appended at the end show the list's text store, rows inserted before it own their bytes;
// the slots grow from one array into blocks, then into blocks cut from large ones.
TEST(TheStringList, EntriesKeepTheirTextAsTheListGrowsIntoBlocks) {
    // 1023 and 1025 lie on either side of 1024, and 70,000 is far beyond. Each size goes through
    // the same edits as a plain vector, which serves as the reference.
    for (const int rows : {1023, 1025, 70'000}) {
        TheStringList list;
        std::vector<std::string> expected;
        for (int i = 0; i < rows; ++i) {
            expected.push_back("row " + std::to_string(i));
            list.Add(expected.back());
        }
        for (int i = 0; i < 100; ++i) {
            // rows / 2 does not move while the list grows, so each insertion lands on the same
            // index and pushes the earlier ones down. For 1023 rows that is index 511, where
            // "inserted 99" ends up.
            expected.insert(expected.begin() + rows / 2, "inserted " + std::to_string(i));
            list.Insert(rows / 2, expected[rows / 2]);
        }
        std::swap(expected.front(), expected.back());
        // Count is read here because the 100 insertions have moved the last row: for 1023 rows it
        // is now at 1122.
        list.Exchange(0, list.Count() - 1);
        list.Delete(1);
        expected.erase(expected.begin() + 1);
        EXPECT_EQ(Lines(list), expected) << rows;
    }
}

// No entry outside a list shows the list's store: copies and moves own their bytes.
TEST(TheStringList, EntriesCopiedOrMovedOutOutliveTheList) {
    // Declared outside the inner block so that they are still there once the list is destroyed.
    // Text that merely pointed into the list's store would be dangling in the checks at the end.
    TheStringItem copied, moved;
    {
        TheStringList list;
        list.Add("first row");
        list.Add("second row");
        list.PutDataStr(1, "state");
        // This and the next two statements cover copy assignment, move assignment and move
        // construction, since each of them has to take the bytes along.
        copied = list.Entry(0);
        moved = std::move(list.Entry(1));
        TheStringItem constructed(std::move(list.Entry(0)));
        EXPECT_EQ(constructed.String(), "first row");
    }
    EXPECT_EQ(copied.String(), "first row");
    EXPECT_EQ(moved.String(), "second row");
    EXPECT_EQ(moved.DataStr(), "state");
}

// A list used as a queue does not keep the text of every row it ever held.
TEST(TheStringList, TheTextOfDeletedRowsIsGivenBack) {
    TheStringList list;
    const std::string text(100, 'q');
    for (int round = 0; round < 100; ++round) {
        // From the second round on the list reaches 2000 rows before the oldest 1000 are deleted
        // from the front. At about 102 bytes a row, some 200 KB of text is live at most.
        for (int i = 0; i < 1000; ++i) list.Add(text + std::to_string(round));
        while (list.Count() > 1000) list.Delete(0);
    }
    EXPECT_LT(list.StoredTextSize(), std::size_t{2} << 20);  // of the 10 MB written
    // Rows of the last round alone are left, and giving back the older text must not have damaged
    // theirs.
    for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(list[i], text + "99");
}

TEST(TheStringList, RefusesARowOfFourGiBRatherThanCuttingIt) {
    // Starts with a text so that the last check can show that a refused call leaves the old value
    // in place.
    TheStringItem item("kept");
    const char byte = 'x';
    // Never read: the length is refused before anything is copied.
    EXPECT_THROW(item.SetString(std::string_view(&byte, std::size_t{1} << 32)), std::length_error);
    EXPECT_EQ(item.String(), "kept");
}

TEST(TheStringList, BadIndexesRaiseTheListErrorAndChangeNothing) {
    TheStringList list;
    list.Add("a");
    list.Add("b");
    Counter counter;
    counter.Watch(list);
    // BadIndex is the index the message must name. With two rows, Insert still accepts 2, the
    // count, so its first bad index is 3, while the other calls already fail at 2. When both
    // indexes of Exchange are bad, as in (5, 2), the first is reported.
    const struct {
        std::function<void()> Call;
        int BadIndex;
    } cases[] = {
        {[&] { list.Insert(3, "x"); }, 3},      {[&] { list.Insert(-1, "x"); }, -1},
        {[&] { list.Delete(2); }, 2},           {[&] { list.SetStrings(-1, "x"); }, -1},
        {[&] { list.Exchange(5, 2); }, 5},      {[&] { list.Exchange(0, 2); }, 2},
        {[&] { (void)list.GetItem(2); }, 2},   {[&] { list.PutItem2(-1, 1); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.BadIndex);
        try {
            c.Call();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const EStringListError& e) {
            // Comparing the whole message also proves which index was reported, not just that an
            // error was raised.
            EXPECT_EQ(e.Message(), Format(SListIndexError, {c.BadIndex}));
        }
    }
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b"}));
    // Indexes have to be checked before OnChanging is raised, or a refused call would announce a
    // change that never comes.
    EXPECT_EQ(counter.Changes + counter.Changings, 0);
}

TEST(TheStringList, NotifiesForTextChangesOnlyAndOnceAroundAnUpdate) {
    TheStringList list;
    Counter counter;
    counter.Watch(list);
    list.Clear();  // empty: nothing to tell
    EXPECT_EQ(counter.Changes + counter.Changings, 0);

    list.Add("a");
    list.SetStrings(0, "b");
    // Exchanging a row with itself still notifies, which makes the third change.
    list.Exchange(0, 0);
    EXPECT_EQ(counter.Changes, 3);
    EXPECT_EQ(counter.Changings, 3);

    // These four write the fields beside the text, and none of them may raise OnChange.
    list.PutItem(0, 1);
    list.PutItem2(0, 1);
    list.PutData(0, 1);
    list.PutDataStr(0, "x");
    EXPECT_EQ(counter.Changes, 3);

    list.BeginUpdate();
    // The outermost BeginUpdate raises OnChanging at once, and the edits inside add no more.
    EXPECT_EQ(counter.Changings, 4);
    list.Add("c");
    list.Delete(0);
    // A nested pair is silent: its EndUpdate only closes the inner level, so OnChange still waits
    // for the outer one.
    list.BeginUpdate();
    list.EndUpdate();
    EXPECT_EQ(counter.Changes, 3);
    list.EndUpdate();
    EXPECT_EQ(counter.Changes, 4);
    EXPECT_EQ(counter.Changings, 4);

    // One row is left, so this Clear does notify, unlike the one on the empty list above, and it
    // releases the slots as well.
    list.Clear();
    EXPECT_EQ(counter.Changes, 5);
    EXPECT_EQ(list.Capacity(), 0);
}

TEST(TheStringList, TextOperationsOfTheBaseWork) {
    TheStringList list;
    // Both "\r\n" and "\n" end a line, and the last line needs no end. IndexOf ignores case, and
    // Text writes "\r\n" after every line, so mixed line ends do not come back as they were.
    list.SetText("one\r\ntwo\nthree");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.IndexOf("TWO"), 1);
    EXPECT_EQ(list.Text(), "one\r\ntwo\r\nthree\r\n");
}

// Word layout: Item = Rows | PrevRows << 2 | (Brackets + 2) << 4 | Elements << 8 |
// WrappedBytes << 16 | Remains << 24; Item2 = Tokens | PrevTokens << 8 | RowMarks << 16.
// Room handed out piece by piece lies where Keep puts its texts: right after the bytes stored
// last while the block has room, in a new block once it has not.
TEST(RowTextStore, RoomFollowsTheBytesStoredLast) {
    TRowTextStore store;
    const std::string_view first = store.Keep("abc");
    // Room hands out bytes for the caller to fill and counts them at once: 3 kept, 5 handed out
    // and 2 kept make the 10 below. A request for 0 bytes gives null and adds nothing.
    char* const room = store.Room(5);
    EXPECT_EQ(room, first.data() + 3);
    EXPECT_EQ(store.Keep("de").data(), room + 5);
    EXPECT_EQ(store.Room(0), nullptr);
    EXPECT_EQ(store.Size(), 10u);
    char* const big = store.Room(1 << 20);  // more than the first block holds: a block of its own
    EXPECT_NE(big, first.data() + 10);
    // Writes the last byte to show that the block spans the whole size asked for.
    big[(1 << 20) - 1] = 'x';
    EXPECT_EQ(store.Size(), 10u + (1 << 20));
}

TEST(RowAttributeStringList, PacksEachFieldIntoItsOwnBits) {
    TRowAttributeStringList list;
    list.Add("row");
    EXPECT_EQ(list.GetRows(0), raCrlf);
    // The field holds the value plus 2, so a zero word reads as -2. Its four bits cover -2 to 13:
    // -1 is stored as 1 and 13 as 15.
    EXPECT_EQ(list.GetBrackets(0), -2);  // not computed
    EXPECT_EQ(list.GetRowMarks(0), TRowMarks());

    // Each setter, its value in the words, and the bits of its field.
    const struct {
        const char* Name;
        std::function<void()> Set;
        std::uint32_t Item, Item2, ItemMask, Item2Mask;
    } cases[] = {
        {"Rows", [&] { list.SetRows(0, raEof); }, 0x00000002, 0, 0x00000003, 0},
        {"PrevRows", [&] { list.SetPrevRows(0, raWrapped); }, 0x00000004, 0, 0x0000000C, 0},
        {"Brackets -1", [&] { list.SetBrackets(0, -1); }, 0x00000010, 0, 0x000000F0, 0},
        {"Brackets 13", [&] { list.SetBrackets(0, 13); }, 0x000000F0, 0, 0x000000F0, 0},
        {"Elements", [&] { list.SetElements(0, 300); }, 0x00002C00, 0, 0x0000FF00, 0},  // the low byte, 44
        {"WrappedBytes", [&] { list.SetWrappedBytes(0, 255); }, 0x00FF0000, 0, 0x00FF0000, 0},
        {"Remains", [&] { list.SetRemains(0, 7); }, 0x07000000, 0, 0xFF000000, 0},
        {"Tokens", [&] { list.SetTokens(0, 0xAB); }, 0, 0x000000AB, 0, 0x000000FF},
        {"PrevTokens", [&] { list.SetPrevTokens(0, 51); }, 0, 0x00003300, 0, 0x0000FF00},
        {"RowMarks", [&] { list.SetRowMarks(0, {rm0, rm9, rm15}); }, 0, 0x82010000, 0, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starting from zero words, a setter must produce exactly the listed bits. Row marks use
        // one bit each from bit 16 up, so rm0, rm9 and rm15 set bits 16, 25 and 31, which is
        // 0x82010000.
        list.PutItem(0, 0);
        list.PutItem2(0, 0);
        c.Set();
        EXPECT_EQ(list.GetItem(0), c.Item);
        EXPECT_EQ(list.GetItem2(0), c.Item2);
        // Over words of all ones the setter replaces its own bits and keeps every other.
        list.PutItem(0, 0xFFFFFFFF);
        list.PutItem2(0, 0xFFFFFFFF);
        c.Set();
        // The mask clears the field's bits and the value fills them: for Brackets -1 that is
        // 0xFFFFFF0F | 0x10 = 0xFFFFFF1F. A mask of 0 means that this word must stay all ones.
        EXPECT_EQ(list.GetItem(0), ~c.ItemMask | c.Item);
        EXPECT_EQ(list.GetItem2(0), ~c.Item2Mask | c.Item2);
    }
}

TEST(RowAttributeStringList, FieldsReadBackAndLeaveTheirNeighboursAlone) {
    TRowAttributeStringList list;
    list.Add("a");
    list.SetRows(0, raWrapped);
    list.SetPrevRows(0, raEof);
    list.SetElements(0, 300);
    list.SetBrackets(0, -1);
    list.SetTokens(0, 52);
    list.SetPrevTokens(0, 9);
    list.SetRowMarks(0, {rm3});
    EXPECT_EQ(list.GetBrackets(0), -1);
    // Going from 1 to 15 in the stored bits must not spill into PrevRows below or Elements above,
    // which are read back next.
    list.SetBrackets(0, 13);
    EXPECT_EQ(list.GetBrackets(0), 13);
    EXPECT_EQ(list.GetRows(0), raWrapped);
    EXPECT_EQ(list.GetPrevRows(0), raEof);
    EXPECT_EQ(list.GetElements(0), 44);
    list.SetRowMarks(0, {rm3, rm15});
    EXPECT_EQ(list.GetTokens(0), 52);
    EXPECT_EQ(list.GetPrevTokens(0), 9);
    // Rewrites the lowest byte of the second word, and the marks in its upper half must survive.
    list.SetTokens(0, 1);
    EXPECT_EQ(list.GetRowMarks(0), (TRowMarks{rm3, rm15}));

    list.PutDataStr(0, "EOS");
    // Moves "a" to row 1 and the exchange brings it back to 0, so its words and start state make
    // two moves. Row 1 is then the new "b" with the kind of a fresh row.
    list.Insert(0, "b");
    list.Exchange(0, 1);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list.GetRowMarks(0), (TRowMarks{rm3, rm15}));
    EXPECT_EQ(list.GetDataStr(0), "EOS");
    EXPECT_EQ(list.GetRows(1), raCrlf);
    EXPECT_THROW(list.GetRows(2), EStringListError);
    EXPECT_THROW(list.SetRowMarks(-1, {}), EStringListError);
}

TEST(RowAttributeStringList, KeepsItsCountOfLineEndsThroughEveryChange) {
    TRowAttributeStringList list, other;
    // A separate list whose only row is wrapped, used as the source of the entry copied over a
    // line end.
    other.Add("wrapped");
    other.SetRows(0, raWrapped);
    // LineEnds is the number of raCrlf rows expected after the step; raWrapped and raEof rows do
    // not count.
    const struct {
        const char* Name;
        std::function<void()> Change;
        int LineEnds;
    } steps[] = {
        {"added rows end a line", [&] {
             list.Add("a");
             list.Add("b");
             list.Insert(0, "c");
         }, 3},
        {"a row wraps", [&] { list.SetRows(1, raWrapped); }, 2},
        {"the last row ends the text", [&] { list.SetRows(2, raEof); }, 1},
        {"a start state written keeps the kind", [&] { list.SetRowData(0, TRowAttributeData{}); }, 1},
        {"whole words", [&] {
             // The kind is in the two lowest bits, 00 here and 10 in the next word. Raw writes
             // change it as SetRows does, so they must adjust the count too: row 1 becomes a line
             // end again while row 2 stays the end of the text.
             list.PutItem(1, 0xFFFFFF00);  // raCrlf
             list.PutItem(2, 0xFFFFFFFE);  // raEof
         }, 2},
        {"exchanged rows", [&] { list.Exchange(0, 2); }, 2},
        {"a wrapped entry copied over a line end", [&] { list.PutEntry(1, other.Entry(0)); }, 1},
        {"a line end deleted", [&] { list.Delete(2); }, 0},
        {"inserted inside", [&] { list.Insert(1, "d"); }, 1},
        {"cleared", [&] { list.Clear(); }, 0},
        {"added again", [&] { list.Add("e"); }, 1},
    };
    // The steps share one list and build on each other, so none can be moved or dropped alone.
    // After the exchange, for example, the kinds are raEof, raCrlf, raCrlf, and it takes the copy
    // over row 1 and the deletion of row 2 to reach 0.
    for (const auto& step : steps) {
        step.Change();
        EXPECT_EQ(list.CrlfRowCount(), step.LineEnds) << step.Name;
    }
}

TEST(RowAttributeData, DefaultIsTheStateAtTheStartOfTheText) {
    const TRowAttributeData data;
    EXPECT_EQ(data.RowAttribute, raCrlf);
    EXPECT_EQ(data.PrevRowAttribute, raCrlf);
    // Not the -2 that GetBrackets gives for a freshly added row.
    EXPECT_EQ(data.BracketIndex, -1);
    EXPECT_EQ(data.ElementIndex + data.WrappedByte + data.Remain + data.StartToken + data.PrevToken, 0);
    EXPECT_TRUE(data.DataStr.empty());
}

TEST(PointerStringList, WordsFollowAddInsertDeleteAndClear) {
    TPointerStringList list;
    list.Add("a");
    list.Add("b");
    list.PutItem(0, 7);
    list.PutItem2(1, 8);
    list.PutData(1, -5);
    // Moves "b" from 1 to 2 along with its 8 and -5, while the new row starts with zero words.
    list.Insert(1, "m");
    EXPECT_EQ(list.GetItem(0), 7u);
    EXPECT_EQ(list.GetItem(1), 0u);
    EXPECT_EQ(list.GetItem2(2), 8u);
    EXPECT_EQ(list.GetData(2), -5);
    list.Delete(0);
    EXPECT_EQ(list.GetItem2(1), 8u);
    // Row 2 existed before the deletion; now 2 equals the count and is refused. After Clear even
    // index 0 is.
    EXPECT_THROW(list.GetItem(2), EListError);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.GetData(0), EListError);
}

}  // namespace
