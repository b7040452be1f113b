/*
 * One atomic counter serves all threads, and it goes down only when the system reports that a
 * deletion succeeded.
 */
#include "framework/ui/GdiCount.h"

#include <atomic>

namespace gdi {
namespace {
std::atomic<long> live{0};
}

void NoteMade() { ++live; }
void NoteDeleted() { --live; }
long LiveObjects() { return live; }

BOOL Delete(HGDIOBJ object) {
    // A null handle answers FALSE and leaves the count alone.
    const BOOL done = object ? DeleteObject(object) : FALSE;
    if (done) NoteDeleted();
    return done;
}

BOOL DeleteContext(HDC dc) {
    const BOOL done = dc ? DeleteDC(dc) : FALSE;
    if (done) NoteDeleted();
    return done;
}

}  // namespace gdi
