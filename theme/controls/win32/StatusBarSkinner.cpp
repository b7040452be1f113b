// Status bars in the theme.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Frame3D.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/StatusBar.h"
#include "theme/controls/win32/StatusBarSkinner.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/forms/FrameGeometry.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"

namespace {

UINT FormatOf(TAlignment alignment) {
    switch (alignment) {
    case TAlignment::taRightJustify: return DT_RIGHT;
    case TAlignment::taCenter: return DT_CENTER;
    default: return DT_LEFT;
    }
}

// Swaps left and right for a panel that reads right to left; centred text stays centred.
TAlignment Mirrored(TAlignment alignment) {
    if (alignment == TAlignment::taLeftJustify) return TAlignment::taRightJustify;
    if (alignment == TAlignment::taRightJustify) return TAlignment::taLeftJustify;
    return alignment;
}

// The number serves twice: as the frame of the three in the theme's edge picture, and as the
// choice in Defaultpaint, where 3 draws no frame.
int StyleOf(TStatusPanelBevel bevel) {
    switch (bevel) {
    case TStatusPanelBevel::pbNone: return 3;
    case TStatusPanelBevel::pbRaised: return 2;
    default: return 1;
    }
}

bool HasPicture(const TDataSkinObject* object) { return object && object->Bitmap && !object->Bitmap->Empty(); }

// Asks the window for a panel's rectangle. When it answers with failure, R is left unchanged and
// the callers skip that panel.
bool PanelRect(HWND window, int index, TRect& r) {
    RECT rect{};
    if (!SendMessageA(window, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect))) return false;
    r = TRect::From(rect);
    return true;
}

}  // namespace

const TClassInfo& TSkinStatusBar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinStatusBar>("TSkinStatusBar", &TSkinControl::StaticClass());
    return info;
}

bool TSkinStatusBar::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT:
        WMPaint(message);
        return false;
    case WM_ERASEBKGND:
        message.Result = 1;
        return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

// Background, bevels, texts and grip are drawn on a buffer and copied to the context together.
// Child controls and the OnDrawPanel handler come after the copy, directly on the context; drawn
// earlier, they would be covered by it.
void TSkinStatusBar::DrawControl(HDC dc, const TRect& r) {
    TBitmap* bg = BG();
    bg->SetSize(r.Width(), r.Height());
    TCanvas* canvas = bg->Canvas();
    FillColor(canvas->Handle(), r, FaceColour());
    if (const auto* font = dynamic_cast<TFont*>(GetObjProp(FControl, "Font", nullptr))) canvas->Font()->Assign(font);
    // Keeps the bar's font but drops bold, italic and the like.
    canvas->Font()->SetStyle({});
    if (FSkinData && FSkinData->StatusBarEdges) {
        canvas->Font()->SetColor(FSkinData->StatusBarEdges->NormalColour2);
        SetTextColor(dc, ColorRef(FSkinData->StatusBarEdges->NormalColour2));
    }

    auto* bar = dynamic_cast<TStatusBar*>(FControl);
    // A bar that is not a TStatusBar, or one without panels, is also drawn as a single field with
    // its SimpleText.
    const bool simple = !bar || bar->SimplePanel() || bar->Panels()->Count() == 0;
    if (simple) {
        const bool rightToLeft = GetEnumProperty(FControl, "BiDiMode") == "bdRightToLeft";
        DrawBevel(canvas, r, 1);
        DrawText(canvas, r, GetStringProp(FControl, "SimpleText"),
                 rightToLeft ? TAlignment::taRightJustify : TAlignment::taLeftJustify);
    } else {
        DrawPanels(bar, canvas, r);
    }
    DrawGrip(canvas->Handle(), r);
    DrawBuf(dc, r);
    if (FControl) FControl->PaintControls(dc, nullptr);
    if (bar) CallOnDrawPanel(bar, dc);
}

void TSkinStatusBar::DrawPanels(TStatusBar* bar, TCanvas* canvas, const TRect& r) {
    const int count = bar->Panels()->Count();
    for (int i = 0; i < count; ++i) {
        TStatusPanel* panel = bar->Panels()->Items(i);
        TAlignment alignment = panel->Alignment();
        if (panel->BiDiMode() == bdRightToLeft) alignment = Mirrored(alignment);
        TRect place;
        if (!PanelRect(FHandle, i, place)) continue;
        // Each panel is widened by two pixels, so one from 0 to 100 is drawn to 102. The last one
        // is stretched to the bar's right edge instead, leaving no bare strip after it.
        place.Right += 2;
        if (i == count - 1) place.Right = r.Right;
        DrawBevel(canvas, place, StyleOf(panel->Bevel()));
        // Only text panels get their text here; others show just the bevel until OnDrawPanel fills
        // them.
        if (panel->Style() == TStatusPanelStyle::psText) DrawText(canvas, place, StrToWideStr(panel->Text()), alignment);
    }
}

// Decides between the theme's picture and plain lines. The test here is what lets drawitem use
// FSkinData and the edge picture without checking them again.
void TSkinStatusBar::DrawBevel(TCanvas* canvas, const TRect& r, int style) {
    if (FSkinData && HasPicture(FSkinData->StatusBarEdges.get()))
        drawitem(canvas->Handle(), r, TAlignment::taLeftJustify, {}, style);
    else
        Defaultpaint(canvas, r, TAlignment::taLeftJustify, {}, style);
}

void TSkinStatusBar::DrawText(TCanvas* canvas, TRect r, std::wstring text, TAlignment alignment) {
    // An empty caption is drawn as a single blank.
    if (text.empty()) text = L" ";
    r.Left += 2;
    r.Right -= 2;
    DrawCaption(canvas, r, text, true, FormatOf(alignment));
}

// Draws the size grip only when the window has the grip style and the theme has the extra
// pictures. It takes frame 5 and keeps one pixel from the corner: with a picture 80 by 12 of 5
// frames, a bar of 300 by 20 gets a grip 16 wide, from 283,7 to 299,19.
void TSkinStatusBar::DrawGrip(HDC dc, const TRect& r) {
    if (!(GetWindowLongEx(FHandle, GWL_STYLE) & SBARS_SIZEGRIP) || !FSkinData) return;
    TDataSkinObject* extra = FSkinData->ExtraImages.get();
    if (!HasPicture(extra)) return;
    const int count = std::max(1, static_cast<int>(extra->Frame));
    const int w = extra->Bitmap->Width() / count, h = extra->Bitmap->Height();
    DrawSkinMap1(dc, {r.Right - 1 - w, r.Bottom - 1 - h, r.Right - 1, r.Bottom - 1}, extra->Bitmap.get(), 5, count);
}

void TSkinStatusBar::CallOnDrawPanel(TStatusBar* bar, HDC dc) {
    if (!bar->OnDrawPanel) return;
    // The handler draws on the bar's canvas, put on the context being painted for the calls.
    TCanvas* canvas = bar->Canvas();
    canvas->Lock();
    canvas->SetHandle(dc);
    for (int i = 0; i < bar->Panels()->Count(); ++i) {
        TRect place;
        if (!PanelRect(FHandle, i, place)) continue;
        // The handler gets the panel's inside, two pixels in on each side: a panel from 0,0 to
        // 100,20 is passed as 2,2 to 98,18.
        bar->OnDrawPanel(bar, bar->Panels()->Items(i), {place.Left + 2, place.Top + 2, place.Right - 2, place.Bottom - 2});
    }
    // The context belongs to the paint in progress, so the bar's canvas gives it up before it is
    // unlocked.
    canvas->SetHandle(nullptr);
    canvas->Unlock();
}

// Has GetHMap build the edge at the size of R from the frame given by style, then copies it into
// place. A rectangle turned inside out, or a map that could not be made, draws nothing.
void TSkinStatusBar::drawitem(HDC dc, const TRect& r, TAlignment, const std::wstring&, int style) {
    if (IsInverted(r)) return;
    TDataSkinObject* edges = FSkinData->StatusBarEdges.get();
    std::unique_ptr<TBitmap> map = GetHMap(r, edges->Bitmap.get(), edges->Margins, style, 3, edges->Tile != 0, false);
    if (map) BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), map->Canvas()->Handle(), 0, 0, SRCCOPY);
}

void TSkinStatusBar::Defaultpaint(TCanvas* canvas, const TRect& r, TAlignment, const std::wstring&, int style) {
    // Frame3D changes the rectangle it is given, so it works on a copy.
    TRect frame = r;
    // Shadow at the top left and highlight at the bottom right make the panel look sunken; style 2
    // swaps the two colours to raise it.
    if (style == 1) Frame3D(canvas, frame, clBtnShadow, clBtnHighlight, 1);
    if (style == 2) Frame3D(canvas, frame, clBtnHighlight, clBtnShadow, 1);
}
