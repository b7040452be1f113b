// Track bars (channel and thumb through custom draw) and tool-bar backgrounds in the theme.
#include "theme/controls/win32/SkinTrackBar.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/ImageArithmetic.h"
#include "theme/controls/RangeLayout.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"

namespace {

// Stretches one slice of the picture into its target. A slice with no area on either side is
// skipped, as happens when a margin is zero or the channel leaves no room.
void Copy(HDC dc, const TSliceCopy& slice, HDC picture) {
    const TLayoutRect& t = slice.Target;
    const TLayoutRect& s = slice.Source;
    if (t.Empty() || s.Empty()) return;
    StretchBlt(dc, t.Left, t.Top, t.Width(), t.Height(), picture, s.Left, s.Top, s.Width(), s.Height(), SRCCOPY);
}

}  // namespace

const TClassInfo& TSkinTrackBar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTrackBar>("TSkinTrackBar", &TSkinControl::StaticClass());
    return info;
}

// Only the custom-draw notification is answered here, and returning false keeps that answer in
// Result. Other notifications return true and go on to the control, without passing through the
// base class.
bool TSkinTrackBar::BeforeProc(TMessage& message) {
    if (message.Msg == WM_NOTIFY || message.Msg == CN_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(message.LParam);
        if (header && header->code == static_cast<UINT>(NM_CUSTOMDRAW)) {
            message.Result = CustomDraw(*reinterpret_cast<NMCUSTOMDRAW*>(message.LParam));
            return false;
        }
        return true;
    }
    return TSkinControl::BeforeProc(message);
}

// Works in two stages. The answer at CDDS_PREPAINT asks for a notification per part; without it
// the thumb and channel stages would not arrive. Those two parts are then drawn here and the
// control's own drawing of them is skipped, while other parts, such as the tics, fall through to
// the default.
LRESULT TSkinTrackBar::CustomDraw(NMCUSTOMDRAW& draw) {
    if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage == CDDS_ITEMPREPAINT) {
        if (draw.dwItemSpec == TBCD_THUMB) {
            Drawthumb(draw.hdc);
            return CDRF_SKIPDEFAULT;
        }
        if (draw.dwItemSpec == TBCD_CHANNEL) {
            DrawTrack(draw.hdc);
            return CDRF_SKIPDEFAULT;
        }
    }
    return CDRF_DODEFAULT;
}

// Asks the control for the channel's place and copies the picture there in slices, so that the
// ends set by the margins are handled apart from the middle. A vertical picture is divided by its
// Top and Bottom margins, a horizontal one by Left and Right. With neither picture, nothing is
// drawn.
void TSkinTrackBar::DrawTrack(HDC dc) {
    if (!FSkinData) return;
    RECT channel{};
    SendMessageA(FHandle, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    const bool vertical = (GetWindowLongEx(FHandle, GWL_STYLE) & TBS_VERT) != 0;
    const TLayoutRect r{channel.left, channel.top, channel.right, channel.bottom};
    // A vertical bar without its own picture takes the horizontal one in the rectangle it reports.
    if (vertical && HasPicture(FSkinData->TrackVert.get())) {
        const TDataSkinObject& track = *FSkinData->TrackVert;
        const auto slices = TrackChannelSlices(r, track.Bitmap->Width(), track.Bitmap->Height(), track.Margins.Top,
                                               track.Margins.Bottom, true);
        for (const TSliceCopy& slice : slices) Copy(dc, slice, track.Bitmap->Canvas()->Handle());
    } else if (HasPicture(FSkinData->Track.get())) {
        const TDataSkinObject& track = *FSkinData->Track;
        const auto slices = TrackChannelSlices(r, track.Bitmap->Width(), track.Bitmap->Height(), track.Margins.Left,
                                               track.Margins.Right, false);
        for (const TSliceCopy& slice : slices) Copy(dc, slice, track.Bitmap->Canvas()->Handle());
    }
}

// Draws the thumb where the control reports it. A vertical bar prefers its own picture and
// otherwise takes the horizontal one; when that is absent too, a white rectangle with a one-pixel
// border in the theme's shadow colour stands in.
void TSkinTrackBar::Drawthumb(HDC dc) {
    if (!IsWindow(FHandle) || !FSkinData) return;
    RECT thumb{};
    SendMessageA(FHandle, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const bool vertical = (GetWindowLongEx(FHandle, GWL_STYLE) & TBS_VERT) != 0;
    TDataSkinObject* picture = vertical && HasPicture(FSkinData->TrackThumbVert.get()) ? FSkinData->TrackThumbVert.get()
                                                                                          : FSkinData->TrackThumbHorz.get();
    if (HasPicture(picture)) {
        // Frame 2 whatever the thumb's state, also while it is dragged.
        DrawSkinMap1(dc, TRect::From(thumb), picture->Bitmap.get(), 2, 5);
        return;
    }
    HPEN pen = CreatePen(PS_SOLID, 1, ColorToRGB(FSkinData->Colors[csButtonShadow]));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, thumb.left, thumb.top, thumb.right, thumb.bottom);
    // The old objects go back before the pen is deleted, because a pen must not be deleted while
    // it is selected into a context. The stock brush is not ours to delete.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

void TSkinTrackBar::SkinChange() {
    TSkinControl::SkinChange();
    // Taking the focus and giving it back makes the control repaint itself with the new theme.
    const HWND had = GetFocus();
    SetFocus(FHandle);
    // The focus is handed back only to a window that held it before and is not the bar itself.
    if (had && had != FHandle) SetFocus(had);
}

const TClassInfo& TSkinToolbar::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinToolbar>("TSkinToolbar", &TSkinControl::StaticClass());
    return info;
}

// The base runs first because the blends read FSkinData. Both gradient colours are worked out
// here, so an erase only has to use them; without a theme they keep clNone.
void TSkinToolbar::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    if (!FSkinData) return;
    FBottomColor = Blend(0x808080, FSkinData->Colors[csCaption], 150);
    FTopColor = Blend(FSkinData->Colors[csButtonFace], clWhite, 150);
}

bool TSkinToolbar::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    case WM_ERASEBKGND:
        // The whole background is painted during the erase, and Result 1 tells Windows that
        // nothing is left to erase.
        ERASEBKGND(reinterpret_cast<HDC>(message.WParam));
        message.Result = 1;
        return false;
    case WM_NOTIFY:
    // Notifications go straight on to the tool bar, past the base class.
    case CN_NOTIFY: return true;
    default: return TSkinControl::BeforeProc(message);
    }
}

// Fills the client area with the theme's picture when there is one, stretched as a whole without
// keeping any margins, and otherwise with the gradient prepared in Init.
void TSkinToolbar::ERASEBKGND(HDC dc) {
    RECT client{};
    GetClientRect(FHandle, &client);
    if (FSkinData && HasPicture(FSkinData->Toolbar.get())) {
        TBitmap* picture = FSkinData->Toolbar->Bitmap.get();
        const int old = SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, picture->Canvas()->Handle(), 0, 0, picture->Width(),
                   picture->Height(), SRCCOPY);
        // The context belongs to the caller, so its stretch mode is put back.
        SetStretchBltMode(dc, old);
        return;
    }
    GradFill(dc, TRect::From(client), FTopColor, FBottomColor, 1);
}
