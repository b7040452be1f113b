// Stored settings: a component's stream kept as hexadecimal INI lines, exact lines written,
// every property read back, old lines removed, and a damaged blob refused without a change.
#include <gtest/gtest.h>

#include <string>

#include "SampleSettings.h"
#include "TempFolder.h"
#include "editor/StoreComponent.h"
#include "framework/core/FilerErrors.h"

namespace {

// The stream of the sample below: signature, class, name, the extension list, the plain values,
// the nested margin and the one bracket, the end markers; 190 bytes in six lines.
const char* const BlobLines[] = {
    "545046300F5453616D706C6553657474696E67730B456469746F7250726F7031",
    "1346696C654578744C6973742E537472696E67730106022E6306042E646F6306",
    "042E74787400085461625769647468020408576F726457726170090543617265",
    "7407076373426C6F636B08466F6E744E616D65060D826C827220835383568362",
    "834E0B4D617267696E2E4C656674020808427261636B6574730E010B4C656674",
    "427261636B65740601280C5269676874427261636B657406012900000000",
};

// "ＭＳ ゴシック"
const std::string FontName = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";

// Builds the INI keys for the first `count` lines: BlobKeys(3) gives EDITORPROP_c=3 and then
// EDITORPROP_d0 to EDITORPROP_d2. BlobLines has six entries, so a count above 6 would read past
// its end.
std::string BlobKeys(int count) {
    std::string keys = "EDITORPROP_c=" + std::to_string(count) + "\r\n";
    for (int n = 0; n < count; ++n) keys += "EDITORPROP_d" + std::to_string(n) + "=" + BlobLines[n] + "\r\n";
    return keys;
}

// Sets the values that BlobLines spells out, so a change here needs new blob lines as well. Values
// move off their defaults, such as TabWidth from 8 to 4, so that a property lost on the way shows
// up when read back; the margin's Line alone is left at 0.
void MakeSample(TSampleSettings& settings) {
    settings.SetName("EditorProp1");
    settings.FileExtList()->Add(".c");
    settings.TabWidth = 4;
    settings.WordWrap = true;
    settings.Caret = TSampleCaret::csBlock;
    settings.FontName = FontName;
    settings.Margin()->SetLeft(8);
    auto* bracket = static_cast<TSampleBracket*>(settings.Brackets()->Add());
    bracket->LeftBracket = "(";
    bracket->RightBracket = ")";
}

class StoreComponent : public TempFolderTest {};

TEST_F(StoreComponent, WritesExactLinesAndReadsEveryPropertyBack) {
    // The file already has another section, which must come through unchanged, with the new
    // section added after it.
    const std::string path = Write("settings.ini", "[WINDOW]\r\nTOUKA=1\r\n");
    TSampleSettings stored(nullptr);
    MakeSample(stored);
    stored.WriteIni(path, "PROPERTY", "EDITORPROP");
    EXPECT_EQ(Read("settings.ini"), "[WINDOW]\r\nTOUKA=1\r\n[PROPERTY]\r\n" + BlobKeys(6));

    TSampleSettings read(nullptr);
    read.SetName("EditorProp1");
    read.ReadIni(path, "property", "editorprop");  // names are found without regard to case
    EXPECT_EQ(read.TabWidth, 4);
    EXPECT_TRUE(read.WordWrap);
    EXPECT_EQ(read.Caret, TSampleCaret::csBlock);
    EXPECT_EQ(read.FontName, FontName);
    EXPECT_EQ(read.Margin()->Left(), 8);
    EXPECT_EQ(read.Margin()->Line(), 0);
    ASSERT_EQ(read.Brackets()->Count(), 1);
    EXPECT_EQ(static_cast<TSampleBracket*>(read.Brackets()->Items(0))->RightBracket, ")");
    // A new component already lists .doc and .txt; reading must end with the three stored entries
    // and not list those two twice.
    EXPECT_EQ(read.FileExtList()->CommaText(), ".c,.doc,.txt");
}

// Nine lines give way to six: d0 to d5 get new text, d6 to d8 must go, and the count drops from 9
// to 6. OTHER_c shares the section but not the key prefix, so it stays.
TEST_F(StoreComponent, ShorterBlobDeletesTheLinesALongerOneLeft) {
    std::string before = "[PROPERTY]\r\nEDITORPROP_c=9\r\n";
    for (int n = 0; n < 9; ++n) before += "EDITORPROP_d" + std::to_string(n) + "=00\r\n";
    before += "OTHER_c=1\r\n";
    const std::string path = Write("settings.ini", before);
    TSampleSettings stored(nullptr);
    MakeSample(stored);
    stored.WriteIni(path, "PROPERTY", "EDITORPROP");
    EXPECT_EQ(Read("settings.ini"), "[PROPERTY]\r\n" + BlobKeys(6) + "OTHER_c=1\r\n");
}

// A count that is absent, zero, negative or not a number means nothing is stored: no exception and
// no change, even where a d0 line is present.
TEST_F(StoreComponent, MissingOrEmptyBlobLeavesTheComponentAlone) {
    const std::string cases[] = {
        "",                                   // no file
        "[PROPERTY]\r\n",                     // no count
        "[PROPERTY]\r\nEDITORPROP_c=0\r\nEDITORPROP_d0=54504630\r\n",
        "[PROPERTY]\r\nEDITORPROP_c=six\r\nEDITORPROP_d0=54504630\r\n",
        "[PROPERTY]\r\nEDITORPROP_c=-3\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const std::string path = text.empty() ? Path("none.ini") : Write("settings.ini", text);
        TSampleSettings settings(nullptr);
        // 3 is neither the default 8 nor the sample's 4, so both a reset and a load would be
        // noticed.
        settings.TabWidth = 3;
        EXPECT_NO_THROW(settings.ReadIni(path, "PROPERTY", "EDITORPROP"));
        EXPECT_EQ(settings.TabWidth, 3);
        EXPECT_EQ(settings.FileExtList()->Count(), 2);
    }
}

// Damage after the extension list matters because a reader that applied values as it went would
// have added .c by then. Each replacement is as long as what it replaces, so the rest of the blob
// keeps its position.
TEST_F(StoreComponent, DamagedBlobChangesNothingAndSaysWhereItIs) {
    std::string unknownProperty = BlobKeys(6);  // "TabWidth" becomes "TabWidtX", after the extension list
    unknownProperty.replace(unknownProperty.find("5461625769647468"), 16, "5461625769647458");
    std::string notHex = BlobKeys(6);  // TabWidth's value byte
    notHex.replace(notHex.find("0204"), 4, "02G4");
    std::string badSignature = BlobKeys(6);
    badSignature.replace(badSignature.find("54504630"), 8, "54504631");
    // The first case announces six lines and supplies five, by cutting the count line off
    // BlobKeys(5) and putting its own in front. In the second the count agrees with the lines, so
    // only the stream breaking off can give it away.
    const struct {
        const char* Name;
        std::string Keys;
    } cases[] = {
        {"last line missing", "EDITORPROP_c=6\r\n" + BlobKeys(5).substr(BlobKeys(5).find("\r\n") + 2)},
        {"cut after three lines", BlobKeys(3)},
        {"unknown property", unknownProperty},
        {"not hexadecimal", notHex},
        {"bad signature", badSignature},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Write("settings.ini", "[PROPERTY]\r\n" + c.Keys);
        TSampleSettings settings(nullptr);
        settings.SetName("EditorProp1");
        settings.TabWidth = 3;
        try {
            settings.ReadIni(path, "PROPERTY", "EDITORPROP");
            ADD_FAILURE() << "no error";
        } catch (const EFilerError& e) {
            EXPECT_NE(e.Message().find("[PROPERTY] EDITORPROP"), std::string::npos) << e.Message();
        }
        EXPECT_EQ(settings.TabWidth, 3);
        EXPECT_EQ(settings.FileExtList()->CommaText(), ".doc,.txt");
        EXPECT_EQ(settings.Brackets()->Count(), 0);
    }
}

// .TXT is dropped because .txt is already there, and the first spelling stays; .htm is sorted in
// between. HasExt compares the whole extension, so .html is not found through .htm.
TEST(FileExtComponent, KeepsEachExtensionOnceAndFindsItInAnyCase) {
    TSampleSettings settings(nullptr);
    settings.FileExtList()->Add(".TXT");
    settings.FileExtList()->Add(".htm");
    EXPECT_EQ(settings.FileExtList()->CommaText(), ".doc,.htm,.txt");
    EXPECT_TRUE(settings.HasExt(".Txt"));
    EXPECT_TRUE(settings.HasExt(".HTM"));
    EXPECT_FALSE(settings.HasExt(".html"));

    TStringList given;
    given.SetCommaText(".rb,.c,.RB");
    settings.SetFileExtList(&given);
    EXPECT_EQ(settings.FileExtList()->CommaText(), ".c,.rb");
    EXPECT_TRUE(settings.FileExtList()->Sorted());
}

}  // namespace
