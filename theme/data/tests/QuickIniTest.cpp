/*
 * Exercises TQuickIni, which keeps INI text as a list of lines and finds sections and keys in it
 * without regard to case. Tests load a text, then read values or edit the lines and compare the
 * resulting list. After an edit they also read from the neighbouring sections, since lookups must
 * still find headers that an insertion or removal has moved. One test sends the text through a
 * plain and a compressed file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/core/Assertion.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringList.h"
#include "theme/data/QuickIni.h"
#include "theme/data/ThemeStream.h"

namespace {

// Puts the text through a memory stream. The position must go back to 0 after writing, because
// LoadFromStream reads from where the stream stands and would otherwise find nothing.
void LoadText(TQuickIni& ini, const std::string& text) {
    TMemoryStream stream;
    stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    stream.SetPosition(0);
    ini.LoadFromStream(&stream);
}

std::vector<std::string> Lines(const TStrings& strings) {
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Strings(i));
    return lines;
}

std::vector<std::string> Sections(const TQuickIni& ini) {
    TStringList list;
    ini.ReadSections(&list);
    return Lines(list);
}

TEST(QuickIni, LinesAreTrimmedAndCommentsAndEmptyLinesDropped) {
    TQuickIni ini;
    LoadText(ini, "  [Colours]  \r\n; a comment\r\n\r\n ButtonFace = 1 2 3 \n\tFrame=2\rTail=x\0Hidden=1\r\n");
    // CR, LF and the pair CR LF each end a line. The blanks around the equals sign stay in the
    // stored line and are dropped only when the value is read, as the next check shows.
    EXPECT_EQ(Lines(ini.Lines()), (std::vector<std::string>{"[Colours]", "ButtonFace = 1 2 3", "Frame=2", "Tail=x"}));
    EXPECT_EQ(ini.ReadString("colours", "BUTTONFACE", "x"), "1 2 3");
    EXPECT_EQ(ini.ReadString("COLOURS", "hidden", "none"), "none");
}

TEST(QuickIni, LoadingReadsFromTheStreamPositionAndANullStreamChangesNothing) {
    TQuickIni ini;
    LoadText(ini, "[a]\r\nk=1\r\n");
    ini.LoadFromStream(nullptr);
    EXPECT_EQ(ini.ReadString("a", "k", ""), "1");
    TMemoryStream stream;
    stream.WriteBuffer("[skip]\r\n[b]\r\nk=2\r\n", 19);
    // "[skip]" and its CR LF take 6 + 2 = 8 bytes, so reading starts at "[b]". The section [a]
    // from the first load is gone too: a load replaces the old text.
    stream.SetPosition(8);
    ini.LoadFromStream(&stream);
    EXPECT_EQ(Sections(ini), std::vector<std::string>{"b"});
}

TEST(QuickIni, Lookups) {
    TQuickIni ini;
    LoadText(ini,
             "[Main]\r\nName=first\r\nname=second\r\nEmpty=\r\nNoEquals\r\nComment=5 ; five\r\n"
             "[Main]\r\nOther=in the second Main\r\n"
             "[ Spaced ]\r\nKey=spaced\r\n"
             "[Numbers]\r\nHex=0x1F\r\nUpperHex=0X10\r\nBare=0x\r\nMixed=12abc\r\nDollar=$20\r\nNegative=-7\r\n"
             "Zero=0\r\nOne=1\r\nTwo=2\r\n\x83\x41=kana A\r\n");
    struct Case {
        const char* section;
        const char* ident;
        std::string expected;
    };
    // The two kana cases differ only in the second byte, 0x61 against 0x41. Those are the codes of
    // 'a' and 'A', so a byte-wise lower-casing would wrongly make the two names equal.
    const std::vector<Case> strings{
        {"main", "NAME", "first"},           // first key wins, names compared in lower case
        {"Main", "Empty", "default"},        // empty value
        {"Main", "NoEquals", "default"},
        {"Main", "Comment", "5 ; five"},     // comments after a value are part of it
        {"Main", "Other", "default"},        // only the first of two sections
        {"Missing", "Name", "default"},
        {"Spaced", "Key", "default"},        // the name is not trimmed
        {" Spaced ", "Key", "spaced"},
        {"numbers", "\x83\x61", "default"},  // a trail byte is no letter
        {"numbers", "\x83\x41", "kana A"},
    };
    for (const Case& c : strings) EXPECT_EQ(ini.ReadString(c.section, c.ident, "default"), c.expected) << c.ident;

    // The default -1 stands for text that is no number as a whole: "12abc" does not yield 12, and
    // a bare "0x" does not yield 0. Hexadecimal is taken with 0x, 0X or $, so $20 is 32.
    const std::vector<std::pair<const char*, std::int32_t>> integers{
        {"Hex", 31}, {"UpperHex", 16}, {"Bare", -1}, {"Mixed", -1}, {"Dollar", 32}, {"Negative", -7}, {"Missing", -1}};
    for (const auto& [ident, expected] : integers) EXPECT_EQ(ini.ReadInteger("Numbers", ident, -1), expected) << ident;
    // The value read is "5 ; five", which is not a number, so the default comes back and not 5.
    EXPECT_EQ(ini.ReadInteger("Main", "Comment", 9), 9);

    EXPECT_FALSE(ini.ReadBool("Numbers", "Zero", true));
    EXPECT_TRUE(ini.ReadBool("Numbers", "One", false));
    // A number other than 0 counts as true, not just 1. Text that is no number, as in Mixed, gives
    // the default.
    EXPECT_TRUE(ini.ReadBool("Numbers", "Two", false));
    EXPECT_TRUE(ini.ReadBool("Numbers", "Missing", true));
    EXPECT_FALSE(ini.ReadBool("Numbers", "Mixed", false));

    // Both [Main] headers are listed, although lookups by name reach only the first one.
    EXPECT_EQ(Sections(ini), (std::vector<std::string>{"Main", "Main", "Spaced", "Numbers"}));
    TStringList list;
    ini.ReadSection("MAIN", &list);
    // Names come back in lower case and duplicates stay, but the line without an equals sign is
    // left out. "Other" is missing because it belongs to the second [Main].
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"name", "name", "empty", "comment"}));
    ini.ReadSectionValues("main", &list);
    // Here the lines keep their spelling, and NoEquals is included. The list still held the names
    // from the call before, so it is emptied first.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Name=first", "name=second", "Empty=", "NoEquals", "Comment=5 ; five"}));
    ini.ReadSection("missing", &list);
    // A section that does not exist also empties the list, so no old result is left in it.
    EXPECT_EQ(list.Count(), 0);
}

TEST(QuickIni, WritesGoIntoTheirSectionWithTheCallersSpelling) {
    const std::string text = "[First]\r\na=1\r\n[Middle]\r\nb=2\r\n[Last]\r\nc=3\r\n";
    struct Case {
        const char* section;
        const char* ident;
        std::vector<std::string> lines;
    };
    // An existing key is overwritten in place and takes the caller's spelling, so "b=2" becomes
    // "B=v". A new key goes after the last line of its section, before the next header. A missing
    // section is added at the end. An empty key name only makes sure that the section exists.
    const std::vector<Case> cases{
        {"first", "New", {"[First]", "a=1", "New=v", "[Middle]", "b=2", "[Last]", "c=3"}},
        {"MIDDLE", "B", {"[First]", "a=1", "[Middle]", "B=v", "[Last]", "c=3"}},
        {"Middle", "x", {"[First]", "a=1", "[Middle]", "b=2", "x=v", "[Last]", "c=3"}},
        {"last", "Added", {"[First]", "a=1", "[Middle]", "b=2", "[Last]", "c=3", "Added=v"}},
        {"Fresh", "Key", {"[First]", "a=1", "[Middle]", "b=2", "[Last]", "c=3", "[Fresh]", "Key=v"}},
        {"Fresh", "", {"[First]", "a=1", "[Middle]", "b=2", "[Last]", "c=3", "[Fresh]"}},
        {"Middle", "", {"[First]", "a=1", "[Middle]", "b=2", "[Last]", "c=3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.ident);
        TQuickIni ini;
        LoadText(ini, text);
        ini.WriteString(c.section, c.ident, "v");
        EXPECT_EQ(Lines(ini.Lines()), c.lines);
        // Every header moved by the insertion is still found where it now is.
        EXPECT_EQ(ini.ReadString("First", "a", "gone"), "1");
        EXPECT_EQ(ini.ReadString("Last", "c", "gone"), "3");
        // Cases with an empty key name wrote no value, so there is nothing to read back.
        if (*c.ident) {
            EXPECT_EQ(ini.ReadString(c.section, c.ident, "gone"), "v");
        }
    }
    TQuickIni ini;
    LoadText(ini, text);
    ini.WriteInteger("First", "n", -12);
    ini.WriteBool("First", "b", true);
    EXPECT_EQ(ini.ReadInteger("First", "N", 0), -12);
    EXPECT_EQ(ini.ReadString("First", "b", ""), "1");
}

TEST(QuickIni, DeletingAndErasingKeepTheOtherSectionsReadable) {
    const std::string text = "[First]\r\na=1\r\n[Middle]\r\nb=2\r\nb=two\r\n[Last]\r\nc=3\r\n";
    TQuickIni ini;
    LoadText(ini, text);
    ini.DeleteKey("middle", "B");
    // Only the first of the two "b" lines is deleted, so the second one, hidden until now,
    // supplies the value.
    EXPECT_EQ(ini.ReadString("Middle", "b", ""), "two");
    EXPECT_EQ(ini.ReadString("Last", "c", ""), "3");

    LoadText(ini, text);
    ini.EraseSection("Middle");
    // The header and both keys of [Middle], three lines, give way to a single empty line.
    EXPECT_EQ(Lines(ini.Lines()), (std::vector<std::string>{"[First]", "a=1", "", "[Last]", "c=3"}));
    EXPECT_EQ(ini.ReadString("First", "a", ""), "1");
    EXPECT_EQ(ini.ReadString("Last", "c", ""), "3");
    EXPECT_EQ(Sections(ini), (std::vector<std::string>{"First", "Last"}));

    ini.EraseSection("first");  // the section that starts the text leaves no empty line
    // The empty line left by the first erasure stood below [First] and so belonged to it; it goes
    // with that section.
    EXPECT_EQ(Lines(ini.Lines()), (std::vector<std::string>{"[Last]", "c=3"}));
    ini.EraseSection("missing");
    EXPECT_EQ(ini.Lines().Count(), 2);
}

TEST(QuickIni, SetIniFileTakesLinesAsTheyAre) {
    TStringList lines;
    // Unlike a load from a stream, this neither trims nor drops lines. The blank before "[Padded]"
    // therefore keeps it from being a header, and the comment line stays in the list.
    lines.SetText(" [Padded]\r\nk = 1\r\n[Real]\r\n; kept\r\nk=2\r\n");
    TQuickIni ini;
    ini.SetIniFile(&lines);
    EXPECT_EQ(Lines(ini.Lines()), Lines(lines));
    EXPECT_EQ(Sections(ini), std::vector<std::string>{"Real"});
    EXPECT_EQ(ini.ReadString("Real", "k", ""), "2");
    ini.Clear();
    EXPECT_EQ(ini.Lines().Count(), 0);
    EXPECT_TRUE(Sections(ini).empty());
}

TEST(QuickIni, ANullListFailsTheAssertionNamingThisSource) {
    TQuickIni ini;
    // Each pass makes one of the three calls with a null list. FAIL is reached only if that call
    // returns without throwing.
    for (int which = 0; which < 3; ++which) {
        try {
            if (which == 0) ini.ReadSections(nullptr);
            if (which == 1) ini.ReadSection("a", nullptr);
            if (which == 2) ini.ReadSectionValues("a", nullptr);
            FAIL() << which;
        } catch (const EAssertionFailed& e) {
            // Searching backwards from position 0 can match only at the start of the message, so
            // this tests a prefix. The number after "line" is left open and may change with the
            // source.
            EXPECT_EQ(e.Message().rfind("The parameter Strings is unassigned! (QuickIni.cpp, line ", 0), 0u) << e.Message();
        }
    }
}

TEST(QuickIni, TextRoundTripsThroughFilesPlainAndCompressed) {
    TQuickIni ini;
    LoadText(ini, "[Title]\r\nCaption=\x83\x65\x83\x58\x83\x67\r\n[Border]\r\nWidth=4\r\n");
    // Setting the name loads nothing and leaves the text alone; the saves below are given their
    // own paths.
    ini.SetFileName("theme.ini");
    EXPECT_EQ(ini.FileName(), "theme.ini");
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string zip = (folder / "tessarine-quickini-test.zini").string();
    const std::string plain = (folder / "tessarine-quickini-test.ini").string();
    ini.SavetoZip(zip);
    ini.SaveToFile(plain);

    TQuickIni fromZip, fromFile;
    fromZip.LoadFromZip(zip);
    fromFile.LoadFromFile(plain);
    EXPECT_EQ(Lines(fromZip.Lines()), Lines(ini.Lines()));
    EXPECT_EQ(Lines(fromFile.Lines()), Lines(ini.Lines()));
    EXPECT_EQ(fromZip.ReadInteger("border", "width", 0), 4);

    TMemoryStream packed, text;
    packed.LoadFromFile(zip);
    // Unpacks the saved file without parsing it, which shows the exact bytes stored, each line
    // ending in CR LF.
    TQuickIni::Decompress(packed, text);
    EXPECT_EQ(std::string(text.Bytes()), "[Title]\r\nCaption=\x83\x65\x83\x58\x83\x67\r\n[Border]\r\nWidth=4\r\n");
    std::filesystem::remove(zip);
    std::filesystem::remove(plain);
    // The file has just been removed, so this load must throw.
    EXPECT_ANY_THROW(fromFile.LoadFromFile(plain));
}

}  // namespace
