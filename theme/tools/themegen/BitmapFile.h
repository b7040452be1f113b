#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "theme/tools/themegen/Picture.h"

// A Windows bitmap file of 24 bits a pixel, rows bottom-up, each padded to 4 bytes.
std::string BitmapFileBytes(const TPicture& Picture);

// The picture a 24-bit bitmap file holds; an empty picture for anything else.
TPicture ReadBitmapFile(const std::string& Bytes);

// Little-endian fields of bitmap files.
void PutLE(std::string& Out, std::uint32_t Value, int Bytes);
std::uint32_t GetLE(const std::string& In, std::size_t At, int Bytes);
