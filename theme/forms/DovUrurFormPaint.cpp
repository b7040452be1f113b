// The themed frame's pixels: borders, caption strip and text, and the window region their
// transparent pixels cut.
#include <utility>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"
#include "theme/data/win32/SkinData.h"
#include "theme/forms/BitmapRegion.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/MaskedPicture.h"
#include "theme/forms/PaintJournal.h"
#include "theme/forms/SharedScratch.h"

namespace {

// The caption as the window holds it, widened for wide-text drawing.
std::wstring WindowCaption(HWND window, bool unicode) {
    if (unicode) {
        // One character more than the reported length leaves room for the terminator. The resize
        // then cuts the text to the count actually read, so an empty caption ends as an empty
        // string.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }
    std::string bytes(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    bytes.resize(static_cast<std::size_t>(GetWindowTextA(window, bytes.data(), static_cast<int>(bytes.size()))));
    std::wstring text(bytes.size(), L'\0');
    // Bytes and wide characters need not match in number: a double-byte character takes two bytes
    // but gives one wide character, so the buffer sized by bytes is cut to the count written.
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Paints the whole frame, either into the caller's context or, given null, into the window's own.
// Nothing is drawn in states other than 1 and 3, for a borderless window, for a maximized MDI
// child or without a loaded theme.
void TDovUrurForm::UpdateNc(HDC dc) {
    if (!BG() || (SkinState != 1 && SkinState != 3) || BorderStyle == TSkinFormBorder::sbsNone || MaximizedMDIChild() ||
        !SkinData || SkinData->Empty)
        return;
    const bool own = dc == nullptr;
    // Only a context taken here is released at the end. The catch below swallows exceptions, so
    // that release is reached even when painting fails halfway.
    if (own) dc = GetWindowDC(WindowHandle);
    if (!dc) return;
    try {
        // Measured afresh at each paint, because DrawFLine takes its width and height from
        // WindowSize and not from the window.
        GetWindowRect(WindowHandle, &WindowRect);
        WindowSize = {WindowRect.right - WindowRect.left, WindowRect.bottom - WindowRect.top};
        const int w = WindowSize.cx, h = WindowSize.cy;
        if (Minimized()) {
            DrawFLine(dc);
        } else {
            // The side borders go to the window and, their top rows, under the caption strip, which
            // is composed off the screen (reading the screen back is slow).
            FSideBorders[0] = BorderMap(1, FrameLeft, h);
            FSideBorders[1] = BorderMap(2, FrameRight, h);
            // The sides go to the window before DrawFLine runs: if either picture is missing,
            // DrawFLine reads the ground of its strip back from this context.
            if (FSideBorders[0]) BitBlt(dc, 0, 0, FrameLeft, h, FSideBorders[0]->Canvas()->Handle(), 0, 0, SRCCOPY);
            if (FSideBorders[1]) BitBlt(dc, w - FrameRight, 0, FrameRight, h, FSideBorders[1]->Canvas()->Handle(), 0, 0, SRCCOPY);
            Drawborder(4, {FrameLeft, h - FrameBottom, w - FrameRight, h}, dc);
            // Must run while FSideBorders still holds the pictures, since their top rows are
            // copied into the strip. They are given back only afterwards.
            DrawFLine(dc);
            GiveBackScratch(std::move(FSideBorders[0]));
            GiveBackScratch(std::move(FSideBorders[1]));
            // The menu row lies between the side borders, right under the caption. With a frame of
            // 4 left, 30 top and 4 right, a menu bar of 20 and a window 400 wide, it is {4, 30,
            // 396, 50}.
            const RECT row{FrameLeft, FrameTop, w - FrameRight, FrameTop + MenuBarHeight};
            if (SkinMenu)
                SkinMenu->DrawMenu(dc, row);
            else if (MenuBarHeight > 0)
                FillRect(dc, &row, SkinData->FaceBrush);
        }
    } catch (...) {
        // A frame that cannot be painted stays as it was; the window goes on working.
    }
    if (own) ReleaseDC(WindowHandle, dc);
    // Cleared after a failed paint too, but not by the early returns above. Until it is set again,
    // WMNCLButtonUp finds no match and a release does nothing.
    HotObject = nullptr;
}

// Renders one border at the given size. The index counts from 1: left, right, top, bottom. The
// result is null for an empty size or a border without a picture, so callers test it, and they
// hand the bitmap back through GiveBackScratch.
std::unique_ptr<TBitmap> TDovUrurForm::BorderMap(int index, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    const auto& border = SkinData->Borders[static_cast<std::size_t>(index - 1)];
    if (!border || !border->Bitmap || border->Bitmap->Empty()) return nullptr;
    const int count = border->Frame < 1 ? 1 : border->Frame;
    // A picture with a single frame looks the same in both states. With more, frame 1 is for the
    // active window and frame 2 for the inactive one; a stored count below 1 is taken as 1.
    const int frame = count == 1 ? 1 : (IsActive ? 1 : 2);
    const bool vertical = index == 3 || index == 4;
    return GetHMap({0, 0, w, h}, border->Bitmap.get(), border->Margins, frame, count, border->Tile != 1, vertical);
}

// The border is built at 0, 0 in a scratch and then copied to its place. Where the theme has no
// such border, the context keeps what it held.
void TDovUrurForm::Drawborder(int index, const RECT& r, HDC dc) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (auto map = BorderMap(index, w, h)) {
        BitBlt(dc, r.left, r.top, w, h, map->Canvas()->Handle(), 0, 0, SRCCOPY);
        GiveBackScratch(std::move(map));
    }
}

// Builds the caption in layers: the ground, the top border, the title and text, then the buttons.
// The window gets the finished strip in a single copy, so half-drawn layers do not show.
void TDovUrurForm::DrawFLine(HDC dc) {
    const int w = WindowSize.cx, h = WindowSize.cy;
    RECT top{};
    HDC strip = nullptr;
    // The strip and what lies under its buttons are kept scratches: a resize changes their size at
    // every step, and a bitmap resized keeps its picture through a fresh copy.
    GiveBackScratch(std::exchange(CaptionBitmap, TakeScratch(w, Minimized() ? h : FrameTop)));
    // A minimized window is all strip: the bitmap is as high as the window, is filled with the
    // face colour and has no side borders, so the caption runs over the full width.
    if (Minimized()) {
        strip = CaptionBitmap->Canvas()->Handle();
        HBRUSH face = gdi::Made(CreateSolidBrush(ColorRef(SkinData->Colors[csButtonFace])));
        const RECT all{0, 0, w, h};
        FillRect(strip, &all, face);
        gdi::Delete(face);
        top = {0, 0, w, FrameTop};
    } else {
        strip = CaptionBitmap->Canvas()->Handle();
        // Both sides are needed here. With one missing, the whole ground is taken from the target,
        // where UpdateNc has already put whatever borders exist.
        if (FSideBorders[0] && FSideBorders[1]) {
            BitBlt(strip, 0, 0, FrameLeft, FrameTop, FSideBorders[0]->Canvas()->Handle(), 0, 0, SRCCOPY);
            BitBlt(strip, w - FrameRight, 0, FrameRight, FrameTop, FSideBorders[1]->Canvas()->Handle(), 0, 0, SRCCOPY);
        } else {
            BitBlt(strip, 0, 0, w, FrameTop, dc, 0, 0, SRCCOPY);
        }
        top = {FrameLeft, 0, w - FrameRight, FrameTop};
    }
    Drawborder(3, top, strip);
    DrawLine(strip, top);
    // What lies under the caption buttons, for redrawing one of them alone.
    GiveBackScratch(std::exchange(CaptionBack, TakeScratch(CaptionBitmap->Width(), CaptionBitmap->Height())));
    // Copied after the text and before the buttons. Taken later, the copy would hold the buttons
    // themselves and could not serve as their background.
    BitBlt(CaptionBack->Canvas()->Handle(), 0, 0, CaptionBitmap->Width(), CaptionBitmap->Height(), strip, 0, 0, SRCCOPY);
    SetSysbtnRect();
    DrawAllSysbtn(strip, {0, 0, w, FrameTop});
    BitBlt(dc, 0, 0, CaptionBitmap->Width(), CaptionBitmap->Height(), strip, 0, 0, SRCCOPY);
    SetBkMode(dc, OPAQUE);
}

// Measures the caption, has CaptionTextRect place it, lays the title picture behind it and draws
// the text on top. The place is kept in CaptionRect.
void TDovUrurForm::DrawLine(HDC dc, const RECT& r) {
    const TDataSkinTitle& title = *SkinData->Title;
    const std::wstring text = PaddingText + WindowCaption(WindowHandle, IsUnicode) + L" ";
    // Made at the first paint and kept in the field for later ones, so it is not deleted here.
    if (!FTitleFontHandle) FTitleFontHandle = gdi::Made(CreateFontHandle(*TitleFont));
    HFONT font = FTitleFontHandle;
    const HGDIOBJ oldFont = SelectObject(dc, font);
    RECT measured = r;
    // DT_CALCRECT only measures and draws nothing. The font must already be selected, and the
    // padding and the trailing blank count towards the width.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_NOCLIP);

    TCaptionTextStyle style;
    style.TextShift = title.Margins.Left;
    style.TextShiftVert = title.Margins.Top;
    style.TextRightClip = title.Margins.Right;
    style.TextAlignment = title.TextAlignment;
    style.TXTBackleft = title.TXTBackleft;
    style.TXTBackRight = title.TXTBackRight;
    style.RightToLeft = RightToLeft;
    style.Popup = (Style() & WS_POPUP) != 0;
    style.DialogBorder = BorderStyle == TSkinFormBorder::sbsDialog;
    style.RightmostButtonLeft = RightmostButtonLeft;
    const TFrameRect place = CaptionTextRect({r.left, r.top, r.right, r.bottom}, measured.right - measured.left,
                                             measured.bottom - measured.top, style);
    CaptionRect = {place.Left, place.Top, place.Right, place.Bottom};

    if (title.Bitmap && !title.Bitmap->Empty()) DrawCaptionTitle(dc, {place.Left, r.top, place.Right, r.bottom});
    // The background's painter leaves the context's own font and colours behind: set them now.
    SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRef(SkinData->Colors[IsActive ? csTitleTextActive : csTitleTextNoActive]));
    // The text keeps clear of the title picture's two ends: a place from 100 to 300 with ends of
    // 10 and 15 leaves 110 to 285. Text too long for that ends in an ellipsis.
    RECT textRect{place.Left + title.TXTBackleft, place.Top, place.Right - title.TXTBackRight, place.Bottom};
    const UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS | (RightToLeft ? DT_RIGHT : 0u);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect, flags);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// Every window of a theme lays the same bar under a caption of the same width: it is cut and
// masked once per theme, frame and width, as a masked copy made at every paint costs Wine scratch
// pictures each time.
void TDovUrurForm::DrawCaptionTitle(HDC dc, const TRect& r) {
    const int w = r.Width(), h = r.Height();
    if (w <= 0 || h <= 0) return;
    const TDataSkinTitle& title = *SkinData->Title;
    TBitmap* picture = title.Bitmap.get();
    const int frame = IsActive ? 1 : 2;
    auto make = [&] {
        auto bar = GetTileMap(r, picture, {title.TXTBackleft, 0, title.TXTBackRight, 0}, frame, 2, true);
        auto cell = std::make_shared<TMaskedPicture>(bar.get(), TRect{0, 0, w, h}, SkinTransparentColor);
        GiveBackScratch(std::move(bar));
        return cell;
    };
    // The key holds the picture, frame and size but not the position: the cell is masked from 0, 0
    // and can be drawn anywhere. Active and inactive windows use separate cells.
    const std::shared_ptr<TMaskedPicture> cell =
        SkinData->SharedCell<TMaskedPicture>({picture, tckCaptionTitle, frame, w, h, 0, 2}, make);
    TPaintScope scope({"DrawCaptionTitle", picture, frame, 2, r, true});
    cell->Draw(dc, r.Left, r.Top, w, h);
}

// Gives one border's share of the window region, placed at x, y in window coordinates. The caller
// owns the result and must delete it.
HRGN TDovUrurForm::BorderRegion(int index, int width, int height, int x, int y) {
    const auto& border = SkinData->Borders[static_cast<std::size_t>(index - 1)];
    const bool sides = index == 1 || index == 2;
    // Only a border marked transparent and thicker than one pixel is read pixel by pixel; the
    // others count as full rectangles.
    const bool cut = border && border->Trans == 1 && width > 0 && height > 0 &&
                     (sides ? height > 1 : (index == 4 ? FrameBottom > 1 : FrameTop > 1));
    if (!cut) return gdi::Made(CreateRectRgn(x, y, x + width, y + height));
    // Drawn at the depth the region is read from, so nothing is converted.
    auto piece = TakeScratch(width, height, TPixelFormat::pf32bit);
    Drawborder(index, {0, 0, width, height}, piece->Canvas()->Handle());
    HRGN region = BitmapToRegion(piece.get(), x, y, SkinTransparentColor, 1, 1, 1);
    GiveBackScratch(std::move(piece));
    return region;
}

void TDovUrurForm::Cropwindow() {
    if (SkinState == 6 || !FrameSkinned || !SkinData || SkinData->Empty || !IsWindow(WindowHandle)) return;
    RECT window{};
    GetWindowRect(WindowHandle, &window);
    const int w = window.right - window.left, h = window.bottom - window.top;
    if (w <= 0 || h <= 0) return;
    if (MDIChild() && (Minimized() || Maximized())) return;
    // A top-level window keeps its region while its size is unchanged. State 3 forces one rebuild,
    // after which RegionOfNewTheme stops further ones.
    if (!MDIChild() && (SkinState != 3 || RegionOfNewTheme) && RegionOwned && w == RegionSize.cx && h == RegionSize.cy)
        return;
    FreeRegion();
    bool transparent = false;
    for (const auto& border : SkinData->Borders)
        if (border && border->Trans == 1) transparent = true;
    HRGN region = nullptr;
    RegionSize = {w, h};
    if (!transparent) {
        region = gdi::Made(CreateRectRgn(0, 0, w, h));
    } else {
        // Starts from the area inside the frame and adds the border shapes. For a 400 by 300
        // window with a frame of 4, 30, 4, 4 this is {4, 30, 396, 296}, and the top and bottom
        // pieces are 392 wide.
        region = gdi::Made(CreateRectRgn(FrameLeft, FrameTop, w - FrameRight, h - FrameBottom));
        if (BorderStyle != TSkinFormBorder::sbsNone) {
            const int middle = w - FrameLeft - FrameRight;
            const HRGN pieces[] = {BorderRegion(1, FrameLeft, h, 0, 0), BorderRegion(2, FrameRight, h, w - FrameRight, 0),
                                   BorderRegion(4, middle, FrameBottom, FrameLeft, h - FrameBottom),
                                   BorderRegion(3, middle, FrameTop, FrameLeft, 0)};
            for (HRGN piece : pieces) {
                if (!piece) continue;
                CombineRgn(region, region, piece, RGN_OR);
                gdi::Delete(piece);
            }
        }
    }
    // From here the window owns the region.
    if (SetWindowRgn(WindowHandle, region, TRUE)) {
        // After success the system owns the region and it must not be deleted here, so only the
        // count of live objects is corrected. After a failure it is still ours and is deleted
        // below.
        gdi::NoteDeleted();
        Region = region;
        RegionOwned = true;
        RegionOfNewTheme = SkinState == 3;
    } else {
        gdi::Delete(region);
    }
}

void TDovUrurForm::Uncropwindow() {
    FreeRegion();
    // A null region makes the window a full rectangle again; only an MDI child is asked to redraw
    // at once.
    if (IsWindow(WindowHandle)) SetWindowRgn(WindowHandle, nullptr, MDIChild());
}
