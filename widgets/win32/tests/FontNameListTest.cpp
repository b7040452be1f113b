/*
 * Checks a list box and a combo box of installed fonts: which families their filters and name
 * lists let in, where a chosen value goes, and how a disabled list is painted. The fixture loads a
 * form with both controls and a label; the tests change properties through scripts or direct calls
 * and read the items back. Expected names are mostly taken from the lists themselves, since
 * installed families differ between machines. The first test loads a sample form in place of the
 * fixture's.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include <fstream>
#include <iterator>

#include "framework/ui/Label.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/FontNameLists.h"

namespace {

using enum TFontNameFilter;

// ＭＳ ゴシック, which the test prefix maps onto an IPA font.
const std::string MsGothic = "\x82l\x82r \x83S\x83V\x83" "b\x83N";

constexpr const char* ListsForm = R"(object Form1: TForm
  Left = 30
  Top = 30
  Width = 420
  Height = 320
  Caption = 'Fonts'
  object List: TFontNameListBox
    Left = 8
    Top = 8
    Width = 180
    Height = 260
  end
  object Combo: TFontNameComboBox
    Left = 200
    Top = 8
    Width = 180
    Height = 22
  end
  object Sample: TLabel
    Left = 200
    Top = 60
    Caption = 'Sample'
  end
end
)";

class FontNameListTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Host.LoadForm(ListsForm);
        List = dynamic_cast<TFontNameListBox*>(Host.Form()->FindComponent("List"));
        Combo = dynamic_cast<TFontNameComboBox*>(Host.Form()->FindComponent("Combo"));
        ASSERT_NE(List, nullptr);
        ASSERT_NE(Combo, nullptr);
    }
    // Returns copies, so a list taken before a filter change can be compared with the rebuilt
    // items afterwards.
    std::vector<std::string> Names(const TStrings* items) const {
        std::vector<std::string> names;
        for (int i = 0; i < items->Count(); ++i) names.push_back(items->Strings(i));
        return names;
    }
    TFontNameListBox* List = nullptr;
    TFontNameComboBox* Combo = nullptr;
};

TEST_F(FontNameListTest, TheSettingsDialogsListShowsJapaneseFixedPitchFontsAndItsStoredValue) {
    std::ifstream in("WidgetSampleForm.dfm", std::ios::binary);
    Host.LoadForm({std::istreambuf_iterator<char>(in), {}});
    auto* font = dynamic_cast<TFontNameListBox*>(Host.Form()->FindComponent("lstFont1"));
    ASSERT_NE(font, nullptr);
    // An empty list would let the loop below pass without checking a single font.
    ASSERT_GT(font->Items()->Count(), 0);
    for (int i = 0; i < font->Items()->Count(); ++i) {
        const TFontNameFilters flags = FontFilterFlags(font->Items()->Strings(i), FontAttributesOf(font->Items()->Objects(i)));
        EXPECT_TRUE(flags.Contains(fnfJapanese) && flags.Contains(fnfFixedPitch)) << font->Items()->Strings(i);
        EXPECT_NE(font->Items()->Strings(i)[0], '@') << "no vertical names";
    }
    EXPECT_EQ(font->Value(), MsGothic) << "the stored Value, taken once the items exist";
    EXPECT_FALSE(font->IconVisible());
    Expect("png form WidgetSample.png => ok");
}

TEST_F(FontNameListTest, FiltersChooseTheFamiliesAndAValueNotListedSelectsTheFirst) {
    const std::vector<std::string> all = Names(List->Items());
    ASSERT_GT(all.size(), 3u);
    for (const std::string& name : all) EXPECT_NE(name[0], '@') << "the defaults leave out vertical names";
    EXPECT_EQ(Names(Combo->Items()), all);

    // Adding fnfLyingFont lets in the faces whose names begin with '@', so the count must grow
    // beyond the default list.
    List->SetCollectFilters(TFontNameFilters::FromMask(0xFF) + TFontNameFilters{fnfLyingFont});
    EXPECT_GT(List->Items()->Count(), static_cast<int>(all.size())) << "the IPA fonts have vertical faces";

    // Raster and TrueType exclude each other, so of that pair just fnfRaster is kept, while
    // TrueType with Japanese stays whole.
    Expect("set List.ExclusiveFilters [fnfRaster,fnfTrueType] => ok\nget List.ExclusiveFilters => [fnfRaster]");
    Expect("set List.ExclusiveFilters [fnfTrueType,fnfJapanese] => ok\nget List.ExclusiveFilters => [fnfTrueType,fnfJapanese]");
    for (const std::string& name : Names(List->Items())) {
        const int i = List->Items()->IndexOf(name);
        EXPECT_TRUE(FontFilterFlags(name, FontAttributesOf(List->Items()->Objects(i))).Contains(fnfJapanese)) << name;
    }
    Expect("set List.Value No Such Font => ok\nget List.Value => " + List->Items()->Strings(0));
}

TEST_F(FontNameListTest, TheTwoNameListsExcludeEachOtherAlsoWhenEditedInPlace) {
    // Copied before the lists change, because hiding the first family moves the ones after it up.
    const std::string first = List->Items()->Strings(0), second = List->Items()->Strings(1);
    Expect("set List.InvisibleFontNames " + first + " => ok");
    EXPECT_EQ(List->Items()->IndexOf(first), -1);
    Expect("set List.VisibleFontNames " + first + "|Not Installed => ok\nget List.InvisibleFontNames => ");
    EXPECT_EQ(List->Items()->IndexOf(first), 0) << "always shown again";
    EXPECT_EQ(List->Items()->IndexOf("Not Installed"), -1) << "only families that exist are listed";
    List->InvisibleFontNames()->Add(second);
    EXPECT_EQ(List->VisibleFontNames()->IndexOf(second), -1);
    // The visible list holds the first family and Not Installed at this point. Hiding the first
    // family through Add takes it out of there, which leaves one entry, the name that is not
    // installed.
    List->InvisibleFontNames()->Add(first);
    EXPECT_EQ(List->VisibleFontNames()->Count(), 1) << "the list changed last wins";
    EXPECT_EQ(List->Items()->IndexOf(first), -1);
    EXPECT_EQ(List->Items()->IndexOf(second), -1);
}

TEST_F(FontNameListTest, TheChosenNameGoesToTheChangeControlUntilThatControlIsFreed) {
    auto* sample = dynamic_cast<TLabel*>(Host.Form()->FindComponent("Sample"));
    // The bare events at the end empties the record, so the next check sees just what the new
    // Value raises.
    Expect("watch List.OnClick\nwatch Combo.OnChange\nset List.ChangeControl Sample => ok\nevents");
    Expect("set List.Value " + List->Items()->Strings(2) + " => ok\nevents => List.OnClick");
    EXPECT_EQ(sample->Font()->Name(), List->Items()->Strings(2));
    Expect("set Combo.Value " + Combo->Items()->Strings(1) + " => ok\nevents => Combo.OnChange");
    // Freeing the label must clear the reference, so that the next line can set a Value with no
    // control to pass the name to. The pointer sample is dangling from here on.
    Expect("call Sample Free => ok\nget List.ChangeControl => nil");
    Expect("set List.Value " + List->Items()->Strings(1) + " => ok\nget List.Value => " + List->Items()->Strings(1));
}

TEST_F(FontNameListTest, AttributeWordsKeepTheirTopBitAndADisabledListDrawsGrey) {
    // The attribute word travels as an item's object. If bit 31 were lost on the way, 0x80000804
    // would come back as 0x00000804.
    for (const std::uint32_t word : {0u, 0x80000804u, 0xFFFFFFFFu})
        EXPECT_EQ(FontAttributesOf(FontAttributesObject(word)), word);

    // Without icons the dark pixels counted below come from the text.
    List->SetIconVisible(false);
    PumpHost(50);
    const testkit::Image enabled = testkit::CaptureWindow(List->Handle());
    const TRect inside{4, 20, List->ClientWidth() - 4, List->ClientHeight() - 4};
    // Black must be present while the list is enabled, or the zero count after disabling would
    // prove nothing. The grey count at the end then rules out a blank list.
    EXPECT_GT(testkit::CountPixels(enabled, inside, 0x000000), 0);
    Expect("set List.Enabled False => ok\npump 50");
    const testkit::Image disabled = testkit::CaptureWindow(List->Handle());
    EXPECT_EQ(testkit::CountPixels(disabled, inside, 0x000000), 0);
    EXPECT_GT(testkit::CountPixels(disabled, inside, testkit::Rgb(clGrayText)), 0);
}

}  // namespace
