// Bit buttons and menu buttons in the theme: the push button's frame with a glyph, an image-list
// image or a drop-down arrow.
#include <algorithm>
#include <cctype>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/ButtonFrames.h"
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/controls/win32/PublishedValues.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinObjects.h"

// Paints bit buttons and menu buttons off screen: a paint reads focus, enabled state and caption,
// picks the strip frame from them, has that face put into FBuffer, adds the glyph or arrow, the
// caption and the focus mark, and copies the result to the target in one blit. The order matters,
// since the frame depends on the look just read, and the caption can be placed only once it has
// been measured with the button's font selected. Drawing starts from 0,0 and the final blit adds
// the target's offset.
const TClassInfo& TSkinBitButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinBitButton>("TSkinBitButton", &TSkinButton::StaticClass());
    return info;
}

const TClassInfo& TSkinMenuButton::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinMenuButton>("TSkinMenuButton", &TSkinButton::StaticClass());
    return info;
}

void TSkinBitButton::DrawControl(HDC dc, const TRect& r) {
    if (!ButtonsObject()) return;
    DrawLaidOut(dc, r, !FPictureProp.empty());
}

void TSkinBitButton::DrawPicControl(HDC dc, const TRect& r) {
    if (!ButtonsObject()) return;
    DrawLaidOut(dc, r, true);
}

// Layouts 2 and 3 stack glyph and caption, so the glyph takes height from the room; the others
// take width. On a 100 by 30 button a 16-pixel glyph beside the caption leaves 100 - 4 - 18 = 78
// pixels of width before words wrap.
TPoint TSkinBitButton::MeasureCaption(HDC dc, const TRect& r, int layout, TPoint glyph) {
    if (FCaption.empty()) return {0, 0};
    RECT room{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2};
    if (layout == 2 || layout == 3)
        room.bottom -= glyph.Y + 2;
    else
        room.right -= glyph.X + 2;
    Tnt_DrawTextW(dc, FCaption, room, DT_CALCRECT | DT_WORDBREAK);
    return {room.right - room.left, room.bottom - room.top};
}

void TSkinBitButton::DrawLaidOut(HDC dc, const TRect& rect, bool picture) {
    TDataSkinButton* buttons = ButtonsObject();
    ReadLook();
    const int frame = PushButtonFrame({FFocused, Pressed(), Hot(), FEnabled});
    // Pressed wins over disabled here, and the numbers count from 1 as DrawGlyph expects: 1 up, 2
    // disabled, 3 down.
    const int glyphIndex = Pressed() ? 3 : (!FEnabled ? 2 : 1);
    const TRect r{0, 0, rect.Width(), rect.Height()};
    HDC buffer = PrepareFace(r, buttons, frame);
    const HGDIOBJ oldFont = SelectButtonFont(buffer);

    TObject* control = FControl;
    auto* glyph = picture ? nullptr : dynamic_cast<TBitmap*>(GetObjProp(control, "Glyph", nullptr));
    auto* pictureGraphic = picture ? dynamic_cast<TGraphic*>(GetObjProp(control, FPictureProp, nullptr)) : nullptr;
    auto* images = picture ? nullptr : dynamic_cast<TImageList*>(GetObjProp(control, "Images", nullptr));
    // At least 1, because the glyph's width is divided by it below.
    const int numGlyphs = std::max(1, IntPropertyOr(control, "NumGlyphs", 1));
    const int imageIndex = IntPropertyOr(control, "ImageIndex", -1), disabledIndex = IntPropertyOr(control, "DisabledIndex", -1);
    TPoint g{0, 0};
    // The size is taken in the order picture, glyph, image list, the same order the drawing below
    // follows, so the layout fits what is drawn.
    if (pictureGraphic && !pictureGraphic->Empty())
        g = {pictureGraphic->Width(), pictureGraphic->Height()};
    else if (glyph && !glyph->Empty())
        g = {glyph->Width() / numGlyphs, glyph->Height()};
    else if (images && imageIndex != -1)
        g = {images->Width(), images->Height()};

    const int layout = GlyphLayoutOf(GetEnumProperty(control, "Layout").c_str());
    // Must come before measuring, so that the line break counts in the caption's height.
    FCaption = StringReplaceW(FCaption, L"||", L"\r\n");
    const TPoint t = MeasureCaption(buffer, r, layout, g);
    TGlyphLayoutInput in{r.Width(), r.Height(), g.X, g.Y, t.X, t.Y, layout, IntPropertyOr(control, "Margin", -1),
                         IntPropertyOr(control, "Spacing", -1), LowerText(GetEnumProperty(control, "Alignment")) == "tacenter"};
    const TGlyphLayout at = LayOutGlyph(in);

    if (pictureGraphic && !pictureGraphic->Empty())
        FBuffer->Canvas()->Draw(at.GlyphX, at.GlyphY, pictureGraphic);
    else if (glyph && !glyph->Empty())
        DrawGlyph(FBuffer->Canvas(), {at.GlyphX, at.GlyphY, at.GlyphX + g.X, at.GlyphY + g.Y}, glyph, glyphIndex, numGlyphs);
    else if (images && FEnabled && imageIndex != -1)
        images->Draw(FBuffer->Canvas(), at.GlyphX, at.GlyphY, imageIndex, true);
    else if (images && !FEnabled && (disabledIndex != -1 || imageIndex != -1))
        images->Draw(FBuffer->Canvas(), at.GlyphX, at.GlyphY, disabledIndex != -1 ? disabledIndex : imageIndex, false);

    buffer = FBuffer->Canvas()->Handle();
    SetBkMode(buffer, TRANSPARENT);
    SetStateTextColour(buffer, frame);
    if (!FCaption.empty()) {
        const TRect text{at.TextX, at.TextY, at.TextX + t.X, at.TextY + t.Y};
        RECT drawn = text.ToRECT();
        // The same DT_WORDBREAK as in MeasureCaption, so the lines break where the measured size
        // expects them.
        const UINT format = DT_WORDBREAK | at.Format;
        Tnt_DrawTextW(buffer, FCaption, drawn, picture ? format : CheckBiDi(format));
        SetBkMode(buffer, OPAQUE);
        DrawFocusAround(buffer, text);
    }
    BitBlt(dc, rect.Left, rect.Top, r.Width(), r.Height(), buffer, 0, 0, SRCCOPY);
    if (oldFont) SelectObject(buffer, oldFont);
}

// The greying is decided before the index falls back to 1, so a disabled button with a single
// glyph still shows that glyph greyed. In a 64 by 16 strip of four, index 3 is copied from x = (3
// - 1) * 16 = 32.
void TSkinBitButton::DrawGlyph(TCanvas* canvas, const TRect& r, TBitmap* glyph, int index, int count) {
    const bool disabled = index == 2;
    if (count < index) index = 1;
    const int w = glyph->Width() / std::max(1, count), h = glyph->Height();
    // Greying and transparency are applied to a copy, which leaves the control's own glyph as it
    // was.
    TBitmap frame;
    frame.SetSize(w, h);
    BitBlt(frame.Canvas()->Handle(), 0, 0, w, h, glyph->Canvas()->Handle(), (index - 1) * w, 0, SRCCOPY);
    if (disabled) ConvertBitmapToGrayscale(&frame);
    frame.SetTransparentMode(TTransparentMode::tmAuto);
    frame.SetTransparent(true);
    canvas->Draw(r.Left, r.Top, &frame);
}

void TSkinMenuButton::DrawControl(HDC dc, const TRect& rect) {
    TDataSkinButton* buttons = ButtonsObject();
    if (!buttons) return;
    ReadLook();
    const int frame = MenuButtonFrame({FFocused, Pressed(), Hot(), FEnabled});
    const TRect r{0, 0, rect.Width(), rect.Height()};
    HDC buffer = PrepareFace(r, buttons, frame);
    const HGDIOBJ oldFont = SelectButtonFont(buffer);
    TCanvas* canvas = FBuffer->Canvas();
    const TColor ink = FEnabled ? clWindowText : clBtnShadow;
    canvas->Brush()->SetColor(ink);
    canvas->Pen()->SetColor(ink);

    // The caption centred in what the 17-pixel arrow box leaves.
    FCaption = StringReplaceW(FCaption, L"||", L"\r\n");
    buffer = canvas->Handle();
    RECT measured{2, 2, r.Width() - 17 - 2, r.Height() - 2};
    Tnt_DrawTextW(buffer, FCaption, measured, DT_CALCRECT | DT_WORDBREAK);
    const int tw = measured.right - measured.left, th = measured.bottom - measured.top;
    // With a 40 by 13 caption on a 100 by 30 button, tx = (100 - 17 - 40) / 2 + 2 = 23 and ty =
    // (30 - 13 + 1) / 2 = 9.
    const int tx = (r.Width() - 17 - tw) / 2 + 2, ty = (r.Height() - th + 1) / 2;
    SetStateTextColour(buffer, frame);

    const int ax = r.Width() - 12, ay = r.Height() / 2 + 2;
    // The tip points down: on a 100 by 30 button it lies at 88,17 and the upper edge runs from 85
    // to 91 at y = 14.
    canvas->Polygon({{ax, ay}, {ax - 3, ay - 3}, {ax + 3, ay - 3}});
    buffer = canvas->Handle();
    SetBkMode(buffer, TRANSPARENT);
    const TRect text{tx, ty, tx + tw, ty + th};
    RECT drawn = text.ToRECT();
    Tnt_DrawTextW(buffer, FCaption, drawn, DT_WORDBREAK);
    SetBkMode(buffer, OPAQUE);
    DrawFocusAround(buffer, text);
    BitBlt(dc, rect.Left, rect.Top, r.Width(), r.Height(), buffer, 0, 0, SRCCOPY);
    if (oldFont) SelectObject(buffer, oldFont);
}
