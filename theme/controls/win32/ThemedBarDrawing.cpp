/*
 * Paints a themed scroll bar back to front: the track between the buttons, the two arrows, then
 * the thumb body and its grip if the bar is enabled. Pieces are placed along the bar's axis by one
 * helper, so both directions share the code and differ in the pictures and frame numbers chosen.
 * Arrows and grip are cut from one shared strip, without which nothing is painted. The track and
 * thumb pictures are optional: a missing one leaves out just that piece.
 */
#include "theme/controls/win32/ThemedBarDrawing.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "theme/controls/ScrollbarGeometry.h"
#include "theme/controls/win32/WinSubClass.h"
#include "theme/data/win32/SkinData.h"
#include "theme/forms/FramePainters.h"

namespace {

constexpr int StripFrames = 23;

bool Usable(const TDataSkinObject* object) { return object && object->Bitmap && !object->Bitmap->Empty(); }

// A piece of the bar from `from` to `to` along its axis, the cell thick.
TRect Span(const TBarLook& look, int from, int to) {
    // The axis runs down a vertical bar and across a horizontal one: 20 to 50 in a cell of 17
    // gives {0, 20, 17, 50} or {20, 0, 50, 17}.
    return look.Vertical ? TRect{0, from, look.Cell, to} : TRect{from, 0, to, look.Cell};
}

void DrawTrack(const TSkinData& data, HDC dc, const TBarLook& look) {
    const TDataSkinObject* track = look.Vertical ? data.VertScroll.get() : data.HorzScroll.get();
    if (!Usable(track)) return;
    DrawRect2(dc, Span(look, look.Button, look.Length - look.Button), track->Bitmap.get(), track->Margins,
              TrackFrame(look.Enabled), 4, track->Trans == 1, track->Tile != 0, false);
}

void DrawArrows(TSkinControl& skinner, const TSkinData& data, TCanvas* canvas, const TBarLook& look) {
    TBitmap* strip = data.Scrollbar->Bitmap.get();
    const int b = ArrowLength(look.Button, look.Length);
    const int first = look.Vertical ? 9 : 1;
    const int second = look.Vertical ? 13 : 5;
    skinner.DrawSkinMap3(canvas, Span(look, 0, b), strip, ArrowFrame(first, ScrollLineUp, look.HotPart, look.Pressed),
                         StripFrames);
    skinner.DrawSkinMap3(canvas, Span(look, look.Length - b, look.Length), strip,
                         ArrowFrame(second, ScrollLineDown, look.HotPart, look.Pressed), StripFrames);
}

void DrawThumb(TSkinControl& skinner, const TSkinData& data, TCanvas* canvas, const TBarLook& look) {
    // Leaving here drops the grip along with the body. With a Limit of 100, a thumb ending at 99
    // is drawn and one ending at 100 is not.
    if (look.ThumbStart >= look.Limit || look.ThumbEnd >= look.Limit) return;
    const TDataSkinObject* thumb = look.Vertical ? data.VertScrollThumb.get() : data.HorzScrollThumb.get();
    if (Usable(thumb)) {
        const TRect body = Span(look, look.ThumbStart, look.ThumbEnd);
        const int frame = ThumbBodyFrame(look.HotPart, look.Pressed);
        if (thumb->Trans == 1)
            skinner.DrawMaskedMap(canvas->Handle(), body, thumb->Bitmap.get(), thumb->Margins, frame, thumb->Frame);
        else
            DrawRect2(canvas->Handle(), body, thumb->Bitmap.get(), thumb->Margins, frame, thumb->Frame, false, false, false);
    }
    TBitmap* strip = data.Scrollbar->Bitmap.get();
    // The strip's height serves as the grip's length along the axis in both directions; a negative
    // offset means that no grip is drawn.
    const int grip = strip->Height();
    const int offset = GripOffset(look.ThumbEnd - look.ThumbStart, grip);
    if (offset < 0) return;
    const int start = look.ThumbStart + offset;
    if (start + grip >= look.Limit) return;
    skinner.DrawSkinMap3(canvas, Span(look, start, start + grip), strip,
                         GripFrame(look.Vertical, look.HotPart, look.Pressed), StripFrames);
}

}  // namespace

bool HasScrollbarPicture(const TSkinData* data) { return data && Usable(data->Scrollbar.get()); }

void DrawBarParts(TSkinControl& skinner, const TSkinData& data, TCanvas* canvas, const TBarLook& look) {
    if (!HasScrollbarPicture(&data)) return;
    DrawTrack(data, canvas->Handle(), look);
    DrawArrows(skinner, data, canvas, look);
    if (look.Enabled) DrawThumb(skinner, data, canvas, look);
}
