/*
 * Builds the list of colours to pick from. UpdateColorList has the framework call back with each
 * colour name, GetColorList converts the names and keeps the first sixteen, and clNone is added
 * behind them at NoneIndex.
 */
#include "editor/CustomColorManager.h"

#include <algorithm>
#include <utility>

const TClassInfo& TCustomColorManager::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TCustomColorManager>("TCustomColorManager", &TObject::StaticClass());
    return info;
}

TCustomColorManager::TCustomColorManager() { UpdateColorList(); }

TCustomColorManager::~TCustomColorManager() = default;

// The grid shows silver before gray, so the list follows the grid's cells.
void TCustomColorManager::UpdateColorList() {
    // GetColorList takes nothing once sixteen entries are there, so a refresh must start from an
    // empty list.
    FColorList.clear();
    GetColorValues([this](const std::string& name) { GetColorList(name); });
    std::swap(FColorList[7], FColorList[8]);
    FColorList.push_back(clNone);
}

void TCustomColorManager::GetColorList(const std::string& name) {
    if (FColorList.size() < NoneIndex) FColorList.push_back(StringToColor(name));
}

int TCustomColorManager::ColorIndex(TColor color) const {
    // The first match counts if a colour occurs twice.
    const auto found = std::find(FColorList.begin(), FColorList.end(), color);
    return found == FColorList.end() ? -1 : static_cast<int>(found - FColorList.begin());
}
