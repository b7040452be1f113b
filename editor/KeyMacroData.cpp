#include "editor/KeyMacroData.h"

void TKeyMacroDataList::Add(const TKeyMacroData& data) {
    if (data.Msg == KeyMacroImeChar) {
        ++FImeCharCount;
    } else if (data.Msg == KeyMacroChar && FImeCharCount > 0) {
        --FImeCharCount;
        return;
    }
    FItems.push_back(data);
}

// An echo still awaited belongs to the records being thrown away.
void TKeyMacroDataList::Clear() {
    FItems.clear();
    FImeCharCount = 0;
}
