// Text files of the vuvEdevad run-time library, in a temporary folder: scripts against the bytes
// on disk, the file tests over fixtures, read against readln, both modes and every failure.
#include <filesystem>
#include <random>
#include <string>

#include "framework/platform/Files.h"
#include "script/lib/languages/tests/VuvEdevadScripts.h"

// A host class named "File", as a host that offers untyped files registers one: an object of it
// handed to AssignFile asks for untyped mode.
class File : public TObject {
    TESS_CLASS(File)
};

// The description is built on the first call and is the same object ever after, so its address can
// be handed to RegisterClassType by every fixture.
const TClassInfo& File::StaticClass() {
    static const TClassInfo info = ClassInfoOf<File>("File", &TObject::StaticClass());
    return info;
}

namespace {

// ERROR_FILE_NOT_FOUND on Windows, ENOENT elsewhere.
constexpr int kFileNotFound = 2;

// Gives each test a temporary folder of its own. Programs name their file as "@", which WithPath
// turns into a real path, and the tests prepare and check the bytes on disk with WriteBytes and
// Bytes.
class VuvEdevadFiles : public VuvEdevadScripts {
protected:
    // The random number keeps the folders of different tests, and of test processes running side
    // by side, apart.
    VuvEdevadFiles()
        : Folder(std::filesystem::temp_directory_path() / ("vuvEdevad-files-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directory(Folder);
        // Lets the scripts write File.Create, which the untyped cases need.
        RegisterClassType(&File::StaticClass(), -1, 0);
    }
    ~VuvEdevadFiles() override { std::filesystem::remove_all(Folder); }

    std::string Path(const std::string& name) const { return (Folder / name).string(); }
    void WriteBytes(const std::string& name, const std::string& bytes) const { platform::WriteFileSafely(Path(name), bytes); }
    std::string Bytes(const std::string& name) const { return platform::ReadWholeFile(Path(name)); }
    // The program with every "@" replaced by the quoted path of the file "f.txt".
    std::string WithPath(std::string text, const std::string& name = "f.txt") const {
        std::string quoted = "'" + Path(name) + "'";
        // The search goes on behind the inserted path, so an "@" within the path itself is not
        // replaced again, which would never end. Every "@" of the program is taken, so a program
        // cannot use the sign for anything else.
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + quoted.size()))
            text.replace(at, 1, quoted);
        return text;
    }

    std::filesystem::path Folder;
};

TEST_F(VuvEdevadFiles, WritingAppendingAndFlushingGiveTheseBytes) {
    EXPECT_EQ(Run(WithPath("var F: TextFile; begin AssignFile(F, @); Rewrite(F); writeln(F, 'a', 1); write(F, 'b');"
                           " writeln(F); write(F); CloseFile(F); end.")),
              "");
    // Values follow each other without a blank, giving "a1"; writeln(F) adds only the line end,
    // and write(F) with no values adds nothing. The line end is CR LF on every platform.
    EXPECT_EQ(Bytes("f.txt"), "a1\r\nb\r\n");
    EXPECT_EQ(Run(WithPath("var F: TextFile; begin AssignFile(F, @); Append(F); writeln(F, 'c'); Flush(F);"
                           " write('flushed'); CloseFile(F); end.")),
              "flushed");
    EXPECT_EQ(Bytes("f.txt"), "a1\r\nb\r\nc\r\n");
}

// F stays open while G reads the same file. Without the Flush the line could still be in F's
// buffer and s would stay empty.
TEST_F(VuvEdevadFiles, FlushWritesOutBeforeTheFileIsClosed) {
    // Flushed bytes are on disk while the file is still open; the reading program checks them.
    EXPECT_EQ(Run(WithPath("var F, G: TextFile; s: String; begin AssignFile(F, @); Rewrite(F); writeln(F, 'x');"
                           " Flush(F); AssignFile(G, @); Reset(G); s := ''; readln(G, s); write(s); CloseFile(G);"
                           " CloseFile(F); end.")),
              "x");
}

TEST_F(VuvEdevadFiles, ReadlnReadsALineEachAndReadLeavesTheLineEnd) {
    // The last line ends in a bare LF, so both kinds of line end are read.
    WriteBytes("f.txt", "10\r\n20\r\nthird\n");
    // In the first program readln takes one line for each variable: 10 and 20. In the second, read
    // stops before the line end, so b finds no number and its 7 becomes 0. In the third, readln(F)
    // without variables uses up no line: x still gets 10, s gets "20" and the last call "third".
    const TVuvEdevadCase cases[] = {
        {"var F: TextFile; a, b: Integer; begin AssignFile(F, @); Reset(F); a := 0; b := 0; readln(F, a, b);"
         " write(a + b, ' ', a); CloseFile(F); end.",
         "30 10"},
        {"var F: TextFile; a, b: Integer; begin AssignFile(F, @); Reset(F); a := 0; b := 7; read(F, a, b);"
         " write(a, ' ', b); CloseFile(F); end.",
         "10 0"},
        {"var F: TextFile; s: String; x: Double; begin AssignFile(F, @); Reset(F); s := ''; x := 0.0; readln(F);"
         " readln(F, x, s); write(x + 1, ' ', s); readln(F, s); write(' [', s, ']'); CloseFile(F); end.",
         "11 20 [third]"},
        {"var F: TextFile; b: Boolean; begin AssignFile(F, @); Reset(F); b := False; readln(F, b); end.",
         "error@1: Incompatible types"},
    };
    for (const TVuvEdevadCase& c : cases) EXPECT_EQ(Run(WithPath(c.Text)), c.Printed) << c.Text;
}

TEST_F(VuvEdevadFiles, TheFourTestsReadAheadAsTheTextFileRulesSay) {
    struct TTestCase {
        const char* Bytes;
        const char* Test;
        const char* Printed;
    };
    // The order of the calls matters, since the Seek tests move past what they skip. Over "\r\nx",
    // SeekEoln stops at the line end, but SeekEof goes past it to the x and gives false. Byte 0x1A
    // ends the text even with more behind it. Its literal is split because the "a" of "after"
    // would otherwise be read as part of the hex escape.
    const TTestCase cases[] = {
        {"", "Eof(F), Eoln(F), SeekEof(F), SeekEoln(F)", "truetruetruetrue"},
        {"\x1a" "after", "Eof(F), Eoln(F)", "truetrue"},
        {"\r\nx", "Eof(F), Eoln(F), SeekEoln(F), SeekEof(F)", "falsetruetruefalse"},
        {"  \t\r\n  x", "SeekEoln(F), Eof(F)", "truefalse"},
        {"  \t x", "SeekEoln(F), Eoln(F)", "falsefalse"},
        {" \r\n \x1a x", "SeekEof(F)", "true"},
        {"x\n", "Eoln(F)", "false"},
    };
    for (const TTestCase& c : cases) {
        WriteBytes("t.txt", c.Bytes);
        EXPECT_EQ(Run(WithPath(std::string("var F: TextFile; begin AssignFile(F, @); Reset(F); write(") + c.Test +
                                   "); CloseFile(F); end.",
                               "t.txt")),
                  c.Printed)
            << c.Test << " over " << c.Bytes;
    }
}

TEST_F(VuvEdevadFiles, FailuresRaiseTheirErrorAndLeaveTheFileAsItWas) {
    WriteBytes("f.txt", "kept\r\n");
    // The rows run in order over one f.txt. The row that expects 104 calls Rewrite and so empties
    // the file; the rows after it write nothing, which is why the file is found empty at the end.
    const TVuvEdevadCase cases[] = {
        {"var F: TextFile; begin AssignFile(F, @); Reset(F); end.",
         "error@1: I/O error " /* code below */},
        {"var F: TextFile; begin AssignFile(F, @); write(F, 'x'); end.", "error@1: I/O error 103"},
        {"var F: TextFile; begin AssignFile(F, @); Reset(F); write(F, 'x'); end.", "error@1: I/O error 105"},
        {"var F: TextFile; s: String; begin AssignFile(F, @); Rewrite(F); readln(F, s); end.", "error@1: I/O error 104"},
        {"var F: TextFile; begin AssignFile(F, @); CloseFile(F); CloseFile(F); end.", "error@1: Incompatible types"},
        {"var F: Variant; begin F := File.Create; AssignFile(F, @); Reset(F); write(Eoln(F)); end.",
         "error@1: Incompatible types"},
        {"var F: Integer; begin F := 3; Reset(F); end.", "error@1: Incompatible types"},
        {"type TOther = class constructor Create; end; constructor TOther.Create; begin end;\n"
         "var F: TOther; begin F := TOther.Create; AssignFile(F, @); end.",
         "error@2: Incompatible types"},
    };
    // The first row runs apart from the others because it needs a file that does not exist, and
    // its expected text is completed with the platform's code.
    EXPECT_EQ(Run(WithPath(cases[0].Text, "none.txt")), std::string(cases[0].Printed) + std::to_string(kFileNotFound));
    for (std::size_t i = 1; i < std::size(cases); ++i) EXPECT_EQ(Run(WithPath(cases[i].Text)), cases[i].Printed) << cases[i].Text;
    EXPECT_EQ(Bytes("f.txt"), "") << "Rewrite emptied it before the failed read";
    // A failed Reset leaves the file assigned and closed: it can still be made.
    EXPECT_EQ(Run(WithPath("var F: TextFile; begin AssignFile(F, @); try Reset(F); except write('failed '); end;"
                           " Rewrite(F); write(F, 'made'); CloseFile(F); end.",
                           "none.txt")),
              "failed ");
    EXPECT_EQ(Bytes("none.txt"), "made");
}

// The Variant holds a File object, which selects untyped mode. Rewrite has to create the file
// first, as the Reset on the second object opens an existing one.
TEST_F(VuvEdevadFiles, UntypedFilesOpenCreateAndClose) {
    EXPECT_EQ(Run(WithPath("var F: Variant; begin F := File.Create; AssignFile(F, @); Rewrite(F); CloseFile(F);"
                           " F := File.Create; AssignFile(F, @); Reset(F); CloseFile(F); write('done'); end.",
                           "u.bin")),
              "done");
    EXPECT_TRUE(std::filesystem::exists(Folder / "u.bin"));
}

TEST_F(VuvEdevadFiles, AFileLeftOpenIsWrittenOutAndClosedByTheRunStageReset) {
    {
        // The host is driven by hand here because the file has to be looked at between the end of
        // the run and the next reset.
        TLanguageHost host("vuvEdevad", WithPath("var F: TextFile; begin AssignFile(F, @); Rewrite(F); write(F, 'left'); end."));
        host.Scripter->ResetScripter();
        host.Scripter->Run(0, "", 0);
        // A program that failed early would also leave the file empty, so the error check has to
        // come before the check of the bytes.
        ASSERT_FALSE(host.Scripter->IsError()) << host.Scripter->GetErrorDescription();
        EXPECT_EQ(Bytes("f.txt"), "") << "still buffered";
        host.Scripter->ResetScripter();
        EXPECT_EQ(Bytes("f.txt"), "left");
    }
    // Closed: the folder can go (Windows keeps an open file's folder).
    std::filesystem::remove(Folder / "f.txt");
    EXPECT_FALSE(std::filesystem::exists(Folder / "f.txt"));
}

// The lines add up to 31,893 bytes. Eof has to turn true right after the last line end: one more
// pass would make n 3001.
TEST_F(VuvEdevadFiles, ManyLinesRoundTrip) {
    EXPECT_EQ(Run(WithPath("var F: TextFile; i, n: Integer; s: String; begin AssignFile(F, @); Rewrite(F);"
                           " for i := 1 to 3000 do writeln(F, 'line ', i); CloseFile(F); AssignFile(F, @); Reset(F);"
                           " n := 0; s := ''; while not Eof(F) do begin readln(F, s); Inc(n); end; CloseFile(F);"
                           " write(n, ' ', s); end.")),
              "3000 line 3000");
}

}  // namespace
