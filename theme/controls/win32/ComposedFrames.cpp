/*
 * Finds a composed frame in the control's own list, then in the shared cells, and draws it only
 * when neither has it. The list's order is its only record of use.
 */
#include "theme/controls/win32/ComposedFrames.h"

#include <algorithm>

#include "framework/ui/Canvas.h"

namespace {

// Enough for every frame of the largest strip a control shows (twelve for check boxes).
constexpr std::size_t KeptPictures = 12;

}  // namespace

TBitmap* TComposedFrames::Picture(const TComposedKey& key, const std::function<void(HDC)>& draw, TThemeCells* shared) {
    auto kept = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& entry) { return entry.Key == key; });
    if (kept != FEntries.end()) {
        std::rotate(kept, kept + 1, FEntries.end());
        return FEntries.back().Picture.get();
    }
    // Room is made before the insertion, so the list stays within 12 entries; the front one has
    // gone unused longest, because a hit moves its entry to the back.
    if (FEntries.size() >= KeptPictures) FEntries.erase(FEntries.begin());
    auto make = [&] {
        auto picture = std::make_shared<TBitmap>();
        picture->SetSize(key.Width, key.Height);
        draw(picture->Canvas()->Handle());
        return picture;
    };
    const TThemeCellKey cell{key.Picture, FKind, key.Frame, key.Width, key.Height, static_cast<int>(key.Background)};
    FEntries.push_back({key, shared ? shared->Get<TBitmap>(cell, make) : make()});
    return FEntries.back().Picture.get();
}
