#pragma once
#include "framework/ui/WinApi.h"

#include "framework/core/GraphicsObjects.h"

// GDI objects made from the framework's drawing attributes; the caller deletes them.
HFONT CreateFontHandle(const TFont& font);
HPEN CreatePenHandle(const TPen& pen);
HBRUSH CreateBrushHandle(const TBrush& brush);

// Replaces `cache` with a font made from `font` and answers it.
HFONT FontHandleOf(const TFont& font, HFONT& cache);

// A colour as GDI takes it: system colours resolved, clNone and clDefault as black.
COLORREF ColorRef(TColor color);
