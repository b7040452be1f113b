#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The probe themes paint every slice of every frame of every picture in one flat colour of its
// own, so a pixel read back from the screen names what was drawn there. Colours are 0x00RRGGBB.

// The nine parts of a frame, as the margins cut it.
enum class TProbeSlice : int { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
constexpr int ProbeSliceCount = 9;


struct TProbeHit {
    std::string Picture;  // the archive entry, e.g. "scrollbar.bmp"
    int Frame = 0;        // from 1
    TProbeSlice Slice = TProbeSlice::Centre;
    bool operator==(const TProbeHit&) const = default;
};

// The pictures a probe theme can hold, in a fixed order: a colour carries the index.
int ProbePictureCount();
const char* ProbePictureName(int Index);
// The index of an entry name, or -1.
int ProbePictureIndex(const std::string& Name);

// The colour of a slice of a frame; frames run from 1 to 31.
std::uint32_t ProbeColour(int PictureIndex, int Frame, TProbeSlice Slice);
// What a sampled pixel names, or nothing when it is not a probe colour.
std::optional<TProbeHit> DecodeProbeColour(std::uint32_t Colour);

const char* ProbeSliceName(TProbeSlice Slice);
