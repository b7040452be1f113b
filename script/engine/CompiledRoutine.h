#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/ScriptValue.h"

class TVOVClassRec;
class TVOVCode;
struct TVOVCodeRec;
class TVOVSymbolTable;
class TZOVOrovuzObject;

// Pure routines compiled to steps on native integers. A routine is pure when its parameters are
// integers or untyped values passed by value, its own symbols integers or Booleans (an untyped one
// holding one kind of the two throughout), and its rows only compute on them and on constants,
// jump, and call pure routines: nothing outside a call can then see what it did except its
// result. A compiled call passes integers only. A compiled call therefore runs without the rows' frames, and whatever
// it does not handle exactly it gives up on as a whole, so that the rows run the same call again
// from its start and give what they always gave.
//
// A routine that calls nothing may also read and write typed integer and Boolean variables of the
// main namespace: like a method's fields (below), they are loaded when the call starts and stored
// back only when it returns. Such a routine is called only from the rows, never from another
// compiled routine or a compiled loop, which may hold those variables in registers.
//
// A routine may also hold doubles and texts (typed so, or constants): such a routine calls nothing,
// touches no global and is no method, and only the rows and compiled loops call it, which hand it
// arguments of exactly its parameters' kinds. Its doubles and texts compute as the rows compute them inside a
// routine, and whatever the rows would turn into another kind of value or fail on it gives up on.
//
// A routine may also take objects: an untyped parameter that a member reference row reads from
// holds an object or null (an Object register: the address of a cell holding it), and its
// fields are read as the rows' one-step field read reads them, on the class, member and place
// that read remembers in its reference row, and compared with null. Such a routine writes
// nothing but its registers and calls only integer routines and itself, so no object goes and no
// field changes while it runs: a cell an Object register holds keeps its value to the end. The
// member references it reads leave, once it has returned, what its outermost activation's reads
// left in them (the rows keep and put back those of its inner activations).
//
// A method is compiled the same way for the class of the object it was first called on, when
// besides its own symbols it only reads and writes integer fields of this (each use of a field
// names it through a member reference to this). The fields are loaded into registers when the
// call starts and stored back only when it returns, so a call given up on has written nothing.
// A constructor compiles as a method when it never returns a value of its own: its call then
// gives the object, as the rows' return gives this.
//
// A method may also call methods of this: a name its EVAL WITH rows bind to this, called at once,
// that finds a method of the class compiled the same way for the same class. The callee's fields
// are among the caller's: a call passes their registers in and takes them back at its return, so
// that the fields are still loaded once when the outermost call starts and stored once when it
// returns. What the names found when compiled (the class's members and the methods' function
// values) is looked at again before every call the rows hand over.

// A register's value in a cell holding nothing that needs releasing, as the rows store it.
inline void PutCompiledValue(Variant& cell, bool isBoolean, std::int32_t value) {
    if (!isBoolean) return PutIntegerCell(cell, value);
    EmptyCell(cell);
    cell.VType = varBoolean;
    cell.VBoolean = value != 0 ? -1 : 0;
}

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
    // Doubles and texts (a routine holding them calls nothing): copies, an integer made a double,
    // the generic arithmetic in doubles, comparisons as the rows compare doubles (a value that is
    // no number included), and texts joined and compared byte for byte.
    CopyReal,
    CopyText,
    IntegerToReal,
    RealAdd,
    RealSubtract,
    RealMultiply,
    RealDivide,
    RealNegate,
    RealLess,
    RealNotGreater,
    RealGreater,
    RealNotLess,
    RealSame,
    RealDiffers,
    Concatenate,
    TextsSame,
    TextsDiffer,
    // Objects (see TCompiledRoutine::FieldReads): a field read into an integer or an Object
    // register, and an Object register's test against null (Right: the null constant's type).
    // They stay last: the run takes every operation from ReadIntegerField on for an object step.
    ReadIntegerField,
    ReadObjectField,
    ObjectIsNull,
    ObjectIsNotNull,
};

// The kind of value a register holds.
enum class TCompiledKind : std::uint8_t { Integer, Boolean, Real, Text };

// Res: the register written (-1: none). Left and Right: the registers read; a jump's Right is the
// step it goes to; a call's Left is the callee's index and its Right where its argument registers
// start in the routine's Arguments (a method's field registers follow them).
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
    // Registers past this many would not fit the definite-assignment masks.
    static constexpr std::int32_t kMaxRegisters = 64;

    std::int32_t Sub = 0;
    std::int32_t Entry = 0;
    std::int32_t Params = 0;
    std::int32_t Registers = 0;
    // A method's: the class its fields were found in, and the member references naming them,
    // whose registers follow the parameters' (null and none for a routine).
    const TVOVClassRec* Class = nullptr;
    std::vector<std::int32_t> Fields;
    // A method's calls of methods of this, its callees' included: each method's symbol and the
    // routine its function value named; and the class's member count and removals and the class
    // lines' generation, under which the names found those methods.
    struct TCalledMethod {
        std::int32_t Method;
        std::int32_t Sub;
        std::int32_t Entry;
    };
    std::vector<TCalledMethod> CalledMethods;
    int MemberCount = 0;
    std::uint64_t MemberGeneration = 0;
    std::uint64_t LinesGeneration = 0;
    // The variables of the main namespace it reads or writes, and their registers (a call's inputs
    // after the arguments and fields).
    struct TGlobal {
        std::int32_t Symbol;
        std::int32_t Register;
        bool IsBoolean;
    };
    std::vector<TGlobal> Globals;
    // Read at the start of every run, where the vectors' sizes cost more: the arguments and fields
    // a run takes first, and whether globals follow them.
    std::int32_t Inputs = 0;
    bool HasGlobals = false;
    // The values of the last Constants.size() registers (a double's or a text's is 0 there).
    std::vector<std::int32_t> Constants;
    // A routine of doubles or texts (see above): its parameters' kinds, and its double and text
    // constants by register.
    bool Mixed = false;
    std::vector<TCompiledKind> ParamKinds;
    std::vector<std::pair<std::int32_t, double>> RealConstants;
    std::vector<std::pair<std::int32_t, std::string>> TextConstants;
    std::vector<TCompiledStep> Steps;
    std::vector<std::int32_t> Arguments;
    // The register returned (-1: the routine gives no result), and the kind of value it holds.
    std::int32_t Result = -1;
    TCompiledKind ResultKind = TCompiledKind::Integer;
    bool ResultIsBoolean() const { return ResultKind == TCompiledKind::Boolean; }
    // A constructor's call gives the object it ran on (it has no return of its own).
    bool GivesReceiver = false;
    // A routine taking objects: its parameters in Object registers (by bit), and its field reads:
    // the reference row (the call reading the member follows it), the reference symbol and its
    // name, and the member access the read leaves on it.
    // Reads of one reference share a Slot (numbered from 0), which keeps the last one.
    struct TFieldRead {
        std::int32_t Row;
        std::int32_t Reference;
        std::int32_t NameIndex;
        std::int32_t Access;
        std::int32_t Slot;
    };
    std::int32_t ReferenceCount = 0;
    bool HoldsObjects = false;
    std::uint64_t ObjectParams = 0;
    // Its compiled runs given up on in a row: past a few dozen (a field the rows never read in one
    // step, say) the rows make its calls without trying.
    mutable std::int32_t Misses = 0;
    std::vector<TFieldRead> FieldReads;
    // A result symbol outside the routine's frame keeps its one cell, which the rows leave holding
    // the last result: a compiled return writes it too (null: the result lives in the frame).
    Variant* ResultCell = nullptr;
    // The cost of entering it from the rows, and the largest cost of a call it makes, so that a
    // compiled call stops short of the rows' overflow.
    TActivationCost Entered;
    TActivationCost Calls;
};

// Whether a call passing `arguments` (and taking a result when `takesResult`) on an object of class
// `record` fits method `routine`.
inline bool FitsMethodCall(const TCompiledRoutine& routine, std::int32_t arguments, bool takesResult,
                           const TVOVClassRec* record) {
    return routine.Class == record && arguments == routine.Params && (!takesResult || routine.Result >= 0);
}

// Whether the methods of this that method `routine` calls are still what its names found when it
// was compiled (true for a routine calling none).
bool CalledMethodsHold(const TCompiledRoutine& routine, const TVOVSymbolTable& table);
inline bool MayCallCompiled(const TCompiledRoutine& routine, const TVOVSymbolTable& table) {
    return routine.CalledMethods.empty() || CalledMethodsHold(routine, table);
}

// The compiled routines of one code, made at a routine's first cached call and forgotten when
// the rows change (the code clears them), with the stacks their runs use.
class TCompiledRoutines {
public:
    // How far a compiled call may go: its depth of nested routines, and the stop flag looked at on
    // every backward jump.
    struct TRunLimits {
        int Depth = 0;  // 1: the routine itself, calling nothing
        const bool* Stop = nullptr;
        // The rows, whose reference rows remember the fields a routine taking objects reads.
        const TVOVCodeRec* Rows = nullptr;
    };
    struct TOutcome {
        std::int32_t Value = 0;
        // The argument count of the last call made (the rows leave it in the code's ParamCount).
        std::int32_t LastArgumentCount = 0;
    };

    // The index of routine `sub` entered at row `entry`, compiled at need; -1 when it is not pure.
    // A change in the number of rows forgets everything compiled before.
    std::int32_t Find(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t entry);
    // What Find gives for a routine compiled already for code of `card` rows, without a call; -1
    // for anything else (Find then tells).
    std::int32_t Compiled(std::int32_t card, std::int32_t sub, std::int32_t entry) const { return Known(FState, card, sub, entry); }
    // Whether routine `sub` was found not pure for code of `card` rows: Find would tell no more.
    bool Refused(std::int32_t card, std::int32_t sub) const {
        return card == FCard && sub >= 0 && static_cast<std::size_t>(sub) < FState.size() && FState[static_cast<std::size_t>(sub)] == -1;
    }
    // What Find gives, asking it only for a routine neither compiled nor refused for this code.
    std::int32_t CompiledOrFound(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t card, std::int32_t sub, std::int32_t entry) {
        const std::int32_t index = Compiled(card, sub, entry);
        return index >= 0 || Refused(card, sub) ? index : Find(code, table, sub, entry);
    }
    std::int32_t CompiledMethod(std::int32_t card, std::int32_t sub, std::int32_t entry) const {
        return Known(FMethodState, card, sub, entry);
    }
    // The same for method `sub`, compiled for the class of `receiver` the first time; -1 when it
    // is not pure. The caller checks that later receivers are of that class.
    std::int32_t FindMethod(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t sub, std::int32_t entry,
                            TZOVOrovuzObject& receiver);
    const TCompiledRoutine& Routine(std::int32_t index) const { return FRoutines[static_cast<std::size_t>(index)]; }
    void Clear();
    // The largest cost of a call any compiled routine makes.
    const TActivationCost& CallCost() const { return FCallCost; }
    // Runs routine `index` on `inputs` (its arguments, then a method's fields, then its globals'
    // values) to its result; false when it gave up.
    bool Run(std::int32_t index, const std::int32_t* inputs, const TRunLimits& limits, TOutcome& outcome) {
        const TCompiledRoutine& routine = FRoutines[static_cast<std::size_t>(index)];
        if (routine.Mixed || routine.HoldsObjects) [[unlikely]]
            return RunSteps<true>(index, inputs, limits, outcome);
        return RunSteps<false>(index, inputs, limits, outcome);
    }
    // The same for a routine known to hold no doubles or texts.
    bool RunOnIntegers(std::int32_t index, const std::int32_t* inputs, const TRunLimits& limits, TOutcome& outcome) {
        return RunSteps<false>(index, inputs, limits, outcome);
    }
    // Before a run of a routine taking objects: the cells holding its object arguments (null
    // where a parameter takes an integer), which nothing writes while it runs.
    void PlaceObjects(const TCompiledRoutine& routine, const Variant* const* cells);
    // After a run of a routine taking objects: the cell its outermost activation last read into
    // reference slot `k` (null: none read), and the field read that read it.
    struct TLastRead {
        const Variant* Cell = nullptr;
        std::int32_t Read = 0;
    };
    const TLastRead& LastFieldRead(std::size_t k) const { return FLastReads[k]; }
    // Whether the run read any field, in any activation.
    bool ReadAField() const { return FReadAField; }
    // After a run: the value register `r` of the routine run last holds (a method's field).
    std::int32_t LastRegister(std::int32_t r) const { return FRegisters[static_cast<std::size_t>(r)]; }
    // Before a run of routine `index` of doubles or texts: its arguments, each of exactly its
    // parameter's kind, and its constants placed (the integers into `inputs`); false when an
    // argument is of another kind.
    bool EnterMixed(std::int32_t index, const Variant* const* arguments, std::int32_t* inputs);
    // After a run of a routine of doubles or texts giving a double: that double.
    double ReturnedReal() const { return FReals[static_cast<std::size_t>(FReturned)]; }
    // After a run of `routine` that gave `value`: the result as the rows' return gives it.
    Variant ResultOf(const TCompiledRoutine& routine, std::int32_t value) const {
        if (routine.Mixed) [[unlikely]]
            return MixedResult(routine, value);
        return routine.ResultIsBoolean() ? Variant(value != 0) : Variant(value);
    }

private:
    friend class TRoutineTranslator;
    struct TReturnPoint {
        const TCompiledRoutine* Routine;
        const TCompiledStep* Next;
        std::size_t Base;
        std::int32_t Res;
    };
    static constexpr std::int32_t kNotLookedAt = -2;
    std::int32_t Known(const std::vector<std::int32_t>& state, std::int32_t card, std::int32_t sub, std::int32_t entry) const {
        if (card != FCard || sub < 0 || static_cast<std::size_t>(sub) >= state.size()) return -1;
        const std::int32_t known = state[static_cast<std::size_t>(sub)];
        return known > 0 && FRoutines[static_cast<std::size_t>(known - 1)].Entry == entry ? known - 1 : -1;
    }
    std::int32_t Recorded(const TVOVCode& code, const std::vector<std::int32_t>& state, std::int32_t sub, std::int32_t entry);
    std::int32_t Settle(std::size_t before, std::int32_t index);
    void Forget(std::size_t from);
    void GrowRegisters(std::size_t end);
    template <bool Mixed>
    bool RunSteps(std::int32_t index, const std::int32_t* inputs, const TRunLimits& limits, TOutcome& outcome);
    bool MixedStep(const TCompiledStep& s, std::int32_t* r);
    const Variant* FieldCell(const TCompiledRoutine& routine, const TCompiledStep& s, std::size_t base, const TVOVCodeRec* rows) const;
    bool ObjectStep(const TCompiledRoutine& routine, const TCompiledStep& s, std::size_t base, bool outermost, const TVOVCodeRec* rows,
                    std::int32_t* r);
    void TakeFieldsBack(const TCompiledRoutine& callee, const TReturnPoint& back, const std::int32_t* frame);
    void PassObjects(const TCompiledRoutine& callee, const std::int32_t* argument, std::size_t base, std::size_t calleeBase);
    Variant MixedResult(const TCompiledRoutine& routine, std::int32_t value) const;
    void KeepMixedResult(const TCompiledRoutine& routine, std::int32_t value, std::int32_t r);

    std::vector<TCompiledRoutine> FRoutines;
    // By routine id: 0 not yet looked at, -1 not pure, else the index plus one.
    std::vector<std::int32_t> FState;
    // The same for methods, by routine id.
    std::vector<std::int32_t> FMethodState;
    std::int32_t FCard = -1;
    TActivationCost FCallCost;
    std::vector<std::int32_t> FRegisters;
    // Object registers, numbered as FRegisters and as long, and the outermost activation's last
    // field cells read.
    std::vector<const Variant*> FObjects;
    std::vector<TLastRead> FLastReads;
    bool FReadAField = false;
    std::vector<TReturnPoint> FReturns;
    // The double and text registers of a routine of such values, numbered as FRegisters (it calls
    // nothing, so its frame is always the first), and the register its last return gave.
    std::vector<double> FReals;
    std::vector<std::string> FTexts;
    std::int32_t FReturned = -1;
    // The routine whose double and text constants those registers hold (-1: none).
    std::int32_t FConstantsPlaced = -1;
};
