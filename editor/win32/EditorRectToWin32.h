#pragma once
#include "framework/ui/WinApi.h"

#include "editor/EditorView.h"

// The portable editor's rectangle as the GDI and window calls take it.
inline RECT ToRect(const TEditorRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
