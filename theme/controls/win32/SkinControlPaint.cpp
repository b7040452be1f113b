// What control skinners share for painting: the paint entry points, the frame painters over
// theme objects and strips, caption placement and backgrounds.
#include "framework/ui/WinApi.h"

#include <commctrl.h>

#include <memory>

#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FrameGeometry.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/MaskedPicture.h"
#include "theme/forms/PaintJournal.h"
#include "theme/forms/ParentImage.h"
#include "theme/forms/SharedScratch.h"
#include "theme/forms/TransparentCopy.h"

namespace {

// A copy of a rectangle moved by (dx, dy).
TRect Moved(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

// The text's extent under the format, measured from R's top-left.
RECT Measured(HDC dc, const std::wstring& text, const TRect& r, UINT format) {
    // DT_CALCRECT draws nothing and only resizes the rectangle: text of 40 by 13 measured in a
    // rectangle at 10, 5 comes back as 10, 5, 50, 18.
    RECT measured = r.ToRECT();
    Tnt_DrawTextW(dc, text, measured, format | DT_CALCRECT | DT_NOCLIP);
    return measured;
}

// The canvas made ready for a caption: its font in the context, no background, no style.
HDC CaptionContext(TCanvas* canvas) {
    // These settings stay on the caller's canvas afterwards. Font styles such as bold are dropped,
    // while the font colour is kept, which is how callers choose the text colour.
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->Font()->SetStyle({});
    canvas->TextExtent("");  // puts the font into the context
    HDC dc = canvas->Handle();
    SetBkMode(dc, TRANSPARENT);
    return dc;
}

// Frame `index` of `count` of a plain strip stretched to R's size.
std::unique_ptr<TBitmap> StretchedFrame(const TRect& r, TBitmap* strip, int index, int count) {
    if (!strip || strip->Empty()) return nullptr;
    const TFrame frame = FrameOf(strip, index, count, false);
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(r.Width(), r.Height());
    // The frame is stretched as a whole, corners included; pictures whose margins matter go
    // through GetHMap instead.
    bitmap->Canvas()->CopyRect({0, 0, r.Width(), r.Height()}, strip->Canvas(), frame.Rect());
    return bitmap;
}

// The cells below are made from a theme picture once per theme and size and shared by every
// control that draws them: after a theme switch every window draws the same arrows, buttons and
// edges, and under Wine making a mask costs several times drawing through it.

// A cell drawn as it is.
template <class Make>
std::shared_ptr<TBitmap> PlainCell(TSkinData* theme, const TThemeCellKey& key, Make make) {
    // The key must tell apart whatever changes the pixels, since a cell found under it is drawn
    // without calling make. With no theme there is nowhere to keep cells and one is made for each
    // call.
    auto made = [&] { return std::shared_ptr<TBitmap>(make()); };
    return theme ? theme->SharedCell<TBitmap>(key, made) : made();
}

// A cell drawn through its transparent colour, kept cut into ink and mask.
template <class Make>
std::shared_ptr<TMaskedPicture> MaskedCell(TSkinData* theme, const TThemeCellKey& key, Make make) {
    auto made = [&]() -> std::shared_ptr<TMaskedPicture> {
        const std::unique_ptr<TBitmap> picture = make();
        // A failed make gives a null cell, which DrawMaskedCell skips.
        if (!picture) return nullptr;
        // The size comes from the key, so make has to return a bitmap of exactly that width and
        // height.
        const TRect whole{0, 0, key.Width, key.Height};
        return std::make_shared<TMaskedPicture>(picture.get(), whole, SkinTransparentColor);
    };
    return theme ? theme->SharedCell<TMaskedPicture>(key, made) : made();
}

// Frame `index` of `count` of a plain strip stretched to R's size, masked.
std::shared_ptr<TMaskedPicture> MaskedFrame(TSkinData* theme, const TRect& r, TBitmap* strip, int index, int count) {
    if (!strip || strip->Empty()) return nullptr;
    // The separate kind keeps this plain stretch apart from a cell cut with margins from the same
    // picture at the same size.
    return MaskedCell(theme, {strip, tckMaskedFrame, index, r.Width(), r.Height(), true, count},
                      [&] { return StretchedFrame(r, strip, index, count); });
}

void DrawMaskedCell(HDC dc, const TRect& r, const std::shared_ptr<TMaskedPicture>& cell) {
    if (cell) cell->Draw(dc, r.Left, r.Top, r.Width(), r.Height());
}

}  // namespace

// Keeps the screen position in FWindowRect and gives the same size moved to the origin: a window
// from 100, 50 to 180, 75 yields 0, 0, 80, 25. False means the handle has no window, and the
// callers then skip drawing.
bool TSkinControl::TakeWindowRect(TRect& r) {
    if (!GetWindowRect(FHandle, &FWindowRect)) return false;
    r = {0, 0, FWindowRect.right - FWindowRect.left, FWindowRect.bottom - FWindowRect.top};
    return true;
}

void TSkinControl::PaintControl(HDC dc) {
    TRect r;
    if (!TakeWindowRect(r)) return;
    const bool own = dc == nullptr;
    // A window context starts at the window's corner, borders included, which matches the
    // rectangle from TakeWindowRect.
    if (own) dc = GetWindowDC(FHandle);
    try {
        DrawControl(dc, r);
    } catch (...) {
        // A skin that fails to draw must not break the control's messages.
    }
    // The catch above lets control reach this line even when drawing throws, so a context fetched
    // here is given back. A context passed in belongs to the caller.
    if (own) ReleaseDC(FHandle, dc);
}

// Skinners that only answer messages, such as TSkinBoxH, keep this empty version and add nothing
// after the window's own paint.
void TSkinControl::DrawControl(HDC, const TRect&) {}

// Paints in place of the window's own procedure, so a BeforeProc that calls it should return
// false; otherwise the old procedure and AfterProc would paint again.
void TSkinControl::WMPaint(TMessage& message) {
    PAINTSTRUCT paint{};
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    const bool began = dc == nullptr;
    // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
    if (began) dc = BeginPaint(FHandle, &paint);
    TRect r;
    if (TakeWindowRect(r)) DrawControl(dc, r);
    if (began) EndPaint(FHandle, &paint);
}

void TSkinControl::WMERASEBKGND(TMessage& message) {
    HDC dc = reinterpret_cast<HDC>(message.WParam);
    if (FControl) {
        DrawParentImage(FControl, dc, true);
    } else {
        RECT client{};
        GetClientRect(FHandle, &client);
        // With no FControl there is no parent to ask, so GetParentColor returns its default and
        // the window gets the theme's face colour.
        FillParentBG(dc, TRect::From(client));
    }
    // Tells Windows that the background is done, so BeginPaint does not ask for erasing again.
    message.Result = 1;
}

void TSkinControl::DrawSkinMap(HDC dc, const TRect& r, TDataSkinObject* object, int index, int count) {
    if (IsInverted(r) || !object) return;
    const bool transparent = object->Trans == 1;
    TBitmap* picture = object->Bitmap.get();
    // The transparent flag is part of the key because the two branches store different types: a
    // masked picture for Trans 1, a plain bitmap otherwise.
    const TThemeCellKey key{picture, tckObjectMap, index, r.Width(), r.Height(), transparent, count};
    const auto make = [&] { return GetHMap(r, picture, object->Margins, index, count, object->Tile != 0, false); };
    if (transparent) {
        DrawMaskedCell(dc, r, MaskedCell(FSkinData, key, make));
        return;
    }
    if (const std::shared_ptr<TBitmap> map = PlainCell(FSkinData, key, make))
        BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), map->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// Draws through the transparent colour whatever the theme object's Trans says, and takes the
// margins from the caller.
void TSkinControl::DrawMaskedMap(HDC dc, const TRect& r, TBitmap* picture, const TSkinMargins& margins, int index,
                                 int count) {
    if (IsInverted(r) || !picture || picture->Empty()) return;
    // Reported as the painter whose pixels it gives.
    TPaintScope scope({"DrawRect2", picture, index, count, r, true});
    // The margins are not in the key, so a given picture has to come with the same margins each
    // time; a cell already made at that size is reused as it is.
    DrawMaskedCell(dc, r, MaskedCell(FSkinData, {picture, tckMaskedMap, index, r.Width(), r.Height(), true, count},
                                     [&] { return GetHMap(r, picture, margins, index, count, false, false); }));
}

void TSkinControl::DrawSkinMap1(HDC dc, const TRect& r, TBitmap* strip, int index, int count) {
    DrawSkinMap2(dc, r, strip, index, count);
}

// Takes no margins, so borders in the strip grow and shrink with the rectangle. DrawSkinMap3 gives
// the same pixels on a canvas.
void TSkinControl::DrawSkinMap2(HDC dc, const TRect& r, TBitmap* strip, int index, int count) {
    if (IsInverted(r)) return;
    DrawMaskedCell(dc, r, MaskedFrame(FSkinData, r, strip, index, count));
}

void TSkinControl::DrawSkinMap3(TCanvas* canvas, const TRect& r, TBitmap* strip, int index, int count) {
    if (IsInverted(r)) return;
    DrawMaskedCell(canvas->Handle(), r, MaskedFrame(FSkinData, r, strip, index, count));
}

// Draws into the off-screen bitmap BG(); nothing shows until DrawBuf copies it to a context.
void TSkinControl::DrawSkin(const TRect& r, TDataSkinObject* object, int index, int count, int transparent) {
    DrawBMPSkin(BG(), r, object, index, count, transparent);
}

void TSkinControl::DrawBMPSkin(TBitmap* target, const TRect& r, TDataSkinObject* object, int index, int count,
                               int transparent) {
    if (IsInverted(r) || !object || !target) return;
    // Built afresh on each call, unlike the cells DrawSkinMap shares through the theme.
    std::unique_ptr<TBitmap> map = GetHMap(r, object->Bitmap.get(), object->Margins, index, count, object->Tile != 0, false);
    // Laid down first so that it shows through the transparent pixels, and so that it stands alone
    // when GetHMap gives no picture.
    FillColor(target->Canvas()->Handle(), r, FaceColour());
    if (!map) return;
    const TRect at{0, 0, r.Width(), r.Height()};
    if (transparent == 1)
        DrawTranmap(target->Canvas()->Handle(), at, map.get(), SkinTransparentColor);
    else
        BitBlt(target->Canvas()->Handle(), 0, 0, at.Width(), at.Height(), map->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TSkinControl::DrawBuf(HDC dc, const TRect& r) {
    // Reads from the bitmap's top-left corner, where DrawBMPSkin places its frame; the rectangle's
    // position only says where the copy goes.
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), BG()->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// Changes the reading order alone; the alignment flags stay as the caller set them.
UINT TSkinControl::CheckBiDi(UINT format) const {
    if (FControl && GetEnumProperty(FControl, "BiDiMode") == "bdRightToLeft") format |= DT_RTLREADING;
    if (FGraphicControl && GetEnumProperty(FGraphicControl, "BiDiMode") == "bdRightToLeft") format |= DT_RTLREADING;
    return format;
}

void TSkinControl::DrawCaption(TCanvas* canvas, const TRect& r, const std::wstring& text, bool enabled, UINT format) {
    // Tested before DT_EXPANDTABS is added, because only a format of exactly DT_CENTER is centred
    // by hand. DT_CENTER together with another flag takes the other branch, where the text gets
    // the full width and DrawText does the centring.
    const bool centred = format == DT_CENTER;
    format |= DT_EXPANDTABS;
    HDC dc = CaptionContext(canvas);
    const RECT measured = Measured(dc, text, r, format);
    const int width = measured.right - measured.left, height = measured.bottom - measured.top;
    TRect place = TRect::From(measured);
    if (centred) {
        // One pixel above the true middle: text of 40 by 13 in a 100 by 25 rectangle moves by 30
        // and 5. The other branch uses the same vertical rule.
        place = Moved(place, (r.Width() - width) / 2, (r.Height() - height) / 2 - 1);
    } else {
        place = Moved(place, 0, (r.Height() - height) / 2 - 1);
        place.Left = r.Left;
        place.Right = r.Right;
    }
    if (!enabled) {
        canvas->Font()->SetColor(clBtnShadow);
        // A new font colour reaches the context only when the font is put into it again, so the
        // handle is fetched anew as well.
        canvas->TextExtent("");
        dc = canvas->Handle();
    }
    RECT drawn = place.ToRECT();
    Tnt_DrawTextW(dc, text, drawn, CheckBiDi(format));
}

void TSkinControl::DrawImgCaption(TCanvas* canvas, const TRect& r, HIMAGELIST images, int index,
                                  const std::wstring& text, int alignment) {
    constexpr UINT format = DT_SINGLELINE | DT_EXPANDTABS | DT_END_ELLIPSIS;
    const bool hasImage = images && index != -1;
    int imageWidth = 0, imageHeight = 0;
    if (hasImage) ImageList_GetIconSize(images, &imageWidth, &imageHeight);
    // An image as wide as the rectangle or wider is left out, and its size is set to zero so that
    // the text is placed as if there were none.
    const bool drawImage = hasImage && imageWidth < r.Width();
    if (!drawImage) imageWidth = imageHeight = 0;

    HDC dc = canvas->Handle();
    TRect room = r;
    if (hasImage) room.Right += imageWidth + 2;
    int textWidth = 0, textHeight = 0;
    RECT measured = room.ToRECT();
    if (!text.empty()) {
        canvas->TextExtent("");  // the canvas's font measures the text
        measured = Measured(canvas->Handle(), text, room, format);
        textWidth = measured.right - measured.left;
        textHeight = measured.bottom - measured.top;
    }
    // Alignment 0 starts at 3, 1 centres image and text as one block, and 2 leaves 2 pixels on the
    // right. In a width of 100 with a 16-pixel image and 40 of text, that gives 3, 22 and 42.
    int x = 3;
    if (alignment == 1) x = (r.Width() - imageWidth - textWidth) / 2;
    if (alignment == 2) x = r.Width() - imageWidth - textWidth - 2;
    // A block too wide to fit gives a small or negative start; it is pinned at 1 so that the
    // beginning stays visible.
    if (x < 2) x = 1;
    if (drawImage)
        ImageList_Draw(images, index, dc, r.Left + x, r.Top + (r.Height() - imageHeight) / 2, ILD_TRANSPARENT);
    if (text.empty()) return;

    dc = CaptionContext(canvas);
    if (!FEnabled) {
        canvas->Font()->SetColor(clBtnShadow);
        canvas->TextExtent("");
        dc = canvas->Handle();
    }
    // The measured rectangle already starts at the corner of r, so only the offset is added; the
    // text follows the image directly.
    TRect place = Moved(TRect::From(measured), x + imageWidth, (r.Height() - textHeight) / 2);
    place.Left = std::max(place.Left, r.Left);
    // Cutting the right side is what makes DT_END_ELLIPSIS act: in a width of 100 without an
    // image, text of 120 would run from 1 to 121 and is shortened to end at 100.
    place.Right = std::min(place.Right, r.Right);
    RECT drawn = place.ToRECT();
    Tnt_DrawTextW(dc, text, drawn, CheckBiDi(format));
}

void TSkinControl::DrawFocus(HDC dc, const std::wstring&, const TRect& r, UINT format) {
    // The frame is fitted to FCaption, not to the text argument, so FCaption has to hold the
    // caption on show.
    const RECT measured = Measured(dc, FCaption, r, format);
    const int width = measured.right - measured.left, height = measured.bottom - measured.top;
    TRect focus = TRect::From(measured);
    // The same offsets as in DrawCaption, so the frame sits around a centred caption.
    if (format & DT_CENTER)
        focus = Moved(focus, (r.Width() - width) / 2, (r.Height() - height) / 2 - 1);
    else if (format & DT_RIGHT)
        focus = Moved(focus, r.Width() - width, 0);
    // Text at 30, 5, 70, 18 gets a frame of 28, 4, 72, 19, which is then cut to r so that it never
    // leaves the control.
    focus = {focus.Left - 2, focus.Top - 1, focus.Right + 2, focus.Bottom + 1};
    focus = {std::max(focus.Left, r.Left), std::max(focus.Top, r.Top), std::min(focus.Right, r.Right),
             std::min(focus.Bottom, r.Bottom)};
    const RECT rect = focus.ToRECT();
    // DrawFocusRect inverts pixels, so drawing the same rectangle a second time removes it.
    DrawFocusRect(dc, &rect);
}

int TSkinControl::TextHeight(HDC dc, const std::string& text) const {
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    // Stays 0 when the measuring fails, because size starts out zeroed.
    return size.cy;
}

void TSkinControl::FillBG(HDC dc, const TRect& r) { FillColor(dc, r, FaceColour()); }

TColor TSkinControl::GetParentColor(TColor defaultColor) const {
    if (!FControl || !FControl->Parent()) return defaultColor;
    const TPropInfo* colour = GetPropInfo(FControl->Parent(), "Color");
    // The parent's colour is looked up by property name; a parent without an integer Color
    // property yields the caller's default, and GetOrdProp is never asked for another kind.
    if (!colour || colour->PropType->Kind != TTypeKind::tkInteger) return defaultColor;
    return static_cast<TColor>(GetOrdProp(FControl->Parent(), *colour));
}

void TSkinControl::FillParentBG(HDC dc, const TRect& r) { FillColor(dc, r, GetParentColor(FaceColour())); }
