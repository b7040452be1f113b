// JPEG decoding through libjpeg: a picture's size and pixels, and bytes that are no picture.
#include "app/JpegDecoding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// 16 x 8 pixels: the left half red, the right half blue (made with ImageMagick, quality 95).
const char* const TwoColoursHex =
    "FFD8FFE000104A46494600010100000100010000FFDB00430002010101010102010101020202020204030202020205040403"
    "04060506060605060606070908060709070606080B08090A0A0A0A0A06080B0C0B0A0C090A0A0AFFDB004301020202020202"
    "050303050A0706070A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A"
    "0A0A0A0A0A0A0A0AFFC00011080008001003011100021101031101FFC40014000100000000000000000000000000000008FF"
    "C40014100100000000000000000000000000000000FFC4001601010101000000000000000000000000000A0809FFC4001411"
    "0100000000000000000000000000000000FFDA000C03010002110311003F0017A536FE08655035EFFFD9";

// Reads two digits per byte; the i + 1 bound leaves out an odd last digit instead of reading a
// half pair.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Blue, green, red of the pixel.
std::array<int, 3> At(const TJpegPixels& pixels, int x, int y) {
    // Rows follow each other without padding, three bytes a pixel. In a picture 16 wide, pixel (2,
    // 3) starts at (3 * 16 + 2) * 3 = 150.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.Width) + static_cast<std::size_t>(x)) * 3;
    return {pixels.Bgr[i], pixels.Bgr[i + 1], pixels.Bgr[i + 2]};
}

// JPEG is lossy, so each channel may differ by up to 24 from the pure colour.
bool Near(std::array<int, 3> actual, std::array<int, 3> expected) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(actual[c] - expected[c]) > 24) return false;
    return true;
}

TEST(JpegDecoding, GivesTheSizeAndThePixelsBlueGreenRed) {
    const TJpegPixels pixels = DecodeJpeg(FromHex(TwoColoursHex));
    EXPECT_EQ(pixels.Width, 16);
    EXPECT_EQ(pixels.Height, 8);
    // Stops the test on a wrong size, since At indexes the buffer without a check of its own.
    ASSERT_EQ(pixels.Bgr.size(), 16u * 8u * 3u);
    // Both sampled pixels lie away from the colour edge at x = 8, where compression could blend
    // the halves.
    EXPECT_TRUE(Near(At(pixels, 2, 3), {0, 0, 255}));
    EXPECT_TRUE(Near(At(pixels, 13, 6), {255, 0, 0}));
}

TEST(JpegDecoding, BytesThatAreNoPictureRaiseLibjpegsMessage) {
    const std::string picture = FromHex(TwoColoursHex);
    // No bytes, bytes of another kind, and a picture cut short must each end in EJpegError; a
    // normal return reaches ADD_FAILURE.
    for (const std::string& bytes : {std::string(), std::string("not a picture"), picture.substr(0, 40)}) {
        try {
            DecodeJpeg(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const EJpegError& error) {
            EXPECT_FALSE(std::string(error.what()).empty());
        }
    }
}

}  // namespace
