#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "textlib/grep/WChar.h"

class TRE_DFA;
struct RE_DFAState_t;

// The transitions of a DFA as arrays indexed by character, so that a step is one or two loads
// instead of a walk along the state's sorted ranges. States are numbered by creation order;
// kDead is the absence of a transition.
class DFATable {
public:
    static constexpr std::int32_t kDead = -1;

    explicit DFATable(const TRE_DFA& dfa);

    std::int32_t Initial() const { return FInitial; }
    bool Accepted(std::int32_t state) const { return FAccepted[state] != 0; }

    std::int32_t Next(std::int32_t state, WChar c) const {
        const std::int32_t row = FRowOf[static_cast<std::size_t>(state) << 8 | c >> 8];
        if (row >= 0) return row;  // every character with this high byte goes to one state
        if (row == kDead) return kDead;
        return FRows[static_cast<std::size_t>(-row - 2) << 8 | (c & 0xFF)];
    }

    // Bytes that can begin a character leaving the initial state: a single-byte character, or the
    // high byte of a double-byte one.
    const std::array<bool, 256>& FirstBytes() const { return FFirstBytes; }

private:
    std::int32_t FInitial = kDead;
    std::vector<std::uint8_t> FAccepted;
    // For each state and high byte: a target state (>= 0), kDead, or -(row + 2) naming a row of
    // 256 targets in FRows for a high byte whose characters go to different places.
    std::vector<std::int32_t> FRowOf;
    std::vector<std::int32_t> FRows;
    std::array<bool, 256> FFirstBytes{};
};
