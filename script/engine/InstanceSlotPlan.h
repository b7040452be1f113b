#pragma once
#include <cstdint>
#include <vector>

class TClassLine;
class TVOVClassRec;
class TVOVMemberRec;
class TVOVNameList;

// The slots every new instance of a class gets, in the order it gets them, worked out once from
// the class line: a new object then takes them as they stand instead of looking each member up
// among the slots made so far. It stands while the line is the same records, each with the members
// it had (its member list's length and generation). Only lines without field initialisers have
// one: an initialiser runs between the classes' slots and may see or add slots.
struct TInstanceSlotPlan {
    struct TLineClass {
        const TVOVClassRec* Record = nullptr;
        int Members = 0;
        std::uint64_t Generation = 0;
    };
    struct TSlot {
        std::int32_t Key = 0;
        TVOVMemberRec* Member = nullptr;
        bool FromSymbol = false;  // the member symbol's cell (static fields, host constants)
    };

    std::vector<TLineClass> Line;
    // The code's row count when it was made: compiling (which sets initialiser rows on members
    // already listed) makes it again.
    std::int32_t Rows = -1;
    bool Usable = false;  // false: the line has field initialisers, objects are made the whole way
    std::vector<TSlot> Slots;
    int Room = 0;  // the slots an instance is made with room for: one per member of the line
    std::int32_t ConstructorBlock = 0;
};

// Whether the plan was made for the line as it stands now, with the code of `rows` rows.
bool SlotPlanFits(const TInstanceSlotPlan& plan, const TClassLine& line, std::int32_t rows);
// Works the plan out for the line (Usable false when the line cannot have one).
void MakeSlotPlan(TInstanceSlotPlan& plan, const TClassLine& line, std::int32_t rows, TVOVNameList& names,
                  std::int32_t constructorBlock);
