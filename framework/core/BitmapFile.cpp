/*
 * Turns the bytes of a BMP file into an uncompressed picture, or into an error text when the bytes
 * do not hold together. ReadBitmapFile runs the stages in a fixed order: ReadHeader copies the
 * fields out, CheckHeader bounds them, then masks, colour table and pixel data are located and
 * copied. The order matters because later sizes, such as stride times height, are computed without
 * overflow checks and rest on the limits CheckHeader has set. Run-length data is expanded by
 * DecodeRunLength through SetPixel; other data is copied row by row.
 */
#include "framework/core/BitmapFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::uint32_t BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitFields = 3;
constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12, InfoHeaderBytes = 40;

// Builds the value from the highest byte down, so the bytes 78 56 34 12 give 0x12345678 on any
// machine. The cast to an unsigned byte keeps values above 0x7F from being sign-extended. The
// caller must have checked that at + 3 lies inside the bytes.
std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}
std::uint16_t Le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Width and Height are 64 bits wide so that the height can be made positive and the two multiplied
// without overflow, even for a stored height of -2147483648.
struct THeader {
    std::uint32_t Size = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;  // negative: top row first
    int Planes = 0;
    int Bits = 0;
    std::uint32_t Compression = BiRgb;
    std::uint32_t ImageBytes = 0;
    std::uint32_t ColorsUsed = 0;
};

// Starts from a fresh result, so a picture that was partly filled before the refusal is not handed
// out.
TBitmapFileCheck Refused(std::string why) {
    TBitmapFileCheck check;
    check.Error = std::move(why);
    return check;
}

// Reads the info header (or the old core header) that follows the file header.
bool ReadHeader(std::string_view file, THeader& header, std::string& why) {
    // Eighteen bytes are needed just to read the size field, which decides how the rest is laid
    // out.
    if (file.size() < FileHeaderBytes + 4) return why = "the file ends inside its headers", false;
    header.Size = Le32(file, FileHeaderBytes);
    const std::size_t at = FileHeaderBytes + 4;
    // The core header has unsigned 16-bit sides and ends after the depth. Compression, ImageBytes
    // and ColorsUsed keep their defaults, meaning uncompressed rows and a full colour table.
    if (header.Size == CoreHeaderBytes) {
        if (file.size() < FileHeaderBytes + CoreHeaderBytes) return why = "the file ends inside its headers", false;
        header.Width = Le16(file, at);
        header.Height = Le16(file, at + 2);
        header.Planes = Le16(file, at + 4);
        header.Bits = Le16(file, at + 6);
        return true;
    }
    if (header.Size < InfoHeaderBytes || header.Size > 1024) return why = "unknown header size", false;
    if (file.size() < FileHeaderBytes + header.Size) return why = "the file ends inside its headers", false;
    // The cast to a signed type comes before the widening, so a height of 0xFFFFFFFE becomes -2
    // (top row first) and a width of 0xFFFFFFFF becomes -1, which CheckHeader refuses.
    header.Width = static_cast<std::int32_t>(Le32(file, at));
    header.Height = static_cast<std::int32_t>(Le32(file, at + 4));
    header.Planes = Le16(file, at + 8);
    header.Bits = Le16(file, at + 10);
    header.Compression = Le32(file, at + 12);
    header.ImageBytes = Le32(file, at + 16);
    header.ColorsUsed = Le32(file, at + 28);
    return true;
}

bool CheckHeader(const THeader& h, std::string& why) {
    const int b = h.Bits;
    if (h.Planes != 1) return why = "a picture has one plane", false;
    if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) return why = "unknown colour depth", false;
    const bool fits = (h.Compression == BiRgb) || (h.Compression == BiRle8 && b == 8) ||
                      (h.Compression == BiRle4 && b == 4) || (h.Compression == BiBitFields && (b == 16 || b == 32));
    if (!fits) return why = "unknown compression for this depth", false;
    // Together with the depth list above, this leaves 1, 4, 8 and 24 bits for the core header.
    if (h.Size == CoreHeaderBytes && b > 8 && b != 24) return why = "unknown colour depth", false;
    if (h.Width <= 0 || h.Height == 0) return why = "a picture has no pixels", false;
    const std::int64_t height = std::llabs(h.Height);
    // Both sides and the area are limited: 32768 by 2048 is exactly 64 Mi pixels and passes, 32768
    // by 2049 does not. The side limit also keeps Stride() within an int, since 32768 * 32 bits is
    // about a million.
    if (h.Width > MaxBitmapSide || height > MaxBitmapSide || h.Width * height > MaxBitmapPixels)
        return why = "the picture is too large", false;
    if (h.Height < 0 && h.Compression != BiRgb && h.Compression != BiBitFields)
        return why = "run-length data is stored bottom row first", false;
    return true;
}

// Only the upper limits are tested, as the decoder's position starts at 0 and only grows. Rows are
// stored top first, so yFromBottom 0 in a picture 3 rows high lands in row 2.
void SetPixel(TBitmapFileImage& image, std::int64_t x, std::int64_t yFromBottom, int index) {
    if (x >= image.Width || yFromBottom >= image.Height) return;
    const std::size_t row = static_cast<std::size_t>(image.Height - 1 - yFromBottom) * image.Stride();
    if (image.BitsPerPixel == 8) {
        image.Rows[row + x] = static_cast<char>(index);
        return;
    }
    auto& byte = reinterpret_cast<std::uint8_t&>(image.Rows[row + x / 2]);
    // The left pixel of a pair is the high half of the byte. Only that half is replaced, so x = 5
    // changes the low half of byte 2 and keeps pixel 4.
    byte = (x % 2) ? ((byte & 0xF0) | (index & 0x0F)) : ((byte & 0x0F) | (index & 0x0F) << 4);
}

// Expands run-length data (4 or 8 bits a pixel) into the image's rows. Runs past the right edge
// or the top are cut off; a command whose bytes are not all in `data` makes the file damaged.
bool DecodeRunLength(std::string_view data, TBitmapFileImage& image, std::string& why) {
    const bool four = image.BitsPerPixel == 4;
    std::int64_t x = 0, y = 0;
    std::size_t at = 0;
    // With 4 bits a byte holds two pixels, taken in turn: value 0x12 repeated for a count of 3
    // gives 1, 2, 1.
    auto pixelOf = [&](std::uint8_t value, std::int64_t i) { return four ? (i % 2 ? value & 0x0F : value >> 4) : value; };
    // Data that stops between commands without an end mark is accepted; pixels not reached keep
    // index 0.
    while (at + 2 <= data.size() && y < image.Height) {
        const std::uint8_t count = static_cast<std::uint8_t>(data[at]);
        const std::uint8_t value = static_cast<std::uint8_t>(data[at + 1]);
        at += 2;
        if (count > 0) {
            for (std::int64_t i = 0; i < count; ++i) SetPixel(image, x + i, y, pixelOf(value, i));
            x += count;
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 2 > data.size()) return why = "run-length data ends inside a command", false;
            // This command moves the position right and up without drawing, so the pixels skipped
            // keep index 0.
            x += static_cast<std::uint8_t>(data[at]);
            y += static_cast<std::uint8_t>(data[at + 1]);
            at += 2;
        } else {
            // A literal run of `value` pixels: 5 pixels of 4 bits take 3 bytes.
            const std::size_t bytes = four ? (value + 1u) / 2 : value;
            if (at + bytes > data.size()) return why = "run-length data ends inside a command", false;
            for (std::int64_t i = 0; i < value; ++i) {
                const auto packed = static_cast<std::uint8_t>(data[at + (four ? i / 2 : i)]);
                SetPixel(image, x + i, y, pixelOf(packed, i));
            }
            x += value;
            // Literal runs are padded to an even length, so those 3 bytes advance the position by
            // 4. The pad byte may be missing at the end of the data, as the loop condition then
            // stops the decoding.
            at += (bytes + 1) & ~std::size_t{1};
        }
    }
    return true;
}

}  // namespace

TBitmapFileCheck ReadBitmapFile(std::string_view file) {
    if (file.size() < FileHeaderBytes || file[0] != 'B' || file[1] != 'M') return Refused("not a BMP file");
    THeader header;
    std::string why;
    if (!ReadHeader(file, header, why) || !CheckHeader(header, why)) return Refused(why);

    TBitmapFileCheck check;
    TBitmapFileImage& image = check.Image;
    image.Width = static_cast<int>(header.Width);
    image.Height = static_cast<int>(std::llabs(header.Height));
    image.BitsPerPixel = header.Bits;

    std::size_t tableAt = FileHeaderBytes + header.Size;
    if (header.Compression == BiBitFields) {
        // A plain info header is followed by the three masks; larger headers hold them.
        const std::size_t masksAt = header.Size == InfoHeaderBytes ? tableAt : FileHeaderBytes + InfoHeaderBytes;
        if (masksAt + 12 > file.size()) return Refused("the colour masks lie outside the file");
        for (int i = 0; i < 3; ++i) image.Masks[i] = Le32(file, masksAt + 4 * i);
        image.HasMasks = true;
        if (header.Size == InfoHeaderBytes) tableAt += 12;
    }
    const std::size_t entryBytes = header.Size == CoreHeaderBytes ? 3 : 4;
    std::size_t entries = 0;
    if (header.Bits <= 8) {
        if (header.ColorsUsed > 256) return Refused("the colour table is too large");
        // A count of zero stands for the full table: 16 entries at 4 bits, 256 at 8.
        entries = header.ColorsUsed ? header.ColorsUsed : (std::size_t{1} << header.Bits);
        if (tableAt + entries * entryBytes > file.size()) return Refused("the colour table lies outside the file");
        // The check above uses the declared count, but no more entries are kept than the depth can
        // index: a 4-bit picture declaring 200 colours needs 800 bytes of table and keeps 16
        // entries.
        entries = std::min(entries, std::size_t{1} << header.Bits);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::size_t at = tableAt + i * entryBytes;
            image.Palette.push_back({static_cast<std::uint8_t>(file[at]), static_cast<std::uint8_t>(file[at + 1]),
                                     static_cast<std::uint8_t>(file[at + 2]), 0});
        }
    }

    const std::uint32_t offBits = Le32(file, 10);
    const std::size_t tableEnd = tableAt + (header.Bits <= 8 ? entries * entryBytes : 0);
    // An offset of zero means the pixels directly follow what precedes them: byte 54 for a 24-bit
    // picture with a plain header.
    const std::size_t pixelsAt = offBits ? offBits : tableEnd;
    if (pixelsAt < FileHeaderBytes + header.Size || pixelsAt > file.size())
        return Refused("the pixel data lies outside the file");
    const std::string_view pixels = file.substr(pixelsAt);
    const std::size_t stride = static_cast<std::size_t>(image.Stride());
    const std::size_t rowsBytes = stride * image.Height;

    if (header.Compression == BiRle8 || header.Compression == BiRle4) {
        image.Rows.assign(rowsBytes, '\0');
        // A stored length of zero takes everything up to the end of the file; a length past the
        // end is cut to what is there.
        const std::size_t length = header.ImageBytes ? std::min<std::size_t>(header.ImageBytes, pixels.size()) : pixels.size();
        if (!DecodeRunLength(pixels.substr(0, length), image, why)) return Refused(why);
    } else {
        // Tested before the rows are allocated, so a short file claiming a huge picture costs no
        // memory here.
        if (rowsBytes > pixels.size()) return Refused("the pixel rows run past the end of the file");
        image.Rows.resize(rowsBytes);
        for (int row = 0; row < image.Height; ++row) {
            // A positive height means the bottom row comes first: with 3 rows, output row 0 is
            // copied from file row 2.
            const int from = header.Height < 0 ? row : image.Height - 1 - row;
            std::memcpy(image.Rows.data() + row * stride, pixels.data() + from * stride, stride);
        }
    }
    check.Valid = true;
    return check;
}
