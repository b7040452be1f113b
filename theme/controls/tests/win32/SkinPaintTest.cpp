// What control skinners share for painting, read back by pixels, and the routines they read
// controls with: published properties by name on classes that have them and on classes that
// lack every one, window texts, pop-up windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/core/Properties.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/ImageList.h"
#include "theme/controls/tests/win32/SkinControlKit.h"
#include "theme/forms/FramePainters.h"

namespace {

using namespace skincontrolkit;

// The bounding box of the pixels `wanted` picks; {0, 0, 0, 0} when there are none.
template <typename Wanted>
TRect BoxOf(TBitmap* bitmap, Wanted wanted) {
    // The box starts inside out, with its left and top at the far edges and its right and bottom
    // at 0, so the first match sets all four sides. Right and bottom are exclusive: a single match
    // at (3, 4) gives {3, 4, 4, 5}.
    TRect box{bitmap->Width(), bitmap->Height(), 0, 0};
    for (int y = 0; y < bitmap->Height(); ++y)
        for (int x = 0; x < bitmap->Width(); ++x)
            if (wanted(bitmap->Canvas()->Pixels(x, y))) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    // A match makes the right side at least 1, so 0 can only mean that nothing matched. Without
    // this the inverted starting box would be returned.
    return box.Right == 0 ? TRect{} : box;
}

// The pixels that are not `background`.
TRect Ink(TBitmap* bitmap, TColor background) {
    return BoxOf(bitmap, [background](TColor pixel) { return pixel != background; });
}

// The pixels of `colour`.
TRect InkOf(TBitmap* bitmap, TColor colour) {
    return BoxOf(bitmap, [colour](TColor pixel) { return pixel == colour; });
}

// The size the canvas's font gives the text.
SIZE Extent(TCanvas* canvas, const std::wstring& text) {
    // The measured size is dropped. What counts is that the canvas prepares its handle for text
    // before Tnt_DrawTextW uses that handle directly.
    canvas->TextExtent("");
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT draws nothing and grows `r` to the size of the text, which is why `r` can start
    // empty.
    Tnt_DrawTextW(canvas->Handle(), text, r, DT_EXPANDTABS | DT_CALCRECT | DT_NOCLIP | DT_SINGLELINE);
    return {r.right - r.left, r.bottom - r.top};
}

// The text drawn plainly into `r` of a white surface, for comparison.
TRect ReferenceInk(int width, int height, const std::wstring& text, TRect r, UINT format) {
    // Tests compare the bounding box of this drawing with that of the skinner's, so they need no
    // fixed glyph sizes and hold for whatever font the canvas has.
    auto reference = Surface(width, height, clWhite);
    reference->Canvas()->TextExtent("");
    // The text is drawn without filling the cells behind the letters, so the ink is that of the
    // glyphs alone.
    SetBkMode(reference->Canvas()->Handle(), TRANSPARENT);
    RECT rect = r.ToRECT();
    Tnt_DrawTextW(reference->Canvas()->Handle(), text, rect, format);
    return Ink(reference.get(), clWhite);
}

class SkinPaintTest : public SkinnerFixture {
protected:
    // This probe has no owner and is never passed to Init, so it has no control, window or theme
    // data. FEnabled is set by hand here, and a test that needs FSkinData sets that itself.
    void SetUp() override {
        SkinnerFixture::SetUp();
        Skinner = std::make_unique<TProbeSkinner>(nullptr, Log);
        Skinner->FEnabled = true;
    }
    // The probe's destructor writes to Log in the base fixture. Members of the derived class are
    // destroyed first, so the log still exists then.
    std::unique_ptr<TProbeSkinner> Skinner;
};

TEST_F(SkinPaintTest, CaptionsAreCentredOrAlignedOnePixelAboveTheMiddle) {
    const std::wstring text = L"Caption";
    const TRect r{10, 6, 190, 38};
    auto probe = Surface(200, 44, clWhite);
    const SIZE size = Extent(probe->Canvas(), text);
    // The expected places are computed from the measured text. In this 180 by 32 rectangle, a text
    // of 40 by 13 centred would start at 10 + (180 - 40) / 2 = 80 and 6 + (32 - 13) / 2 - 1 = 14.
    // The centred case is drawn left-aligned for reference, because its rectangle is already
    // exactly as wide as the text; the other two keep the full width and let the format align.
    struct Case {
        UINT Format;
        TRect Expected;
        UINT ReferenceFormat;
    } const cases[] = {
        {DT_CENTER,
         {r.Left + (r.Width() - size.cx) / 2, r.Top + (r.Height() - size.cy) / 2 - 1,
          r.Left + (r.Width() - size.cx) / 2 + size.cx, r.Top + (r.Height() - size.cy) / 2 - 1 + size.cy},
         DT_LEFT},
        {DT_RIGHT, {r.Left, r.Top + (r.Height() - size.cy) / 2 - 1, r.Right, r.Top + (r.Height() - size.cy) / 2 - 1 + size.cy},
         DT_RIGHT},
        {DT_LEFT, {r.Left, r.Top + (r.Height() - size.cy) / 2 - 1, r.Right, r.Top + (r.Height() - size.cy) / 2 - 1 + size.cy},
         DT_LEFT},
    };
    for (const Case& c : cases) {
        auto surface = Surface(200, 44, clWhite);
        // Only the horizontal alignment is passed in; the vertical place is DrawCaption's own
        // work.
        Skinner->DrawCaption(surface->Canvas(), r, text, true, c.Format);
        const TRect drawn = Ink(surface.get(), clWhite);
        EXPECT_EQ(drawn, ReferenceInk(200, 44, text, c.Expected, c.ReferenceFormat | DT_EXPANDTABS)) << c.Format;
        EXPECT_GT(drawn.Width(), 0);
    }
    // Disabled, the text takes the shadow colour.
    auto disabled = Surface(200, 44, clWhite);
    Skinner->DrawCaption(disabled->Canvas(), r, text, false, DT_CENTER);
    // Just the presence of the colour is checked, not the place, as smoothed or embossed text may
    // contain other colours as well.
    EXPECT_GT(InkOf(disabled.get(), ColorToRGB(clBtnShadow)).Width(), 0);
}

TEST_F(SkinPaintTest, ImageCaptionsPlaceTheImageByAlignment) {
    TImageList images(nullptr);
    images.SetWidth(16);
    images.SetHeight(16);
    auto green = Surface(16, 16, clLime);
    // The picture has no magenta pixel, so nothing is masked out and the image appears as a full
    // 16 by 16 lime square that InkOf can find.
    images.AddMasked(green.get(), clFuchsia);
    const TRect r{0, 0, 120, 30};
    auto surface = Surface(120, 30, clWhite);
    const SIZE shortText = Extent(surface->Canvas(), L"Go");
    // Alignment 0 puts the image 3 from the left, 1 centres image and text as one block, and 2
    // moves the block to the right with 2 to spare. For a text 14 wide the image starts at (120 -
    // 16 - 14) / 2 = 45 or at 120 - 16 - 14 - 2 = 88. The long caption would give a negative start
    // at the right, and the image is then held at 1.
    struct Case {
        std::wstring Text;
        int Alignment;
        int ImageLeft;
    } const cases[] = {
        {L"Go", 0, 3},
        {L"Go", 1, (120 - 16 - static_cast<int>(shortText.cx)) / 2},
        {L"Go", 2, 120 - 16 - static_cast<int>(shortText.cx) - 2},
        {L"A caption far wider than its rectangle", 2, 1},
        {L"", 0, 3},
    };
    for (const Case& c : cases) {
        auto target = Surface(120, 30, clWhite);
        Skinner->DrawImgCaption(target->Canvas(), r, images.Handle(), 0, c.Text, c.Alignment);
        const TRect image = InkOf(target.get(), clLime);
        // The image is centred vertically without the one-pixel lift that plain captions get: (30
        // - 16) / 2 = 7, down to 23.
        EXPECT_EQ(image, (TRect{c.ImageLeft, 7, c.ImageLeft + 16, 23})) << c.Alignment << " " << c.Text.size();
        // The text follows the image, centred vertically and clipped to the rectangle.
        if (!c.Text.empty()) {
            const SIZE size = Extent(target->Canvas(), c.Text);
            const int left = c.ImageLeft + 16, top = (30 - static_cast<int>(size.cy)) / 2;
            // The right side stops at the rectangle's edge. For the long caption this leaves too
            // little room, and DT_END_ELLIPSIS shortens the reference in the same way.
            const TRect place{left, top, std::min(left + static_cast<int>(size.cx), 120), top + static_cast<int>(size.cy)};
            // Whatever is neither background nor image counts as text.
            const TRect text = BoxOf(target.get(), [](TColor pixel) { return pixel != clWhite && pixel != clLime; });
            EXPECT_EQ(text, ReferenceInk(120, 30, c.Text, place, DT_SINGLELINE | DT_EXPANDTABS | DT_END_ELLIPSIS))
                << c.Alignment;
            EXPECT_GE(text.Left, image.Right);
        }
    }
    // An image as wide as the rectangle is left out.
    auto narrow = Surface(16, 30, clWhite);
    // The image needs more than its own width: 16 in a rectangle of 16 is already too tight.
    Skinner->DrawImgCaption(narrow->Canvas(), {0, 0, 16, 30}, images.Handle(), 0, L"", 0);
    EXPECT_EQ(InkOf(narrow.get(), clLime).Width(), 0);
}

TEST_F(SkinPaintTest, TheFocusFrameSurroundsTheStoredCaption) {
    Skinner->FCaption = L"Focus";
    const TRect r{0, 0, 100, 30};
    auto surface = Surface(100, 30, clWhite);
    surface->Canvas()->TextExtent("");
    const SIZE size = Extent(surface->Canvas(), L"Focus");
    // The text argument differs from FCaption on purpose of the check: the frame must fit "Focus",
    // and measuring the argument would give a wider one.
    Skinner->DrawFocus(surface->Canvas()->Handle(), L"ignored text", r, DT_CENTER | DT_SINGLELINE);
    const int left = (100 - size.cx) / 2, top = (30 - size.cy) / 2 - 1;
    // The frame stands 2 outside the text at the sides and 1 above and below. A text of 30 by 13
    // would lie at 35, 7, and its frame would be {33, 6, 67, 21}.
    EXPECT_EQ(Ink(surface.get(), clWhite), (TRect{left - 2, top - 1, left + size.cx + 2, top + size.cy + 1}));
}

TEST_F(SkinPaintTest, OnlyARightToLeftControlReadsItsCaptionsFromTheRight) {
    auto* edit = new TEdit(Form.get());
    edit->SetParent(Form.get());
    // CheckBiDi depends on the control, so this test uses a skinner initialised on a real edit and
    // not the fixture's ownerless probe. The edit owns it and frees it.
    auto* skinner = new TProbeSkinner(edit, Log);
    skinner->Init(&FormSkinner, Data.get(), Canvas.get(), false);
    EXPECT_EQ(skinner->CheckBiDi(DT_CENTER), UINT(DT_CENTER));
    // Of the four modes, bdRightToLeft alone adds DT_RTLREADING. The flags passed in must survive
    // in each case.
    struct Case {
        TBiDiMode Mode;
        UINT Added;
    } const cases[] = {
        {bdRightToLeft, DT_RTLREADING},
        {bdRightToLeftNoAlign, 0},
        {bdRightToLeftReadingOnly, 0},
        {bdLeftToRight, 0},
    };
    for (const Case& c : cases) {
        Form->SetBiDiMode(c.Mode);  // the edit follows its form
        EXPECT_EQ(skinner->CheckBiDi(DT_CENTER), DT_CENTER | c.Added) << c.Mode;
    }
}

TEST_F(SkinPaintTest, PlainStripsAndThemeObjectsDrawTheirFrames) {
    // A strip of two frames: red, then blue, magenta in the blue one's corner.
    auto strip = Surface(20, 10, clRed);
    strip->Canvas()->Brush()->SetColor(clBlue);
    strip->Canvas()->FillRect({10, 0, 20, 10});
    strip->Canvas()->SetPixels(10, 0, clFuchsia);
    auto target = Surface(40, 20, clWhite);
    // Frames are counted from 1, so frame 2 of 2 is the right half of the strip, stretched here
    // from 10 by 10 to 40 by 20.
    Skinner->DrawSkinMap2(target->Canvas()->Handle(), {0, 0, 40, 20}, strip.get(), 2, 2);
    EXPECT_EQ(target->Canvas()->Pixels(20, 10), clBlue);
    EXPECT_EQ(target->Canvas()->Pixels(0, 0), clWhite);  // transparent
    Skinner->DrawSkinMap3(target->Canvas(), {0, 0, 40, 20}, strip.get(), 1, 2);
    // The same corner was left white by the call before, so red here shows that this call painted
    // it.
    EXPECT_EQ(target->Canvas()->Pixels(0, 0), clRed);
    auto untouched = Surface(10, 10, clWhite);
    // The right side, 4, is left of the left side, 5. Such a rectangle must draw nothing, not a
    // mirrored picture.
    Skinner->DrawSkinMap1(untouched->Canvas()->Handle(), {5, 5, 4, 9}, strip.get(), 1, 2);
    EXPECT_EQ(Ink(untouched.get(), clWhite).Width(), 0);

    TDataSkinObject object("Probe");
    object.Bitmap = Surface(20, 10, clRed);
    object.Bitmap->Canvas()->Brush()->SetColor(clBlue);
    object.Bitmap->Canvas()->FillRect({10, 0, 20, 10});
    object.Frame = 2;
    auto mapped = Surface(30, 30, clWhite);
    Skinner->DrawSkinMap(mapped->Canvas()->Handle(), {5, 5, 25, 25}, &object, 2, 2);
    // The exact box shows both that the second frame was chosen and that nothing was painted
    // outside the target.
    EXPECT_EQ(InkOf(mapped.get(), clBlue), (TRect{5, 5, 25, 25}));
    // Into a given bitmap: the face colour first, the frame over it.
    auto buffer = Surface(30, 30, clWhite);
    // DrawBMPSkin takes the face colour from the theme data, which the fixture's probe does not
    // have until now.
    Skinner->FSkinData = Data.get();
    Skinner->DrawBMPSkin(buffer.get(), {0, 0, 30, 30}, &object, 1, 2, 0);
    EXPECT_EQ(buffer->Canvas()->Pixels(29, 29), clRed);
    auto copy = std::make_unique<TBitmap>();
    CopyBMP(buffer.get(), copy.get());
    // The copy started as an empty bitmap, so CopyBMP has to take over the size as well as the
    // pixels.
    EXPECT_EQ(copy->Width(), 30);
    EXPECT_EQ(copy->Canvas()->Pixels(15, 15), clRed);
}

TEST_F(SkinPaintTest, AMaskedMapGivesWhatATransparentNineSliceGives) {
    // Two frames of 12 x 10, each a red ring round a green centre, magenta in the corners and in
    // the middle of the centre, the second frame's ring blue.
    auto picture = Surface(24, 10, clRed);
    TCanvas* canvas = picture->Canvas();
    canvas->Brush()->SetColor(clBlue);
    canvas->FillRect({12, 0, 24, 10});
    canvas->Brush()->SetColor(clLime);
    // With margins of 3, the centre of a 12 by 10 frame is 6 by 4, from (3, 3) to (9, 7). The
    // second frame has the same shapes 12 further right.
    canvas->FillRect({3, 3, 9, 7});
    canvas->FillRect({15, 3, 21, 7});
    canvas->Brush()->SetColor(clFuchsia);
    canvas->FillRect({5, 4, 7, 6});
    canvas->FillRect({17, 4, 19, 6});
    for (int x : {0, 11, 12, 23}) canvas->SetPixels(x, 0, clFuchsia);
    const TSkinMargins margins{3, 3, 3, 3};
    // The three rectangles are one larger than the frame, one only 5 wide and so narrower than its
    // two side margins of 6 together, and one of no width, where nothing may be drawn.
    for (const TRect r : {TRect{2, 3, 32, 19}, TRect{0, 0, 5, 40}, TRect{4, 4, 4, 9}}) {
        for (int frame : {1, 2}) {
            // Yellow occurs nowhere in the picture, so pixels left transparent can be told from
            // painted ones.
            auto drawn = Surface(40, 40, clYellow), expected = Surface(40, 40, clYellow);
            Skinner->DrawMaskedMap(drawn->Canvas()->Handle(), r, picture.get(), margins, frame, 2);
            // The general nine-slice routine serves as the reference, and the two results are
            // compared pixel by pixel.
            DrawRect2(expected->Canvas()->Handle(), r, picture.get(), margins, frame, 2, true, false, false);
            int unlike = 0;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) unlike += drawn->Canvas()->Pixels(x, y) != expected->Canvas()->Pixels(x, y);
            EXPECT_EQ(unlike, 0) << "frame " << frame << " at " << r.Left << "," << r.Top << " " << r.Width() << "x"
                                 << r.Height();
        }
    }
    // Fixed colours are checked as well, since two routines that both drew nothing would also
    // agree with each other. The centre starts at (5, 6), and its magenta hole, stretched fourfold
    // across, begins near x = 13, so (8, 8) is still lime.
    auto drawn = Surface(40, 40, clYellow);
    Skinner->DrawMaskedMap(drawn->Canvas()->Handle(), {2, 3, 32, 19}, picture.get(), margins, 2, 2);
    EXPECT_EQ(drawn->Canvas()->Pixels(2, 3), clYellow) << "under the magenta corner";
    EXPECT_EQ(drawn->Canvas()->Pixels(3, 3), clBlue) << "the second frame's ring";
    EXPECT_EQ(drawn->Canvas()->Pixels(8, 8), clLime) << "the stretched centre";
}

// A class of another control library: the names the skinners read, with a wide caption.
class TForeignButton : public TComponent {
    TESS_CLASS(TForeignButton)
public:
    explicit TForeignButton(TComponent* owner) : TComponent(owner) {}
    // Caption and Hint are both byte strings. The type each is published with decides how it is
    // read: WideString here means UTF-8, while String means the system code page.
    std::string Caption = "\xED\x95\x9C\xEA\xB8\x80";  // Hangul, which the system code page lacks
    std::string Hint = "\x82\xA0";                     // Shift-JIS
    std::int32_t Spacing = 4;
    std::int32_t Layout = 2;
    // Published without a setter, so the font can be read by name but not assigned.
    TFont* Font() const { return FFont.get(); }
    TNotifyEvent OnClick;

private:
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

// The position in this list is the stored number: 2 is blGlyphTop and 3 is blGlyphBottom.
constexpr const char* LayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr TTypeInfo ButtonLayout = EnumTypeInfo("TButtonLayout", LayoutNames);

const TClassInfo& TForeignButton::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TForeignButton::Caption, &TForeignButton::Caption>("Caption", TypeInfos::WideString),
        Property<&TForeignButton::Hint, &TForeignButton::Hint>("Hint", TypeInfos::String),
        Property<&TForeignButton::Spacing, &TForeignButton::Spacing>("Spacing", TypeInfos::Integer),
        Property<&TForeignButton::Layout, &TForeignButton::Layout>("Layout", ButtonLayout),
        Property<&TForeignButton::Font>("Font", TypeInfos::Font),
        Property<&TForeignButton::OnClick, &TForeignButton::OnClick>("OnClick", TypeInfos::NotifyEvent),
    };
    // Static like the property table it is built from, because the function hands out a reference
    // that callers may keep.
    static const TClassInfo info = ClassInfoOf<TForeignButton>("TForeignButton", &TComponent::StaticClass(), props);
    return info;
}

TEST_F(SkinPaintTest, PublishedPropertiesAreReadByNameAndMissingOnesGiveDefaults) {
    TForeignButton button(nullptr);
    EXPECT_EQ(GetStringProp(&button, "Caption"), L"\uD55C\uAE00");
    EXPECT_EQ(GetStringProp(&button, "Hint"), L"\u3042");
    EXPECT_EQ(GetIntProperty(&button, "Spacing"), 4);
    // -1 is the answer for a property of another kind as well as for a missing one, so a caller
    // cannot tell these apart from a real -1.
    EXPECT_EQ(GetIntProperty(&button, "Layout"), -1);  // not of integer kind
    EXPECT_EQ(GetEnumProperty(&button, "Layout"), "blGlyphTop");
    EXPECT_EQ(GetProperty(&button, "Layout"), "blGlyphTop");
    EXPECT_EQ(GetProperty(&button, "Spacing"), "4");
    // GetProperty gives enumerations and integers as text, but a text property gives an empty
    // string; GetStringProp is the routine for those.
    EXPECT_EQ(GetProperty(&button, "Caption"), "");
    EXPECT_EQ(GetObjProp(&button, "Font", &TFont::StaticClass()), button.Font());
    // The wanted class is checked against the object: a TFont is not a TComponent, so nothing is
    // returned.
    EXPECT_EQ(GetObjProp(&button, "Font", &TComponent::StaticClass()), nullptr);
    TMethod method{};
    GetObjMethod(&button, "OnClick", method);
    // The event exists but has no handler, and so gives the same null code as a missing event.
    EXPECT_EQ(method.Code, nullptr);

    // The new value always comes as text and is converted to the property's kind: a name becomes
    // its number, digits become an integer.
    SetProperty(&button, "Layout", "blGlyphBottom");
    SetProperty(&button, "Spacing", "12");
    SetProperty(&button, "Hint", "new");
    EXPECT_EQ(button.Layout, 3);
    EXPECT_EQ(button.Spacing, 12);
    EXPECT_EQ(button.Hint, "new");
    // Texts that do not fit leave the property as it was.
    SetProperty(&button, "Layout", "blNowhere");
    SetProperty(&button, "Spacing", "twelve");
    SetProperty(&button, "Font", "Arial");
    EXPECT_EQ(button.Layout, 3);
    EXPECT_EQ(button.Spacing, 12);

    // A class with none of these names, and no object at all.
    TComponent bare(nullptr);
    // A null object has to behave just like an object without the property, so both go through the
    // same checks.
    for (const TObject* object : {static_cast<const TObject*>(&bare), static_cast<const TObject*>(nullptr)}) {
        EXPECT_EQ(GetIntProperty(object, "Spacing"), -1);
        EXPECT_EQ(GetEnumProperty(object, "Layout"), "");
        EXPECT_EQ(GetProperty(object, "Layout"), "");
        EXPECT_EQ(GetStringProp(object, "Caption"), L"");
        EXPECT_EQ(GetObjProp(object, "Font", &TFont::StaticClass()), nullptr);
        TMethod none{};
        GetObjMethod(object, "OnClick", none);
        EXPECT_EQ(none.Code, nullptr);
    }
    EXPECT_NO_THROW(SetProperty(&bare, "Transparent", "True"));
    EXPECT_NO_THROW(SetProperty(nullptr, "Transparent", "True"));
}

TEST_F(SkinPaintTest, TextsWindowsAndPopups) {
    // Just the first match is replaced; the second pair of bars stays.
    EXPECT_EQ(StringReplaceW(L"one||two||three", L"||", L"\r\n"), L"one\r\ntwo||three");
    EXPECT_EQ(StringReplaceW(L"none", L"||", L"\r\n"), L"none");
    // An empty pattern is found nowhere and leaves the text as it was.
    EXPECT_EQ(StringReplaceW(L"none", L"", L"x"), L"none");

    const HWND child = PlainChild(Form->Handle(), false);
    // The ANSI window got its caption as code page bytes, and it has to come back as the wide
    // character.
    EXPECT_EQ(GetWndText(child), L"Plain \u3042");
    EXPECT_FALSE(IsPopupWindow(child));
    // A top-level window is not a pop-up merely by having no parent; WS_POPUP on the window below
    // makes the difference.
    EXPECT_FALSE(IsPopupWindow(Form->Handle()));
    const HWND popup = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsPopupWindow(popup));
    DestroyWindow(popup);
    DestroyWindow(child);

    auto surface = Surface(10, 10, clWhite);
    surface->Canvas()->TextExtent("");
    SIZE size{};
    GetTextExtentPoint32A(surface->Canvas()->Handle(), "Ag", 2, &size);
    // The system's own measure on the same handle, and so with the same font, is the expected
    // height.
    EXPECT_EQ(Skinner->TextHeight(surface->Canvas()->Handle(), "Ag"), size.cy);
}

// A window holding a long text, as an editor's window holds its document, noting the largest
// room any caller asked it to fill.
std::size_t LargestTextAsked = 0;
// Answers the two text messages itself and leaves the others to the default procedure. Reporting
// the true length of 200000 tempts a caller to ask for all of it, and LargestTextAsked records
// whether one did.
LRESULT CALLBACK LongTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const std::string text(200000, 'a');
    switch (message) {
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text.size());
    case WM_GETTEXT: {
        LargestTextAsked = std::max(LargestTextAsked, static_cast<std::size_t>(wParam));
        // Must come before the subtraction below: with an unsigned 0, taking 1 away would wrap to
        // a huge count.
        if (wParam == 0) return 0;
        // The room in wParam includes the terminating zero, so a room of 1001 yields 1000
        // characters.
        const std::size_t count = std::min(text.size(), static_cast<std::size_t>(wParam) - 1);
        std::copy_n(text.data(), count, reinterpret_cast<char*>(lParam));
        reinterpret_cast<char*>(lParam)[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

TEST_F(SkinPaintTest, ACaptionIsReadWithoutTheWholeTextOfItsWindow) {
    WNDCLASSA type{};
    type.lpfnWndProc = LongTextProc;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "TessLongTextWindow";
    RegisterClassA(&type);
    const HWND window = CreateWindowExA(0, type.lpszClassName, "", WS_CHILD, 0, 0, 10, 10, Form->Handle(), nullptr,
                                        type.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    // Cleared after the window is made, so a text request during its creation does not count.
    LargestTextAsked = 0;
    // A caption is cut at 1000 characters, however long the text is.
    EXPECT_EQ(GetWndText(window), std::wstring(1000, L'a'));
    // The bound leaves the reader some freedom in the size of its buffer but rules out room for
    // all 200000 characters.
    EXPECT_LT(LargestTextAsked, 10000u);
    DestroyWindow(window);
}

TEST_F(SkinPaintTest, EnumerationValuesSkinnersCompareAreReadByTheirNames) {
    TForm form(nullptr);
    // Gives the control its parent and returns it as a plain TObject, the type the property
    // routines take. The form owns the controls and frees them.
    auto make = [&form](auto* control) {
        control->SetParent(&form);
        return static_cast<TObject*>(control);
    };
    // A status panel is not a control and gets no parent; its bar does, and the panel is what the
    // table holds.
    auto panelOf = [&make](TStatusBar* bar) {
        make(bar);
        return static_cast<TObject*>(bar->Panels()->Add());
    };
    // Each row lists the names in full for one class, since the same property name can have a
    // different set elsewhere: a memo's Alignment has three values and a check box's two.
    struct Case {
        TObject* Object;
        const char* Property;
        std::vector<std::string> Values;
    } const cases[] = {
        {make(new TBitBtn(&form)), "Layout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}},
        {make(new TSpeedButton(&form)), "Layout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"}},
        {make(new TMemo(&form)), "Alignment", {"taLeftJustify", "taRightJustify", "taCenter"}},
        {make(new TCheckBox(&form)), "Alignment", {"taLeftJustify", "taRightJustify"}},
        {make(new TEdit(&form)), "BorderStyle", {"bsNone", "bsSingle"}},
        {make(new TCheckBox(&form)), "State", {"cbUnchecked", "cbChecked", "cbGrayed"}},
        {make(new TPageControl(&form)), "TabPosition", {"tpTop", "tpBottom", "tpLeft", "tpRight"}},
        {make(new TPanel(&form)), "BevelOuter", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}},
        {make(new TPanel(&form)), "BevelInner", {"bvNone", "bvLowered", "bvRaised", "bvSpace"}},
        {panelOf(new TStatusBar(&form)), "Style", {"psText", "psOwnerDraw"}},
        {panelOf(new TStatusBar(&form)), "BiDiMode",
         {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}},
        {make(new TButton(&form)), "BiDiMode",
         {"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign", "bdRightToLeftReadingOnly"}},
    };
    for (const Case& c : cases) {
        // Going from the last name to the first means the first one is written over another value,
        // so reading it back cannot succeed merely because the object started with it.
        for (auto value = c.Values.rbegin(); value != c.Values.rend(); ++value) {
            SetProperty(c.Object, c.Property, *value);
            EXPECT_EQ(GetEnumProperty(c.Object, c.Property), *value) << c.Property;
        }
    }
}

}  // namespace
