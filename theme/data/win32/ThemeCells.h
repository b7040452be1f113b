#pragma once
#include <compare>
#include <map>
#include <memory>

// The ways cells are made, one each, so two users never take each other's cells.
enum TThemeCellKind : int {
    tckButtonFace = 1,     // a push button's frame on the face colour, at the button's size
    tckTickGlyph,          // a check box's or radio button's frame on the face colour
    tckCaptionButtonCell,  // a caption button's frame, cut and masked
    tckMaskedFrame,        // a strip's frame stretched to a size, with its mask
    tckObjectMap,          // a theme object's frame laid out at a size by its margins (masked if transparent)
    tckMaskedMap,          // a picture's frame laid out at a size by margins, stretched, with its mask
    tckCaptionTitle,       // the caption text's background bar at a width, cut and masked
};

// What a cell was made of: the theme picture, what its user makes of it, the frame, the size and
// the colour under it.
struct TThemeCellKey {
    const void* Picture = nullptr;
    int Kind = 0;  // a TThemeCellKind
    int Frame = 0;
    int Width = 0, Height = 0;
    int Background = 0;  // or whether it is masked
    int Count = 0;       // the frames in the picture
    auto operator<=>(const TThemeCellKey&) const = default;
};

// Pictures cut or composed from a theme's pictures that every window draws alike. The first window
// to draw one makes it and the others share it until the theme is read again: after a theme
// switch, fifteen windows would otherwise cut and mask the same cells fifteen times. A cell stays
// alive while a window holds it, whatever the store does.
class TThemeCells {
public:
    template <class T, class Make>
    std::shared_ptr<T> Get(const TThemeCellKey& key, Make make) {
        if (auto kept = FCells.find(key); kept != FCells.end()) return std::static_pointer_cast<T>(kept->second);
        // A theme gives a few dozen; more come only from many sizes of one control, and those
        // are made again when they are needed.
        if (FCells.size() >= KeptCells) FCells.clear();
        std::shared_ptr<T> cell = make();
        FCells.emplace(key, cell);
        return cell;
    }
    void Clear() { FCells.clear(); }
    std::size_t Count() const { return FCells.size(); }

private:
    static constexpr std::size_t KeptCells = 256;
    std::map<TThemeCellKey, std::shared_ptr<void>> FCells;
};
