/*
 * Encodes an image as a PNG without compressing it. The pixels become rows of RGB bytes, which are
 * wrapped in a zlib stream of stored blocks and then in length-prefixed, checksummed chunks. Three
 * checks have to agree with the data: a CRC per chunk, an Adler-32 over the raw rows, and a
 * complemented length per block.
 */
#include "framework/testkit/PngImage.h"

#include <algorithm>
#include <array>

#include "framework/platform/Files.h"

namespace testkit {
namespace {

std::uint32_t Crc32(const std::string& bytes, size_t from) {
    // Built once, on first use: each entry is the CRC effect of one byte value, which replaces
    // eight bit steps per byte.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i) crc = table[(crc ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// For "a" (97) both sums become 98, giving 0x00620062.
std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : bytes) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length written before them.
    const size_t start = out.size();
    out += type;
    out += data;
    PutBigEndian(out, Crc32(out, start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string StoredZlib(const std::string& raw) {
    std::string out = "\x78\x01";
    size_t pos = 0;
    // Runs at least once, so empty input still gets the final block a stream needs. A block's
    // length has 16 bits: 70000 bytes split into 65535 and 4465.
    do {
        const size_t length = std::min<size_t>(raw.size() - pos, 65535);
        const bool last = pos + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Lengths go low byte first, unlike the PNG fields: 4465 (0x1171) is written as 71 11,
        // then its complement 8E EE.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, pos, length);
        pos += length;
    } while (pos < raw.size());
    PutBigEndian(out, Adler32(raw));
    return out;
}

}  // namespace

std::string EncodePng(const Image& image) {
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.Width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.Height));
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, truecolour, no interlace

    std::string raw;
    // Each row has one filter byte and three bytes per pixel: 2 by 3 pixels need 3 * (1 + 6) = 21.
    raw.reserve(static_cast<size_t>(image.Height) * (1 + 3 * static_cast<size_t>(image.Width)));
    for (int y = 0; y < image.Height; ++y) {
        raw.push_back(0);  // filter: none
        for (int x = 0; x < image.Width; ++x) {
            const std::uint32_t p = image.At(x, y);
            raw.push_back(static_cast<char>((p >> 16) & 0xFF));
            raw.push_back(static_cast<char>((p >> 8) & 0xFF));
            raw.push_back(static_cast<char>(p & 0xFF));
        }
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", "");
    return png;
}

void WritePng(const std::string& path, const Image& image) {
    platform::WriteFileSafely(path, EncodePng(image));
}

}  // namespace testkit
