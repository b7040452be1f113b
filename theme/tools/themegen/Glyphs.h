#pragma once
#include "theme/tools/themegen/Picture.h"

// The small symbols of the themes, drawn centred in an area.
enum class TGlyph { Close, Maximise, Minimise, Restore, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Check, Dot,
                    GripHorizontal, GripVertical, Document };

void DrawGlyph(TPicture& Picture, TGlyph Glyph, const TArea& Area, TRgb Colour);
