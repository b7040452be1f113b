/*
 * Holds two ini classes to the same expectations: TIniFile, whose changes reach the disk at once,
 * and TMemIniFile, whose changes wait for UpdateFile. Several tests write kFile into a temporary
 * folder, run both classes over it through their base TCustomIniFile and compare the results.
 * Where files are compared, it is byte for byte, so spacing, comments and line ends that a change
 * should leave alone count too. TIniText is also checked directly: its edits report whether they
 * changed anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/core/IniFiles.h"
#include "framework/core/StringList.h"
#include "framework/platform/FileInfo.h"
#include "framework/platform/Files.h"

namespace {

namespace fs = std::filesystem;

// "ゾ" (83 5D) ends in "]", "表" (95 5C) in "\".
const std::string kZo = "\x83\x5d";
// A section name in kFile joins the two characters, so a scan by single bytes would end that name
// at the 5D inside kZo.
const std::string kHyou = "\x95\x5c";

// A settings file with the usual clutter: a comment, a key before any section, blank lines, LF
// line ends, spaces around names and values, a Shift-JIS section and no line end at the end.
const std::string kFile =
    "; settings\r\n"
    "stray=1\r\n"
    "[Window]\r\n"
    "Touka = 1\r\n"
    "toukasu=200\n"
    "\r\n"
    "[" + kZo + kHyou + "]\r\n"
    "name=" + kHyou + "\r\n"
    "\r\n"
    "[FILEMENU]\r\n"
    "RIREKI1=C:\\a.txt\r\n"
    "count=0x1F\r\n"
    "bad=5 ; five\r\n"
    "[window]\r\n"
    "touka=2\r\n"
    "last=x";

class IniFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the name of the running test, which keeps the files of different
        // tests in this fixture apart.
        FFolder = fs::temp_directory_path() / (std::string("tess-ini-") +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind, and stale files would upset
        // the tests that expect a file to be missing.
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }
    void TearDown() override { fs::remove_all(FFolder); }

    std::string Path(const std::string& name) const { return (FFolder / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        platform::WriteFileSafely(Path(name), bytes);
        return Path(name);
    }
    std::string Read(const std::string& name) const { return platform::ReadWholeFile(Path(name)); }

    fs::path FFolder;
};

// Copies the list into a vector, so that one EXPECT_EQ compares content, order and count together.
std::vector<std::string> Lines(const TStrings& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

TEST_F(IniFiles, ReadsValuesIgnoringCaseAndClutter) {
    const std::string path = Write("read.ini", kFile);
    TIniFile onDisk(path);
    TMemIniFile inMemory(path);
    const struct {
        std::string Section, Ident, Expected;
    } cases[] = {
        {"window", "TOUKA", "1"},              // first of two sections of the same name
        {"Window", "toukasu", "200"},
        {"WINDOW", "last", "def"},             // only the first section is read
        {kZo + kHyou, "NAME", kHyou},
        {"FileMenu", "rireki1", "C:\\a.txt"},
        {"", "stray", "def"},                  // keys before any section belong to none
        {"window", "; settings", "def"},
        {"missing", "x", "def"},
    };
    // Both pointers are cast to the base class because the braced list needs a single element
    // type.
    for (TCustomIniFile* ini : {static_cast<TCustomIniFile*>(&onDisk), static_cast<TCustomIniFile*>(&inMemory)})
        for (const auto& c : cases) EXPECT_EQ(ini->ReadString(c.Section, c.Ident, "def"), c.Expected) << c.Ident;

    // Text that is not a number gives the default, just as a missing key does. "5 ; five" is such
    // a text, since a semicolon behind a value does not start a comment.
    const struct {
        const char* Ident;
        int Integer;
        bool Bool;
    } numbers[] = {{"count", 31, true}, {"bad", -7, true}, {"RIREKI1", -7, true}, {"none", -7, true}};
    for (const auto& n : numbers) {
        EXPECT_EQ(onDisk.ReadInteger("filemenu", n.Ident, -7), n.Integer) << n.Ident;
        EXPECT_EQ(onDisk.ReadBool("filemenu", n.Ident, true), n.Bool) << n.Ident;
    }
    // The rows above all expect true with a default of true; these two calls show that the default
    // and the stored value each count.
    EXPECT_FALSE(onDisk.ReadBool("window", "none", false));
    EXPECT_TRUE(onDisk.ReadBool("window", "touka", false));
}

TEST_F(IniFiles, ListsSectionsAndKeys) {
    const std::string path = Write("list.ini", kFile);
    TIniFile onDisk(path);
    TMemIniFile inMemory(path);
    for (TCustomIniFile* ini : {static_cast<TCustomIniFile*>(&onDisk), static_cast<TCustomIniFile*>(&inMemory)}) {
        TStringList list;
        // The stale entry proves that ReadSections replaces the content of the list instead of
        // adding to it.
        list.Add("old");
        ini->ReadSections(list);
        // A section that occurs twice is listed once, in the spelling of its first header.
        EXPECT_EQ(Lines(list), (std::vector<std::string>{"Window", kZo + kHyou, "FILEMENU"}));
        ini->ReadSection("filemenu", list);
        EXPECT_EQ(Lines(list), (std::vector<std::string>{"RIREKI1", "count", "bad"}));
        ini->ReadSectionValues("WINDOW", list);
        // The spaces around '=' are dropped: the file has "Touka = 1".
        EXPECT_EQ(Lines(list), (std::vector<std::string>{"Touka=1", "toukasu=200"}));
        EXPECT_TRUE(ini->SectionExists("window"));
        EXPECT_FALSE(ini->SectionExists("nothing"));
        EXPECT_TRUE(ini->ValueExists("window", "TOUKASU"));
        EXPECT_FALSE(ini->ValueExists("window", "last"));
    }
}

TEST_F(IniFiles, WritesChangeOnlyTheLinesTheyMust) {
    // A replaced line keeps the spelling of the key in the file but loses the spaces around '=';
    // the names passed in are trimmed. A new key goes before the blank line that closes the
    // section and ends in CR LF even after an LF line. A new section first completes the
    // unfinished last line. Erasing removes both [Window] and [window], although reading and
    // writing use only the first.
    const struct {
        const char* Name;
        std::function<void(TCustomIniFile&)> Change;
        std::string Expected;
    } cases[] = {
        {"replace", [](TCustomIniFile& ini) { ini.WriteInteger(" WINDOW ", "TOUKA ", 0); },
         "; settings\r\nstray=1\r\n[Window]\r\nTouka=0\r\ntoukasu=200\n\r\n[" + kZo + kHyou + "]\r\nname=" + kHyou +
             "\r\n\r\n[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\ncount=0x1F\r\nbad=5 ; five\r\n[window]\r\ntouka=2\r\nlast=x"},
        {"new key after the section's last line", [](TCustomIniFile& ini) { ini.WriteBool("window", "Skin", true); },
         "; settings\r\nstray=1\r\n[Window]\r\nTouka = 1\r\ntoukasu=200\nSkin=1\r\n\r\n[" + kZo + kHyou + "]\r\nname=" +
             kHyou +
             "\r\n\r\n[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\ncount=0x1F\r\nbad=5 ; five\r\n[window]\r\ntouka=2\r\nlast=x"},
        {"new section at the end", [](TCustomIniFile& ini) { ini.WriteString("New", kHyou, "v"); },
         kFile + "\r\n[New]\r\n" + kHyou + "=v\r\n"},
        {"delete", [](TCustomIniFile& ini) { ini.DeleteKey(kZo + kHyou, "NAME"); },
         "; settings\r\nstray=1\r\n[Window]\r\nTouka = 1\r\ntoukasu=200\n\r\n[" + kZo + kHyou +
             "]\r\n\r\n[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\ncount=0x1F\r\nbad=5 ; five\r\n[window]\r\ntouka=2\r\nlast=x"},
        {"erase every section of the name", [](TCustomIniFile& ini) { ini.EraseSection("WINDOW"); },
         "; settings\r\nstray=1\r\n[" + kZo + kHyou + "]\r\nname=" + kHyou +
             "\r\n\r\n[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\ncount=0x1F\r\nbad=5 ; five\r\n"},
    };
    for (const auto& c : cases) {
        // The file is written afresh for each class and row, because every Expected text starts
        // from an untouched kFile.
        Write("disk.ini", kFile);
        TIniFile onDisk(Path("disk.ini"));
        c.Change(onDisk);
        EXPECT_EQ(Read("disk.ini"), c.Expected) << c.Name;

        Write("memory.ini", kFile);
        TMemIniFile inMemory(Path("memory.ini"));
        c.Change(inMemory);
        EXPECT_EQ(Read("memory.ini"), kFile) << c.Name;  // not before UpdateFile
        inMemory.UpdateFile();
        EXPECT_EQ(Read("memory.ini"), c.Expected) << c.Name;
    }
}

TEST_F(IniFiles, CreatesTheFileWithTheFirstWrite) {
    TIniFile ini(Path("new.ini"));
    EXPECT_EQ(ini.ReadString("a", "b", "none"), "none");
    // Deleting from a file that does not exist must not create it; only a write may.
    ini.DeleteKey("a", "b");
    ini.EraseSection("a");
    EXPECT_FALSE(platform::FileExists(Path("new.ini")));
    ini.WriteString("READCODE", "CHARCODE", "1");
    ini.WriteString("READCODE", "LINECODE", "2");
    // An empty value still gets its line, "FILENAME=", so the key exists afterwards.
    ini.WriteString("SKIN", "FILENAME", "");
    EXPECT_EQ(Read("new.ini"), "[READCODE]\r\nCHARCODE=1\r\nLINECODE=2\r\n[SKIN]\r\nFILENAME=\r\n");
}

TEST_F(IniFiles, NothingIsWrittenWhenNothingChanged) {
    const std::string path = Write("same.ini", kFile);
    TMemIniFile ini(path);
    ini.WriteString("window", "touka", "1");  // the value it has
    ini.DeleteKey("window", "missing");
    ini.EraseSection("missing");
    // With the file gone, any write by UpdateFile would bring it back, so its absence proves that
    // nothing was written.
    fs::remove(path);
    ini.UpdateFile();
    EXPECT_FALSE(platform::FileExists(path));

    // The edits answer false when the text stays as it was, and Bytes then returns the input
    // exactly, even without a line end at the end.
    TIniText text(kFile);
    EXPECT_FALSE(text.WriteString("WINDOW", "touka", "1"));
    EXPECT_FALSE(text.DeleteKey("window", "missing"));
    EXPECT_EQ(text.Bytes(), kFile);
}

TEST_F(IniFiles, FileNamesDifferingInCaseNameTheSameFile) {
    TIniFile writer(Path("Tess.ini"));
    writer.WriteString("Property", "EditorProp_c", "2");
    // Where the file system tells case apart, this name has to be matched to the existing
    // Tess.ini. The update goes into that file, and section and key keep their first spelling.
    TMemIniFile reader(Path("TESS.INI"));
    EXPECT_EQ(reader.ReadInteger("PROPERTY", "EDITORPROP_C", 0), 2);
    reader.WriteString("PROPERTY", "EDITORPROP_C", "3");
    reader.UpdateFile();
    EXPECT_EQ(Read("Tess.ini"), "[Property]\r\nEditorProp_c=3\r\n");
}

}  // namespace
