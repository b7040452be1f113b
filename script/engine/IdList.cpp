/*
 * Keeps ids in a vector, and pairs as two such lists that grow and clear together, so one index
 * names both halves of a pair.
 */
#include "script/engine/IdList.h"

#include <algorithm>

#include "script/engine/EngineStreams.h"

int TVOVIds::Add(std::int32_t id) {
    if (!FDuplicates) {
        const int at = IndexOf(id);
        if (at >= 0) return at;
    }
    FItems.push_back(id);
    return Count() - 1;
}

int TVOVIds::IndexOf(std::int32_t id) const {
    const auto found = std::find(FItems.begin(), FItems.end(), id);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

void TVOVIds::SaveToStream(TStream& stream) const {
    SaveInteger(Count(), stream);
    for (std::int32_t id : FItems) SaveInteger(id, stream);
}

void TVOVIds::LoadFromStream(TStream& stream) {
    Clear();
    // A count of 0 or less leaves the list empty.
    const std::int32_t count = LoadInteger(stream);
    for (std::int32_t i = 0; i < count; ++i) Add(LoadInteger(stream));
}

int TVovAssociativeList::Add(std::int32_t a, std::int32_t b) {
    FSecond.Add(b);
    return FFirst.Add(a);
}

void TVovAssociativeList::Clear() {
    FFirst.Clear();
    FSecond.Clear();
}

// Searches from the end, so a later pair overrides: with (5,7) then (5,9), 5 gives 9. The result
// is not converted again.
std::int32_t TVovAssociativeList::Convert(std::int32_t x) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (FFirst.GetID(i) == x) return FSecond.GetID(i);
    return x;
}
