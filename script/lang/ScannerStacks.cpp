/*
 * Tells whether text at the current point is compiled; with no directive open the answer is true.
 */
#include "script/lang/ScannerStacks.h"

bool TDefStack::IsActive() const {
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const bool elseFollows = FItems[i].Kind != kElse && i + 1 < FItems.size() && FItems[i + 1].Kind == kElse;
        if (!elseFollows && !FItems[i].Flag) return false;
    }
    return true;
}
