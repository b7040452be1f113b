#include "theme/testkit/ProbeColour.h"

#include <iterator>

namespace {

// Every picture of the themes the build draws; a new picture is added at the end so the colours
// of the others stay.
const char* const PictureNames[] = {
    "left.bmp",        "right.bmp",      "top.bmp",         "bottom.bmp",       "menubar.bmp",
    "textback.bmp",    "close.bmp",      "maximize.bmp",    "minimize.bmp",     "restore.bmp",
    "sysicon.bmp",     "mdicontrols.bmp", "button.bmp",     "check.bmp",        "radio.bmp",
    "progress.bmp",    "progresschunk.bmp", "statusbar.bmp", "toolbuttons.bmp", "header.bmp",
    "groupedge.bmp",   "grouplabel.bmp", "tabs.bmp",        "tabborder.bmp",    "tabpane.bmp",
    "combobutton.bmp", "sunkedge.bmp",   "extra.bmp",       "menuitem.bmp",     "menubg.bmp",
    "scrollbar.bmp",   "hscroll.bmp",    "vscroll.bmp",     "hthumb.bmp",       "vthumb.bmp",
    "thumbhorz.bmp",   "thumbvert.bmp",  "thumbleft.bmp",   "thumbright.bmp",   "thumbup.bmp",
    "thumbdown.bmp",   "updownh.bmp",    "updownglyphh.bmp", "updownv.bmp",     "updownglyphv.bmp",
    "track.bmp",       "trackvert.bmp",
};

// 15 bits name the picture (6), the frame (5) and the slice (4); the other 9 bits are a check
// of those, so that ordinary colours (black, white, magenta, greys, the scheme) decode to nothing.
constexpr std::uint32_t PayloadBits = 15;

std::uint32_t CheckOf(std::uint32_t payload) {
    return ((payload * 0x9E37u) >> 5 ^ 0x15Au) & 0x1FFu;
}

}  // namespace

int ProbePictureCount() { return static_cast<int>(std::size(PictureNames)); }

const char* ProbePictureName(int Index) {
    return Index >= 0 && Index < ProbePictureCount() ? PictureNames[Index] : "";
}

int ProbePictureIndex(const std::string& Name) {
    for (int i = 0; i < ProbePictureCount(); ++i)
        if (Name == PictureNames[i]) return i;
    return -1;
}

std::uint32_t ProbeColour(int PictureIndex, int Frame, TProbeSlice Slice) {
    const auto payload = static_cast<std::uint32_t>(PictureIndex << 9 | Frame << 4 | static_cast<int>(Slice));
    return CheckOf(payload) << PayloadBits | payload;
}

std::optional<TProbeHit> DecodeProbeColour(std::uint32_t Colour) {
    const std::uint32_t payload = Colour & ((1u << PayloadBits) - 1);
    if ((Colour & 0xFF000000u) != 0 || Colour >> PayloadBits != CheckOf(payload)) return std::nullopt;
    const int picture = static_cast<int>(payload >> 9), frame = static_cast<int>(payload >> 4 & 31),
              slice = static_cast<int>(payload & 15);
    if (picture >= ProbePictureCount() || frame < 1 || slice >= ProbeSliceCount) return std::nullopt;
    return TProbeHit{PictureNames[picture], frame, static_cast<TProbeSlice>(slice)};
}

const char* ProbeSliceName(TProbeSlice Slice) {
    static const char* const names[] = {"top-left corner", "top edge", "top-right corner", "left edge", "centre",
                                        "right edge", "bottom-left corner", "bottom edge", "bottom-right corner"};
    return names[static_cast<int>(Slice)];
}
