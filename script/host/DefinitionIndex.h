#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/core/Interface.h"

class TVOVDefinition;

// The look-up keys of a definition list: each key leads to the list positions that may match.
// Keys are only ever added (a definition that loses a key stays listed under it), so callers
// check every candidate against the definition itself and choose among the real matches the one
// a scan would have met first: the lowest rank in a position list, or the lowest position.
class TVOVDefinitionIndex {
public:
    enum class TKey : char { ClassName = 'C', Pointer = 'P', Guid = 'G', Constant = 'K', Owned = 'O', Member = 'M', FullName = 'F' };

    void Clear();
    // Every entry: by owner and name, by owner's name and name, by full name.
    void AddEntry(int position, const TVOVDefinition& def);
    // An entry of ClassPositions (rank = its place there) or of ConstantPositions.
    void AddClassPosition(int position, int rank, const TVOVDefinition& def);
    void AddConstantPosition(int position, int rank, const TVOVDefinition& def);
    // A host class, type information or GUID that a class entry received.
    void AddPointer(int position, const void* key);
    void AddGuid(int position, const TGUID& guid);
    // The position of a definition's Index.
    void AddIndex(std::int32_t index, int position) { FPositionOfIndex[index] = position; }
    void RemoveIndex(std::int32_t index) { FPositionOfIndex.erase(index); }
    int PositionOfIndex(std::int32_t index) const;

    const std::vector<int>& Candidates(TKey kind, std::string_view key) const;
    static std::string PointerKey(const void* p);
    static std::string GuidKey(const TGUID& guid);
    static std::string OwnedKey(const TVOVDefinition* owner, std::string_view name);
    static std::string MemberKey(std::string_view ownerName, std::string_view name);
    // Rank of a position in ClassPositions / ConstantPositions; -1 when not there.
    int ClassRank(int position) const { return RankAt(FClassRanks, position); }
    int ConstantRank(int position) const { return RankAt(FConstantRanks, position); }

private:
    static int RankAt(const std::vector<int>& ranks, int position);
    static void SetRank(std::vector<int>& ranks, int position, int rank);
    void Add(TKey kind, std::string_view key, int position);

    std::unordered_map<std::string, std::vector<int>> FCandidates;
    std::unordered_map<std::int32_t, int> FPositionOfIndex;
    std::vector<int> FClassRanks;
    std::vector<int> FConstantRanks;
};
