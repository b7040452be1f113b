#pragma once
#include "framework/ui/Canvas.h"

// How a button face is drawn: the older style with a thick bevel, the newer one, or whichever
// the system's look suggests (the newer one).
enum class TButtonStyle { bsAutoDetect, bsWin31, bsNew };
namespace TypeInfos {
extern const TTypeInfo ButtonStyle;
}

// Draws the face of a push button filling `client`: a frame (its corner pixels left out when
// rounded), a second frame line when focused, then raised bevels of `bevelWidth` pixels, or a
// pressed-in face when down. Answers the room left inside for a caption or a glyph.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, int bevelWidth, TButtonStyle style, bool isRounded,
                     bool isDown, bool isFocused);
