/*
 * Runs strings through the theme streams' Compress and Decompress by way of memory streams, and
 * builds little-endian integers for hand-made theme bytes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/core/MemoryStream.h"
#include "theme/data/ThemeStream.h"

// Byte-string forms of the theme streams, for tests.
inline std::string PackedBytes(const std::string& text) {
    TMemoryStream source, dest;
    source.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    Compress(source, dest);
    return std::string(dest.Bytes());
}

inline std::string UnpackedBytes(const std::string& file) {
    TMemoryStream source, dest;
    source.WriteBuffer(file.data(), static_cast<std::int64_t>(file.size()));
    Decompress(source, dest);
    return std::string(dest.Bytes());
}

// Low byte first: 258 gives 02 01 00 00. Only the low 32 bits are kept, so -1 gives four FF bytes.
inline std::string Int32Bytes(std::int64_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}
