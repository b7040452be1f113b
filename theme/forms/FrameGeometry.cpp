/*
 * Cuts a strip into equal frames by integer division: frame 2 of 3 in a 100 pixel wide picture
 * starts at 33.
 */
#include "theme/forms/FrameGeometry.h"

#include <algorithm>

#include "framework/ui/Bitmap.h"

TFrame FrameOf(const TBitmap* picture, int index, int count, bool vertical) {
    count = std::max(count, 1);
    const int w = picture->Width(), h = picture->Height();
    if (vertical) {
        const int fh = h / count;
        return {0, (index - 1) * fh, w, fh};
    }
    const int fw = w / count;
    return {(index - 1) * fw, 0, fw, h};
}
