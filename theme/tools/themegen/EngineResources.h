#pragma once
#include <string>
#include <utility>
#include <vector>

// The bitmaps the theme engine carries as program resources, by resource name, as bitmap files:
// TRACK and TRACKVERT (4 bits a pixel), TRAMELOMENU (1 bit a pixel) and the media-player glyphs
// named look_button (24 bits, olive 0x808000 where transparent).
std::vector<std::pair<std::string, std::string>> EngineResourceBitmaps();

// The resource script naming each bitmap file.
std::string EngineResourceScript();

// The rows of a 4-bit bitmap file as palette indices, top row first; empty for anything else.
std::vector<std::vector<int>> FourBitRows(const std::string& BitmapFile);
