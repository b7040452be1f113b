/*
 * Keeps a history list ordered from oldest to newest, storing texts untrimmed and leaving older
 * duplicates in place.
 */
#include "app/ComboHistory.h"

#include "framework/core/StringRoutines.h"

void RememberComboText(std::vector<std::string>& items, const std::string& text) {
    if (Trim(text).empty()) return;
    if (!items.empty() && items.back() == text) return;
    if (items.size() >= ComboHistoryLimit) items.erase(items.begin());
    items.push_back(text);
}
