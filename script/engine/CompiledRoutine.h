#pragma once
#include <cstdint>
#include <vector>

class TVOVCode;
class TVOVSymbolTable;
class Variant;

// Pure routines compiled to steps on native integers. A routine is pure when its parameters are
// integers passed by value, its own symbols integers or Booleans, and its rows only compute on
// them and on constants, jump, and call pure routines: nothing outside a call can then see what
// it did except its result. A compiled call therefore runs without the rows' frames, and whatever
// it does not handle exactly it gives up on as a whole, so that the rows run the same call again
// from its start and give what they always gave.

// Registers number a routine's own symbols from 0 (its parameters first) and, after them, its
// constants; Booleans are 0 or 1.
enum class TCompiledOp : std::uint8_t {
    Copy,
    Add,
    Subtract,
    Multiply,
    Remainder,
    Negate,
    BitAnd,
    BitOr,
    BitXor,
    BitNot,
    ShiftLeft,
    ShiftRight,
    SignFillShift,
    LogicalAnd,
    LogicalOr,
    LogicalXor,
    LogicalNot,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Equal,
    NotEqual,
    Jump,
    JumpIfZero,
    JumpIfNonZero,
    Call,
    Return,
};

// Res: the register written (-1: none). Left and Right: the registers read; a jump's Right is the
// step it goes to; a call's Left is the callee's index and its Right where its argument registers
// start in the routine's Arguments.
struct TCompiledStep {
    TCompiledOp Op = TCompiledOp::Return;
    std::int32_t Res = -1;
    std::int32_t Left = -1;
    std::int32_t Right = -1;
};

// What one activation of a routine takes of the rows' fixed stacks: words of the argument stack,
// of the saved-binding stack, and frame cells.
struct TActivationCost {
    int StackWords = 0;
    int SavedWords = 0;
    int FrameCells = 0;
    void Widen(const TActivationCost& other);
};

struct TCompiledRoutine {
    std::int32_t Sub = 0;
    std::int32_t Entry = 0;
    std::int32_t Params = 0;
    std::int32_t Registers = 0;
    // The values of the last Constants.size() registers.
    std::vector<std::int32_t> Constants;
    std::vector<TCompiledStep> Steps;
    std::vector<std::int32_t> Arguments;
    // The register returned (-1: the routine gives no result), and whether it holds a Boolean.
    std::int32_t Result = -1;
    bool ResultIsBoolean = false;
    // A result symbol outside the routine's frame keeps its one cell, which the rows leave holding
    // the last result: a compiled return writes it too (null: the result lives in the frame).
    Variant* ResultCell = nullptr;
    // The cost of entering it from the rows, and the largest cost of a call it makes, so that a
    // compiled call stops short of the rows' overflow.
    TActivationCost Entered;
    TActivationCost Calls;
};

// The compiled routines of one code, made at a routine's first cached call and forgotten when
// the rows change (the code clears them), with the stacks their runs use.
class TCompiledRoutines {
public:
    // How far a compiled call may go: its depth of nested routines, and the stop flag looked at on
    // every backward jump.
    struct TRunLimits {
        int Depth = 0;  // 1: the routine itself, calling nothing
        const bool* Stop = nullptr;
    };
    struct TOutcome {
        std::int32_t Value = 0;
        // The argument count of the last call made (the rows leave it in the code's ParamCount).
        std::int32_t LastArgumentCount = 0;
    };

    // The index of routine `sub` entered at row `entry`, compiled at need; -1 when it is not pure.
    // A change in the number of rows forgets everything compiled before.
    std::int32_t Find(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t entry);
    const TCompiledRoutine& Routine(std::int32_t index) const { return FRoutines[static_cast<std::size_t>(index)]; }
    void Clear();
    // The largest cost of a call any compiled routine makes.
    const TActivationCost& CallCost() const { return FCallCost; }
    // Runs routine `index` on `arguments` to its result; false when it gave up.
    bool Run(std::int32_t index, const std::int32_t* arguments, const TRunLimits& limits, TOutcome& outcome);

private:
    friend class TRoutineTranslator;
    struct TReturnPoint {
        const TCompiledRoutine* Routine;
        const TCompiledStep* Next;
        std::size_t Base;
        std::int32_t Res;
    };
    std::int32_t Add(TCompiledRoutine routine);
    void GrowRegisters(std::size_t end);

    std::vector<TCompiledRoutine> FRoutines;
    // By routine id: 0 not yet looked at, -1 not pure, else the index plus one.
    std::vector<std::int32_t> FState;
    std::int32_t FCard = -1;
    TActivationCost FCallCost;
    std::vector<std::int32_t> FRegisters;
    std::vector<TReturnPoint> FReturns;
};
