#pragma once
#include <cstdint>
#include <unordered_map>

// Name indices a saved piece carries point into the saving engine's name list. Loading gives
// each name the piece brings its index in this engine's list; the map leads from the one to the
// other. Names the piece does not bring (the host's, registered alike in every engine) keep
// their index.
using TVOVNameIndexMap = std::unordered_map<std::int32_t, std::int32_t>;

inline std::int32_t TranslateNameIndex(const TVOVNameIndexMap& names, std::int32_t saved) {
    const auto found = names.find(saved);
    return found == names.end() ? saved : found->second;
}
