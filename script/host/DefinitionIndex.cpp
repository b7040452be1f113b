/*
 * Files list positions under look-up keys in one hash map for all key kinds, and keeps separate
 * tables from a definition's Index to its position and from a position to its class or constant
 * rank. Add and Candidates build the stored key alike, a kind character followed by the key bytes,
 * so both sides must make the key with the same helper. Names are upper-cased in their keys, but
 * full names are filed as given.
 */
#include "script/host/DefinitionIndex.h"

#include <cstring>

#include "framework/core/StringRoutines.h"
#include "script/engine/Definition.h"

void TVOVDefinitionIndex::Clear() {
    FCandidates.clear();
    FPositionOfIndex.clear();
    FClassRanks.clear();
    FConstantRanks.clear();
}

std::string TVOVDefinitionIndex::PointerKey(const void* p) {
    std::string key(sizeof p, '\0');
    std::memcpy(key.data(), static_cast<const void*>(&p), sizeof p);
    return key;
}

std::string TVOVDefinitionIndex::GuidKey(const TGUID& guid) {
    return std::string(reinterpret_cast<const char*>(&guid), sizeof guid);
}

// The pointer part has a fixed length, so the name can follow without a separator. A null owner
// gives a key as well, the one for top-level names.
std::string TVOVDefinitionIndex::OwnedKey(const TVOVDefinition* owner, std::string_view name) {
    return PointerKey(owner) + UpperCase(name);
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "AB" with
// "C" and "A" with "BC".
std::string TVOVDefinitionIndex::MemberKey(std::string_view ownerName, std::string_view name) {
    return UpperCase(ownerName) + '\x01' + UpperCase(name);
}

void TVOVDefinitionIndex::Add(TKey kind, std::string_view key, int position) {
    std::string full(1, static_cast<char>(kind));
    full += key;
    FCandidates[full].push_back(position);
}

// The result refers into the map: adding under the same key while iterating over it can invalidate
// the iteration, and Clear ends its life.
const std::vector<int>& TVOVDefinitionIndex::Candidates(TKey kind, std::string_view key) const {
    static const std::vector<int> none;
    std::string full(1, static_cast<char>(kind));
    full += key;
    const auto found = FCandidates.find(full);
    return found == FCandidates.end() ? none : found->second;
}

void TVOVDefinitionIndex::AddEntry(int position, const TVOVDefinition& def) {
    Add(TKey::Owned, OwnedKey(def.Owner, def.Name), position);
    Add(TKey::Member, MemberKey(def.Owner ? def.Owner->Name : std::string(), def.Name), position);
    Add(TKey::FullName, def.FullName(), position);
}

void TVOVDefinitionIndex::AddClassPosition(int position, int rank, const TVOVDefinition& def) {
    SetRank(FClassRanks, position, rank);
    Add(TKey::ClassName, UpperCase(def.Name), position);
}

void TVOVDefinitionIndex::AddConstantPosition(int position, int rank, const TVOVDefinition& def) {
    SetRank(FConstantRanks, position, rank);
    Add(TKey::Constant, OwnedKey(def.Owner, def.Name), position);
}

// Null is not filed, so a look-up for a null pointer finds no candidates.
void TVOVDefinitionIndex::AddPointer(int position, const void* key) {
    if (key) Add(TKey::Pointer, PointerKey(key), position);
}

void TVOVDefinitionIndex::AddGuid(int position, const TGUID& guid) {
    Add(TKey::Guid, GuidKey(guid), position);
}

int TVOVDefinitionIndex::PositionOfIndex(std::int32_t index) const {
    const auto found = FPositionOfIndex.find(index);
    return found == FPositionOfIndex.end() ? -1 : found->second;
}

int TVOVDefinitionIndex::RankAt(const std::vector<int>& ranks, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < ranks.size() ? ranks[static_cast<std::size_t>(position)] : -1;
}

// Places skipped while growing get -1, "not ranked": setting position 4 in an empty table leaves 0
// to 3 at -1.
void TVOVDefinitionIndex::SetRank(std::vector<int>& ranks, int position, int rank) {
    const auto at = static_cast<std::size_t>(position);
    if (ranks.size() <= at) ranks.resize(at + 1, -1);
    ranks[at] = rank;
}
