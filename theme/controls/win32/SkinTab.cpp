// Tab controls in the theme: the strip drawn as if on top into a buffer turned for the sides,
// the page frame, close boxes on page tabs, and the scroll arrows kept out of the strip.
#include "theme/controls/win32/SkinTab.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/TabControl.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/controls/win32/LayoutRects.h"
#include "theme/controls/win32/SkinUpDown.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FramePainters.h"

namespace {

// Paints a tab control as a strip of tabs plus a page frame. inittab prepares copies of the
// theme's pictures for the side the tabs are on, and must run again whenever the theme changes. At
// each paint DrawControl works out the page area, DrawStrip draws the tabs upright into FBuffer,
// turns it for left or right tabs and copies it out, and DrawPane adds the frame. Painting also
// records the close boxes in FCloseRects, which ClickClose tests on the next press. FindScroll
// themes the scroll arrows and tells whether they must be left out of the copy.
constexpr int ItemTextLength = 80;
// A page control asks for close boxes by carrying this value in its Tag.
constexpr std::int64_t CloseBoxTag = 7777;

// The window's font on the canvas: the framework control's, or the one the window was given.
void TakeFont(TCanvas* canvas, TWinControl* control, HWND window) {
    if (control) {
        canvas->Font()->Assign(control->Font());
        return;
    }
    auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    LOGFONTA log{};
    // A window that uses the system font answers with no handle; the canvas then keeps the font it
    // has.
    if (!font || !GetObjectA(font, sizeof log, &log)) return;
    canvas->Font()->SetName(log.lfFaceName);
    canvas->Font()->SetHeight(log.lfHeight);
    canvas->Font()->SetCharset(log.lfCharSet);
}

// inittab mirrors and turns these bitmaps in place, so it works on copies and leaves the theme's
// pictures, which other controls use too, as they were.
std::unique_ptr<TBitmap> Copy24(TBitmap* source) {
    auto copy = std::make_unique<TBitmap>();
    CopyBMP(source, copy.get());
    copy->SetPixelFormat(TPixelFormat::pf24bit);
    return copy;
}

}  // namespace

const TClassInfo& TSkinTab::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTab>("TSkinTab", &TSkinControl::StaticClass());
    return info;
}

// The bitmaps exist from the start, empty but not null, so the drawing code can ask Empty()
// without a null test.
TSkinTab::TSkinTab(TComponent* owner)
    : TSkinControl(owner), FTabImage(std::make_unique<TBitmap>()), FPaneImage(std::make_unique<TBitmap>()),
      FBuffer(std::make_unique<TBitmap>()) {
    FBuffer->SetPixelFormat(TPixelFormat::pf24bit);
}

TSkinTab::~TSkinTab() = default;

void TSkinTab::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    if (!FInited) return;
    FEnabled = !(GetWindowLongEx(FHandle, GWL_STYLE) & WS_DISABLED);
    auto* pages = dynamic_cast<TPageControl*>(FControl);
    // Limited to tabs on top, where the strip is not turned and a recorded box lies where it was
    // drawn.
    FShowClose = pages && pages->Tag() == CloseBoxTag && pages->TabPosition() == TTabOrientation::tpTop;
    // Needs FHandle, as the side is read from the window's style, so it follows the base Init.
    inittab();
    FindScroll();
    FSkinOn = true;
    FWideItems = IsWindowUnicode(FHandle);
}

// The route for a window skinned by its handle. Close boxes are not switched on here, and the
// focus is read from the system.
void TSkinTab::Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) {
    if (FInited) return;
    TSkinControl::Inithwnd(window, skinData, canvas, skinForm);
    FFocused = GetFocus() == window;
    FEnabled = !(GetWindowLongEx(window, GWL_STYLE) & WS_DISABLED);
    inittab();
    FindScroll();
    FSkinOn = true;
    FWideItems = IsWindowUnicode(window);
}

// The cached pictures come from the old theme, so they are rebuilt before the repaint is asked
// for.
void TSkinTab::SkinChange() {
    TSkinControl::SkinChange();
    inittab();
    Invalidate();
}

void TSkinTab::GetPosition() { FPosition = static_cast<std::uint8_t>(TabSideOf(GetWindowLongEx(FHandle, GWL_STYLE))); }

void TSkinTab::inittab() {
    GetPosition();
    // Emptied first: if the new theme has no Tabs, nothing of the old one remains to be drawn.
    FTabImage = std::make_unique<TBitmap>();
    FPaneImage = std::make_unique<TBitmap>();
    if (!FSkinData || !FSkinData->Tabs) return;
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    if (HasPicture(&tabs)) FTabImage = Copy24(tabs.Bitmap.get());
    // Style 0 keeps the page frame in the second bitmap of Tabs, style 1 in TabPane. With neither,
    // the image stays empty and DrawPane does nothing.
    if (tabs.Style == 0 && tabs.Bitmap2 && !tabs.Bitmap2->Empty())
        FPaneImage = Copy24(tabs.Bitmap2.get());
    else if (tabs.Style == 1 && HasPicture(FSkinData->TabPane.get()))
        FPaneImage = Copy24(FSkinData->TabPane->Bitmap.get());
    // For left and right only the page frame is turned here, because it is drawn straight onto the
    // window. The tab picture stays upright, since DrawStrip turns the whole finished strip.
    // Bottom tabs are not turned later, so both pictures are mirrored now.
    switch (Side()) {
    case TTabSide::Bottom:
        SpiegelnVertikal(FTabImage.get());
        SpiegelnVertikal(FPaneImage.get());
        break;
    case TTabSide::Left: Drehen270Grad(FPaneImage.get()); break;
    case TTabSide::Right: Drehen90Grad(FPaneImage.get()); break;
    case TTabSide::Top: break;
    }
}

bool TSkinTab::FindScroll() {
    const HWND arrows = FindWindowExA(FHandle, nullptr, "msctls_updown32", nullptr);
    if (!arrows) return false;
    // The arrows are themed once; later calls only report whether they show.
    if (!FUpDown) {
        TComponent* owner = FControl ? static_cast<TComponent*>(FControl) : static_cast<TComponent*>(this);
        FUpDown = new TSkinUpDown(owner);
        FUpDown->Inithwnd(arrows, FSkinData, FCanvas, FSkinForm);
    }
    // The arrows can exist but be hidden, and then nothing has to be cut out of the strip.
    return (GetWindowLongEx(arrows, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TSkinTab::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: WMPaint(message); return false;
    case WM_LBUTTONDOWN:
        // A press on a close box ends here, so it does not also select the tab.
        if (FShowClose && ClickClose(message)) {
            message.Result = 0;
            return false;
        }
        return TSkinControl::BeforeProc(message);
    default: return TSkinControl::BeforeProc(message);
    }
}

bool TSkinTab::ClickClose(const TMessage& message) {
    const TPoint at{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
    bool hit = false;
    for (std::size_t i = 0; i < FCloseRects.size(); ++i) {
        if (!FCloseRects[i].Contains(at)) continue;
        hit = true;
        const HWND form = GetAncestor(FHandle, GA_ROOT);
        // Sent, not posted: the form's answer is needed before the page may be freed. It gets the
        // tab control's window and the tab's index.
        const LRESULT answer = SendMessageA(form, CN_CloseTab, reinterpret_cast<WPARAM>(FHandle), static_cast<LPARAM>(i));
        // Only a form that knows the message may have the page freed: any other answer keeps it.
        if (answer != 1) continue;
        if (auto* pages = dynamic_cast<TPageControl*>(FControl))
            if (TTabSheet* page = pages->PageOfTab(static_cast<int>(i))) delete page;
        break;  // the tabs moved: the boxes of the last paint no longer hold
    }
    // True even when the form refused, so a press on a box is used up either way.
    return hit;
}

std::wstring TSkinTab::ItemText(int index, int& image) const {
    // Set before asking, so a failed read yields empty text and no image.
    image = -1;
    if (FWideItems) {
        // One character longer than the length told to the control, so a text of 80 characters
        // still ends in a zero.
        wchar_t text[ItemTextLength + 1] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
        item.pszText = text;
        item.cchTextMax = ItemTextLength;
        if (!SendMessageW(FHandle, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item))) return {};
        image = item.iImage;
        return text;
    }
    char text[ItemTextLength + 1] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
    item.pszText = text;
    item.cchTextMax = ItemTextLength;
    if (!SendMessageA(FHandle, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item))) return {};
    image = item.iImage;
    return StrToWideStr(text);
}

// Uses FSkinData->Tabs untested; DrawControl has checked it before any tab is drawn.
void TSkinTab::Drawitem(HDC dc, const TRect& r, int frame) {
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    DrawRect2(dc, r, FTabImage.get(), tabs.Margins, frame, std::max(tabs.Frame, 1), tabs.Trans != 0, tabs.Tile != 0,
              false);
}

void TSkinTab::drawCloseBtn(TCanvas* canvas, const TRect& r, int index) {
    const TLayoutRect box = TabCloseBox(ToLayout(r));
    const int x = box.Left, y = box.Top;
    canvas->Polyline({{x, y}, {x + 6, y}, {x + 6, y + 6}, {x, y + 6}, {x, y}});
    canvas->MoveTo(x, y);
    canvas->LineTo(x + 6, y + 6);
    canvas->MoveTo(x + 6, y);
    canvas->LineTo(x, y + 6);
    // Kept in buffer coordinates, while ClickClose compares them with the mouse position. The
    // index must lie within FCloseRects, which DrawStrip sizes before the loop.
    FCloseRects[static_cast<std::size_t>(index)] = ToRect(box);
}

// Called only after FindScroll has seen visible arrows, so the window searched for here exists.
void TSkinTab::ClipUpdown(HDC dc, const TRect& strip) {
    const HWND arrows = FindWindowExA(FHandle, nullptr, "msctls_updown32", nullptr);
    RECT box{}, own{};
    GetWindowRect(arrows, &box);
    GetWindowRect(FHandle, &own);
    const int saved = SaveDC(dc);
    // Both rectangles are in screen coordinates; subtracting the control's corner makes them
    // relative to it. Arrows at 380 on a control at 100 are cut out at 280.
    ExcludeClipRect(dc, box.left - own.left, box.top - own.top, box.right - own.left, box.bottom - own.top);
    BitBlt(dc, strip.Left, strip.Top, strip.Width(), strip.Height(), FBuffer->Canvas()->Handle(), 0, 0, SRCCOPY);
    // Lifts the exclusion again, so that the page frame drawn next is not clipped by it.
    RestoreDC(dc, saved);
}

void TSkinTab::DrawStrip(HDC dc, const TRect& r, const TRect& page) {
    const TTabSide side = Side();
    const TLayoutRect strip = TabStripRect(ToLayout(r), ToLayout(page), side);
    const TLayoutSize size = TabBufferSize(strip, side);
    if (size.Width <= 0 || size.Height <= 0) return;
    // Made anew for each paint, as the last one may have been left turned, with its sides swapped.
    FBuffer = std::make_unique<TBitmap>();
    FBuffer->SetPixelFormat(TPixelFormat::pf24bit);
    FBuffer->SetSize(size.Width, size.Height);
    TCanvas* canvas = FBuffer->Canvas();
    HDC target = canvas->Handle();
    // The parent's background shows wherever no tab covers the strip.
    FillParentBG(target, {0, 0, size.Width, size.Height});
    TakeFont(canvas, FControl, FHandle);

    const int count = static_cast<int>(SendMessageA(FHandle, TCM_GETITEMCOUNT, 0, 0));
    const int current = static_cast<int>(SendMessageA(FHandle, TCM_GETCURFOCUS, 0, 0));
    const auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(FHandle, TCM_GETIMAGELIST, 0, 0));
    // A negative count would turn into a huge size, hence the lower bound of 0.
    FCloseRects.resize(static_cast<std::size_t>(std::max(count, 0)));
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    for (int i = 0; i < count; ++i) {
        int image = -1;
        const std::wstring text = ItemText(i, image);
        RECT item{};
        if (!SendMessageA(FHandle, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item))) continue;
        // The control reports the tab where it sits on its real side; this moves it into the
        // upright buffer.
        const TRect t = ToRect(TabInBuffer(ToLayout(TRect::From(item)), side, ToLayout(r), ToLayout(page), size.Width));
        // The current tab takes frame 2 and the matching text colour, the others frame 1.
        const int frame = i == current ? 2 : 1;
        Drawitem(canvas->Handle(), t, frame);
        if (FShowClose) drawCloseBtn(canvas, t, i);
        canvas->Font()->SetColor(frame == 1 ? tabs.NormalColour2 : tabs.MouseOverColour2);
        DrawImgCaption(canvas, t, images, image, text, 1);
    }
    // Turned only after the last tab, so that captions and images turn together with their tabs.
    if (side == TTabSide::Left) Drehen270Grad(FBuffer.get());
    if (side == TTabSide::Right) Drehen90Grad(FBuffer.get());
    const TRect at = ToRect(strip);
    if (FindScroll())
        ClipUpdown(dc, at);
    else
        BitBlt(dc, at.Left, at.Top, at.Width(), at.Height(), FBuffer->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TSkinTab::DrawPane(HDC dc, const TRect& page) {
    if (FPaneImage->Empty()) return;
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    TSkinMargins margins{4, 5, 4, 4};
    // Margins belong to the picture in use: the fixed ones go with style 0, TabPane's own with the
    // other styles.
    if (tabs.Style != 0 && FSkinData->TabPane) margins = FSkinData->TabPane->Margins;
    try {
        DrawRect2(dc, page, FPaneImage.get(), margins, 1, 1, false, false, false);
    } catch (...) {
        // A frame that cannot be drawn with these margins leaves the page as it is.
    }
}

void TSkinTab::DrawControl(HDC dc, const TRect& r) {
    if (!FSkinData || !FSkinData->Tabs) return;
    RECT display = r.ToRECT();
    // FALSE asks for the display area inside the given window rectangle; the answer overwrites
    // display, a copy, so r stays whole for DrawStrip.
    SendMessageA(FHandle, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const TRect page = ToRect(TabPageRect(ToLayout(TRect::From(display)), Side()));
    if (!FTabImage->Empty()) DrawStrip(dc, r, page);
    DrawPane(dc, page);
    // Child controls come last, so that the strip and the page frame do not cover them.
    if (FControl && FMode == 2) FControl->PaintControls(dc, nullptr);
}
