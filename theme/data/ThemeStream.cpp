/*
 * Wraps the TLZH coder in a stream form that begins with the decoded size. Compress writes that
 * size before the coded bytes; Decompress reads it back and checks it before making any room.
 */
#include "theme/data/ThemeStream.h"

#include "framework/core/Stream.h"
#include "theme/data/Lzh.h"

namespace {

std::int32_t ReadSize(TStream& source) {
    std::uint8_t b[4] = {};
    // A short read gives 0, which DeclaredSizeIsPossible refuses.
    if (source.Read(b, 4) != 4) return 0;
    // The top byte is widened to unsigned first, since shifting it as an int could reach the sign
    // bit. A size with that bit set comes out negative and is refused too.
    const std::uint32_t size = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(size);
}

void WriteSize(TStream& dest, std::uint32_t size) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(size >> 8),
                               static_cast<std::uint8_t>(size >> 16), static_cast<std::uint8_t>(size >> 24)};
    dest.WriteBuffer(b, 4);
}

}  // namespace

bool DeclaredSizeIsPossible(std::int64_t declared, std::int64_t codedLength) {
    // For example, 100 coded bytes allow at most 6464 decoded ones.
    return declared > 0 && declared <= MaxThemeStreamSize && declared <= 64 * codedLength + 64;
}

void Compress(TStream& Source, TStream& Dest) {
    TLZH lzh;
    lzh.InputStream = &Source;
    lzh.OutputStream = &Dest;
    Source.SetPosition(0);
    Dest.SetPosition(0);
    WriteSize(Dest, static_cast<std::uint32_t>(Source.Size()));
    std::int32_t read = 0;
    lzh.LZHPack(read, lzh.StreamReader(), lzh.StreamWriter());
}

void Decompress(TStream& Source, TStream& Dest) {
    TLZH lzh;
    lzh.InputStream = &Source;
    lzh.OutputStream = &Dest;
    Source.SetPosition(0);
    Dest.SetPosition(0);
    const std::int32_t size = ReadSize(Source);
    if (!DeclaredSizeIsPossible(size, Source.Size() - 4)) return;
    // Every byte is written one at a time: the room for all of them is made once.
    if (Dest.Size() < size) Dest.SetSize(size);
    lzh.LZHUnpack(size, lzh.StreamReader(), lzh.StreamWriter());
}
