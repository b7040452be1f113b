#pragma once
#include <cstdint>
#include <memory>
#include <vector>

class TClassLine;
class TVOVClassRec;
class TVOVMemberRec;
class TVOVNameList;
class TVOVProperty;
class TVOVPropertyList;
class TVOVSymbolTable;
class TZOVOrovuzObject;

// How a member of a class line enters a new instance of it: the one rule both the plan and an
// object made the whole way follow, so the two cannot give different slots.
enum class TInstanceSlotRule : std::uint8_t {
    None,        // no slot of its own (static methods, types, ...)
    Own,         // a slot with a cell of its own
    FromSymbol,  // a slot on the member symbol's cell (static fields, host constants)
    Property,    // a slot of its own unless a property of its name, in any case, is there already
};
TInstanceSlotRule InstanceSlotRuleOf(const TVOVMemberRec& member);

// Gives the member its slot in `slots` by that rule; a key met again keeps its first slot, which
// is returned. Null when the member gets none.
TVOVProperty* AddInstanceSlot(TVOVPropertyList& slots, TZOVOrovuzObject* owner, std::int32_t key,
                              TVOVMemberRec* member, TVOVSymbolTable& symbols, TVOVNameList& names);

// The slots every new instance of a class gets, in the order it gets them, and the start values
// it runs after each class's slots, worked out once from the class line: a new object then takes
// them as they stand instead of looking each member up among the slots made so far. It stands
// while the line is the same records, each with the members it had (its member list's length and
// generation), and the code has the same rows.
struct TInstanceSlotPlan {
    struct TLineClass {
        const TVOVClassRec* Record = nullptr;
        int Members = 0;
        std::uint64_t Generation = 0;
        int SlotsEnd = 0;        // the planned slots up to this class's last
        int StartValuesEnd = 0;  // the planned start values up to this class's last
    };
    struct TSlot {
        std::int32_t Key = 0;
        TVOVMemberRec* Member = nullptr;
        bool FromSymbol = false;  // the member symbol's cell (static fields, host constants)
    };
    // A field whose start value runs in the new object: the class's non-static fields the object
    // shows (a descendant's field of the same name hides the ancestor's), in member order.
    struct TStartValue {
        int Slot = 0;
        std::int32_t Key = 0;
        TVOVMemberRec* Member = nullptr;
        int MemberIndex = 0;  // in its class's member list
        // The row of its constant initialiser (0 for none) as found while the rows had this
        // generation (TVOVCode::RowsGeneration; 0 before the first look): every object made
        // looks for it, and rows change far less often.
        mutable std::uint64_t ConstantRowsGeneration = 0;
        mutable std::int32_t ConstantRow = 0;
    };

    std::vector<TLineClass> Line;
    // The code's row count when it was made: compiling (which sets initialiser rows on members
    // already listed) makes it again.
    std::int32_t Rows = -1;
    std::vector<TSlot> Slots;
    std::vector<TStartValue> StartValues;
    int Room = 0;  // the slots an instance is made with room for: one per member of the line
    std::int32_t ConstructorBlock = 0;
};

// Whether the plan's classes have the members they had when it was made, with the code of `rows`
// rows (that the line is still made of them is for the caller to see).
bool SlotPlanFits(const TInstanceSlotPlan& plan, std::int32_t rows);
// Works the plan out for the line. An object being made keeps the plan it started with alive, as
// a start value may make another object of the class after the plan had to be made again.
std::shared_ptr<const TInstanceSlotPlan> MakeSlotPlan(const TClassLine& line, std::int32_t rows,
                                                      TVOVSymbolTable& symbols, TVOVNameList& names,
                                                      std::int32_t constructorBlock);
