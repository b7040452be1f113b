#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a string list's rows in a few large blocks, so that a list of a million rows
// costs a few allocations instead of a million, and a whole text read into one block becomes
// the rows' text without being copied again. Bytes are only ever added: a row that is changed
// or deleted leaves its old bytes behind until the store is cleared.
class TRowTextStore {
public:
    TRowTextStore() = default;
    ~TRowTextStore() { Clear(); }
    TRowTextStore(const TRowTextStore&) = delete;
    TRowTextStore& operator=(const TRowTextStore&) = delete;
    TRowTextStore(TRowTextStore&& other) noexcept;
    TRowTextStore& operator=(TRowTextStore&& other) noexcept;

    // Copies the text in; the bytes stay where they are until Clear.
    std::string_view Keep(std::string_view text);
    // Room for `size` bytes where Keep would put them (after the bytes kept last, in blocks that
    // grow with the store, which a large store takes on large pages), filled by the caller; they
    // stay until Clear.
    char* Room(std::size_t size);
    // A block of its own for `size` bytes that a reader fills (or fills in part); it stays
    // until Clear.
    char* Reserve(std::size_t size);
    // Keeps a whole text without copying it: its own buffer becomes a block (a short text is
    // copied, as its bytes may live inside the string itself). Answers where the bytes lie.
    std::string_view Adopt(std::string&& text);
    void Clear();
    // The bytes handed out so far.
    std::size_t Size() const { return FSize; }

private:
    struct Block {
        char* Data;
        std::size_t Size;
    };
    char* NewBlock(std::size_t size);

    std::vector<Block> FBlocks;
    // Texts kept whole by Adopt; the blocks show their buffers, which stay where they are
    // however the strings are moved.
    std::vector<std::string> FAdopted;
    std::size_t FUsed = 0;  // bytes used of the last block
    std::size_t FSize = 0;
};
