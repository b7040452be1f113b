// Ten thousand hovers over the themed main window's caption buttons and controls leave its GDI
// objects and the heap where they were.
#include "app/win32/tests/ThemeStability.h"

namespace {

TEST_F(ThemeStability, TenThousandHoversLeaveGdiObjectsAndTheHeapWhereTheyWere) {
    StartWarm();
    const long gdiBefore = gdi::LiveObjects();
    const long long heapBefore = HeapBytesInUse();
    Hover(10000);
    const long gdiAfter = gdi::LiveObjects();
    const long long heapAfter = HeapBytesInUse();
    EXPECT_TRUE(Within(gdiAfter, gdiBefore)) << gdiAfter << " GDI objects after hovering, " << gdiBefore << " before";
    EXPECT_TRUE(Within(heapAfter, heapBefore)) << heapAfter << " heap bytes after hovering, " << heapBefore << " before";
}

}  // namespace
