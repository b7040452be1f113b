#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "theme/data/win32/ThemeCells.h"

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
// time. The few kept are dropped least recently used first, and all when the theme changes. A
// picture this control has not kept is taken from the theme's shared cells when another control
// drew it already, so the windows of a theme switch draw each frame once between them.
class TComposedFrames {
public:
    // `kind` names the way its user draws a picture from a key (see TThemeCellKey).
    explicit TComposedFrames(int kind) : FKind(kind) {}
    // The picture for the key; when it is neither kept nor among `shared`, `draw` paints it on a
    // bitmap of the key's size. `draw` must depend on the key alone.
    TBitmap* Picture(const TComposedKey& key, const std::function<void(HDC)>& draw, TThemeCells* shared = nullptr);
    void Clear() { FEntries.clear(); }

private:
    struct TEntry {
        TComposedKey Key;
        std::shared_ptr<TBitmap> Picture;
    };
    int FKind;
    std::vector<TEntry> FEntries;  // the most recently used last
};
