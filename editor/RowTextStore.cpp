#include "editor/RowTextStore.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "framework/platform/LargePages.h"

namespace {

// Until the store holds a large block's worth, it takes heap blocks of a size the heap keeps
// and hands out again (a scratch list of a few rows does not notice them); from then on it
// takes blocks growing with it straight from the system.
constexpr std::size_t HeapBlock = 32768;
constexpr std::size_t SystemBlock = std::size_t{2} << 20;
constexpr std::size_t LargestGrowth = std::size_t{8} << 20;

std::size_t BlockSizeFor(std::size_t stored, std::size_t needed) {
    const std::size_t size = stored < SystemBlock ? HeapBlock : std::min(stored, LargestGrowth);
    return std::max(size, needed);
}

char* Allocate(std::size_t size) {
    if (size >= SystemBlock) return static_cast<char*>(platform::AllocateLargeBlock(size));
    return new char[size];
}

void Free(char* data, std::size_t size) {
    if (size >= SystemBlock) platform::FreeLargeBlock(data, size);
    else delete[] data;
}

}  // namespace

TRowTextStore::TRowTextStore(TRowTextStore&& other) noexcept
    : FBlocks(std::move(other.FBlocks)), FAdopted(std::move(other.FAdopted)), FUsed(std::exchange(other.FUsed, 0)), FSize(std::exchange(other.FSize, 0)) {
    other.FBlocks.clear();
    other.FAdopted.clear();
}

TRowTextStore& TRowTextStore::operator=(TRowTextStore&& other) noexcept {
    if (this != &other) {
        Clear();
        FBlocks = std::move(other.FBlocks);
        other.FBlocks.clear();
        FAdopted = std::move(other.FAdopted);
        other.FAdopted.clear();
        FUsed = std::exchange(other.FUsed, 0);
        FSize = std::exchange(other.FSize, 0);
    }
    return *this;
}

char* TRowTextStore::NewBlock(std::size_t size) {
    FBlocks.reserve(FBlocks.size() + 1);
    char* data = Allocate(size);
    FBlocks.push_back({data, size});
    FUsed = 0;
    return data;
}

char* TRowTextStore::Room(std::size_t size) {
    if (size == 0) return nullptr;
    if (FBlocks.empty() || FBlocks.back().Size - FUsed < size) NewBlock(BlockSizeFor(FSize, size));
    char* to = FBlocks.back().Data + FUsed;
    FUsed += size;
    FSize += size;
    return to;
}

std::string_view TRowTextStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    char* to = Room(text.size());
    std::memcpy(to, text.data(), text.size());
    return {to, text.size()};
}

char* TRowTextStore::Reserve(std::size_t size) {
    if (size == 0) return nullptr;
    // The reserved block goes before the one being filled, which keeps its free end for Keep.
    const std::size_t used = FUsed;
    char* data = NewBlock(size);
    if (FBlocks.size() > 1) {
        std::swap(FBlocks[FBlocks.size() - 2], FBlocks.back());
        FUsed = used;
    } else {
        FUsed = size;
    }
    FSize += size;
    return data;
}

std::string_view TRowTextStore::Adopt(std::string&& text) {
    if (text.size() < HeapBlock) {
        char* data = Reserve(text.size());
        if (!text.empty()) std::memcpy(data, text.data(), text.size());
        return {data, text.size()};
    }
    FAdopted.reserve(FAdopted.size() + 1);
    FAdopted.push_back(std::move(text));
    const std::string& kept = FAdopted.back();
    FSize += kept.size();
    return kept;
}

void TRowTextStore::Clear() {
    for (const Block& block : FBlocks) Free(block.Data, block.Size);
    FBlocks.clear();
    FAdopted.clear();
    FUsed = 0;
    FSize = 0;
}
