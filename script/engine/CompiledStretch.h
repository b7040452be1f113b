#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/Variant.h"
#include "script/engine/CodeRows.h"
#include "script/engine/PureRealRoutines.h"
#include "script/engine/PureTextRoutines.h"
#include "script/engine/PureTextMembers.h"
#include "script/engine/RememberedField.h"
#include "script/engine/TextMemberMemo.h"

class TVOVArray;
class TVOVClassRec;
class TVOVCode;
class TVOVMemberRec;
class TZOVOrovuzObject;
class TVOVStack;
class TVOVSymbolTable;

// The native type a register of a compiled stretch holds for the whole stretch; a Held one
// holds a place in the heap found at entry (a field's value cell), which the stretch reads
// through and never stores back. An Object one holds the address of a cell holding an object or
// null: a copy of its own cell's value taken at entry, or the value cell of a field it read,
// which no operation of a stretch writes; its own cell takes a copy at the way out. A Text one
// holds the address of a cell holding a text: its own cell, which the text operations write
// through as the rows write it, an element's cell it was lent, or a constant's cell moved into
// it, whose text its own cell takes at the way out.
enum class TNativeType : std::uint8_t { Integer, Real, Boolean, Scratch, Held, Object, Text };

// A register's value while a stretch runs.
union TNativeSlot {
    std::int32_t I;
    double D;
    const void* P;
};

// The operations of a compiled stretch, on registers of fixed native types. Each stands for one
// row (a conversion to a scratch register for the row it feeds), and each that can meet a case
// its row does otherwise hands the run back to that row.
enum class TStretchCode : std::uint8_t {
    IntegerAdd, IntegerSubtract, IntegerMultiply, IntegerDivide, IntegerRemainder,
    IntegerAnd, IntegerOr, IntegerXor, ShiftLeft, ShiftRight, SignFillShift,
    ExactAdd, ExactSubtract, ExactMultiply,
    IntegerLess, IntegerLessEqual, IntegerGreater, IntegerGreaterEqual, IntegerEqual, IntegerNotEqual,
    RealAdd, RealSubtract, RealMultiply, RealDivide,
    // Doubles compare as the rows compare them, a value that is no number included (TypedOperations).
    RealLess, RealLessEqual, RealGreater, RealGreaterEqual, RealEqual, RealNotEqual,
    IntegerNegate, IntegerNot, RealNegate, BooleanNot, Increment, ToReal, Move,
    Jump, Loop, JumpIfFalse, JumpIfTrue,
    // The run leaves for the rows at Row: one the stretch does not translate, or a way out.
    Miss, Leave,
    // A comparison whose result the next operation, a JumpIfFalse, reads: both in one turn.
    IntegerLessThenJump, IntegerLessEqualThenJump, IntegerGreaterThenJump, IntegerGreaterEqualThenJump,
    IntegerEqualThenJump, IntegerNotEqualThenJump,
    RealLessThenJump, RealLessEqualThenJump, RealGreaterThenJump, RealGreaterEqualThenJump,
    RealEqualThenJump, RealNotEqualThenJump,
    // A field's value (through a Held register) into the register of its member reference.
    ReadIntegerField, ReadRealField,
    // Element reads of a held array (B) at an integer index (A) into R, with the element's cell
    // kept as R's cell when R's symbol borrows it (Lend); element writes of R into the array.
    ReadIntegerElement, ReadRealElement, ReadBooleanElement,
    LendIntegerElement, LendRealElement, LendBooleanElement,
    WriteIntegerElement, WriteRealElement, WriteBooleanElement,
    // A field of the object an element holds (A the index, B the array, R the reference's
    // register, Next the element field it reads): the element read and the field read after it.
    ReadIntegerElementField, ReadRealElementField,
    // A for loop's scope of its own variables, opened and closed as the rows do (a loop inside
    // the stretch opens it on every pass of the loop around it).
    BeginWith, EndWith,
    // A method call on an object a variable holds, run compiled (Next: its TStretchMethodCall; R
    // the register of the call's result, if it takes one).
    MethodCall,
    // A call of a pure routine, named or held by a variable, run compiled (Next: its
    // TStretchRoutineCall; R the register of the call's result, if it takes one). A Mixed one
    // passes doubles or texts, to a routine of such values.
    RoutineCall, MixedRoutineCall,
    // Whether the Object registers A and B hold the same object or both null, or not.
    ObjectsEqual, ObjectsDiffer,
    // A field of the object the Object register A holds, read into R (Next: its
    // TStretchElementField, whose Read.Holder is A's symbol).
    ReadIntegerObjectField, ReadRealObjectField, ReadObjectObjectField,
    // An object or null put from the Object register A into the Object register R, counted as
    // the assignment counts it.
    MoveObject,
    // Booleans combined, as the logical fast forms do.
    BooleanAnd, BooleanOr, BooleanXor,
    // The generic "<=" and ">=" of doubles: a value that is no number compares as equal there.
    RealNotGreater, RealNotLess,
    // A host routine computing a double from doubles alone, called in the registers (Next: its
    // TStretchRealCall; R the register of its result).
    RealRoutineCall,
    // The length of the array the Held register A holds, into R (Next: its TStretchElementField,
    // whose Read.Reference is the reference symbol the rows leave the length in).
    ReadArrayLength,
    // A member of the text a variable holds, read by its pure work (Next: its TStretchTextMember;
    // R the reference symbol's register, where the call row leaves the integer).
    TextMember,
    // Texts, on Text registers: an element holding a text lent to R or copied into R's own cell,
    // R's text copied into an element, A's text copied into R's own cell, and two texts compared
    // in the byte order of the rows' fast forms (TextOrder.h).
    LendTextElement, ReadTextElement, WriteTextElement, TextMove,
    TextLess, TextLessEqual, TextGreater, TextGreaterEqual,
    // One byte of B's text at the 1-based position A into R's own cell (`s[i]`: the index push and
    // the row), and A's text joined with B's into R's own cell.
    TextCharacter, TextJoin,
    // Two texts equal byte for byte, or not, as the generic equality finds two texts.
    TextEqual, TextNotEqual,
    // The array an element of the held array B holds at the integer index A (`g[i]` of `g[i][j]`):
    // the element kept in the copying register R, the array in the Held register Next, which the
    // element access after it reads or writes.
    PickInnerArray,
    // A host routine making a text from integers alone, called in the registers (Next: its
    // TStretchTextCall), its text put into R's own cell.
    TextRoutineCall,
    // An element holding a routine's value read into a variable through the compiler's temporary
    // (`var f = ops[k]`): A the index, B the array, R the temporary's register (copying, or lent
    // when it borrows the element), Next the variable's copying register. A call through such a
    // variable (`f(x)`), as RoutineCall but with the routine found, at each call, in the variable's
    // copying register A.
    ReadRoutineElement, RoutineValueCall,
    // An element holding an object lent to the lent register Next and put into the Object register
    // R, counted as the assignment after the read counts it (`var p = a[i]`: A the index, B the array).
    MoveObjectElement,
    // A member reference bound for a field write to the object the Object register A holds, and the
    // number in R written into the field through it (Next: its TStretchFieldWrite; A of the write
    // its register).
    BindObjectReference, WriteIntegerObjectField, WriteRealObjectField,
    // The end of a global's initialiser inside the loop, which stops a static initialisation run
    // there (the rows stop it) and is passed by any other.
    HaltOrNop,
    // A field of the object the Object register A holds read into R for a write through the same
    // reference (Next: its entry in the bound reads).
    ReadIntegerBoundField, ReadRealBoundField,
};

struct TStretchOp {
    TStretchCode Code;
    std::uint16_t A = 0;
    std::uint16_t B = 0;
    std::uint16_t R = 0;
    std::int32_t Next = 0;  // the operation a jump goes to
    std::int32_t Row = 0;   // the row it stands for; for a jump back, the row it goes to
};

// A register's value cell: an address a top-level row keeps, or a symbol id whose cell in the
// running activation is found at entry, as the rows of a routine find it at every run. A lent
// register is the result of an element read whose symbol borrows the element's cell: it is not
// loaded at entry, and at the way out its symbol borrows the last element read. A fresh register
// is a compiler temporary the stretch writes, whose cell may still hold nothing at entry (a
// routine's activation starts its temporaries empty, and the branch that writes one may not have
// run yet): the rows write it before they read it, so it is taken as zero then and stored whole.
// A copying register is the result symbol of an element read whose element holds an object: it
// holds the element's cell read last, and at the way out its symbol's cell takes a copy of that
// element, as the read row leaves it. An Object register copies too: its cell takes a copy of the
// value it holds at the way out.
struct TStretchCell {
    std::intptr_t Word = 0;
    bool ById = false;
    TNativeType Type = TNativeType::Integer;
    bool Written = false;
    bool Lent = false;
    bool Fresh = false;
    bool Copies = false;
    // The cell of a member reference a field write binds at the way out, whose register rows find
    // by it while the stretch is translated: a run neither loads nor stores it (a scratch register).
    bool Bound = false;
    // The value code a number or text register's cell holds, noted once translated.
    TVarType Code = varEmpty;
};

// A field read the rows make in one step (FieldReadRows.cpp): the member reference row on the
// variable Holder, as it remembers its field (the class, the member and the slot's place), and
// the call row after it that leaves the value in the reference symbol. Slot is the Held register
// given the field's value cell at entry, Result the register of the reference symbol's cell.
struct TStretchField {
    std::int32_t Holder = 0;
    std::int32_t Reference = 0;
    std::int32_t Access = 0;
    TRememberedField Field;
    std::uint16_t Slot = 0;
    std::uint16_t Result = 0;
};

// A field read on the object an element read gave (`a[i].v`): Read.Holder is the element read's
// result symbol and Read.Slot its copying register; NameIndex the reference symbol's name, which
// the field's place is checked against at each read. The same words make a field read on the
// object an Object register holds (`p.next`), Read.Slot unused.
struct TStretchElementField {
    TStretchField Read;
    std::int32_t NameIndex = 0;
};

// The array object a variable held at a run's entry, its handle and the array it is: the next
// entry finds the same live object there, of the same instance, mostly (a loop in a routine over
// the arrays the routine was given), and takes the array without looking at the object again.
struct TArrayMet {
    const void* Object = nullptr;
    std::uint64_t Handle = 0;
    const void* Instance = nullptr;
    TVOVArray* Array = nullptr;
};

// An array the variable Symbol holds, found at entry as the rows' in-place element reads and
// writes take it, in the Held register Slot.
struct TStretchArray {
    std::int32_t Symbol = 0;
    std::uint16_t Slot = 0;
    mutable TArrayMet Met;
};

// A field write through the member reference Reference, bound with Access, by the PUT PROPERTY
// row PutRow (see CompiledFieldWrites.h); Slot is the register holding the object its binding
// took in this run (none yet: null), which the reference is bound to at the way out.
struct TStretchFieldWrite {
    std::int32_t Reference = 0;
    std::int32_t Access = 0;
    std::int32_t PutRow = 0;
    std::int32_t NameIndex = 0;
    std::uint16_t Slot = 0;
};

// A call the rows make through a member reference row on the variable Holder (reference symbol
// Reference, with Access), the rows pushing its integer arguments, from registers Arguments, and
// call row CallRow.
template <int MaxArguments>
struct TStretchMemberCall {
    static constexpr int kMaxArguments = MaxArguments;
    std::int32_t Holder = 0;
    std::int32_t Reference = 0;
    std::int32_t Access = 0;
    std::int32_t CallRow = 0;
    int ArgumentCount = 0;
    std::uint16_t Arguments[kMaxArguments] = {};
};

// A method call whose call row's remembered compiled method runs (see MethodCallMemos.cpp). Its
// result, if it takes one, is a Boolean or an integer for the whole stretch.
struct TStretchMethodCall : TStretchMemberCall<8> {
    bool TakesResult = false;
    bool GivesBoolean = false;
};

// What a run of a stretch found for one of its method calls the first time it made it (the
// compiled routine, its depth limit and its fields' cells). Nothing a compiled run does changes
// those (no row runs, no object is made, destroyed or bound anew, no stack grows), so the run's
// later calls there take them as they are. Left unset until prepared: a run keeps a few on its
// stack, and most runs make no method call.
struct TPreparedMethodCall {
    static constexpr int kMaxFields = 8;
    std::int32_t Index;
    int DepthLimit;
    int FieldCount;
    Variant* Fields[kMaxFields];
};

// A routine call the rows make in the rows pushing its arguments, from registers Arguments of
// the types Kinds, and call row CallRow: a cached call of the routine Sub entered at Entry, or a
// call through the variable Holder (Sub 0), which holds the routine's value at each run. Its
// result, if it takes one, is a Boolean, an integer or a double for the whole stretch (a routine
// met later giving another is left to the rows). A Mixed call passes doubles or texts, to a
// routine of such values.
struct TStretchRoutineCall {
    static constexpr int kMaxArguments = 8;
    std::int32_t Holder = 0;
    std::int32_t Sub = 0;
    std::int32_t Entry = 0;
    std::int32_t CallRow = 0;
    int ArgumentCount = 0;
    std::uint16_t Arguments[kMaxArguments] = {};
    TNativeType Kinds[kMaxArguments] = {};
    bool TakesResult = false;
    bool GivesBoolean = false;
    bool GivesReal = false;
    bool Mixed = false;
};

// The compiled routine a run of a stretch found for one of its routine calls the first time it
// made it, and its depth limit: as for a method call, nothing a compiled run does changes them.
struct TPreparedRoutineCall {
    std::int32_t Index;
    int DepthLimit;
};

// A call of a host routine known to compute its result from its arguments alone: the rows pushing
// its arguments, from the registers Arguments, and call row CallRow, whose routine Native stands for.
template <typename TRoutine>
struct TStretchPureCall {
    static constexpr int kMaxArguments = 4;
    std::int32_t CallRow = 0;
    int ArgumentCount = 0;
    std::uint16_t Arguments[kMaxArguments] = {};
    TRoutine Native = nullptr;
};
// A double from doubles (PureRealRoutines.h), from Real registers.
using TStretchRealCall = TStretchPureCall<TPureRealRoutine>;
// A text from integers (PureTextRoutines.h), from Integer registers.
using TStretchTextCall = TStretchPureCall<TPureTextRoutine>;

// A member of the text the variable Holder holds, which its class reads by a host routine
// registered as pure (PureTextMembers.h); the call row leaves the integer in the reference symbol
// itself.
struct TStretchTextMember : TStretchMemberCall<4> {
    mutable TTextMemberMemo Memo;
};

// What a run of a stretch found for one of its text member reads the first time it made it: the
// text's cell, the box the rows would give it (kept for texts), whether that box holds the text
// already, the member's pure work, and whether the rows' call leaves its argument count (a member
// the class declares is called as a routine; its catch-all reader is not). Nothing a compiled run
// does writes a text or changes a class, and only these reads give the box a text.
struct TPreparedTextMember {
    const Variant* Text;
    TZOVOrovuzObject* Box;
    bool BoxHoldsText;
    TPureTextMember Native;
    bool CountsArguments;
};

// Where the rows go on after a compiled run, and whether it left before its loop was done (a row
// it does not translate, or cells that do not hold what it was made for).
struct TStretchEnd {
    std::int32_t Row = 0;
    bool Missed = false;
    // Left at a row the stretch does not translate: translating the same rows again gives the same.
    bool AtUntranslatedRow = false;
    // The cells did not hold what the stretch was made for: nothing ran.
    bool NotEntered = false;
};

// Whether a loop runs compiled from its head (LoopHeads.cpp). A run from the head saves the rows
// of the loop's first turn, and costs more than they do when the loop turns no time: the first
// visits of the loop's head learn whether the loop mostly turns there.
class TLoopHeadLearning {
public:
    enum class TChoice : std::uint8_t { Learning, Entered, Declined };
    TChoice Choice() const { return FChoice; }
    // The rows reached the loop's head; the choice is made after enough visits.
    void Visited();
    // The loop's jump back ran its stretch.
    void Turned() {
        FTurns += FAwaitingTurn;
        FAwaitingTurn = false;
    }

private:
    TChoice FChoice = TChoice::Learning;
    bool FAwaitingTurn = false;
    int FVisits = 0;
    int FTurns = 0;
};

// The rows an entry at a loop's head ran by their handlers before the stretch's first row, from
// row From on, while no row has been rewritten since (Generation, TVOVCode::RowsGeneration): the
// next entry from there runs them alone, without looking at the padding between (LoopHeads.cpp).
struct TLeadRows {
    static constexpr int kMostRows = 24;
    std::int32_t From = 0;
    std::uint64_t Generation = 0;
    int Count = 0;
    std::int32_t Rows[kMostRows];  // Count of them
};

// Rows First..Last of a loop as they are prepared now, translated into operations on native
// values: every prepared row of typed integer or double work, comparisons, conversions, jumps and
// line rows; any other row leaves for the rows. A run loads its registers from their cells at
// entry (after checking that each cell holds the type the stretch was made for, and that no two
// registers share one) and stores what it wrote back before it leaves, as the rows would have
// left the cells at the row where the rows go on.
class TCompiledStretch {
public:
    static constexpr int kMaxRegisters = 96;

    TCompiledStretch(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t first, std::int32_t last, bool inRoutine);
    std::int32_t First() const { return FFirst; }
    std::int32_t Last() const { return FLast; }
    bool InRoutine() const { return FInRoutine; }
    // Whether the rows are still prepared as the stretch was translated from them, and it was
    // not given up since (a row it leaves for may be prepared by now, or its cells hold others).
    bool MatchesRows(const TVOVCode& code) const;
    // The same answer, with the rows compared only when they were rewritten since they last
    // matched (TVOVCode::RowsGeneration).
    bool StillMatchesRows(const TVOVCode& code);
    void Outdate() { FCurrent = false; }
    // Whether a run reads through places in the heap, which the rows read only while their fast
    // paths for them are open (see TVOVCode::RunCompiledLoop).
    bool HoldsHeapValues() const { return FHoldsHeapValues; }
    // Runs from row `start` (in First..Last) until a way out of the stretch; `terminated` is read
    // at every jump back, since the run may be stopped from outside.
    // The code makes the stretch's method and routine calls.
    TStretchEnd Run(TVOVCode& code, TVOVSymbolTable& table, TVOVStack& withStack, std::int32_t start, const bool& terminated) const;
    TLoopHeadLearning HeadLearning;
    TLeadRows Lead;

private:
    struct TBuilder;
    // What an entry and a way out touch, found once the stretch is translated: a loop in a routine
    // is entered at every call, and most of its registers are neither loaded nor stored.
    void PlanEntry();
    // What the registers hold goes back into the cells, as the rows leave them at the way out.
    void LeaveCells(TVOVSymbolTable& table, Variant* const* at, const TNativeSlot* slots) const;
    std::int32_t FFirst;
    std::int32_t FLast;
    bool FInRoutine;
    bool FCurrent = true;
    std::uint64_t FMatchedGeneration = 0;  // the rows' generation when they last matched
    std::vector<TStretchOp> FOps;
    std::vector<std::int32_t> FRowOps;  // the first operation of each row First..Last
    std::vector<TStretchCell> FCells;
    std::vector<TStretchField> FFields;
    std::vector<TStretchArray> FArrays;
    std::vector<TStretchElementField> FElementFields;
    std::vector<TStretchElementField> FObjectFields;  // field reads on Object registers
    std::vector<TStretchElementField> FLengthReads;   // `a.length` reads on held arrays
    bool FHoldsObjects = false;  // any Object register among FCells, noted once translated
    bool FPicksArrays = false;   // any PickInnerArray among FOps
    std::vector<TStretchMethodCall> FMethodCalls;
    std::vector<TStretchRoutineCall> FRoutineCalls;
    std::vector<TStretchRealCall> FRealCalls;
    std::vector<TStretchTextCall> FTextCalls;
    std::vector<TStretchTextMember> FTextMembers;
    std::vector<TStretchFieldWrite> FFieldWrites;
    std::vector<TStretchElementField> FBoundReads;  // field reads through a reference a write binds
    std::vector<TVOVCodeRec> FRows;  // the rows as translated
    std::vector<std::uint16_t> FLoaded;  // the registers an entry loads or checks, in order
    std::vector<std::uint16_t> FStored;  // the registers a way out stores
    bool FHoldsHeapValues = false;
};

// Whether the row's first two cache words are the array it met last, which no stretch reads.
bool RemembersArrayMet(const TVOVCodeRec& row);

// Whether the row jumps (its first word the row it goes to).
bool IsStretchJump(const TVOVCodeRec& row);

// The range of rows a loop's jump back from row `from` to row `to` runs in: the jump's rows,
// widened to take in every jump back into them and every row such a jump goes to, so that all
// the turns of one loop are inside.
void LoopRange(const TVOVCode& code, std::int32_t from, std::int32_t to, std::int32_t& first, std::int32_t& last);
