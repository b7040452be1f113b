/*
 * Checks loading and saving of the settings file: recent files, gestures, character and line
 * codes, window settings, the macro folder and the stored fountains. The tests put real files into
 * the fixture's folder, then load them into fresh objects or compare the written text byte for
 * byte. Several writers work on the same file in turn, and each is expected to leave the sections
 * of the others in place.
 */
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include "editor/fountains/CppFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/tests/TempFolder.h"
#include "framework/core/IniFiles.h"
#include "framework/core/StringList.h"

namespace {

class SettingsFile : public TempFolderTest {};

TEST_F(SettingsFile, ReadersTakeDefaultsAndStopWhereThePartsSay) {
    const std::string file = Write("Tessarine.INI",
                                   "[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\nRIREKI2=C:\\b.txt\r\nRIREKI3=C:\\c.txt\r\n"
                                   "RIREKI5=C:\\e.txt\r\n"
                                   "[GESTURE]\r\nGesture0=26\r\nGesItem0=acFind\r\nGesture1=62\r\nGesItem1=acNoSuch\r\n"
                                   "Gesture2=48\r\nGesItem2=acGrep\r\nGesture3=0\r\nGesItem3=acOpen\r\n"
                                   "Gesture4=8\r\nGesItem4=acClose\r\n"
                                   "[readcode]\r\ncharcode=2\r\n[WRITECODE]\r\nLINECODE=9\r\n");
    TRecentFiles recent;
    // An entry beyond those in the file: loading has to clear it, which the check of slot 9 shows.
    recent.Set(9, "stale");
    TProcessList list;
    // Fills the list before loading, because the gestures in the file are matched by name to
    // entries that are already there.
    BuildProcessList(list);
    TCodeSettings codes;
    LoadSettings(file, recent, list, codes, {});
    EXPECT_EQ(recent[0], "C:\\a.txt");
    EXPECT_EQ(recent[2], "C:\\c.txt");
    // RIREKI4 is missing from the file, so reading stops there and RIREKI5 is not taken into slot
    // 4 either.
    EXPECT_EQ(recent[3], "");
    EXPECT_EQ(recent[4], "");
    EXPECT_EQ(recent[9], "");
    EXPECT_EQ(list[2][0].GestureCode, 26);  // acFind
    EXPECT_EQ(list[2][8].GestureCode, 48);  // acGrep: an unknown name is passed over
    EXPECT_EQ(list[0][7].GestureCode, 0);   // acClose comes after the pair with code 0
    // Section and key names match in any case: the file has "[readcode]" and "charcode". The two
    // codes it leaves out become 1.
    EXPECT_EQ(codes.ReadCharCode, 2);
    EXPECT_EQ(codes.ReadLineCode, 1);
    EXPECT_EQ(codes.WriteCharCode, 1);
    EXPECT_EQ(codes.WriteLineCode, 9);
}

TEST_F(SettingsFile, WindowSettingsAndMacroFolder) {
    TMemIniFile ini(Write("a.ini", "[WINDOW]\r\ntouka=1\r\ntoukasu=300\r\n[SKIN]\r\nUSE=2\r\nFILENAME=C:\\x.skn\r\n"));
    const TWindowSettings window = LoadWindowSettings(ini);
    EXPECT_EQ(window.Touka, 1);
    // Compares the low byte only: 300 - 256 = 44.
    EXPECT_EQ(window.Toukasu & 0xFF, 44);
    EXPECT_EQ(window.Version, "1.0.0");
    // USE=2 turns the skin on as well, not just 1.
    EXPECT_TRUE(window.UseSkinFile);
    EXPECT_EQ(window.SkinFileName, "C:\\x.skn");

    // This file is never written, so the values read from it are the defaults.
    TMemIniFile empty(Path("none.ini"));
    EXPECT_FALSE(LoadWindowSettings(empty).UseSkinFile);
    EXPECT_EQ(LoadWindowSettings(empty).Toukasu, 200);
    // The default is built from the program folder and ends in a backslash. A folder named in the
    // file is returned as written, with no backslash added.
    EXPECT_EQ(LoadMacroFolder(empty, "C:\\prog"), "C:\\prog\\Script\\");
    TMemIniFile macro(Write("m.ini", "[MACRO]\r\nMACRODIR=D:\\scripts\r\n"));
    EXPECT_EQ(LoadMacroFolder(macro, "C:\\prog"), "D:\\scripts");
}

TEST_F(SettingsFile, WritersGiveTheExactText) {
    // The old section also holds a pair numbered 5. It must be gone afterwards, so saving has to
    // replace the whole section and not just overwrite the pairs it writes.
    const std::string file = Write("Tessarine.ini", "[GESTURE]\r\nGesture0=1\r\nGesItem0=acOld\r\nGesture5=2\r\nGesItem5=acOld\r\n");
    TProcessList edited;
    BuildProcessList(edited);
    // Set before acOpen but written after it: the pairs are numbered in the order of the list, and
    // entries with code 0 are left out.
    edited[4][0].GestureCode = 62;  // acOption
    edited[0][1].GestureCode = 26;  // acOpen
    edited[5][3] = {"acHidden", "", 99};  // after a group's empty label: not gathered
    TEditorPropKeys keys;
    keys.FontSize = 10;
    keys.FontName = "\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e";
    // Each colour gets its own index as its value, so two keys written in the wrong order would
    // show in the text.
    for (std::size_t i = 0; i < keys.Colors.size(); ++i) keys.Colors[i] = static_cast<int>(i);
    // Written as a signed number: 0x80000005 is 2147483653, and less 4294967296 that gives
    // -2147483643.
    keys.Colors[0] = static_cast<int>(0x80000005u);  // clWindow
    TCodeSettings codes;
    codes.WriteCharCode = 3;
    {
        // The block ends this object's life before the next writer opens the same file.
        TIniFile ini(file);
        SaveSettingsToIni(ini, keys, edited, codes, true, "C:\\t.skn");
    }
    TRecentFiles recent;
    recent.Add("C:\\b.txt");
    // Added last, so it stands at the head and becomes RIREKI1. Empty slots get no key.
    recent.Add("C:\\a.txt");
    {
        TIniFile ini(file);
        SaveRecentFiles(ini, recent);
    }
    EXPECT_EQ(Read("Tessarine.ini"),
              "[GESTURE]\r\nGesture0=26\r\nGesItem0=acOpen\r\nGesture1=62\r\nGesItem1=acOption\r\n"
              "[EDITORPROP]\r\nFONTSIZE=10\r\nFONTNAME=" + keys.FontName + "\r\n"
              "BKCOLOR=-2147483643\r\nFONTCOLOR=1\r\nRURABK=2\r\nRURA=3\r\nLEFTBK=4\r\nLEFT=5\r\nCOMMENT=6\r\nDBCS=7\r\n"
              "INT=8\r\nSTR=9\r\nSYMBOL=10\r\nRESERVE=11\r\nURL=12\r\nMAIL=13\r\nSELECTFONT=14\r\nSELECTBK=15\r\n"
              "EOF=16\r\nRETURN=17\r\n"
              "[READCODE]\r\nCHARCODE=1\r\nLINECODE=1\r\n[WRITECODE]\r\nCHARCODE=3\r\nLINECODE=1\r\n"
              "[SKIN]\r\nUSE=1\r\nFILENAME=C:\\t.skn\r\n"
              "[FILEMENU]\r\nRIREKI1=C:\\a.txt\r\nRIREKI2=C:\\b.txt\r\n");
}

TEST_F(SettingsFile, FountainBlobsGoBackAndForthUnderEitherCaseOfName) {
    TTextFountain text(nullptr);
    TCppFountain cpp(nullptr);
    text.FileExtList()->Add(".log");
    cpp.FileExtList()->Add(".cxx");
    TStoredComponents stored;
    stored.Fountains[0] = &text;
    stored.Fountains[1] = &cpp;
    SaveFountainsToIni(Path("Tessarine.ini"), stored);
    const std::string written = Read("Tessarine.ini");
    // The blobs are written in the order of the slots, not by name.
    EXPECT_LT(written.find("TextFountain_c="), written.find("CppFountain_c="));

    TTextFountain text2(nullptr);
    TCppFountain cpp2(nullptr);
    // New objects take the slots, so that what the checks find has come from the file.
    stored.Fountains[0] = &text2;
    stored.Fountains[1] = &cpp2;
    TRecentFiles recent;
    TProcessList list;
    TCodeSettings codes;
    // Saved as "Tessarine.ini" and loaded as "Tessarine.INI": both names have to lead to the same
    // settings.
    LoadSettings(Path("Tessarine.INI"), recent, list, codes, stored);
    EXPECT_TRUE(text2.HasExt(".LOG"));
    EXPECT_TRUE(cpp2.HasExt(".cxx"));
    // A new fountain does not know ".log", so the match above can only come from the loaded blob.
    EXPECT_FALSE(TTextFountain(nullptr).HasExt(".log"));
}

TEST_F(SettingsFile, DamagedBlobStopsTheBlobReaderOnly) {
    TRecentFiles recent;
    TProcessList list;
    TCodeSettings codes;
    TTextFountain text(nullptr);
    TCppFountain cpp(nullptr);
    cpp.FileExtList()->Add(".cxx");
    Write("s.ini", "[Fountain]\r\nTextFountain_c=1\r\nTextFountain_d0=54504630FF\r\n[READCODE]\r\nCHARCODE=7\r\n");
    TStoredComponents stored;
    stored.Fountains[1] = &cpp;
    // Slot 0 has not been set yet, so this adds the blob of slot 1 and leaves the damaged one in
    // the file.
    SaveFountainsToIni(Path("s.ini"), stored);
    TCppFountain cpp2(nullptr);
    stored.Fountains[0] = &text;
    stored.Fountains[1] = &cpp2;
    LoadSettings(Path("s.ini"), recent, list, codes, stored);
    // The codes are still read although a blob in the same file is damaged.
    EXPECT_EQ(codes.ReadCharCode, 7);
    EXPECT_FALSE(cpp2.HasExt(".cxx"));  // read after the damaged one: not reached
}

}  // namespace
