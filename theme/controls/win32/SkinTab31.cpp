// Tab sets in the theme: the tabs that fit drawn from the upside-down Tabs picture, and the
// scroller's arrows themed side by side.
#include "theme/controls/win32/SkinTab31.h"

#include "framework/core/Strings.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CustomControl.h"
#include "theme/controls/TabLayout.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/controls/win32/SkinUpDown.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FramePainters.h"

namespace {
// Added to the measured text width, so a caption 40 pixels wide makes a tab of 49.
constexpr int TabPadding = 9;  // a tab is its text's width and this much wide
}

const TClassInfo& TSkinTab31::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTab31>("TSkinTab31", &TSkinControl::StaticClass());
    return info;
}

TSkinTab31::TSkinTab31(TComponent* owner) : TSkinControl(owner), FTabImage(std::make_unique<TBitmap>()) {}

TSkinTab31::~TSkinTab31() = default;

// The tab set paints through its own procedure, so its window is taken over like a plain window.
void TSkinTab31::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool) {
    // A second call changes nothing, so the window is not taken over twice. An owner that is not a
    // windowed control is left alone.
    if (FInited) return;
    auto* control = dynamic_cast<TWinControl*>(Owner());
    if (!control) return;
    FControl = control;
    FHandle = control->Handle();
    TSkinControl::Inithwnd(FHandle, skinData, canvas, skinForm);
    inittab();
    // Only the first component the tab set owns is looked at, and its class name must match
    // exactly. Otherwise FScroller stays null, ScrollerVisible answers false and no arrow skinner
    // is made.
    if (control->ComponentCount() == 0) return;
    auto* scroller = dynamic_cast<TWinControl*>(control->Components(0));
    if (!scroller || scroller->ClassName() != "TScroller") return;
    FScroller = scroller;
    FUpDown = new TSkinUpDown(control);
    // Set before the scroller's window is taken over, so that SideBySide already answers true at
    // the first themed paint.
    FUpDown->FHorizontal = 1;
    FUpDown->Inithwnd(scroller->Handle(), FSkinData, FCanvas, FSkinForm);
}

// Starts from an empty bitmap, so a theme without a Tabs picture leaves FTabImage empty and
// DrawControl then draws nothing. The flip is made on a copy because the theme's own bitmap must
// stay upright for its other users.
void TSkinTab31::inittab() {
    FTabImage = std::make_unique<TBitmap>();
    if (!FSkinData || !HasPicture(FSkinData->Tabs.get())) return;
    CopyBMP(FSkinData->Tabs->Bitmap.get(), FTabImage.get());
    SpiegelnVertikal(FTabImage.get());
}

void TSkinTab31::SkinChange() {
    TSkinControl::SkinChange();
    // FTabImage is a copy of the former theme's picture and must be rebuilt before the repaint.
    inittab();
    Invalidate();
}

// The skin paints first and the tab set's own painting then finds nothing left to paint; the
// base paints the skin once more after it.
bool TSkinTab31::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: WMPaint(message); return true;
    case WM_ERASEBKGND: message.Result = 1; return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

bool TSkinTab31::ScrollerVisible() const {
    // The style bit is that of the scroller's own window; a parent that is hidden does not change
    // the answer.
    return FScroller && FScroller->HandleAllocated() && (GetWindowLongEx(FScroller->Handle(), GWL_STYLE) & WS_VISIBLE);
}

void TSkinTab31::DrawControl(HDC dc, const TRect& r) {
    if (FTabImage->Empty() || !FControl || r.Width() <= 0 || r.Height() <= 0) return;
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    TBitmap scratch;
    scratch.SetPixelFormat(TPixelFormat::pf24bit);
    scratch.SetSize(r.Width(), r.Height());
    TCanvas* canvas = scratch.Canvas();
    canvas->Brush()->SetColor(FaceColour());
    canvas->FillRect({0, 0, r.Width(), r.Height()});
    // The font has to be in place before the widths are measured below, or the tabs would not fit
    // their captions.
    if (auto* own = dynamic_cast<TCustomControl*>(FControl))
        canvas->Font()->Assign(own->Canvas()->Font());
    else
        canvas->Font()->Assign(FControl->Font());

    const auto* captions = dynamic_cast<const TStrings*>(GetObjProp(FControl, "Tabs", nullptr));
    const int count = captions ? captions->Count() : 0;
    const int first = std::max(0, static_cast<int>(GetIntProperty(FControl, "FirstIndex")));
    const int selected = static_cast<int>(GetIntProperty(FControl, "TabIndex"));
    std::vector<int> widths;
    // Tabs scrolled off to the left are not measured: widths[0] belongs to the tab at FirstIndex,
    // not to tab 0.
    for (int i = first; i < count; ++i) widths.push_back(canvas->TextWidth(captions->Strings(i)));
    const int start = static_cast<int>(GetIntProperty(FControl, "StartMargin"));
    const int limit = r.Width() - static_cast<int>(GetIntProperty(FControl, "EndMargin"));
    const std::vector<int> places = TabSetPlaces(widths, start, limit, ScrollerVisible());

    for (std::size_t n = 0; n < places.size(); ++n) {
        // A negative place marks a tab that is not drawn.
        if (places[n] < 0) continue;
        // Places and widths count from FirstIndex, captions from 0. With FirstIndex 2, entry 1 is
        // tab 3; placed at 10 with a text width of 40, it runs from 10 to 59.
        const int index = first + static_cast<int>(n);
        const TRect tab{places[n], 0, places[n] + widths[n] + TabPadding, r.Height()};
        const int frame = index == selected ? 2 : 1;
        DrawRect2(canvas->Handle(), tab, FTabImage.get(), tabs.Margins, frame, std::max(tabs.Frame, 1),
                  tabs.Trans != 0, tabs.Tile != 0, false);
        canvas->Font()->SetColor(frame == 1 ? tabs.NormalColour2 : tabs.MouseOverColour2);
        DrawCaption(canvas, tab, StrToWideStr(captions->Strings(index)), true, DT_CENTER);
    }
    BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), canvas->Handle(), 0, 0, SRCCOPY);
}
