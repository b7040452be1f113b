/*
 * Round-trips the probe colours through their decoder over the full range of pictures, frames and
 * slices. It then checks that ordinary colours, and colours built from out-of-range parts, decode
 * to nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "theme/testkit/ProbeColour.h"

namespace {

TEST(ProbeColours, EveryColourDecodesToWhatItNames) {
    std::set<std::uint32_t> seen;
    for (int picture = 0; picture < ProbePictureCount(); ++picture)
        for (int frame = 1; frame <= 31; ++frame)
            for (int slice = 0; slice < ProbeSliceCount; ++slice) {
                const auto s = static_cast<TProbeSlice>(slice);
                const std::uint32_t colour = ProbeColour(picture, frame, s);
                // The set outlives all three loops, so a colour shared between different pictures,
                // frames or slices stops the test at its second appearance.
                ASSERT_TRUE(seen.insert(colour).second) << "two probes share " << std::hex << colour;
                const auto hit = DecodeProbeColour(colour);
                ASSERT_TRUE(hit) << ProbePictureName(picture) << " " << frame << " " << ProbeSliceName(s);
                EXPECT_EQ(*hit, (TProbeHit{ProbePictureName(picture), frame, s}));
            }
}

TEST(ProbeColours, OrdinaryColoursAreNoProbe) {
    // The last two values have bits set above the low 24, so they lie outside 0x00RRGGBB.
    for (std::uint32_t c : {0x000000u, 0xFFFFFFu, 0xFF00FFu, 0x808080u, 0xC0C0C0u, 0x0000FFu, 0xFF000000u, 0x1000000u})
        EXPECT_FALSE(DecodeProbeColour(c)) << std::hex << c;
    // Frame 0, a slice past the ninth and a picture past the list carry a valid check but name
    // nothing.
    EXPECT_FALSE(DecodeProbeColour(ProbeColour(0, 0, TProbeSlice::Centre)));
    EXPECT_FALSE(DecodeProbeColour(ProbeColour(0, 1, static_cast<TProbeSlice>(9))));
    EXPECT_FALSE(DecodeProbeColour(ProbeColour(ProbePictureCount(), 1, TProbeSlice::Centre)));
}

}  // namespace
