#pragma once
#include "framework/ui/WinApi.h"

// The drawing classes and the theme engine make and delete their GDI objects through these calls,
// which keep a count of the objects alive: tests read it to see that nothing leaked, since the
// system's own count (GetGuiResources) is not kept under Wine.
namespace gdi {

void NoteMade();
void NoteDeleted();
// GDI objects (device contexts included) made through Made and not yet deleted through Delete.
long LiveObjects();

// Answers `handle`, counted when it is not null.
template <class Handle>
Handle Made(Handle handle) {
    if (handle) NoteMade();
    return handle;
}
// DeleteObject, counted when it succeeds.
BOOL Delete(HGDIOBJ object);
// DeleteDC of a context made by CreateCompatibleDC, counted when it succeeds.
BOOL DeleteContext(HDC dc);

}  // namespace gdi
