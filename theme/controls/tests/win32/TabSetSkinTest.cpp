// Tab sets wearing the theme: the tabs that fit drawn from the Tabs picture turned upside down
// (a tab too long to fit is skipped and the next one takes its place), the selected tab in
// frame 2, and the scroller's arrows themed side by side.
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CustomControl.h"
#include "theme/controls/TabLayout.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinTab31.h"

namespace {

using namespace fieldkit;

// The scroller a tab set owns first: a small window at its right end.
class TScroller : public TWinControl {
    TESS_CLASS(TScroller)
public:
    explicit TScroller(TComponent* owner) : TWinControl(owner) {}
};

const TClassInfo& TScroller::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TScroller>("TScroller", &TWinControl::StaticClass());
    return info;
}

// A tab set of another library: tabs hanging below a line, read by the skinner through its
// published properties. Its own painting is plain white.
class TTabSet : public TCustomControl {
    TESS_CLASS(TTabSet)
public:
    explicit TTabSet(TComponent* owner) : TCustomControl(owner), FScroller(new TScroller(this)) {}
    TStrings* Tabs() const { return FTabs.get(); }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int value) { FTabIndex = value; }
    int FirstIndex() const { return FFirstIndex; }
    void SetFirstIndex(int value) { FFirstIndex = value; }
    int StartMargin() const { return FStartMargin; }
    void SetStartMargin(int value) { FStartMargin = value; }
    int EndMargin() const { return FEndMargin; }
    void SetEndMargin(int value) { FEndMargin = value; }
    TScroller* Scroller() const { return FScroller; }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clWhite);
        Canvas()->FillRect({0, 0, Width(), Height()});
    }

private:
    std::unique_ptr<TStringList> FTabs = std::make_unique<TStringList>();
    TScroller* FScroller;
    int FTabIndex = 0, FFirstIndex = 0, FStartMargin = 5, FEndMargin = 50;
};

const TClassInfo& TTabSet::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TTabSet::Tabs>("Tabs", TypeInfos::Strings),
        Property<&TTabSet::TabIndex, &TTabSet::SetTabIndex>("TabIndex", TypeInfos::Integer, 0),
        Property<&TTabSet::FirstIndex, &TTabSet::SetFirstIndex>("FirstIndex", TypeInfos::Integer, 0),
        Property<&TTabSet::StartMargin, &TTabSet::SetStartMargin>("StartMargin", TypeInfos::Integer, 0),
        Property<&TTabSet::EndMargin, &TTabSet::SetEndMargin>("EndMargin", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TTabSet>("TTabSet", &TCustomControl::StaticClass(), props);
    return info;
}

class TabSetSkinTest : public FieldSkinTest {
protected:
    TTabSet* MakeTabSet(bool scrollerShows) {
        auto* tabs = Add<TTabSet>(10, 10, 400, 24);
        for (const char* caption : {"One", "Two", "A caption far too long to find room in this row of tabs", "Four"})
            tabs->Tabs()->Add(caption);
        tabs->SetTabIndex(1);
        tabs->Scroller()->SetParent(tabs);
        tabs->Scroller()->SetBounds(400 - 34, 2, 32, 18);
        tabs->Scroller()->SetVisible(scrollerShows);
        return tabs;
    }
    // Where the skinner places each tab, from the captions' widths in the tab set's font.
    static std::vector<int> Widths(TTabSet* tabs) {
        TBitmap measure;
        measure.SetSize(1, 1);
        measure.Canvas()->Font()->Assign(tabs->Canvas()->Font());
        std::vector<int> widths;
        for (int i = 0; i < tabs->Tabs()->Count(); ++i) widths.push_back(measure.Canvas()->TextWidth(tabs->Tabs()->Strings(i)));
        return widths;
    }
};

TEST_F(TabSetSkinTest, TabsThatFitHangUpsideDownAndALongTabGivesItsPlaceToTheNext) {
    TTabSet* tabs = MakeTabSet(true);
    Show();
    ASSERT_EQ(SendMessageA(tabs->Handle(), CN_IsSkinned, 0, 0), 1);
    const std::vector<int> widths = Widths(tabs);
    const std::vector<int> places = TabSetPlaces(widths, 5, 400 - 50, true);
    ASSERT_EQ(places[2], -1);
    ASSERT_EQ(places[3], places[0] + widths[0] + 9 + widths[1] + 9);  // where the third would have been

    const testkit::Image image = Shot(tabs->Handle());
    const int middle = image.Height / 2;
    EXPECT_EQ(FrameAt(image, places[0] + 1, middle, "tabs.bmp"), 1);
    EXPECT_EQ(FrameAt(image, places[1] + 1, middle, "tabs.bmp"), 2);  // the selected tab
    EXPECT_EQ(FrameAt(image, places[3] + 1, middle, "tabs.bmp"), 1);
    // The picture's top edge hangs at the bottom.
    const auto edge = DecodeProbeColour(image.At(places[3] + widths[3] / 2 + 4, image.Height - 1));
    ASSERT_TRUE(edge.has_value());
    EXPECT_EQ(edge->Slice, TProbeSlice::Top) << ProbeSliceName(edge->Slice);
    // Past the last tab only the face colour.
    const int end = places[3] + widths[3] + 9;
    EXPECT_EQ(image.At(end + 2, middle), testkit::Rgb(Data->Colors[csButtonFace]));

    // The scroller's arrows lie side by side in the theme.
    const HWND scroller = tabs->Scroller()->Handle();
    EXPECT_EQ(SendMessageA(scroller, CN_IsSkinned, 0, 0), 1);
    EXPECT_GT(PixelsOf(Shot(scroller), "updownh.bmp"), 0);
}

TEST_F(TabSetSkinTest, AHiddenScrollerLeavesRoomForOneMoreTabAndAThemeChangeRedrawsTheTabs) {
    TTabSet* tabs = MakeTabSet(false);
    const std::vector<int> widths = Widths(tabs);
    // The end margin leaves the last tab room with 9 pixels to spare but not with 21.
    const int fourthEnd = 5 + widths[0] + 9 + widths[1] + 9 + widths[3];
    tabs->SetEndMargin(400 - fourthEnd - 12);
    Show();
    testkit::Image image = Shot(tabs->Handle());
    const int fourth = 5 + widths[0] + 9 + widths[1] + 9;
    EXPECT_EQ(FrameAt(image, fourth + 1, image.Height / 2, "tabs.bmp"), 1);
    tabs->Scroller()->SetVisible(true);
    image = Shot(tabs->Handle());
    EXPECT_EQ(FrameAt(image, fourth + 1, image.Height / 2, "tabs.bmp"), 0);

    LoadTheme("probe-tabpane.skn");
    image = Shot(tabs->Handle());
    EXPECT_EQ(FrameAt(image, 5 + widths[0] + 9 + 1, image.Height / 2, "tabs.bmp"), 2);
}

}  // namespace
