/*
 * Turns a picture into the bytes of a PNG file held in memory. PngFileBytes builds the header and
 * the unfiltered rows, Deflated compresses the rows, and PutChunk wraps each part with its length
 * and checksum.
 */
#include "theme/tools/themegen/PngFile.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace {

// Highest byte first, as PNG wants: 1200 becomes 00 00 04 B0.
void PutBE(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBE(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers type and data, while the length counts the data alone.
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBE(out, static_cast<std::uint32_t>(
                   crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string Deflated(const std::string& raw) {
    // The worst-case size on the way in; compress2 changes it to the real size, to which the
    // buffer is then cut.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 9) != Z_OK)
        throw std::runtime_error("the picture could not be compressed");
    out.resize(length);
    return out;
}

}  // namespace

std::string PngFileBytes(const TPicture& Picture) {
    std::string header;
    PutBE(header, static_cast<std::uint32_t>(Picture.Width()));
    PutBE(header, static_cast<std::uint32_t>(Picture.Height()));
    // The explicit length 5 is needed because the text contains zero bytes, which would otherwise
    // end it.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter set, no interlace
    std::string raw;
    // Each row is one filter byte plus three bytes a pixel.
    raw.reserve(static_cast<std::size_t>(Picture.Height()) * (1 + 3 * Picture.Width()));
    for (int y = 0; y < Picture.Height(); ++y) {
        raw.push_back('\0');  // no filter on the row
        for (int x = 0; x < Picture.Width(); ++x) {
            const TRgb c = Picture.Pixel(x, y);
            raw.push_back(static_cast<char>(RedOf(c)));
            raw.push_back(static_cast<char>(GreenOf(c)));
            raw.push_back(static_cast<char>(BlueOf(c)));
        }
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Deflated(raw));
    PutChunk(out, "IEND", "");
    return out;
}
