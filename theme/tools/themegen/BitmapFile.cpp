/*
 * Converts between a picture and the bytes of an uncompressed 24-bit bitmap file. Both directions
 * share RowLength and the 54 bytes of headers, and both flip the rows, since the file stores the
 * bottom one first. Numeric fields go through PutLE and GetLE, which work by shifts and so do not
 * depend on the machine's byte order.
 */
#include "theme/tools/themegen/BitmapFile.h"

#include <cstdint>

void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::uint32_t GetLE(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    // Starts at the highest byte: 34 12 gives 0x12, then 0x1234. The index is not checked, so
    // callers test the length first.
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(in[at + i]);
    return value;
}

namespace {

constexpr std::size_t HeadersLength = 14 + 40;

// Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 18 / 4 * 4 = 16.
int RowLength(int width) { return (width * 3 + 3) / 4 * 4; }

}  // namespace

std::string BitmapFileBytes(const TPicture& Picture) {
    const int row = RowLength(Picture.Width());
    const auto imageSize = static_cast<std::uint32_t>(row * Picture.Height());
    std::string out = "BM";
    PutLE(out, static_cast<std::uint32_t>(HeadersLength) + imageSize, 4);
    PutLE(out, 0, 4);
    PutLE(out, HeadersLength, 4);
    PutLE(out, 40, 4);
    PutLE(out, static_cast<std::uint32_t>(Picture.Width()), 4);
    PutLE(out, static_cast<std::uint32_t>(Picture.Height()), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);  // not compressed
    PutLE(out, imageSize, 4);
    PutLE(out, 2835, 4);  // 72 pixels an inch
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = Picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Picture.Width(); ++x) {
            const TRgb c = Picture.Pixel(x, y);
            out.push_back(static_cast<char>(BlueOf(c)));
            out.push_back(static_cast<char>(GreenOf(c)));
            out.push_back(static_cast<char>(RedOf(c)));
        }
        out.append(static_cast<std::size_t>(row - Picture.Width() * 3), '\0');
    }
    return out;
}

TPicture ReadBitmapFile(const std::string& Bytes) {
    if (Bytes.size() < HeadersLength || Bytes.compare(0, 2, "BM") != 0 || GetLE(Bytes, 14, 4) != 40 ||
        GetLE(Bytes, 28, 2) != 24 || GetLE(Bytes, 30, 4) != 0)
        return {};
    const auto width = static_cast<std::int32_t>(GetLE(Bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(GetLE(Bytes, 22, 4));
    const std::size_t offset = GetLE(Bytes, 10, 4);
    // A negative height, which marks a top-down bitmap, is refused here as well.
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return {};
    const int row = RowLength(width);
    if (offset + static_cast<std::size_t>(row) * height > Bytes.size()) return {};
    TPicture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With a height of 4, y = 0 reads file row 3. The three bytes there are blue, green,
            // red.
            const std::size_t at = offset + static_cast<std::size_t>(height - 1 - y) * row + x * 3;
            picture.SetPixel(x, y, Rgb(static_cast<std::uint8_t>(Bytes[at + 2]), static_cast<std::uint8_t>(Bytes[at + 1]),
                                       static_cast<std::uint8_t>(Bytes[at])));
        }
    return picture;
}
