#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/Bitmap.h"

// What a composed picture was drawn from.
struct TComposedKey {
    const void* Picture = nullptr;  // the theme picture its frame comes from
    int Frame = 0;
    int Width = 0, Height = 0;
    TColor Background = clNone;
    bool operator==(const TComposedKey&) const = default;
};

// A control's theme frames as drawn on their background, kept between paints: under Wine a frame
// drawn through its transparent colour costs several times a copy of the picture it gave the last
// time. The few kept are dropped least recently used first, and all when the theme changes.
class TComposedFrames {
public:
    // The picture for the key; when it is not kept, `draw` paints it on a bitmap of the key's size.
    TBitmap* Picture(const TComposedKey& key, const std::function<void(HDC)>& draw);
    void Clear() { FEntries.clear(); }

private:
    struct TEntry {
        TComposedKey Key;
        std::unique_ptr<TBitmap> Picture;
    };
    std::vector<TEntry> FEntries;  // the most recently used last
};
