// Header controls and list views wearing the theme.
#include "theme/controls/win32/HeaderSkinners.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <memory>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/WinControl.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FramePainters.h"

namespace {

// 200 characters and the terminating null.
constexpr int HeaderTextLength = 201;

// The canvas's font made the window's (as WM_GETFONT names it).
void TakeWindowFont(TCanvas* canvas, HFONT font) {
    // Without a font handle, or when GDI cannot describe it, the canvas keeps the font it has.
    LOGFONTA described{};
    if (!font || !GetObjectA(font, sizeof described, &described)) return;
    TFont* target = canvas->Font();
    target->SetName(described.lfFaceName);
    target->SetHeight(described.lfHeight);
    target->SetCharset(described.lfCharSet);
    TFontStyles style;
    // The weight is reduced to bold or not: 700 and above count as bold, a semi-bold 600 does not.
    if (described.lfWeight >= FW_BOLD) style = style + TFontStyles{TFontStyle::fsBold};
    if (described.lfItalic) style = style + TFontStyles{TFontStyle::fsItalic};
    if (described.lfUnderline) style = style + TFontStyles{TFontStyle::fsUnderline};
    target->SetStyle(style);
}

// Left is the fallback because HDF_LEFT is 0 and cannot be tested as a bit.
int TextAlignment(int format) {
    if (format & HDF_RIGHT) return DT_RIGHT;
    if (format & HDF_CENTER) return DT_CENTER;
    return DT_LEFT;
}

}  // namespace

const TClassInfo& TSkinHeader::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinHeader>("TSkinHeader", &TSkinControl::StaticClass());
    return info;
}

TSkinHeader::TSkinHeader(TComponent* owner) : TSkinControl(owner) {}

// No item is hot until the mouse moves over the header, so -1 also clears what an earlier
// attachment left.
void TSkinHeader::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    FEnabled = FHandle && IsWindowEnabled(FHandle);
    FHotItem = -1;
}

void TSkinHeader::Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) {
    TSkinControl::Inithwnd(window, skinData, canvas, skinForm);
    FHotItem = -1;
}

// The gate for all themed painting: while it is false, BeforeProc leaves painting and erasing to
// the base class and DrawControl does nothing.
bool TSkinHeader::HasPicture() const {
    return FSkinData && FSkinData->Headerbar && FSkinData->Headerbar->Bitmap && !FSkinData->Headerbar->Bitmap->Empty();
}

bool TSkinHeader::BeforeProc(TMessage& message) {
    if (HasPicture()) {
        if (message.Msg == WM_PAINT) {
            WMPaint(message);
            return false;
        }
        if (message.Msg == WM_ERASEBKGND) {
            // DrawControl covers the whole area from an off-screen bitmap, so erasing first would
            // only make the header flicker.
            message.Result = 1;
            return false;
        }
    }
    return TSkinControl::BeforeProc(message);
}

// Repaints at once rather than with the next WM_PAINT; DrawItem picks the hot frame by comparing
// its index with FHotItem. An item of -1 leaves none hot.
void TSkinHeader::SetHotItem(int item) {
    FHotItem = item;
    InvalidateRect(FHandle, nullptr, FALSE);
    UpdateWindow(FHandle);
}

// Hit testing uses the rectangles of the last DrawControl, so no item can turn hot before the
// first themed paint.
void TSkinHeader::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_MOUSEMOVE: {
        const POINT point{GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)};
        // A point between two items keeps the hot item it had.
        for (std::size_t i = 0; i < FItemRects.size(); ++i)
            if (PtInRect(&FItemRects[i], point) && static_cast<int>(i) != FHotItem) SetHotItem(static_cast<int>(i));
        // Windows posts WM_MOUSELEAVE only on request and drops the request once it is posted, so
        // the request is renewed with each move.
        DoTrackMouse(FHandle);
        break;
    }
    case WM_MOUSELEAVE: SetHotItem(-1); break;
    default: TSkinControl::AfterProc(message);
    }
}

// Composes the header off screen in the order face colour, items, empty rest, then copies it to
// the dc in one step.
void TSkinHeader::DrawControl(HDC dc, const TRect& r) {
    if (!HasPicture() || r.Width() <= 0 || r.Height() <= 0) return;
    TBitmap scratch;
    scratch.SetSize(r.Width(), r.Height());
    if (scratch.Empty()) return;
    TCanvas* canvas = scratch.Canvas();
    TakeWindowFont(canvas, reinterpret_cast<HFONT>(SendMessageA(FHandle, WM_GETFONT, 0, 0)));
    SetBkMode(canvas->Handle(), TRANSPARENT);
    FillColor(canvas->Handle(), {0, 0, r.Width(), r.Height()}, FaceColour());
    auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(FHandle, HDM_GETIMAGELIST, 0, 0));
    const int count = static_cast<int>(SendMessageA(FHandle, HDM_GETITEMCOUNT, 0, 0));
    // Slots match item indexes. An item whose rectangle cannot be had keeps an empty one, which
    // PtInRect never hits.
    FItemRects.assign(static_cast<std::size_t>(std::max(count, 0)), RECT{});
    int right = 0;
    for (int i = 0; i < count; ++i) {
        RECT item{};
        if (!SendMessageA(FHandle, HDM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item))) continue;
        DrawItem(images, canvas, i, item);
        // Items at 0 to 80 and 80 to 160 are stored as 3 to 77 and 83 to 157; x from 77 to 82 lies
        // between them and does not change the hot item.
        FItemRects[static_cast<std::size_t>(i)] = {item.left + 3, item.top, item.right - 3, item.bottom};
        // The maximum is taken because the items' order on screen can differ from their indexes,
        // so the last index need not be the rightmost.
        right = std::max<int>(right, item.right);
    }
    TDataSkinObject* bar = FSkinData->Headerbar.get();
    // The strip past the last item gets the normal frame: with items ending at 160 in a width of
    // 200, it is 40 pixels wide.
    if (right < r.Width()) {
        const TRect rest{right, 0, r.Width(), r.Height()};
        if (auto map = GetHMap({0, 0, rest.Width(), rest.Height()}, bar->Bitmap.get(), bar->Margins, 1, bar->Frame,
                               bar->Tile != 0, false))
            BitBlt(canvas->Handle(), rest.Left, rest.Top, rest.Width(), rest.Height(), map->Canvas()->Handle(), 0, 0,
                   SRCCOPY);
    }
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), canvas->Handle(), 0, 0, SRCCOPY);
}

// Draws one item on a bitmap of its own size, frame 2 when hot and 1 otherwise, and copies it to
// its place on the canvas.
void TSkinHeader::DrawItem(HIMAGELIST images, TCanvas* canvas, int index, const RECT& rect) {
    wchar_t text[HeaderTextLength] = L"";
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
    item.pszText = text;
    item.cchTextMax = HeaderTextLength;
    // The wide message is used so that a caption outside the ANSI code page survives; text starts
    // empty in case nothing is written to it.
    SendMessageW(FHandle, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    TDataSkinObject* bar = FSkinData->Headerbar.get();
    std::unique_ptr<TBitmap> map = GetHMap({0, 0, width, height}, bar->Bitmap.get(), bar->Margins,
                                           index == FHotItem ? 2 : 1, bar->Frame, bar->Tile != 0, false);
    // Without a picture the item stays in the face colour DrawControl laid down.
    if (!map) return;
    const std::wstring caption = _WStr(text, -1);
    // An item without text gets no image either, as both are drawn by the one call.
    if (!caption.empty()) {
        const int image = item.fmt & (HDF_IMAGE | HDF_OWNERDRAW) ? item.iImage : -1;
        // The item's bitmap has its own canvas, which knows nothing of the window font taken for
        // the scratch one.
        map->Canvas()->Font()->Assign(canvas->Font());
        DrawImgCaption(map->Canvas(), {0, 0, width, height}, images, image, caption, TextAlignment(item.fmt));
    }
    BitBlt(canvas->Handle(), rect.left, rect.top, width, height, map->Canvas()->Handle(), 0, 0, SRCCOPY);
}

// ---- TSkinListView

const TClassInfo& TSkinListView::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinListView>("TSkinListView", &TSkinScrollbar::StaticClass());
    return info;
}

TSkinListView::TSkinListView(TComponent* owner) : TSkinScrollbar(owner) {}

void TSkinListView::InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas) {
    // The base call comes first because FHandle is needed to ask for the header.
    TSkinScrollbar::InitScrollbar(control, skinData, skinForm, canvas);
    HWND header = reinterpret_cast<HWND>(SendMessageA(FHandle, LVM_GETHEADER, 0, 0));
    if (!header) return;
    // The list view's control owns the header's skinner. The header is a bare window without a
    // framework control, hence Inithwnd instead of Init.
    FHeader = new TSkinHeader(control);
    FHeader->Inithwnd(header, skinData, canvas, skinForm);
}
