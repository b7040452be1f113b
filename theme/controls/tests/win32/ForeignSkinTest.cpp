// Controls of other libraries given the theme's pictures through their published properties: glyph
// strips for check boxes and radio buttons, tab backgrounds for a page control; rebuilt by a theme
// change and taken back when the theme lets them go.
#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinObjImage.h"
#include "theme/data/win32/SkinObjects.h"

namespace {

using namespace fieldkit;

// Checks that the theme fills the bitmap properties of controls it does not define itself. Small
// controls without any painting code publish their bitmaps in property tables, where they can be
// found by name. The tests put them on the themed form, show it, and decode the probe colours in
// the bitmaps to learn which theme picture and frame landed where. Loading another theme or
// switching theming off then has to change those bitmaps, which are read again. One test needs no
// control and pins the tables that say which frame goes into which strip cell.
constexpr TTypeInfo BitmapRef = ClassTypeInfo("TBitmap", &TBitmap::StaticClass);

// A check box of another library with a glyph strip of its own.
class TRzCheckBox : public TWinControl {
    TESS_CLASS(TRzCheckBox)
public:
    explicit TRzCheckBox(TComponent* owner) : TWinControl(owner) {}
    TBitmap* CustomGlyphs() const { return FGlyphs.get(); }
    // Copies into the control's own bitmap instead of replacing it, so the caller keeps its bitmap
    // and a pointer from CustomGlyphs() stays valid across theme changes.
    void SetCustomGlyphs(TBitmap* value) { FGlyphs->Assign(value); }
    int TransparentColor() const { return FTransparent; }
    void SetTransparentColor(int value) { FTransparent = value; }
    bool UseCustomGlyphs() const { return FUse; }
    void SetUseCustomGlyphs(bool value) { FUse = value; }

private:
    std::unique_ptr<TBitmap> FGlyphs = std::make_unique<TBitmap>();
    int FTransparent = 0;
    // Starts false, and the transparent colour starts at 0, so other values seen after Show were
    // set from outside the class.
    bool FUse = false;
};

const TClassInfo& TRzCheckBox::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRzCheckBox::CustomGlyphs, &TRzCheckBox::SetCustomGlyphs>("CustomGlyphs", BitmapRef),
        Property<&TRzCheckBox::TransparentColor, &TRzCheckBox::SetTransparentColor>("TransparentColor", TypeInfos::Integer, 0),
        Property<&TRzCheckBox::UseCustomGlyphs, &TRzCheckBox::SetUseCustomGlyphs>("UseCustomGlyphs", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TRzCheckBox>("TRzCheckBox", &TWinControl::StaticClass(), props);
    return info;
}

// Another library's check box, whose glyph lives in a properties object.
class TCxProperties : public TPersistent {
    TESS_CLASS(TCxProperties)
public:
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* value) { FGlyph->Assign(value); }

private:
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
};

const TClassInfo& TCxProperties::StaticClass() {
    static const TPropInfo props[] = {Property<&TCxProperties::Glyph, &TCxProperties::SetGlyph>("Glyph", BitmapRef)};
    static const TClassInfo info = ClassInfoOf<TCxProperties>("TcxCheckBoxProperties", &TPersistent::StaticClass(), props);
    return info;
}

constexpr TTypeInfo CxPropertiesRef = ClassTypeInfo("TcxCheckBoxProperties", &TCxProperties::StaticClass);

class TCxCheckBox : public TWinControl {
    TESS_CLASS(TCxCheckBox)
public:
    explicit TCxCheckBox(TComponent* owner) : TWinControl(owner) {}
    // There is no setter, here or in the property table: the glyph can only be reached by reading
    // Properties and then writing Glyph on the object it returns. That makes this control a test
    // of nested properties.
    TCxProperties* Properties() const { return FProperties.get(); }

private:
    std::unique_ptr<TCxProperties> FProperties = std::make_unique<TCxProperties>();
};

const TClassInfo& TCxCheckBox::StaticClass() {
    static const TPropInfo props[] = {Property<&TCxCheckBox::Properties>("Properties", CxPropertiesRef)};
    static const TClassInfo info = ClassInfoOf<TCxCheckBox>("TcxCheckBox", &TWinControl::StaticClass(), props);
    return info;
}

// A page control of another library with tab backgrounds of its own.
class TFancyPages : public TWinControl {
    TESS_CLASS(TFancyPages)
public:
    explicit TFancyPages(TComponent* owner) : TWinControl(owner) {}
    TBitmap* TabBackGround() const { return FNormal.get(); }
    void SetTabBackGround(TBitmap* value) { FNormal->Assign(value); }
    TBitmap* TabBackGroundActive() const { return FActive.get(); }
    void SetTabBackGroundActive(TBitmap* value) { FActive->Assign(value); }

private:
    std::unique_ptr<TBitmap> FNormal = std::make_unique<TBitmap>();
    std::unique_ptr<TBitmap> FActive = std::make_unique<TBitmap>();
};

const TClassInfo& TFancyPages::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFancyPages::TabBackGround, &TFancyPages::SetTabBackGround>("TabBackGround", BitmapRef),
        Property<&TFancyPages::TabBackGroundActive, &TFancyPages::SetTabBackGroundActive>("TabBackGroundActive", BitmapRef),
    };
    static const TClassInfo info = ClassInfoOf<TFancyPages>("TFancyPages", &TWinControl::StaticClass(), props);
    return info;
}

// The probe frame a bitmap shows at a point, 0 for another picture or none.
int BitmapFrame(TBitmap* bitmap, int x, int y, const std::string& picture) {
    // The canvas yields a TColor, which has to go through testkit::Rgb before decoding. A result
    // of 0 can mean a wrong picture as well as an undecodable colour.
    const auto hit = DecodeProbeColour(testkit::Rgb(bitmap->Canvas()->Pixels(x, y)));
    return hit && hit->Picture == picture ? hit->Frame : 0;
}

class ForeignSkinTest : public FieldSkinTest {};

TEST_F(ForeignSkinTest, TheCellTablesOfTheThreeKinds) {
    // The first argument picks the layout, the second is the number of frames the theme has.
    // Layout 1 has three groups of three cells, layout 2 three groups of two, and layout 3 the
    // first two groups of layout 1. The third cell of a group is 0, meaning left empty, with four
    // frames and 5 once a fifth frame exists.
    EXPECT_EQ(GlyphCellFrames(1, 4), (std::vector<int>{1, 2, 0, 1, 2, 0, 3, 4, 0}));
    EXPECT_EQ(GlyphCellFrames(1, 5), (std::vector<int>{1, 2, 5, 1, 2, 5, 3, 4, 5}));
    EXPECT_EQ(GlyphCellFrames(2, 4), (std::vector<int>{1, 2, 1, 2, 3, 4}));
    EXPECT_EQ(GlyphCellFrames(3, 4), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(GlyphCellFrames(3, 5), (std::vector<int>{1, 2, 5, 1, 2, 5}));
}

TEST_F(ForeignSkinTest, CheckBoxesGetGlyphStripsAThemeChangeRebuildsThemAndUnskinningTakesThemBack) {
    auto* rz = Add<TRzCheckBox>(10, 10, 120, 20);
    auto* cx = Add<TCxCheckBox>(10, 40, 120, 20);
    Show();
    const int frames = Data->Buttons->CheckFrame;
    // Guards the division on the next line, which would otherwise divide by zero in a theme
    // without check frames.
    ASSERT_GT(frames, 0);
    // One cell is as wide as one frame of the theme's check bitmap, so the expected widths follow
    // the theme instead of being fixed numbers.
    const int fw = Data->Buttons->CheckBitmap->Width() / frames;
    TBitmap* strip = rz->CustomGlyphs();
    ASSERT_EQ(strip->Width(), 9 * fw);
    EXPECT_TRUE(rz->UseCustomGlyphs());
    // This is the value of clFuchsia, the colour expected in the empty cells below, so those cells
    // count as transparent.
    EXPECT_EQ(rz->TransparentColor(), 0xFF00FF);
    const std::vector<int> cells = GlyphCellFrames(1, frames);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // Samples the middle of each cell, away from its borders: with cells 13 pixels wide, cell
        // 2 is read at 2 * 13 + 6 = 32.
        const int x = i * fw + fw / 2, y = strip->Height() / 2;
        if (cells[static_cast<std::size_t>(i)] == 0)
            EXPECT_EQ(ColorToRGB(strip->Canvas()->Pixels(x, y)), ColorToRGB(clFuchsia));  // left empty
        else
            EXPECT_EQ(BitmapFrame(strip, x, y, "check.bmp"), cells[static_cast<std::size_t>(i)]);
    }
    TBitmap* glyph = cx->Properties()->Glyph();
    // Six cells, not nine: this control follows layout 3. Cell 4 tells it from layout 2, which is
    // also six cells wide, because layout 3 has frame 2 there and layout 2 has frame 3.
    ASSERT_EQ(glyph->Width(), 6 * fw);
    EXPECT_EQ(BitmapFrame(glyph, 4 * fw + fw / 2, glyph->Height() / 2, "check.bmp"), 2);
    EXPECT_FALSE(glyph->Transparent());

    // The strips theme: twelve check frames, so narrower cells.
    LoadTheme("probe-strips.skn");
    // Both values are read again because fw belongs to the previous theme. The number of cells
    // stays at nine and six; only their width changes.
    const int narrow = Data->Buttons->CheckBitmap->Width() / Data->Buttons->CheckFrame;
    EXPECT_EQ(rz->CustomGlyphs()->Width(), 9 * narrow);
    EXPECT_EQ(cx->Properties()->Glyph()->Width(), 6 * narrow);

    SwitchOff();
    // The two controls are released differently: this one has a flag to clear, while the other has
    // none, so its glyph must be empty.
    EXPECT_FALSE(rz->UseCustomGlyphs());
    EXPECT_TRUE(cx->Properties()->Glyph()->Empty());
}

TEST_F(ForeignSkinTest, AForeignPageControlGetsTabBackgroundsAndItsArrowsThemed) {
    // Maps the class name to a kind of control the theme knows. The entry is added before the
    // control is created and shown, so it is in place when the theme looks at the control.
    Data->Skin3rd()->Insert(0, "TFancyPages=advpagecontrol");
    auto* pages = Add<TFancyPages>(10, 10, 200, 100);
    Show();
    // Stops the test here if the theme did not take the control, since the bitmap checks below
    // would then say nothing useful.
    ASSERT_EQ(SendMessageA(pages->Handle(), CN_IsSkinned, 0, 0), 1);
    ASSERT_EQ(pages->TabBackGround()->Width(), 100);
    EXPECT_EQ(pages->TabBackGround()->Height(), 21);
    // The point (50, 10) is the centre of the 100 by 21 background. The two properties must get
    // different frames of the same picture, so a swap between them fails.
    EXPECT_EQ(BitmapFrame(pages->TabBackGround(), 50, 10, "tabs.bmp"), 1);
    EXPECT_EQ(BitmapFrame(pages->TabBackGroundActive(), 50, 10, "tabs.bmp"), 2);
    // A bare Windows up-down control, not a framework object. As a child window it is destroyed
    // together with the page control's window, so the test does not destroy it.
    const HWND arrows = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | UDS_HORZ, 160, 2, 34, 18,
                                        pages->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    // Called for its repaint and message pumping, not for the image: the arrows are asked whether
    // they are skinned only after pending messages have run.
    Shot(pages->Handle());
    EXPECT_EQ(SendMessageA(arrows, CN_IsSkinned, 0, 0), 1);
    SwitchOff();
    EXPECT_TRUE(pages->TabBackGround()->Empty());
    EXPECT_TRUE(pages->TabBackGroundActive()->Empty());
}

}  // namespace
