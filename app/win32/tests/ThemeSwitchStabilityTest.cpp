// Fifty theme switches of the themed main window leave its GDI objects and the heap where they
// were.
#include "app/win32/tests/ThemeStability.h"

namespace {

TEST_F(ThemeStability, FiftyThemeSwitchesLeaveGdiObjectsAndTheHeapWhereTheyWere) {
    StartWarm();
    const long gdiBefore = gdi::LiveObjects();
    const long long heapBefore = HeapBytesInUse();
    Switch(50);
    const long gdiAfter = gdi::LiveObjects();
    const long long heapAfter = HeapBytesInUse();
    EXPECT_TRUE(Within(gdiAfter, gdiBefore)) << gdiAfter << " GDI objects after switching, " << gdiBefore << " before";
    EXPECT_TRUE(Within(heapAfter, heapBefore)) << heapAfter << " heap bytes after switching, " << heapBefore << " before";
}

}  // namespace
