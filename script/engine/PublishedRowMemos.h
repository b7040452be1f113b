#pragma once
#include <array>
#include <cstdint>

#include "framework/core/Object.h"

// What a published-property row found the last time it ran: the property its member's name names
// in the class of the host instance it met. A name and a class always give the same property
// (class tables never change), so the memo holds while the row meets instances of that class under
// that name. A few rows are kept, by row number; a row another one pushed out looks its property
// up again.
class TVOVPublishedRowMemos {
public:
    const TPropInfo* Find(std::int32_t row, std::int32_t symbol, std::int32_t nameIndex, TClass cls) const {
        const TMemo& memo = FMemos[Slot(row)];
        if (memo.Row != row || memo.Symbol != symbol || memo.NameIndex != nameIndex || memo.Class != cls) return nullptr;
        return memo.Property;
    }
    // Whether the row's memo holds that property, whatever it met (a first look before the whole memo is checked).
    bool Holds(std::int32_t row, const TPropInfo* property) const {
        const TMemo& memo = FMemos[Slot(row)];
        return memo.Row == row && memo.Property == property;
    }
    void Remember(std::int32_t row, std::int32_t symbol, std::int32_t nameIndex, TClass cls, const TPropInfo* property) {
        FMemos[Slot(row)] = {row, symbol, nameIndex, cls, property};
    }
    void Clear() { FMemos = {}; }

private:
    struct TMemo {
        std::int32_t Row = 0;
        std::int32_t Symbol = 0;
        std::int32_t NameIndex = 0;
        TClass Class = nullptr;
        const TPropInfo* Property = nullptr;
    };
    static constexpr std::size_t kMemos = 64;
    static std::size_t Slot(std::int32_t row) { return static_cast<std::size_t>(row) % kMemos; }

    std::array<TMemo, kMemos> FMemos{};
};
