#pragma once
#include <string>
#include <vector>

#include "editor/TextSearch.h"

// The ways the search benchmark searches, each with the command-line grep that answers the same
// question on the same bytes: how many lines hold a match.
namespace bench {

struct SearchMode {
    std::string Name;
    TSearchOptions Options;
    std::vector<std::string> Rival;  // grep and its options, before the pattern and file
};

inline const std::vector<SearchMode>& SearchModes() {
    static const std::vector<SearchMode> modes = {
        {"exact", TSearchOptions{sfrDown, sfrMatchCase}, {"grep", "-c", "-F"}},
        {"case", TSearchOptions{sfrDown}, {"grep", "-c", "-F", "-i"}},
        {"width", TSearchOptions{sfrDown, sfrNoMatchZenkaku}, {"grep", "-c", "-F"}},
    };
    return modes;
}

inline const SearchMode* FindSearchMode(const std::string& name) {
    for (const SearchMode& mode : SearchModes())
        if (mode.Name == name) return &mode;
    return nullptr;
}

}  // namespace bench
