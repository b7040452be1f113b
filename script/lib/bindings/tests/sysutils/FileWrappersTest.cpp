/*
 * Runs scripts that create, read, write, seek, search and delete files, then compares what they
 * print, and where it matters the bytes on disk, with fixed expectations. The fixture gives a test
 * an engine and an empty folder: Put lays down input, Name turns a file name into a path a script
 * can quote, and Bytes reads back what a script left. Scripts close their handles before the C++
 * side looks at the file. A print of several values puts each on a line of its own, so the
 * expected texts are lists of lines.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "script/lib/bindings/tests/sysutils/SysUtilsCases.h"

namespace {

using sysutilstest::RunScript;

class FileWrappers : public ::testing::Test {
protected:
    // A name of its own per run: two runs at once (two work trees, say) must not empty each
    // other's folder.
    FileWrappers()
        : FFolder(std::filesystem::temp_directory_path() /
                  ("tess_sysutils_files-" + std::to_string(std::random_device{}()))) {
        // Clears what an earlier run may have left under the same random number, so the searches
        // and the empty-file checks start from nothing.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
    }
    ~FileWrappers() override { std::filesystem::remove_all(FFolder); }

    // The path comes out with forward slashes, so it can be pasted into a script's quoted text
    // without a backslash in it.
    std::string Name(const char* file) const { return (FFolder / file).generic_string(); }

    // Binary mode keeps zero bytes and line ends as they are. A file that cannot be opened reads
    // as an empty text.
    std::string Bytes(const char* file) const {
        std::ifstream in(FFolder / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The stream is a temporary: it closes at the end of the statement, so the bytes are on disk
    // before a script opens the file. What the file held before is dropped.
    void Put(const char* file, const std::string& bytes) const {
        std::ofstream(FFolder / file, std::ios::binary) << bytes;
    }

    bindingtest::TBindingEngine FEngine;
    std::filesystem::path FFolder;
};

TEST_F(FileWrappers, FileWriteWritesAtMostTheValuesWidth) {
    // Bytes is a std::string built with an explicit length, because a plain literal would end at
    // its first zero. 258 is 0x0102 and lands low byte first as 02 01; 1.5 is the eight-byte
    // double 3FF8000000000000, also stored from its low end.
    const struct {
        const char* Value;
        int Count;
        const char* Result;
        std::string Bytes;
    } cases[] = {
        {"258", 2, "2", std::string("\x02\x01", 2)},
        {"258", 4, "4", std::string("\x02\x01\0\0", 4)},
        {"258", 9, "4", std::string("\x02\x01\0\0", 4)},  // cut to the integer's four bytes
        {"1.5", 8, "8", std::string("\0\0\0\0\0\0\xf8\x3f", 8)},
        {"true", 4, "1", std::string("\x01", 1)},
        {"'abc'", 2, "2", "ab"},
        {"'abc'", 10, "3", "abc"},
        {"'a'", 0, "0", ""},
        {"new TObject()", 4, "null", ""},  // another type writes nothing and sets no result
        {"[1, 2]", 4, "null", ""},
    };
    // The cases share one file name. FileCreate has to start the file empty each time: the
    // zero-count case expects no bytes although the case before it left three.
    for (const auto& c : cases) {
        const std::string name = Name("out.bin");
        EXPECT_EQ(RunScript("var h = FileCreate('" + name + "');\nvar n = FileWrite(h, " + c.Value + ", " +
                            std::to_string(c.Count) + ");\nFileClose(h);\nprint n;"),
                  std::string(c.Result) + "\n")
            << c.Value << " " << c.Count;
        EXPECT_EQ(Bytes("out.bin"), c.Bytes) << c.Value << " " << c.Count;
    }
}

TEST_F(FileWrappers, FileReadFillsTheBufferArgument) {
    Put("in.bin", std::string("ab\0cd", 5));
    const std::string open = "var h = FileOpen('" + Name("in.bin") + "', FmOpenRead);\n";
    sysutilstest::ExpectPrinted({
        // Every byte read goes into the text, the zero byte included.
        {open + "var s = '';\nprint FileRead(h, s, 2), s;\nFileClose(h);", "2\nab\n"},
        // An integer's bits: 'a' 'b' little-endian is 0x6261.
        {open + "var n = 0;\nprint FileRead(h, n, 2), n;\nFileClose(h);", "2\n25185\n"},
        {open + "var n = 0;\nprint FileRead(h, n, 20), n;\nFileClose(h);", "5\n1660969569\n"},
        {open + "var o = new TObject();\nprint FileRead(h, o, 2);\nprint o.ClassName();\nFileClose(h);", "null\nTObject\n"},
        {"var s = 'keep';\nprint FileRead(-1, s, 3), s;", "-1\n\n"},
        {"var s = '';\nFileRead(1, s);", "error@3: Not enough parameters\n"},
        {"FileWrite(1, 2, 3, 4);", "error@2: Too many parameters\n"},
        {"StringReplace('a', 'b', 'c');", "error@2: Not enough parameters\n"},
    });
}

TEST_F(FileWrappers, ATextReadKeepsEveryByteReadTheZeroByteIncluded) {
    Put("in.bin", std::string("ab\0cd", 5));
    // Asking for ten bytes returns the five there are, and the next read, at the end of the file,
    // returns 0 and empties s. The file is then read again and written out with a count of ten,
    // which is cut to the five bytes of the text.
    EXPECT_EQ(RunScript("var h = FileOpen('" + Name("in.bin") + "', FmOpenRead);\nvar s = 'x';\n"
                        "print FileRead(h, s, 10), strlen(s);\nprint FileRead(h, s, 10), s == '';\nFileClose(h);\n"
                        "h = FileOpen('" + Name("in.bin") + "', FmOpenRead);\nFileRead(h, s, 10);\nFileClose(h);\n"
                        "h = FileCreate('" + Name("copy.bin") + "');\nprint FileWrite(h, s, 10);\nFileClose(h);"),
              "5\n5\n0\ntrue\n5\n");
    EXPECT_EQ(Bytes("copy.bin"), std::string("ab\0cd", 5));
}

TEST_F(FileWrappers, FilesWrittenByAScriptReadBackByteForByte) {
    const std::string name = Name("round.bin");
    // The writes add up to 4 + 2 + 8 = 14 bytes, which is what a seek by 0 from the current
    // position reports. Seeking to offset 2 and writing 'AD' replaces the 'ad' of 'head', and the
    // last seek, from the end, shows that the length is still 14.
    EXPECT_EQ(RunScript("var h = FileCreate('" + name + "');\nFileWrite(h, 'head', 4);\nFileWrite(h, 65535, 2);\n"
                        "FileWrite(h, -1.0, 8);\nprint FileSeek(h, 0, 1), FileSeek(h, 2, 0);\nFileWrite(h, 'AD', 2);\nFileClose(h);\n"
                        "h = FileOpen('" + name + "', FmOpenReadWrite);\nvar s = '';\nprint FileRead(h, s, 4), s;\n"
                        "print FileSeek(h, 0, 2);\nFileClose(h);\nprint FileExists('" + name + "'), DeleteFile('" + name +
                        "'), FileExists('" + name + "');"),
              "14\n2\n4\nheAD\n14\ntrue\ntrue\nfalse\n");
}

// A script walks a folder with its own search record and changes a file's attributes and date.
TEST_F(FileWrappers, ScriptsSearchFoldersAndChangeAttributes) {
    Put("one.txt", "12345");
    Put("two.txt", "1");
    Put("skip.bin", "");
    // The names are checked by length, since the order of a search is not fixed: "one.txt=5," and
    // "two.txt=1," have ten characters each, 20 together. FindClose sets the handle to 0, and a
    // FindNext after it must report failure.
    EXPECT_EQ(RunScript("TSearchRec f = new TSearchRec();\nvar names = '';\n"
                        "var r = FindFirst('" + Name("*.txt") + "', FaAnyFile, f);\n"
                        "while (r == 0) { names = names + f.Name + '=' + IntToStr(f.Size) + ','; r = FindNext(f); }\n"
                        "FindClose(f);\nprint r != 0, f.FindHandle, strlen(names);\n"
                        "print FindNext(f) != 0, FindFirst('" + Name("*.doc") + "', 0, f) != 0;\n"
                        // Copies of the record share the name's text, and a later search replaces it.
                        "FindFirst('" + Name("one.*") + "', 0, f);\nTSearchRec g = f;\nFindFirst('" + Name("two.*") +
                        "', 0, f);\nprint f.Name, g.Name;\nFindClose(f);"),
              "true\n0\n20\ntrue\ntrue\ntwo.txt\none.txt\n");
    const std::string name = Name("one.txt");
    // FileSetAttr returns 0 on success. The read-only flag has to be taken off again before the
    // file is opened for writing, and so that the folder can be removed afterwards. Adding 0.5 to
    // a date means noon, hence 12:00 after the trip through the file's own date format.
    EXPECT_EQ(RunScript("print FileSetAttr('" + name + "', FaReadOnly), FileGetAttr('" + name + "') & FaReadOnly;\n"
                        "print FileSetAttr('" + name + "', 0), FileGetAttr('" + name + "') & FaReadOnly;\n"
                        "var h = FileOpen('" + name + "', FmOpenReadWrite);\n"
                        "print FileSetDate(h, DateTimeToFileDate(EncodeDate(2020, 5, 6) + 0.5));\n"
                        "print FormatDateTime('yyyy-mm-dd hh:nn', FileDateToDateTime(FileGetDate(h)));\nFileClose(h);\n"
                        "print DiskSize(0) > 0, DiskFree(27), ExpandUNCFileName('" + name + "') == ExpandFileName('" + name + "');"),
              "0\n1\n0\n0\n0\n2020-05-06 12:00\ntrue\n-1\ntrue\n");
}

}  // namespace
