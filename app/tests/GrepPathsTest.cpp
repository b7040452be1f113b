/*
 * Checks the path helpers behind grep hit lines and the jump back from such a line to its file.
 * One side shortens a path relative to the searched folder and splits paths into parts; the other
 * parses name and line number out of a hit and joins the name to a folder again. Paths are
 * double-byte text, so a trail byte equal to a backslash must not split a name.
 */
#include "app/GrepPaths.h"
#include "app/TagJump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The path's last part counts as a file name, even when the whole path equals the folder. C:\g is
// thus the item g in C:\, one level above the folder C:\g, which gives ..\g.
TEST(GrepPaths, RelativeToTheSearchedFolder) {
    const struct {
        const char* path;
        const char* folder;
        const char* relative;
    } cases[] = {
        {"C:\\g\\a.txt", "C:\\g", "a.txt"},
        {"C:\\g\\sub\\b.txt", "C:\\g\\", "sub\\b.txt"},
        {"c:\\G\\Sub\\b.txt", "C:\\g", "Sub\\b.txt"},          // case does not matter
        {"C:\\other\\a.txt", "C:\\g", "..\\other\\a.txt"},
        {"C:\\gx\\a.txt", "C:\\g", "..\\gx\\a.txt"},            // a longer name is another folder
        {"C:\\a.txt", "C:\\g\\h", "..\\..\\a.txt"},
        {"C:\\g", "C:\\g", "..\\g"},
        {"D:\\g\\a.txt", "C:\\g", "D:\\g\\a.txt"},              // nothing in common
        {"C:\\\x95\\\\a.txt", "C:\\\x95\\", "a.txt"},          // 表: its trail byte is no backslash
        {"C:\\\x95\\x\\a.txt", "C:\\\x95\\", "..\\\x95\\x\\a.txt"},
        {"", "C:\\g", ""},
        {"C:\\g\\a.txt", "", "C:\\g\\a.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(RelativeFullPath(c.path, c.folder), c.relative) << c.path << " in " << c.folder;
}

TEST(GrepPaths, PartsOfAPath) {
    // The index into parts is the kind passed to FilePathPart. A drive root keeps its backslash in
    // kind 1, and a bare name gives a lone backslash for kind 0 but nothing for kind 1.
    const struct {
        const char* path;
        const char* parts[6];
    } cases[] = {
        {"C:\\work\\readme.txt", {"C:\\work\\", "C:\\work", "readme.txt", "readme", ".txt", "txt"}},
        {"C:\\a.tar.gz", {"C:\\", "C:\\", "a.tar.gz", "a.tar", ".gz", "gz"}},
        {"C:\\work\\make", {"C:\\work\\", "C:\\work", "make", "make", "", ""}},
        {"name.c", {"\\", "", "name.c", "name", ".c", "c"}},
        {"C:\\\x95\\\\x.h", {"C:\\\x95\\\\", "C:\\\x95\\", "x.h", "x", ".h", "h"}},
    };
    for (const auto& c : cases)
        for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(FilePathPart(kind, c.path), c.parts[kind]) << c.path << " " << kind;
    // A kind past the last one gives an empty string.
    EXPECT_EQ(FilePathPart(6, "C:\\a.txt"), "");
}

TEST(TagJump, NameAndLineFromTheLine) {
    const struct {
        std::string line;
        const char* name;
        const char* lineText;
        int lineNo;
    } cases[] = {
        {"sub\\b.txt(5)  :abc", "sub\\b.txt", "5", 5},
        {"  readme.txt(12)\t", "readme.txt", "12", 12},
        {"make(3)", "make(3)", "", 0},                        // no dot: parentheses are part of the name
        {"f(1).c(7)", "f(1).c", "7", 7},
        {"a.txt(3)  :x.y(z).w", "a.txt", "3", 3},             // the hit's own text holds dots
        {"a.txt", "a.txt", "", 0},
        {"a.txt(x)", "a.txt", "x", 0},
        {"\x95\\.txt(2)", "\x95\\.txt", "2", 2},
        {std::string(1023, 'a'), "", "", 0},
    };
    for (const auto& c : cases) {
        const auto jump = ParseTagLine(c.line);
        ASSERT_TRUE(jump) << c.line;
        // An empty name in the table stands for the whole line, used by the row of 1023
        // characters.
        EXPECT_EQ(jump->FileName, c.name[0] ? std::string(c.name) : c.line) << c.line;
        EXPECT_EQ(jump->LineText, c.lineText) << c.line;
        EXPECT_EQ(TagLineNumber(*jump), c.lineNo) << c.line;
    }
    // The limit of 1023 characters applies after trimming: one leading space does not change the
    // refusal of 1024, and the padded 1023 below still pass.
    for (const std::string& bad : {std::string(), std::string(" \t "), std::string(1024, 'a'), " " + std::string(1024, 'a')})
        EXPECT_FALSE(ParseTagLine(bad)) << bad.size();
    EXPECT_TRUE(ParseTagLine("  " + std::string(1023, 'a') + "  "));
}

// A drive or a double backslash makes a name full. Other names are just appended, so ".." stays in
// the result unresolved.
TEST(TagJump, NamesResolveAgainstThePageFolderUnlessFull) {
    EXPECT_EQ(TagJumpFileName("C:\\g\\", "sub\\b.txt"), "C:\\g\\sub\\b.txt");
    EXPECT_EQ(TagJumpFileName("", "b.txt"), "b.txt");
    EXPECT_EQ(TagJumpFileName("C:\\g\\", "D:\\x\\b.txt"), "D:\\x\\b.txt");
    EXPECT_EQ(TagJumpFileName("C:\\g\\", "\\\\server\\share\\b.txt"), "\\\\server\\share\\b.txt");
    EXPECT_EQ(TagJumpFileName("C:\\g\\", "..\\b.txt"), "C:\\g\\..\\b.txt");
}

}  // namespace
