// How the shining button paints itself: background, state glyph, caption and frame.
#include "widgets/win32/ShineSpeedButton.h"

#include <cstring>

using enum T_ShineButtonState;

namespace {
// The up and down states come in pairs, one with the pointer over the button and one without.
// _sbsDisableUp counts as neither pressed nor active, so a disabled button falls into the plain
// branch wherever these two decide.
bool Pressed(T_ShineButtonState s) { return s == _sbsActiveDown || s == _sbsDown; }
bool Active(T_ShineButtonState s) { return s == _sbsActiveDown || s == _sbsActiveUp; }

// Reads each row as 32-bit values, so the bitmap must already have that format: GlyphOnChange sees
// to it for the button's glyph and BitmapOf for the bitmaps made here. The top byte is masked off
// so that equal colours compare equal.
TGlyphPixels PixelsOf(TBitmap* bitmap) {
    TGlyphPixels pixels(bitmap->Width(), bitmap->Height());
    for (int y = 0; y < pixels.Height; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(bitmap->ScanLine(y));
        for (int x = 0; x < pixels.Width; ++x) pixels.At(x, y) = row[x] & 0x00FFFFFF;
    }
    return pixels;
}

std::unique_ptr<TBitmap> BitmapOf(const TGlyphPixels& pixels) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf32bit);
    bitmap->SetSize(pixels.Width, pixels.Height);
    for (int y = 0; y < pixels.Height; ++y) {
        auto* row = static_cast<std::uint32_t*>(bitmap->ScanLine(y));
        for (int x = 0; x < pixels.Width; ++x) row[x] = pixels.At(x, y);
    }
    return bitmap;
}

// A one-bit glyph in colour: set bits take the control's colour, clear bits the font's.
TGlyphPixels MonochroConverter(TBitmap* glyph, TColor setColor, TColor clearColor) {
    // One-bit rows are padded to a multiple of 32 bits. A width of 25 gives (25 + 31) / 32 = 1
    // word, or 4 bytes; a width of 33 gives 2 words, or 8 bytes.
    const int rowBytes = ((glyph->Width() + 31) / 32) * 4;
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(glyph->Height()));
    for (int y = 0; y < glyph->Height(); ++y)
        std::memcpy(bits.data() + static_cast<std::size_t>(y) * rowBytes, glyph->ScanLine(y), static_cast<std::size_t>(rowBytes));
    return MonochromeToPixels(glyph->Width(), glyph->Height(), bits.data(), rowBytes, SwapColorRB(setColor),
                              SwapColorRB(clearColor));
}

// LineTo stops just before its end point, and the helpers below count on that. With w = 25, a = 0
// and b = 1 the top line runs towards column 24 and paints columns 0 to 23.
void Line(TCanvas* canvas, int x1, int y1, int x2, int y2) {
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

// The top and left lines at inset a, ending b short of the far edges.
void TopLeft(TCanvas* canvas, int w, int h, int a, int b, TColor color) {
    canvas->Pen()->SetColor(color);
    Line(canvas, a, a, w - b, a);
    Line(canvas, a, a, a, h - b);
}

// The bottom and right lines at inset a from the far edges, ending at b.
void BottomRight(TCanvas* canvas, int w, int h, int a, int b, TColor color) {
    canvas->Pen()->SetColor(color);
    Line(canvas, w - a, h - a, b, h - a);
    Line(canvas, w - a, h - a, w - a, b);
}
}  // namespace

// The active set applies only while the pointer is on the button and FActiveColorsEnabled is on.
// Otherwise a hovered button looks like a resting one, and a held one uses the pressed set. A
// disabled button takes FColors.
TShineBtnColors* TShineSpeedButton::ColorsInForce() const {
    if (Pressed(FButtonState))
        return FActiveColorsEnabled && FButtonState == _sbsActiveDown ? FActiveColors.get() : FPressedColors.get();
    return FActiveColorsEnabled && FButtonState == _sbsActiveUp ? FActiveColors.get() : FColors.get();
}

// A disabled button is brought into its state here, before any layer reads FButtonState.
// Set_ButtonState is used because it asks for no repaint, which would be out of place inside
// painting. Clearing FPressing means that a button disabled while held gives no click on release,
// since MouseUp returns early without it.
void TShineSpeedButton::Paint() {
    if (!Enabled()) {
        Set_ButtonState(_sbsDisableUp);
        FPressing = false;
    }
    if (FTransparent) {
        BackDraw(Canvas());
        ImageDraw(Canvas());
        FrameDraw(Canvas());
        return;
    }
    // The opaque button collects its three layers in a buffer and copies them over in one step, so
    // no half-painted stage shows. The transparent one has to draw straight onto the canvas to
    // keep what lies beneath it.
    TBitmap buffer;
    buffer.SetSize(Width(), Height());
    buffer.Canvas()->Font()->Assign(Font());
    BackDraw(buffer.Canvas());
    ImageDraw(buffer.Canvas());
    FrameDraw(buffer.Canvas());
    Canvas()->Draw(0, 0, &buffer);
}

void TShineSpeedButton::BackDraw(TCanvas* canvas) {
    if (FTransparent || Width() == 0 || Height() == 0) return;
    const TShineBtnColors* colors = ColorsInForce();
    if (!colors->Gradation()) {
        canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        canvas->Brush()->SetColor(colors->Color());
        canvas->FillRect(ClientRect());
        return;
    }
    // Gradient works on pixel values, with blue in the low byte, while a TColor has red there;
    // hence the swaps.
    const auto background = BitmapOf(Gradient(ClientWidth(), ClientHeight(), SwapColorRB(colors->Color()),
                                               SwapColorRB(colors->GradColor()), colors->GradVertical()));
    canvas->Draw(0, 0, background.get());
}

// Works on a fresh copy of the pixels for every paint, so effects do not add up in FGlyph. Returns
// null for an empty glyph, which CalcDrawPosition counts as size 0 and ImageDraw skips.
std::unique_ptr<TBitmap> TShineSpeedButton::CreateStateGlyph() {
    if (FGlyph->Empty()) return nullptr;
    TGlyphPixels pixels = FGlyph->PixelFormat() == TPixelFormat::pf1bit ? MonochroConverter(FGlyph.get(), Color(), Font()->Color())
                                                                         : PixelsOf(FGlyph.get());
    const std::uint32_t face = SwapColorRB(FColors->Color());
    bool edgeMask = false;
    switch (FButtonState) {
        case _sbsActiveDown:
        case _sbsActiveUp: ApplyActiveEffect(pixels, FActiveImage, SwapColorRB(FShineColor)); break;
        case _sbsUp: ApplyDecorationEffect(pixels, FUpImage, face); break;
        case _sbsDown: ApplyDecorationEffect(pixels, FDownImage, face); break;
        case _sbsDisableUp:
            if (FDisabledImage == TDecorationImageType::diDefault) {
                pixels = DisabledEdgeMask(pixels);
                edgeMask = true;
            } else {
                ApplyDecorationEffect(pixels, FDisabledImage, face);
            }
            break;
        case _sbsMax: break;
    }
    auto glyph = BitmapOf(pixels);
    glyph->SetTransparent(true);
    // In the edge mask 0 means a pixel that is not painted, so black is fixed as its transparent
    // colour. Other glyphs leave the choice to the bitmap's automatic mode.
    glyph->SetTransparentMode(edgeMask ? TTransparentMode::tmFixed : TTransparentMode::tmAuto);
    if (edgeMask) glyph->SetTransparentColor(clBlack);
    return glyph;
}

TLayoutResult TShineSpeedButton::CalcDrawPosition(TCanvas* canvas, const TBitmap* glyph) {
    const std::string caption = Caption();
    // With DT_CALCRECT the text is measured and not drawn. The rectangle starts at 0, 0, so its
    // right and bottom come back as the width and height. DT_NOPREFIX must agree with the flags in
    // ImageDraw: without it "&Open" is measured as "Open", with it the ampersand takes up room
    // too.
    RECT measured{0, 0, ClientWidth(), 0};
    canvas->TextHeight("W");  // puts the canvas's font into its device context
    if (!caption.empty())
        DrawTextA(canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()), &measured,
                  DT_CALCRECT | (FShowAccelChar ? 0 : DT_NOPREFIX));
    TLayoutInput in;
    in.ClientWidth = ClientWidth();
    in.ClientHeight = ClientHeight();
    in.GlyphWidth = glyph ? glyph->Width() : 0;
    in.GlyphHeight = glyph ? glyph->Height() : 0;
    in.HasCaption = !caption.empty();
    in.TextWidth = in.HasCaption ? measured.right : 0;
    in.TextHeight = in.HasCaption ? measured.bottom : 0;
    // The cast relies on the layout enumeration and TGlyphSide listing the sides in the same
    // order.
    in.Side = static_cast<TGlyphSide>(FLayout);
    in.Margin = FMargin;
    in.Spacing = FSpacing;
    in.AlMargin = FAlMargin;
    // The leading :: picks the free function that does the arithmetic; without it the name would
    // mean this member.
    return ::CalcDrawPosition(in);
}

void TShineSpeedButton::DrawCaption(TCanvas* canvas, RECT rect, TColor color, UINT flags) {
    const std::string caption = Caption();
    SetTextColor(canvas->Handle(), static_cast<COLORREF>(ColorToRGB(color)));
    DrawTextA(canvas->Handle(), caption.c_str(), static_cast<int>(caption.size()), &rect, flags);
}

// The font is chosen first, because the layout measures the caption with it and the active font
// may be wider. Glyph and caption then both move by push, one pixel right and down, while the
// button is pressed.
void TShineSpeedButton::ImageDraw(TCanvas* canvas) {
    canvas->Font()->Assign(Active(FButtonState) ? FActiveFont.get() : Font());
    const std::unique_ptr<TBitmap> glyph = CreateStateGlyph();
    const TLayoutResult at = CalcDrawPosition(canvas, glyph.get());
    const int push = Pressed(FButtonState) ? 1 : 0;
    if (glyph) {
        const int gx = at.GlyphX + push, gy = at.GlyphY + push;
        if (FButtonState == _sbsDisableUp && FDisabledImage == TDecorationImageType::diDefault) {
            // Only the edge pixels are painted: in the highlight moved by one, then in the shadow.
            const TGlyphPixels mask = PixelsOf(glyph.get());
            // The order of the passes matters where they overlap. If the mask has pixels at (4, 4)
            // and (5, 5), the highlight of the first lands on (5, 5), and the shadow pass then
            // paints over it.
            for (const auto& [dx, color] : {std::pair{1, FDisabledHighlight}, std::pair{0, FDisabledShadow}}) {
                const auto rgb = static_cast<COLORREF>(ColorToRGB(color));
                for (int y = 0; y < mask.Height; ++y)
                    for (int x = 0; x < mask.Width; ++x)
                        if (mask.At(x, y) != 0) SetPixelV(canvas->Handle(), gx + x + dx, gy + y + dx, rgb);
            }
        } else {
            canvas->Brush()->SetStyle(TBrushStyle::bsClear);
            canvas->Draw(gx, gy, glyph.get());
        }
    }
    const std::string caption = Caption();
    if (caption.empty()) return;
    // Left alignment adds no flag, as DT_LEFT is 0.
    UINT flags = DT_VCENTER;
    if (FAlignment == TAlignment::taRightJustify) flags |= DT_RIGHT;
    else if (FAlignment == TAlignment::taCenter) flags |= DT_CENTER;
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    // DrawTextA works on the device context and not through the canvas, so the canvas has to put
    // its font there first, as in CalcDrawPosition. The transparent background mode keeps boxes
    // from being filled behind the letters.
    canvas->TextHeight("W");
    SetBkMode(canvas->Handle(), TRANSPARENT);
    RECT r{at.CaptionLeft + push, at.CaptionTop + push, at.CaptionRight + push, at.CaptionBottom + push};
    const auto moved = [&r](int d) { return RECT{r.left + d, r.top + d, r.right + d, r.bottom + d}; };
    if (FButtonState == _sbsDisableUp) {
        DrawCaption(canvas, moved(1), FDisabledHighlight, flags);
        DrawCaption(canvas, r, FDisabledShadow, flags);
        return;
    }
    // The shadow lies one pixel right and down, the highlight one pixel left and up, and clNone
    // turns either off. The caption itself comes last so that it stays on top of both.
    if (FFontShadow != clNone) DrawCaption(canvas, moved(1), FFontShadow, flags);
    if (FFontHighlight != clNone) DrawCaption(canvas, moved(-1), FFontHighlight, flags);
    DrawCaption(canvas, r, canvas->Font()->Color(), flags);
}

void TShineSpeedButton::FrameDraw(TCanvas* canvas) {
    const bool pressed = Pressed(FButtonState);
    // FActiveFrame alone decides for both hovered states, FDownFrame for _sbsDown, and FUpFrame
    // for the rest, the disabled state included. With FUpFrame off and FActiveFrame on, a raised
    // button shows its frame only under the pointer.
    const bool drawn = pressed ? (FDownFrame && FButtonState == _sbsDown) || (FActiveFrame && FButtonState == _sbsActiveDown)
                               : (FUpFrame && FButtonState != _sbsActiveUp) || (FActiveFrame && FButtonState == _sbsActiveUp);
    if (!drawn) return;
    const TShineBtnColors* c = ColorsInForce();
    const int w = Width(), h = Height();
    canvas->Pen()->SetStyle(TPenStyle::psSolid);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetMode(TPenMode::pmCopy);
    switch (FFrameType) {
        case TFrameType::ftFlatFrame:
            // Swapping the two colours when pressed makes the light seem to fall from the other
            // side, which reads as sunken.
            TopLeft(canvas, w, h, 0, 1, pressed ? c->Shadow() : c->Highlight());
            BottomRight(canvas, w, h, 1, 0, pressed ? c->Highlight() : c->Shadow());
            break;
        case TFrameType::ftNormalFrame:
            // The dark side is two lines deep, DarkShadow outside and Shadow inside: top and left
            // when pressed, bottom and right when raised.
            if (pressed) {
                TopLeft(canvas, w, h, 1, 1, c->Shadow());
                TopLeft(canvas, w, h, 0, 1, c->DarkShadow());
                BottomRight(canvas, w, h, 1, 0, c->Highlight());
            } else {
                BottomRight(canvas, w, h, 2, 0, c->Shadow());
                BottomRight(canvas, w, h, 1, 0, c->DarkShadow());
                TopLeft(canvas, w, h, 0, 1, c->Highlight());
            }
            break;
        case TFrameType::ftEnclosedFrame: {
            // The bevel sits one pixel further in to leave room for the outline. At w = 25 the
            // outline takes columns 0 and 24, the bevel columns 1 and 23.
            TopLeft(canvas, w, h, 1, 2, pressed ? c->Shadow() : c->Highlight());
            BottomRight(canvas, w, h, 2, 1, pressed ? c->Highlight() : c->Shadow());
            // The outline does not follow the pressed set, so its colour stays put when a button
            // without active colours is pushed.
            const TShineBtnColors* outline = FActiveColorsEnabled && Active(FButtonState) ? FActiveColors.get() : FColors.get();
            canvas->Pen()->SetColor(outline->DarkShadow());
            canvas->Polyline({{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}});
            break;
        }
    }
}
