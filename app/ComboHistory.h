#pragma once
#include <string>
#include <vector>

// The history of the find, replace and grep combo boxes: at most this many items.
inline constexpr std::size_t ComboHistoryLimit = 21;

// Adds the text typed into a combo box to its list: a text that is blank, or the same as the
// newest item, adds nothing; a full list gives up its oldest item for the new one.
void RememberComboText(std::vector<std::string>& items, const std::string& text);
