// The translation of a loop's prepared rows into a compiled stretch. It reads each row's fast
// form (see FastOperations.cpp): the form names the operation and the operand types the row was
// prepared for, and its cache words lead to the cells. A row that is not prepared, or whose cells
// hold other types now, becomes a way back to the rows.
#include "script/engine/CompiledStretch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "script/engine/Code.h"
#include "script/engine/CompiledFieldWrites.h"
#include "script/engine/CompiledFields.h"
#include "script/engine/CompiledObjects.h"
#include "script/engine/CompiledElements.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/StretchRoutineValues.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"

// The sanitizer build, where the tests run, checks every loop entry the generation lets pass.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESS_ROWS_COMPARED_ALWAYS 1
#endif
#endif
#if !defined(TESS_ROWS_COMPARED_ALWAYS) && defined(__SANITIZE_ADDRESS__)
#define TESS_ROWS_COMPARED_ALWAYS 1
#endif

// Named, not anonymous: the translation's builder, a member class, holds the table.
namespace StretchForms {

using C = TStretchCode;

enum class TShape : std::uint8_t { Typed, Generic, Unary, Increment, Assign, Jump };

// A prepared form: its shape, the level of its cache words (1: cell addresses, 2: symbol ids),
// the operation (for generic forms: the one on two integers), and the operand type it was made for.
struct TRowForm {
    std::int32_t Op;
    TShape Shape;
    int Level;
    TStretchCode Code;
    TNativeType Operands;
};

std::vector<TRowForm> PreparedForms() {
    using T = TShape;
    const TNativeType I = TNativeType::Integer, R = TNativeType::Real, B = TNativeType::Boolean;
    std::vector<TRowForm> forms = {
        {FOP_INC1, T::Increment, 1, C::Increment, I},
        {FOP_ASSIGN, T::Assign, 0, C::Move, I},
        {FOP_BITWISE_NOT1, T::Unary, 1, C::IntegerNot, I},
        {FOP_BITWISE_NOT2, T::Unary, 2, C::IntegerNot, I},
        {FOP_UNARY_MINUS_INTEGER1, T::Unary, 1, C::IntegerNegate, I},
        {FOP_UNARY_MINUS_INTEGER2, T::Unary, 2, C::IntegerNegate, I},
        {FOP_UNARY_MINUS_DOUBLE1, T::Unary, 1, C::RealNegate, R},
        {FOP_UNARY_MINUS_DOUBLE2, T::Unary, 2, C::RealNegate, R},
        {FOP_LOGICAL_NOT1, T::Unary, 1, C::BooleanNot, B},
        {FOP_LOGICAL_NOT2, T::Unary, 2, C::BooleanNot, B},
        {FOP_GO_FALSE1, T::Jump, 1, C::JumpIfFalse, B},
        {FOP_GO_FALSE2, T::Jump, 2, C::JumpIfFalse, B},
        {FOP_GO_TRUE1, T::Jump, 1, C::JumpIfTrue, B},
        {FOP_GO_TRUE2, T::Jump, 2, C::JumpIfTrue, B},
    };
    const auto both = [&](std::int32_t op1, std::int32_t op2, TShape shape, TStretchCode code, TNativeType type) {
        forms.push_back({op1, shape, 1, code, type});
        forms.push_back({op2, shape, 2, code, type});
    };
    both(FOP_PLUS_INTEGER1, FOP_PLUS_INTEGER2, T::Typed, C::IntegerAdd, I);
    both(FOP_MINUS_INTEGER1, FOP_MINUS_INTEGER2, T::Typed, C::IntegerSubtract, I);
    both(FOP_MULT_INTEGER1, FOP_MULT_INTEGER2, T::Typed, C::IntegerMultiply, I);
    both(FOP_DIV_INTEGER1, FOP_DIV_INTEGER2, T::Typed, C::IntegerDivide, I);
    both(FOP_MOD1, FOP_MOD2, T::Typed, C::IntegerRemainder, I);
    both(FOP_BITWISE_AND1, FOP_BITWISE_AND2, T::Typed, C::IntegerAnd, I);
    both(FOP_BITWISE_OR1, FOP_BITWISE_OR2, T::Typed, C::IntegerOr, I);
    both(FOP_BITWISE_XOR1, FOP_BITWISE_XOR2, T::Typed, C::IntegerXor, I);
    both(FOP_SHL1, FOP_SHL2, T::Typed, C::ShiftLeft, I);
    both(FOP_SHR1, FOP_SHR2, T::Typed, C::ShiftRight, I);
    both(FOP_USHR1, FOP_USHR2, T::Typed, C::SignFillShift, I);
    both(FOP_LT_INTEGER1, FOP_LT_INTEGER2, T::Typed, C::IntegerLess, I);
    both(FOP_LE_INTEGER1, FOP_LE_INTEGER2, T::Typed, C::IntegerLessEqual, I);
    both(FOP_GT_INTEGER1, FOP_GT_INTEGER2, T::Typed, C::IntegerGreater, I);
    both(FOP_GE_INTEGER1, FOP_GE_INTEGER2, T::Typed, C::IntegerGreaterEqual, I);
    both(FOP_EQ_INTEGER1, FOP_EQ_INTEGER2, T::Typed, C::IntegerEqual, I);
    both(FOP_NE_INTEGER1, FOP_NE_INTEGER2, T::Typed, C::IntegerNotEqual, I);
    both(FOP_PLUS_DOUBLE1, FOP_PLUS_DOUBLE2, T::Typed, C::RealAdd, R);
    both(FOP_MINUS_DOUBLE1, FOP_MINUS_DOUBLE2, T::Typed, C::RealSubtract, R);
    both(FOP_MULT_DOUBLE1, FOP_MULT_DOUBLE2, T::Typed, C::RealMultiply, R);
    both(FOP_DIV_DOUBLE1, FOP_DIV_DOUBLE2, T::Typed, C::RealDivide, R);
    both(FOP_LT_DOUBLE1, FOP_LT_DOUBLE2, T::Typed, C::RealLess, R);
    both(FOP_LE_DOUBLE1, FOP_LE_DOUBLE2, T::Typed, C::RealLessEqual, R);
    both(FOP_GT_DOUBLE1, FOP_GT_DOUBLE2, T::Typed, C::RealGreater, R);
    both(FOP_GE_DOUBLE1, FOP_GE_DOUBLE2, T::Typed, C::RealGreaterEqual, R);
    both(FOP_EQ_DOUBLE1, FOP_EQ_DOUBLE2, T::Typed, C::RealEqual, R);
    both(FOP_NE_DOUBLE1, FOP_NE_DOUBLE2, T::Typed, C::RealNotEqual, R);
    both(FOP_LOGICAL_AND1, FOP_LOGICAL_AND2, T::Typed, C::BooleanAnd, B);
    both(FOP_LOGICAL_OR1, FOP_LOGICAL_OR2, T::Typed, C::BooleanOr, B);
    both(FOP_LOGICAL_XOR1, FOP_LOGICAL_XOR2, T::Typed, C::BooleanXor, B);
    both(FOP_PLUS1, FOP_PLUS2, T::Generic, C::ExactAdd, I);
    both(FOP_MINUS1, FOP_MINUS2, T::Generic, C::ExactSubtract, I);
    both(FOP_MULT1, FOP_MULT2, T::Generic, C::ExactMultiply, I);
    both(FOP_DIV1, FOP_DIV2, T::Generic, C::RealDivide, I);
    both(FOP_LT1, FOP_LT2, T::Generic, C::IntegerLess, I);
    both(FOP_LE1, FOP_LE2, T::Generic, C::IntegerLessEqual, I);
    both(FOP_GT1, FOP_GT2, T::Generic, C::IntegerGreater, I);
    both(FOP_GE1, FOP_GE2, T::Generic, C::IntegerGreaterEqual, I);
    return forms;
}

}  // namespace StretchForms

namespace {

using C = TStretchCode;
using StretchForms::TRowForm;
using StretchForms::TShape;

bool IsStretchComparison(TStretchCode code) {
    return (code >= C::IntegerLess && code <= C::IntegerNotEqual) || (code >= C::RealLess && code <= C::RealNotEqual);
}

// The double operation a generic integer one becomes when a double takes part.
TStretchCode RealCounterpart(TStretchCode code) {
    switch (code) {
    case C::ExactAdd: return C::RealAdd;
    case C::ExactSubtract: return C::RealSubtract;
    case C::ExactMultiply: return C::RealMultiply;
    default: return code;
    }
}

// The double comparison a generic one becomes when a double takes part: the variant comparison
// finds a value that is no number neither below nor above the other, so "<=" and ">=" hold then.
// Miss for an equality, whose generic form compares by the declared types.
TStretchCode GenericRealComparison(TStretchCode code) {
    switch (code) {
    case C::IntegerLess: return C::RealLess;
    case C::IntegerGreater: return C::RealGreater;
    case C::IntegerLessEqual: return C::RealNotGreater;
    case C::IntegerGreaterEqual: return C::RealNotLess;
    default: return C::Miss;
    }
}

// The argument types a call of a stretch takes: integers, for a pure host routine doubles too,
// and for a script routine doubles and texts too (its parameters' kinds are looked at after).
template <class Call>
bool TakesArgument(TNativeType type) {
    if (std::is_same_v<Call, TStretchRoutineCall>) return type == TNativeType::Integer || type == TNativeType::Real || type == TNativeType::Text;
    return type == TNativeType::Integer || (std::is_same_v<Call, TStretchRealCall> && type == TNativeType::Real);
}

}  // namespace

// An element row's first two cache words remember the array it met last, which a routine's
// activation makes anew; a stretch finds its arrays through their symbols at each entry and never
// reads those words, so they may differ from the translated row's.
bool RemembersArrayMet(const TVOVCodeRec& row) {
    const std::int32_t op = row.Op;
    return op == OP_GET_ITEM || op == OP_GET_ITEM_EX || op == OP_PUT_ITEM || op == OP_PUT_ITEM_EX;
}

bool IsStretchJump(const TVOVCodeRec& row) {
    const std::int32_t op = row.Op;
    return TVOVCode::IsJumpRow(row) || op == FOP_GO_FALSE1 || op == FOP_GO_FALSE2 || op == FOP_GO_TRUE1 || op == FOP_GO_TRUE2;
}

void LoopRange(const TVOVCode& code, std::int32_t from, std::int32_t to, std::int32_t& first, std::int32_t& last) {
    // Rows beyond a loop's jump back are looked at this far for a later jump back into it.
    constexpr std::int32_t kLookAhead = 256;
    first = to;
    last = from;
    for (bool widened = true; widened;) {
        widened = false;
        for (std::int32_t n = first; n <= last; ++n) {
            const TVOVCodeRec& row = code.Row(n);
            if (IsStretchJump(row) && row.Arg1 >= 1 && row.Arg1 < first) first = row.Arg1, widened = true;
        }
        for (std::int32_t n = last + 1; n <= std::min(code.Card, last + kLookAhead); ++n) {
            const TVOVCodeRec& row = code.Row(n);
            if (IsStretchJump(row) && row.Arg1 >= first && row.Arg1 <= last) last = n, widened = true;
        }
    }
}

struct TCompiledStretch::TBuilder {
    using C = TStretchCode;
    TCompiledStretch& S;
    const TVOVCode& Code;
    TVOVSymbolTable& Table;
    std::vector<StretchForms::TRowForm> Forms;
    std::vector<std::int32_t> JumpRows;  // per operation: the row a jump goes to (0: none)
    // The symbols of outer element reads being translated with the inner access after them, and
    // the Held register each picks its inner array into.
    std::vector<std::pair<std::int32_t, int>> InnerArrays{};
    // The last row the operation just translated stands for: a field read stands for its call
    // row too, an element access for the pushes before its row.
    std::int32_t StandsUntil = 0;
    // Whether the rows being translated run again from an earlier row when a later operation of
    // their statement misses (an element write's value rows): a method call there, which changes
    // its object's fields, is left to the rows.
    bool RunAgainOnMiss = false;
    // Whether the rows being translated are a call's arguments, whose operation the call's is:
    // an element read handing its element to the call is translated there alone, since the rows
    // going on between the read and the call would find no element handed on.
    bool InArguments = false;

    const TRowForm* FormOf(std::int32_t op) const {
        for (const TRowForm& form : Forms)
            if (form.Op == op) return &form;
        return nullptr;
    }

    // The cell a cache word leads to now, as the fast forms find it; null for none, and for a
    // symbol that borrows an element's cell: the array may have been resized since the read that
    // lent it, and the rows never read it before the next read lends it anew.
    const Variant* CellNow(std::intptr_t word, bool byId) const {
        if (!byId) return reinterpret_cast<const Variant*>(word);
        if (word <= 0 || word > Table.Card() || BorrowsACell(Table, static_cast<std::int32_t>(word))) return nullptr;
        const Variant* cell = Table.Entry(static_cast<std::int32_t>(word)).Addr;
        return cell == &Undefined ? nullptr : cell;
    }

    static bool NativeTypeOf(const Variant& cell, TNativeType& type) {
        if (cell.VType == varInteger) return type = TNativeType::Integer, true;
        if (cell.VType == varDouble) return type = TNativeType::Real, true;
        if (cell.VType == varBoolean) return type = TNativeType::Boolean, true;
        return false;
    }

    // At the top level a row with a borrowed operand names all its operands by id, others name
    // the same cells by address: a plain variable's or constant's cell stays put there as long as
    // the addresses rows keep, so it is one register by its address.
    void ResolveTopLevel(std::intptr_t& word, bool& byId) const {
        if (!byId || S.FInRoutine || word <= 0 || word > Table.Card()) return;
        const TVOVSymbolRec& entry = Table.Entry(static_cast<std::int32_t>(word));
        if (entry.Kind != KindVAR && entry.Kind != KindCONST) return;
        // A borrowed cell may be an element of an array resized since: it is never read here.
        if (BorrowsACell(Table, entry) || !entry.Addr || entry.Addr == &Undefined || IsAlias(*entry.Addr)) return;
        word = reinterpret_cast<std::intptr_t>(entry.Addr);
        byId = false;
    }

    // The register of a cell, made on first sight with the type the cell holds now; -1 when the
    // cell holds no native value or the registers run out.
    int Register(std::intptr_t word, bool byId) {
        ResolveTopLevel(word, byId);
        for (std::size_t k = 0; k < S.FCells.size(); ++k)
            if (S.FCells[k].Word == word && S.FCells[k].ById == byId && IsNative(S.FCells[k].Type)) return int(k);
        const Variant* cell = word ? CellNow(word, byId) : nullptr;
        TNativeType type;
        if (!cell || !NativeTypeOf(*cell, type) || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({word, byId, type, false});
        return int(S.FCells.size()) - 1;
    }

    // The register of a row's result; a compiler temporary's is fresh (its cell may hold nothing
    // at the next entry, or now) when it has the type the row gives.
    int ResultRegister(std::intptr_t word, bool byId, std::int32_t id, TNativeType type) {
        const int r = Register(word, byId);
        if (!Table.IsTemporary(id)) return r;
        if (r >= 0) {
            TStretchCell& cell = S.FCells[std::size_t(r)];
            if (!cell.Lent && cell.Type == type) cell.Fresh = true;
            return r;
        }
        ResolveTopLevel(word, byId);
        const Variant* cell = word ? CellNow(word, byId) : nullptr;
        if (!cell || cell->VType != varEmpty || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({word, byId, type, false, false, true});
        return int(S.FCells.size()) - 1;
    }

    static bool IsNative(TNativeType type) {
        return type != TNativeType::Scratch && type != TNativeType::Held && type != TNativeType::Object && type != TNativeType::Text;
    }

    // The Text register of a cell holding a text now (a compiler temporary's may hold nothing yet:
    // `fresh`), which only a routine call's arguments read; -1 when another register has the cell.
    int TextRegister(std::intptr_t word, bool byId, bool fresh = false) {
        ResolveTopLevel(word, byId);
        for (std::size_t k = 0; k < S.FCells.size(); ++k)
            if (S.FCells[k].Word == word && S.FCells[k].ById == byId) return S.FCells[k].Type == TNativeType::Text ? int(k) : -1;
        const Variant* cell = word ? CellNow(word, byId) : nullptr;
        if (!cell || !(cell->VType == varString || (fresh && cell->VType == varEmpty)) || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({word, byId, TNativeType::Text, false, false, fresh});
        return int(S.FCells.size()) - 1;
    }

    // A text constant put into a compiler temporary, as the rows copy one there for a call's
    // argument: the temporary's Text register takes the constant's cell.
    bool TranslateTextMove(const TVOVCodeRec& row, std::int32_t n) {
        if (row.AltID != 0 || !IsValueSymbol(row.Arg2) || Table.Rec(row.Arg2).Kind != KindCONST) return false;
        if (row.Res <= 0 || row.Res > Table.Card() || !Table.IsTemporary(row.Res)) return false;
        const int a = TextRegister(row.Arg2, true);
        const int r = a < 0 ? -1 : TextRegister(row.Res, true, true);
        if (r < 0) return false;
        Emit(C::Move, a, 0, r, n);
        return true;
    }

    // The Held register of the array a symbol holds, which the rows take as a plain array now.
    int ArrayRegister(std::int32_t id) {
        for (const auto& [symbol, slot] : InnerArrays)
            if (symbol == id) return slot;
        for (const TStretchArray& array : S.FArrays)
            if (array.Symbol == id) return array.Slot;
        if (!HeldArray(Table, id) || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({0, false, TNativeType::Held, false});
        S.FArrays.push_back({id, std::uint16_t(S.FCells.size() - 1)});
        return int(S.FCells.size()) - 1;
    }

    // The register of an element read's result that borrows the element's cell, of the type the
    // element it borrows now holds (a text too); -1 when another row names it first, or the cell it
    // borrows is no element of the array read now (one resized since has freed it: it is not read
    // then).
    int LentRegister(std::int32_t id, std::int32_t arrayId) {
        for (std::size_t k = 0; k < S.FCells.size(); ++k) {
            const TStretchCell& cell = S.FCells[k];
            if (cell.Word == id && cell.ById && (IsNative(cell.Type) || cell.Type == TNativeType::Text)) return cell.Lent ? int(k) : -1;
        }
        const TVOVArray* array = HeldArray(Table, arrayId);
        TNativeType type;
        if (!array || !BorrowsElementNow(Table, id) || !array->HoldsElement(Table.Entry(id).Addr)) return -1;
        const Variant& element = *Table.Entry(id).Addr;
        if (element.VType == varString) type = TNativeType::Text;
        else if (!NativeTypeOf(element, type)) return -1;
        if (S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({id, true, type, false, true});
        return int(S.FCells.size()) - 1;
    }

    // The lent register of a temporary borrowing an element that holds no native value.
    int LentHeldRegister(std::int32_t id) {
        if (!BorrowsElementNow(Table, id) || S.FCells.size() >= kMaxRegisters) return -1;
        for (std::size_t k = 0; k < S.FCells.size(); ++k)
            if (S.FCells[k].Word == id && S.FCells[k].ById) return S.FCells[k].Lent && S.FCells[k].Type == TNativeType::Held ? int(k) : -1;
        S.FCells.push_back({id, true, TNativeType::Held, false, true});
        return int(S.FCells.size()) - 1;
    }

    // The element operation of a base code (its integer form) for a native type.
    static TStretchCode ElementCode(TStretchCode integerForm, TNativeType type) {
        return TStretchCode(int(integerForm) + (type == TNativeType::Real ? 1 : type == TNativeType::Boolean ? 2 : 0));
    }

    // An element access becomes one operation standing for its rows from the push of its index,
    // so that anything it leaves for runs the rows from that push on.
    bool TranslateElement(std::int32_t n) {
        TElementRows e;
        if (!ElementRowsAt(Code, n, S.FFirst, S.FLast, e) || (e.Passes && !InArguments)) return false;
        const int array = ArrayRegister(e.Array);
        const int index = Register(e.Index, true);
        if (array < 0 || index < 0 || TypeOf(index) != TNativeType::Integer) return false;
        if (e.Value != 0) {
            if (e.ValueFrom != 0 && !TranslateValueRows(e, n)) return false;
            int value = Register(e.Value, true);
            if (value < 0) value = TextRegister(e.Value, true);
            if (value < 0) return false;
            const bool text = TypeOf(value) == TNativeType::Text;
            Emit(text ? C::WriteTextElement : ElementCode(C::WriteIntegerElement, TypeOf(value)), index, array, -1, n);
            S.FOps.back().R = std::uint16_t(value);  // read, not written
            StandsUntil = e.End;
            return true;
        }
        if (!e.Lends && (Table.Entry(e.Result).Kind != KindVAR || BorrowsACell(Table, e.Result))) return false;
        if (TranslateElementField(e, n, index, array) || TranslateRoutineElement(e, n, index, array)) return true;
        if (TranslateInnerElement(e, n, index, array)) return true;
        int result = e.Lends ? LentRegister(e.Result, e.Array) : Register(e.Result, true);
        // A text copied into its own cell; one handed to a call is the call's to take.
        if (result < 0 && !e.Lends && !e.Passes) result = TextRegister(e.Result, true);
        if (result < 0) return false;
        if (TypeOf(result) == TNativeType::Text)
            Emit(e.Lends ? C::LendTextElement : C::ReadTextElement, index, array, result, n);
        else
            Emit(ElementCode(e.Lends ? C::LendIntegerElement : C::ReadIntegerElement, TypeOf(result)), index, array, result, n);
        StandsUntil = e.End;
        return true;
    }

    // An element read whose object's field is read next (`a[i].v`): one operation from the index
    // push to the field read's call row, into the reference's register, with the element kept
    // in the read result's copying register.
    bool TranslateElementField(const TElementRows& e, std::int32_t n, int index, int array) {
        TStretchElementField read;
        const std::int32_t call = ElementFieldReadAt(Code, Table, e, S.FFirst, S.FLast, read);
        if (call == 0) return false;
        const int r = FieldReferenceRegister(read.Read);
        const int copy = CopyingRegister(e.Result);
        if (r < 0 || copy < 0) return false;
        read.Read.Slot = std::uint16_t(copy);
        read.Read.Result = std::uint16_t(r);
        S.FElementFields.push_back(read);
        Emit(TypeOf(r) == TNativeType::Integer ? C::ReadIntegerElementField : C::ReadRealElementField, index, array, r, n);
        S.FOps.back().Next = std::int32_t(S.FElementFields.size() - 1);
        S.FCells[std::size_t(copy)].Written = true;
        StandsUntil = call;
        return true;
    }

    // An element read whose array is read by index next (`g[i][j]`, `g[i][j] = v`): the outer read
    // picks the inner array into a Held register of its own, for the inner access as it
    // translates alone; the outer read's result stays in a copying register, as the rows copy it.
    bool TranslateInnerElement(const TElementRows& e, std::int32_t n, int index, int array) {
        TElementRows inner;
        const std::int32_t push = InnerElementRowsAt(Code, Table, e, S.FFirst, S.FLast, inner);
        if (push == 0 || S.FCells.size() + 1 >= kMaxRegisters) return false;
        const std::size_t cells = S.FCells.size();
        const int copy = CopyingRegister(e.Result);
        if (copy < 0) return false;
        S.FCells.push_back({0, false, TNativeType::Held, false});
        const int held = int(S.FCells.size()) - 1;
        Emit(C::PickInnerArray, index, array, copy, n);
        S.FOps.back().Next = held;
        const std::size_t ops = S.FOps.size();
        InnerArrays.emplace_back(e.Result, held);
        const bool translated = TranslateIndexRows(e.End + 1, push) && TranslateElement(push);
        InnerArrays.pop_back();
        if (!translated) {
            // The registers the inner access made stay (other words may name them); the copying
            // one is left unwritten, as before.
            S.FOps.resize(ops - 1);
            JumpRows.resize(ops - 1);
            if (std::size_t(copy) >= cells) S.FCells[std::size_t(copy)].Written = false;
            return false;
        }
        S.FPicksArrays = true;
        return true;
    }

    // The rows from..to - 1 between an outer element read and the inner access, computing its
    // index: each leaves for the rows at itself, where the outer read's result is as they left it.
    bool TranslateIndexRows(std::int32_t from, std::int32_t to) {
        for (std::int32_t k = from; k < to;) {
            if (IsPadding(Code.Row(k))) {
                ++k;
                continue;
            }
            StandsUntil = k;
            if (!Translate(Code.Row(k), k)) return false;
            k = StandsUntil + 1;
        }
        return true;
    }

    // An element read whose routine value the next row puts into a variable (`var f = ops[k]`):
    // one operation for both rows, the variable given a copying register, the temporary one too
    // or, when it borrows the element's cell, a lent register.
    bool TranslateRoutineElement(const TElementRows& e, std::int32_t n, int index, int array) {
        std::int32_t variable = 0;
        const std::int32_t assign = RoutineElementAssignedAt(Code, Table, e, S.FFirst, S.FLast, variable);
        const int temporary = assign == 0 ? -1 : e.Lends ? LentHeldRegister(e.Result) : CopyingRegister(e.Result);
        const int target = temporary < 0 ? -1 : CopyingRegister(variable);
        if (target < 0) return false;
        Emit(C::ReadRoutineElement, index, array, temporary, n);
        S.FOps.back().Next = target;
        S.FCells[std::size_t(target)].Written = true;
        StandsUntil = assign;
        return true;
    }

    // A call through a variable the stretch reads routine values into finds its routine in that
    // variable's register at each call: a call prepared once per run would call the routine the
    // variable held at entry. A call of doubles or texts through one is left to the rows.
    void CallThroughRoutineValues() {
        for (TStretchOp& op : S.FOps) {
            if (op.Code != C::RoutineCall && op.Code != C::MixedRoutineCall) continue;
            const std::int32_t holder = S.FRoutineCalls[std::size_t(op.Next)].Holder;
            const auto copying = std::find_if(S.FCells.begin(), S.FCells.end(), [holder](const TStretchCell& cell) {
                return cell.Copies && cell.Type == TNativeType::Held && cell.Word == holder;
            });
            if (holder == 0 || copying == S.FCells.end()) continue;
            op.Code = op.Code == C::RoutineCall ? C::RoutineValueCall : C::Miss;
            op.A = std::uint16_t(copying - S.FCells.begin());
        }
    }

    // The register of a field read's reference symbol, of the native type its field holds now
    // and its cell holds since the rows' last read; -1 otherwise.
    int FieldReferenceRegister(const TStretchField& read) {
        const bool byId = S.FInRoutine;
        const std::intptr_t word = byId ? read.Reference : reinterpret_cast<std::intptr_t>(Table.Entry(read.Reference).Addr);
        const int r = Register(word, byId);
        TNativeType held;
        if (r < 0 || TypeOf(r) == TNativeType::Boolean || !NativeTypeOf(*FieldValueCell(read, Table), held) || held != TypeOf(r)) return -1;
        return r;
    }

    // The copying register of an element read's result symbol.
    int CopyingRegister(std::int32_t id) {
        for (std::size_t k = 0; k < S.FCells.size(); ++k)
            if (S.FCells[k].Copies && S.FCells[k].Type == TNativeType::Held && S.FCells[k].Word == id) return int(k);
        if (!CopyingCell(Table, id) || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({id, true, TNativeType::Held, false, false, false, true});
        return int(S.FCells.size()) - 1;
    }

    // A write's value rows, each as it would be alone, but leaving for the rows at the write's
    // index push: the rows would find nothing pushed at a row after it.
    bool TranslateValueRows(const TElementRows& e, std::int32_t n) {
        const std::size_t from = S.FOps.size();
        RunAgainOnMiss = true;
        for (std::int32_t k = e.ValueFrom; k < e.ValuePush;) {
            if (IsPadding(Code.Row(k))) {
                ++k;
                continue;
            }
            StandsUntil = k;
            if (!Translate(Code.Row(k), k)) return RunAgainOnMiss = false;
            k = StandsUntil + 1;
        }
        RunAgainOnMiss = false;
        for (std::size_t k = from; k < S.FOps.size(); ++k) S.FOps[k].Row = n;
        return true;
    }

    int Scratch() {
        if (S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({0, false, TNativeType::Scratch, false});
        return int(S.FCells.size()) - 1;
    }

    TNativeType TypeOf(int reg) const { return S.FCells[std::size_t(reg)].Type; }

    // r < 0: the operation stores nothing.
    void Emit(TStretchCode code, int a, int b, int r, std::int32_t row, std::int32_t jumpTo = 0) {
        S.FOps.push_back({code, std::uint16_t(a), std::uint16_t(b), std::uint16_t(r < 0 ? 0 : r), 0, row});
        JumpRows.push_back(jumpTo);
        if (r >= 0) S.FCells[std::size_t(r)].Written = true;
    }

    // A result register of the type the operation gives, which the cell must hold already.
    bool Stores(int r, TNativeType type) const { return r >= 0 && TypeOf(r) == type; }

    bool TranslateBinary(const TVOVCodeRec& row, std::int32_t n, const TRowForm& form) {
        if (form.Shape == TShape::Generic && IsStretchComparison(form.Code) && TranslateTextComparison(row, n, form)) return true;
        const bool byId = form.Level == 2;
        const int a = Register(row.Arg1Cache, byId), b = Register(row.Arg2Cache, byId);
        if (a < 0 || b < 0) return false;
        TStretchCode code = form.Code;
        const TNativeType ta = TypeOf(a), tb = TypeOf(b);
        const TNativeType result = IsStretchComparison(code) ? TNativeType::Boolean : form.Operands;
        const bool inReals = form.Shape == TShape::Generic && result != TNativeType::Boolean &&
                             (ta != TNativeType::Integer || tb != TNativeType::Integer || code == C::RealDivide);
        const int r = ResultRegister(row.ResCache, byId, row.Res, inReals ? TNativeType::Real : result);
        if (r < 0) return false;
        if (form.Shape == TShape::Typed) {
            if (ta != form.Operands || tb != form.Operands || !Stores(r, result)) return false;
            Emit(code, a, b, r, n);
            return true;
        }
        // A generic form on two integers; with a double on either side, or for "/", it works in doubles.
        const bool integers = ta == TNativeType::Integer && tb == TNativeType::Integer;
        if (ta == TNativeType::Boolean || tb == TNativeType::Boolean) return false;
        if (integers && code != C::RealDivide) {
            if (!Stores(r, result)) return false;
            Emit(code, a, b, r, n);
            return true;
        }
        const bool compares = IsStretchComparison(code);
        const TStretchCode inDoubles = compares ? GenericRealComparison(code) : RealCounterpart(code);
        if (inDoubles == C::Miss || !Stores(r, compares ? TNativeType::Boolean : TNativeType::Real)) return false;
        const int x = ta == TNativeType::Integer ? Scratch() : a;
        const int y = tb == TNativeType::Integer ? Scratch() : b;
        if (x < 0 || y < 0) return false;
        if (x != a) Emit(C::ToReal, a, 0, x, n);
        if (y != b) Emit(C::ToReal, b, 0, y, n);
        Emit(inDoubles, x, y, r, n);
        return true;
    }

    // Two texts compared by the generic form, which orders them by their bytes (TextOrder.h);
    // any other pair is the numbers' (the registers made for a pair that is no texts are taken
    // back).
    bool TranslateTextComparison(const TVOVCodeRec& row, std::int32_t n, const TRowForm& form) {
        if (form.Code > C::IntegerGreaterEqual) return false;
        const bool byId = form.Level == 2;
        const std::size_t cells = S.FCells.size();
        const int a = TextRegister(row.Arg1Cache, byId);
        const int b = a < 0 ? -1 : TextRegister(row.Arg2Cache, byId);
        const int r = b < 0 ? -1 : ResultRegister(row.ResCache, byId, row.Res, TNativeType::Boolean);
        if (!Stores(r, TNativeType::Boolean)) return TakeBackCells(cells);
        Emit(TStretchCode(int(C::TextLess) + int(form.Code) - int(C::IntegerLess)), a, b, r, n);
        return true;
    }

    // A text put from a variable or a constant into a variable with a cell of its own (`v = w[i]`,
    // `s = ""`), copied there as the assignment row's general way copies it. After a member
    // reference row the assignment lends the reference its read box: that is left to the rows.
    bool TranslateTextAssign(const TVOVCodeRec& row, std::int32_t n) {
        if (row.AltID != 0 || !IsValueSymbol(row.Arg2) || !IsValueSymbol(row.Res) || Table.Rec(row.Res).Kind != KindVAR) return false;
        if (n > 1 && Code.Row(n - 1).Op == OP_CREATE_REF) return false;
        const std::size_t cells = S.FCells.size();
        const int a = TextRegister(row.Arg2, true);
        const int r = a < 0 ? -1 : TextRegister(row.Res, true);
        if (r < 0 || S.FCells[std::size_t(r)].Lent) return TakeBackCells(cells);
        Emit(C::TextMove, a, 0, r, n);
        return true;
    }

    // One byte of the text a variable holds, at the 1-based position pushed before the row
    // (`s[i]`), into a variable with a cell of its own: the push and the row as one operation, so
    // that a position outside the text leaves at the push, for the rows to raise its error.
    bool TranslateTextCharacter(std::int32_t n) {
        const TVOVCodeRec& push = Code.Row(n);
        std::int32_t at = n + 1;
        while (at <= S.FLast && Code.Row(at).Op == OP_NOP) ++at;
        if (push.Op != FOP_PUSH || push.Arg1Cache <= 0 || at > S.FLast) return false;
        const TVOVCodeRec& row = Code.Row(at);
        if (row.Op != OP_GET_STRING_ELEMENT || row.Arg2 != 1 || !IsValueSymbol(row.Arg1) || !IsValueSymbol(row.Res) ||
            Table.Rec(row.Res).Kind != KindVAR || JumpsBetween(n + 1, at))
            return false;
        const std::size_t cells = S.FCells.size();
        const int index = Register(push.Arg1Cache, true);
        const int text = index < 0 || TypeOf(index) != TNativeType::Integer ? -1 : TextRegister(row.Arg1, true);
        const int r = text < 0 ? -1 : TextRegister(row.Res, true);
        if (r < 0 || S.FCells[std::size_t(r)].Lent) return TakeBackCells(cells);
        Emit(C::TextCharacter, index, text, r, n);
        StandsUntil = at;
        return true;
    }

    // Whether a jump of the stretch goes to a row in from..to.
    bool JumpsBetween(std::int32_t from, std::int32_t to) const {
        for (std::int32_t k = S.FFirst; k <= S.FLast; ++k) {
            const TVOVCodeRec& row = Code.Row(k);
            if (IsStretchJump(row) && row.Arg1 >= from && row.Arg1 <= to) return true;
        }
        return false;
    }

    // Two texts joined by their fast form into a variable with a cell of its own.
    bool TranslateTextJoin(const TVOVCodeRec& row, std::int32_t n) {
        const bool byId = row.Op == FOP_PLUS_STRING2;
        const std::size_t cells = S.FCells.size();
        const int a = TextRegister(row.Arg1Cache, byId);
        const int b = a < 0 ? -1 : TextRegister(row.Arg2Cache, byId);
        const int r = b < 0 ? -1 : TextRegister(row.ResCache, byId);
        if (r < 0 || S.FCells[std::size_t(r)].Lent) return TakeBackCells(cells);
        Emit(C::TextJoin, a, b, r, n);
        return true;
    }

    bool TranslateUnary(const TVOVCodeRec& row, std::int32_t n, const TRowForm& form) {
        const bool byId = form.Level == 2;
        const int a = Register(row.Arg1Cache, byId);
        if (a < 0 || TypeOf(a) != form.Operands) return false;
        const int r = ResultRegister(row.ResCache, byId, row.Res, form.Operands);
        if (!Stores(r, form.Operands)) return false;
        Emit(form.Code, a, 0, r, n);
        return true;
    }

    // An assignment copies a native value as it is: its target must hold the same type.
    bool TranslateAssign(const TVOVCodeRec& row, std::int32_t n) {
        const bool byId = row.Arg1Cache != kCellAddresses;
        const int a = Register(row.Arg2Cache, byId);
        const int r = a < 0 ? -1 : ResultRegister(row.ResCache, byId, row.Res, TypeOf(a));
        if (r < 0 || !Stores(r, TypeOf(a))) return false;
        Emit(C::Move, a, 0, r, n);
        return true;
    }

    // A conversion to integer of an integer copies it: at the top level the row keeps its two
    // cells; in a routine it names plain symbols (a reference or a host's symbol goes its own way).
    bool TranslateToInteger(const TVOVCodeRec& row, std::int32_t n) {
        int a = -1, r = -1;
        if (row.ResCache != 0) {
            a = Register(row.Arg1Cache, false);
            r = ResultRegister(row.ResCache, false, row.Res, TNativeType::Integer);
        } else if (S.FInRoutine && IsPlainSymbol(row.Arg1) && IsPlainSymbol(row.Res)) {
            a = Register(row.Arg1, true);
            r = ResultRegister(row.Res, true, row.Res, TNativeType::Integer);
        }
        if (a < 0 || r < 0 || TypeOf(a) != TNativeType::Integer || !Stores(r, TNativeType::Integer)) return false;
        Emit(C::Move, a, 0, r, n);
        return true;
    }

    // A conversion to boolean of a boolean copies it (`!done` converts its operand first); the row
    // has no prepared form, and names plain symbols in a routine.
    bool TranslateToBoolean(const TVOVCodeRec& row, std::int32_t n) {
        if (!S.FInRoutine || !IsPlainSymbol(row.Arg1) || !IsPlainSymbol(row.Res)) return false;
        const int a = Register(row.Arg1, true);
        const int r = a < 0 ? -1 : ResultRegister(row.Res, true, row.Res, TNativeType::Boolean);
        if (r < 0 || TypeOf(a) != TNativeType::Boolean || !Stores(r, TNativeType::Boolean)) return false;
        Emit(C::Move, a, 0, r, n);
        return true;
    }

    bool IsPlainSymbol(std::int32_t id) const {
        if (id <= 0 || id > Table.Card()) return false;
        const std::int32_t kind = Table.Rec(id).Kind;
        return kind != KindREF && !IsHostBound(kind);
    }

    bool TranslateJump(const TVOVCodeRec& row, std::int32_t n, const TRowForm& form) {
        const int c = Register(row.Arg2Cache, form.Level == 2);
        if (c < 0 || TypeOf(c) != TNativeType::Boolean) return false;
        Emit(form.Code, c, 0, -1, n, row.Arg1);
        return true;
    }

    // A field read of a native value into its reference symbol's register: the cell's type now is
    // the one the field must hold at each read.
    bool TranslateFieldRead(std::int32_t n) {
        TStretchField read;
        if (!FieldReadAt(Code, Table, n, read) || MayHoldOtherObjects(read.Holder)) return false;
        const int r = FieldReferenceRegister(read);
        if (r < 0 || S.FCells.size() >= kMaxRegisters) return false;
        S.FCells.push_back({0, false, TNativeType::Held, false});
        read.Slot = std::uint16_t(S.FCells.size() - 1);
        read.Result = std::uint16_t(r);
        S.FFields.push_back(read);
        Emit(TypeOf(r) == TNativeType::Integer ? C::ReadIntegerField : C::ReadRealField, read.Slot, 0, r, n);
        StandsUntil = n + 1;
        return true;
    }

    // `a.length` of an array a variable holds: the member reference row and the published read
    // after it that leaves the length in the reference symbol, as one operation on the array's
    // Held register. The reference symbol must be as that read leaves it (a variable of the
    // reference row's access holding an integer, in a cell of its own); the rows then leave it so.
    bool TranslateArrayLength(std::int32_t n) {
        TStretchElementField read;
        if (!ArrayLengthReadAt(Code, Table, n, read.Read)) return false;
        const int array = ArrayRegister(read.Read.Holder);
        const bool byId = S.FInRoutine;
        const TVOVSymbolRec& reference = Table.Entry(read.Read.Reference);
        const std::intptr_t word = byId ? read.Read.Reference : reinterpret_cast<std::intptr_t>(reference.Addr);
        const int r = array < 0 ? -1 : Register(word, byId);
        if (!Stores(r, TNativeType::Integer)) return false;
        read.Read.Result = std::uint16_t(r);
        read.NameIndex = reference.NameIndex;
        S.FLengthReads.push_back(read);
        Emit(C::ReadArrayLength, 0, array, r, n);
        S.FOps.back().Next = std::int32_t(S.FLengthReads.size() - 1);
        StandsUntil = n + 1;
        return true;
    }

    // Symbols whose object a row of the stretch may replace: an object assignment's target, or a
    // member reference, which each of its reads binds anew. A field read on one finds the object
    // at each read, never at entry.
    std::vector<std::int32_t> MovingSymbols = {};
    // Symbols whose array element rows of the stretch read or write: a stretch holds their arrays
    // from its entry on, so no Object register takes them, which an assignment could change.
    std::vector<std::int32_t> ArraySymbols = {};
    // Whether a row calls a method or a script routine, which a compiled call may run and which
    // may write the fields an Object register reads through: such a stretch takes no Object
    // registers (its object rows are left to the rows), so that its calls stay compiled.
    bool CallsOut = false;

    void FindSymbolRoles() {
        for (std::int32_t n = S.FFirst; n <= S.FLast; ++n) {
            const TVOVCodeRec& row = Code.Row(n);
            if ((row.Op == OP_ASSIGN || row.Op == OP_CREATE_REF) && row.Res > 0) MovingSymbols.push_back(row.Res);
            if (RemembersArrayMet(row)) ArraySymbols.push_back(row.Arg1);
            if (MayCallCompiled(row, n)) CallsOut = true;
            if (TStretchField length; ArrayLengthReadAt(Code, Table, n, length)) ArraySymbols.push_back(length.Holder);
        }
    }

    // A cached call of a script routine, or a call through a variable or a member reference (a
    // routine value, a method) other than a field read's, which reads the member into the
    // reference itself; a maths routine's call writes no field.
    bool MayCallCompiled(const TVOVCodeRec& row, std::int32_t n) const {
        if (row.Op == FOP_CALL) return !Code.PureRealRoutineAt(n);
        if (row.Op != OP_CALL || (row.Arg1 == row.Res && row.Arg2 == 0)) return false;
        if (row.Arg1 <= 0 || row.Arg1 > Table.Card()) return false;
        const std::int32_t kind = Table.Entry(row.Arg1).Kind;
        return (kind == KindVAR || kind == KindREF) && !Code.PureRealRoutineAt(n);
    }

    bool MayHoldOtherObjects(std::int32_t id) const {
        return std::find(MovingSymbols.begin(), MovingSymbols.end(), id) != MovingSymbols.end();
    }

    // The Object register of a variable holding an object or null in a plain cell of its own now.
    int ObjectRegister(std::int32_t id) {
        if (CallsOut || id <= 0 || id > Table.Card() || Table.IsTemporary(id)) return -1;
        if (std::find(ArraySymbols.begin(), ArraySymbols.end(), id) != ArraySymbols.end()) return -1;
        const TVOVSymbolRec& entry = Table.Entry(id);
        if (entry.Kind != KindVAR || BorrowsACell(Table, entry) || !entry.Addr || entry.Addr == &Undefined) return -1;
        if (!HoldsObjectOrNull(*entry.Addr)) return -1;
        const bool byId = S.FInRoutine;
        const std::intptr_t word = byId ? id : reinterpret_cast<std::intptr_t>(entry.Addr);
        for (std::size_t k = 0; k < S.FCells.size(); ++k)
            if (S.FCells[k].Word == word && S.FCells[k].ById == byId) return S.FCells[k].Type == TNativeType::Object ? int(k) : -1;
        if (S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({word, byId, TNativeType::Object, false, false, false, true});
        return int(S.FCells.size()) - 1;
    }

    // A field read on the object a variable holds at each turn (`p.value`, `p.next`): into the
    // reference's native register, or, for a field holding an object or null, its Object register.
    bool TranslateObjectFieldRead(std::int32_t n) {
        TStretchElementField read;
        if (!FieldReadAt(Code, Table, n, read.Read)) return false;
        const std::size_t cells = S.FCells.size();
        const int holder = ObjectRegister(read.Read.Holder);
        if (holder < 0) return false;
        const Variant& value = *FieldValueCell(read.Read, Table);
        const bool object = HoldsObjectOrNull(value);
        const int r = object ? ObjectRegister(read.Read.Reference) : FieldReferenceRegister(read.Read);
        if (r < 0) return TakeBackCells(cells);
        read.Read.Result = std::uint16_t(r);
        read.NameIndex = Table.Entry(read.Read.Reference).NameIndex;
        S.FObjectFields.push_back(read);
        const TStretchCode code = object ? C::ReadObjectObjectField
                                  : TypeOf(r) == TNativeType::Integer ? C::ReadIntegerObjectField : C::ReadRealObjectField;
        Emit(code, holder, 0, r, n);
        S.FOps.back().Next = std::int32_t(S.FObjectFields.size() - 1);
        StandsUntil = n + 1;
        return true;
    }

    // "=" and "<>", as emitted or in the generic equality form they take on objects.
    static bool IsEquality(std::int32_t op) { return op == OP_EQ || op == FOP_EQ1 || op == FOP_EQ2; }
    static bool IsInequality(std::int32_t op) { return op == OP_NE || op == FOP_NE1 || op == FOP_NE2; }

    // `p != null`, `p == q` on variables holding objects or null, with no operator of a class to
    // call.
    bool TranslateObjectComparison(const TVOVCodeRec& row, std::int32_t n) {
        if (row.AltID != 0) return false;
        const std::size_t cells = S.FCells.size();
        const int a = ObjectRegister(row.Arg1);
        const int b = a < 0 ? -1 : ObjectRegister(row.Arg2);
        const int r = b < 0 ? -1 : ResultRegister(row.Res, true, row.Res, TNativeType::Boolean);
        if (!Stores(r, TNativeType::Boolean)) return TakeBackCells(cells);
        Emit(IsEquality(row.Op) ? C::ObjectsEqual : C::ObjectsDiffer, a, b, r, n);
        return true;
    }

    // `w == "add"`, `k != t` on variables and constants holding texts: the generic equality finds
    // two texts equal byte for byte whatever the operands' declared types, with no operator of a
    // class to call. Any other pair (a number, an object) is left to the rows.
    bool TranslateTextEquality(const TVOVCodeRec& row, std::int32_t n) {
        if (row.AltID != 0 || !IsValueSymbol(row.Arg1) || !IsValueSymbol(row.Arg2)) return false;
        const std::size_t cells = S.FCells.size();
        const int a = TextRegister(row.Arg1, true);
        const int b = a < 0 ? -1 : TextRegister(row.Arg2, true);
        const int r = b < 0 ? -1 : ResultRegister(row.Res, true, row.Res, TNativeType::Boolean);
        if (!Stores(r, TNativeType::Boolean)) return TakeBackCells(cells);
        Emit(IsEquality(row.Op) ? C::TextEqual : C::TextNotEqual, a, b, r, n);
        return true;
    }

    // An object or null put from one variable into another (`p = p.next`); never into a member
    // reference, whose assignment writes the member.
    bool TranslateObjectMove(const TVOVCodeRec& row, std::int32_t n) {
        if (row.Res <= 0 || row.Res > Table.Card() || Table.Entry(row.Res).Level == kBorrowedLevel) return false;
        const std::size_t cells = S.FCells.size();
        const int a = ObjectRegister(row.Arg2);
        const int r = a < 0 ? -1 : ObjectRegister(row.Res);
        if (r < 0) return TakeBackCells(cells);
        Emit(C::MoveObject, a, 0, r, n);
        return true;
    }

    // `var p = a[i]` of an element holding an object: the index push, the read lending the element
    // to a temporary and the assignment of the temporary to a variable, as one operation into the
    // variable's Object register (the temporary borrows the last element read at the way out).
    bool TranslateObjectElement(std::int32_t n) {
        TElementRows e;
        if (!ElementRowsAt(Code, n, S.FFirst, S.FLast, e) || !e.Lends || e.Value != 0) return false;
        std::int32_t user = e.End + 1;
        while (user <= S.FLast && Code.Row(user).Op == OP_NOP) ++user;
        const TVOVCodeRec& assign = Code.Row(user);
        if (assign.Op != OP_ASSIGN || assign.AltID != 0 || assign.Arg2 != e.Result || !IsValueSymbol(assign.Res) ||
            Table.Entry(assign.Res).Level == kBorrowedLevel)
            return false;
        const int array = ArrayRegister(e.Array);
        const std::size_t cells = S.FCells.size();
        const int index = array < 0 ? -1 : Register(e.Index, true);
        const int lent = index < 0 || TypeOf(index) != TNativeType::Integer ? -1 : LentObjectRegister(e.Result, e.Array);
        const int r = lent < 0 ? -1 : ObjectRegister(assign.Res);
        if (r < 0) return TakeBackCells(cells);
        Emit(C::MoveObjectElement, index, array, r, n);
        S.FOps.back().Next = lent;
        S.FCells[std::size_t(lent)].Written = true;
        StandsUntil = user;
        return true;
    }

    // The lent register of an element read's result borrowing an element that holds an object now.
    int LentObjectRegister(std::int32_t id, std::int32_t arrayId) {
        for (std::size_t k = 0; k < S.FCells.size(); ++k) {
            const TStretchCell& cell = S.FCells[k];
            if (cell.Word == id && cell.ById && cell.Lent) return cell.Type == TNativeType::Object ? int(k) : -1;
        }
        const TVOVArray* array = HeldArray(Table, arrayId);
        if (!array || !BorrowsElementNow(Table, id) || !array->HoldsElement(Table.Entry(id).Addr)) return -1;
        if (Table.Entry(id).Addr->VType != varScriptObject || S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({id, true, TNativeType::Object, false, true});
        return int(S.FCells.size()) - 1;
    }

    // The member reference row of a field write on the object a variable holds (`p.x = ...`): its
    // binding goes into a register, which the write after the value's rows reads.
    bool TranslateFieldWriteReference(std::int32_t n) {
        TStretchFieldWrite write;
        if (RunAgainOnMiss || !FieldWriteAt(Code, Table, n, S.FFirst, S.FLast, write)) return false;
        const int holder = ObjectRegister(Code.Row(n).Arg1);
        return holder >= 0 && EmitFieldWriteBinding(write, holder, n);
    }

    bool EmitFieldWriteBinding(TStretchFieldWrite write, int holder, std::int32_t n) {
        const std::size_t cells = S.FCells.size();
        std::size_t k = 0;
        while (k < S.FFieldWrites.size() && S.FFieldWrites[k].PutRow != write.PutRow) ++k;
        if (k == S.FFieldWrites.size()) {
            const int slot = Scratch();
            if (slot < 0) return TakeBackCells(cells);
            write.Slot = std::uint16_t(slot);
            S.FFieldWrites.push_back(write);
        }
        Emit(C::BindObjectReference, holder, 0, -1, n);
        S.FOps.back().Next = std::int32_t(k);
        return true;
    }

    // `p.x += v` (or `p.x = p.x + v` read through the one reference): the field read, the value's
    // rows, the binding and the write, as the operations of one statement that leave for the rows at
    // its first row, from where they run it all again; the reference's cell keeps what the rows
    // left there until the run binds it at the way out.
    bool TranslateCompoundFieldWrite(std::int32_t n) {
        TStretchFieldWrite write;
        TStretchElementField read;
        const std::int32_t bind = RunAgainOnMiss ? 0 : CompoundWriteAt(Code, Table, n, S.FFirst, S.FLast, write, read);
        if (bind == 0) return false;
        const std::size_t cells = S.FCells.size();
        const std::size_t ops = S.FOps.size();
        const int holder = ObjectRegister(read.Read.Holder);
        const TVOVProperty* slot = holder < 0 ? nullptr : RememberedFieldSlot(Table, read.Read.Holder, read.Read.Field, read.NameIndex);
        TNativeType type;
        if (!slot || slot->IsStatic() || !NativeTypeOf(*slot->PTerminalValue(), type) || type == TNativeType::Boolean)
            return TakeBackCells(cells);
        const int r = BoundRegister(read.Read.Reference, type);
        if (r < 0) return TakeBackCells(cells);
        const bool made = std::size_t(r) >= cells;
        read.Read.Result = std::uint16_t(r);
        S.FBoundReads.push_back(read);
        Emit(type == TNativeType::Real ? C::ReadRealBoundField : C::ReadIntegerBoundField, holder, 0, r, n);
        S.FOps.back().Next = std::int32_t(S.FBoundReads.size() - 1);
        RunAgainOnMiss = true;
        bool translated = true;
        for (std::int32_t k = n + 2; k < bind && translated;) {
            StandsUntil = k;
            translated = IsPadding(Code.Row(k)) || Translate(Code.Row(k), k);
            k = StandsUntil + 1;
        }
        RunAgainOnMiss = false;
        std::int32_t push = write.PutRow - 1;
        while (Code.Row(push).Op == OP_NOP) --push;
        if (!translated || !EmitFieldWriteBinding(write, holder, bind) || !TranslateFieldWrite(push)) {
            // A register made here stays (later ones may follow it), found by no row.
            if (made) S.FCells[std::size_t(r)] = {0, false, TNativeType::Scratch};
            S.FBoundReads.pop_back();
            S.FOps.resize(ops);
            JumpRows.resize(ops);
            return false;
        }
        for (std::size_t k = ops; k < S.FOps.size(); ++k) S.FOps[k].Row = n;
        StandsUntil = write.PutRow;
        return true;
    }

    // The register a compound write's read fills, found by the rows of its value through the
    // reference's cell, which it never loads nor stores (a copy of the statement's rows shares it).
    int BoundRegister(std::int32_t ref, TNativeType type) {
        const bool byId = S.FInRoutine;
        const std::intptr_t word = byId ? ref : reinterpret_cast<std::intptr_t>(Table.Entry(ref).Addr);
        for (std::size_t k = 0; k < S.FCells.size(); ++k) {
            const TStretchCell& cell = S.FCells[k];
            if (cell.Word == word && cell.ById == byId) return cell.Bound && cell.Type == type ? int(k) : -1;
        }
        if (S.FCells.size() >= kMaxRegisters) return -1;
        S.FCells.push_back({word, byId, type, false, false, false, false, true});
        return int(S.FCells.size()) - 1;
    }

    // The push of a field write's number and its PUT PROPERTY row, through a reference bound above.
    bool TranslateFieldWrite(std::int32_t n) {
        std::int32_t put = n + 1;
        while (put <= S.FLast && Code.Row(put).Op == OP_NOP) ++put;
        if (put > S.FLast || Code.Row(put).Op != OP_PUT_PROPERTY) return false;
        std::size_t k = 0;
        while (k < S.FFieldWrites.size() && S.FFieldWrites[k].PutRow != put) ++k;
        if (k == S.FFieldWrites.size()) return false;
        const int value = Register(Code.Row(n).Arg1Cache, true);
        if (value < 0 || (TypeOf(value) != TNativeType::Integer && TypeOf(value) != TNativeType::Real)) return false;
        Emit(TypeOf(value) == TNativeType::Real ? C::WriteRealObjectField : C::WriteIntegerObjectField, S.FFieldWrites[k].Slot, 0, -1, n);
        S.FOps.back().R = std::uint16_t(value);  // read, not written
        S.FOps.back().Next = std::int32_t(k);
        StandsUntil = put;
        return true;
    }

    // A translation that failed leaves no register it made: an Object register left over would
    // still be loaded and checked at every entry.
    bool TakeBackCells(std::size_t cells) {
        S.FCells.resize(cells);
        return false;
    }

    // Whether the translated stretch holds an Object register (its runs read through objects).
    void NoteObjects() {
        S.FHoldsObjects = std::any_of(S.FCells.begin(), S.FCells.end(), [](const TStretchCell& cell) { return cell.Type == TNativeType::Object; });
    }

    // The variable, reference symbol and access of the member reference row n a call goes through.
    template <int MaxArguments>
    void ReadReferenceRow(std::int32_t n, TStretchMemberCall<MaxArguments>& call) const {
        const TVOVCodeRec& reference = Code.Row(n);
        call.Holder = reference.Arg1;
        call.Reference = reference.Res;
        call.Access = reference.Arg2 & 0xFF;
    }

    // A method call on an object a variable holds (`p.add(i + 1)`): the member reference row, the
    // rows that compute and push the call's integer arguments, and the call row, as one operation
    // that runs the compiled method the call row remembers. It stands for all those rows: anything
    // the call leaves for runs the statement's rows from the reference row on.
    bool TranslateMethodCall(std::int32_t n) {
        TStretchMethodCall call;
        ReadReferenceRow(n, call);
        if (RunAgainOnMiss || call.Holder <= 0 || call.Reference <= 0 || Table.Entry(call.Holder).Kind != KindVAR) return false;
        const std::size_t from = S.FOps.size();
        const std::int32_t k = TranslateArguments(n + 1, call, [](const TVOVCodeRec& row) { return row.Op == OP_CALL; });
        if (k == 0) return false;
        const TVOVCodeRec& callRow = Code.Row(k);
        bool givesBoolean = false;
        if (callRow.Arg1 != call.Reference || callRow.Arg2 != call.ArgumentCount || callRow.Res == call.Reference ||
            !Code.RemembersCompiledMethod(k, call.ArgumentCount, callRow.Res > 0, givesBoolean))
            return false;
        int result = -1;
        if (!CallResult(callRow, givesBoolean, result)) return false;
        call.CallRow = k;
        call.TakesResult = result >= 0;
        call.GivesBoolean = givesBoolean;
        return EmitCall(C::MethodCall, S.FMethodCalls, call, result, from, n, k);
    }

    // A member of the text a variable holds now (`k.length`, `k.charCodeAt(i)`): the member
    // reference row, the pushes of its integer arguments and the call row, as one operation. The
    // reference symbol must be as that call leaves it: holding the integer (a variable of the
    // reference row's access, in a cell of its own) when the call stores into it, else still
    // bound to the box (checked at each run, with whether the member is one the stretch reads).
    bool TranslateTextMember(std::int32_t n) {
        TStretchTextMember read;
        ReadReferenceRow(n, read);
        if (RunAgainOnMiss || !HoldsTextNow(read.Holder) || read.Reference <= 0 || read.Reference > Table.Card()) return false;
        const std::size_t from = S.FOps.size();
        const std::int32_t k = TranslateArguments(n + 1, read, [](const TVOVCodeRec& row) { return row.Op == OP_CALL; });
        if (k == 0) return false;
        const TVOVCodeRec& callRow = Code.Row(k);
        if (callRow.Arg1 != read.Reference || callRow.Res <= 0 || callRow.Arg2 != read.ArgumentCount) return false;
        const TVOVSymbolRec& entry = Table.Entry(read.Reference);
        if (Table.GetMemberAccess(read.Reference) != read.Access) return false;
        int r = -1;
        if (callRow.Res == read.Reference) {
            if (entry.Kind != KindVAR || !Table.IsInternalAddress(entry.Addr)) return false;
            const bool byId = S.FInRoutine;
            r = Register(byId ? read.Reference : reinterpret_cast<std::intptr_t>(entry.Addr), byId);
        } else if (entry.Kind != KindREF || !CallResult(callRow, false, r)) {
            return false;
        }
        if (!Stores(r, TNativeType::Integer)) return false;
        read.CallRow = k;
        if (!EmitCall(C::TextMember, S.FTextMembers, read, r, from, n, k)) return false;
        ShareTextMemberWithCopies();
        return true;
    }

    // A copy of the rows of a read (a loop's test taken along by a jump) is the same read: it
    // takes the first one's entry, so a run prepares the read once, and the entry's memo serves
    // every copy.
    void ShareTextMemberWithCopies() {
        const TStretchTextMember& read = S.FTextMembers.back();
        for (std::size_t j = 0; j + 1 < S.FTextMembers.size(); ++j) {
            const TStretchTextMember& earlier = S.FTextMembers[j];
            if (earlier.CallRow != read.CallRow || earlier.Holder != read.Holder || earlier.Reference != read.Reference ||
                earlier.Access != read.Access || earlier.ArgumentCount != read.ArgumentCount ||
                !std::equal(read.Arguments, read.Arguments + read.ArgumentCount, earlier.Arguments))
                continue;
            S.FTextMembers.pop_back();
            S.FOps.back().Next = std::int32_t(j);
            return;
        }
    }

    // Whether a variable holds a text now, in a cell of its own.
    bool HoldsTextNow(std::int32_t id) const {
        if (id <= 0 || id > Table.Card()) return false;
        const TVOVSymbolRec& entry = Table.Entry(id);
        if (entry.Kind != KindVAR || BorrowsACell(Table, entry)) return false;
        const Variant* held = GetTerminal(entry.Addr);
        return held && held->VType == varString;
    }

    // The register of a call's result, where the call row's own store puts it (-1 when the row
    // stores none); false when that store is no variable's own cell or the register cannot take it.
    bool CallResult(const TVOVCodeRec& callRow, bool givesBoolean, int& result, bool givesReal = false) {
        if (callRow.Res <= 0) return true;
        if (Table.Entry(callRow.Res).Kind != KindVAR) return false;
        const TNativeType type = givesBoolean ? TNativeType::Boolean : givesReal ? TNativeType::Real : TNativeType::Integer;
        result = ResultRegister(callRow.Res, true, callRow.Res, type);
        return Stores(result, type);
    }

    // A call's operation, standing for the rows it was translated from (those emitted since `from`)
    // up to its call row K.
    template <class Call>
    bool EmitCall(TStretchCode code, std::vector<Call>& calls, const Call& call, int result, std::size_t from, std::int32_t n, std::int32_t k) {
        for (std::size_t j = from; j < S.FOps.size(); ++j) S.FOps[j].Row = n;
        calls.push_back(call);
        Emit(code, 0, 0, result, n);
        S.FOps.back().Next = std::int32_t(calls.size() - 1);
        StandsUntil = k;
        return true;
    }

    // The rows from K on that push a call's integer arguments, up to the call row `isCall` takes:
    // the pushes become the call's registers, and between them only element reads and plain
    // computations of the compiler's temporaries (no jump, no member or call row) are translated,
    // since the rows may run them again after a miss. The call row, or 0 when a row does not fit.
    template <class Call, class IsCall>
    std::int32_t TranslateArguments(std::int32_t k, Call& call, IsCall isCall) {
        while (k <= S.FLast && !isCall(Code.Row(k))) {
            const TVOVCodeRec& row = Code.Row(k);
            TElementRows read;
            if (IsPadding(row)) {
                ++k;
            } else if (row.Op == FOP_PUSH && ReadsAnElementNext(k) && ElementRowsAt(Code, k, S.FFirst, S.FLast, read) && read.Value == 0) {
                StandsUntil = k;
                InArguments = true;
                const bool translated = TranslateElement(k);
                InArguments = false;
                if (!translated) return 0;
                k = StandsUntil + 1;
            } else if (row.Op == FOP_PUSH) {
                int a = Register(row.Arg1Cache, true);
                if (a < 0 && std::is_same_v<Call, TStretchRoutineCall>) a = TextRegister(row.Arg1Cache, true);
                // An element's cell lent to a text is no argument: the call may resize its array.
                if (a < 0 || !TakesArgument<Call>(TypeOf(a)) || call.ArgumentCount >= Call::kMaxArguments) return 0;
                if (S.FCells[std::size_t(a)].Lent && TypeOf(a) == TNativeType::Text) return 0;
                if constexpr (std::is_same_v<Call, TStretchRoutineCall>) call.Kinds[call.ArgumentCount] = TypeOf(a);
                call.Arguments[call.ArgumentCount++] = std::uint16_t(a);
                ++k;
            } else if (row.Op == OP_ASSIGN && std::is_same_v<Call, TStretchRoutineCall>) {
                if (!TranslateTextMove(row, k)) return 0;
                ++k;
            } else {
                const TRowForm* form = FormOf(row.Op);
                if (row.Op != OP_TO_INTEGER && (!form || form->Shape == TShape::Jump || form->Shape == TShape::Increment)) return 0;
                if (row.Res <= 0 || !Table.IsTemporary(row.Res)) return 0;
                StandsUntil = k;
                if (!Translate(row, k)) return 0;
                k = StandsUntil + 1;
            }
        }
        return k > S.FLast ? 0 : k;
    }

    // The first call row from N on, before any jump; 0 for none. A call's arguments are never
    // translated for a call the stretch cannot make.
    std::int32_t NextCallRow(std::int32_t n) const {
        for (std::int32_t k = n; k <= S.FLast; ++k) {
            const TVOVCodeRec& row = Code.Row(k);
            if (row.Op == OP_CALL || row.Op == FOP_CALL) return k;
            if (IsStretchJump(row)) return 0;
        }
        return 0;
    }

    // Whether the row after the push at K, padding apart, reads an element: the push is its index.
    bool ReadsAnElementNext(std::int32_t k) const {
        std::int32_t next = k + 1;
        while (next <= S.FLast && Code.Row(next).Op == OP_NOP) ++next;
        return next <= S.FLast && (Code.Row(next).Op == OP_GET_ITEM || Code.Row(next).Op == OP_GET_ITEM_EX);
    }

    // A pure routine's call (`f(i, j + 1)`, the routine named or held by a variable): the rows
    // pushing its integer arguments from row N on and the call row, as one operation. It stands
    // for all those rows: anything the call leaves for runs them from the first push on.
    bool TranslateRoutineCall(std::int32_t n) {
        const std::int32_t next = NextCallRow(n);
        TStretchRoutineCall call;
        if (next == 0 || !IsRoutineCallRow(Code.Row(next)) ||
            !Code.CallsCompiledRoutine(next, Code.Row(next).Arg2, Code.Row(next).Res > 0, call))
            return false;
        const std::size_t from = S.FOps.size();
        const std::int32_t k = TranslateArguments(n, call, [this](const TVOVCodeRec& row) { return IsRoutineCallRow(row); });
        if (k == 0) return false;
        const TVOVCodeRec& callRow = Code.Row(k);
        if (callRow.Arg2 != call.ArgumentCount || !Code.CallsCompiledRoutine(k, call.ArgumentCount, callRow.Res > 0, call))
            return false;
        call.TakesResult = callRow.Res > 0;
        if (!Code.TakesStretchArguments(k, call)) return false;
        if (callRow.Op == FOP_CALL) {
            call.Sub = callRow.CallSubID;
            call.Entry = callRow.CallEntry;
        } else {
            call.Holder = callRow.Arg1;
        }
        int result = -1;
        if (!CallResult(callRow, call.GivesBoolean, result, call.GivesReal)) return false;
        call.CallRow = k;
        call.TakesResult = result >= 0;
        return EmitCall(call.Mixed ? C::MixedRoutineCall : C::RoutineCall, S.FRoutineCalls, call, result, from, n, k);
    }

    // A cached call, or a call through a variable: other call rows (a member's, a host routine's)
    // are no routine call of a stretch.
    bool IsRoutineCallRow(const TVOVCodeRec& row) const {
        return row.Op == FOP_CALL || (row.Op == OP_CALL && row.Arg1 > 0 && row.Arg1 <= Table.Card() && Table.Entry(row.Arg1).Kind == KindVAR);
    }

    // A pure host routine's call (`sqrt(x)`, see PureRealRoutines.h): the rows pushing its number
    // arguments from row N on and the call row, as one operation on doubles. It stands for all
    // those rows: a call the routine would fail runs them from the first push on, and fails there.
    bool TranslateRealCall(std::int32_t n) {
        const std::int32_t next = NextCallRow(n);
        if (next == 0 || !Code.PureRealRoutineAt(next)) return false;
        TStretchRealCall call;
        const std::size_t from = S.FOps.size();
        const std::int32_t k = TranslateArguments(n, call, [](const TVOVCodeRec& row) { return row.Op == OP_CALL && row.Arg1 < 0; });
        if (k == 0) return false;
        const TVOVCodeRec& callRow = Code.Row(k);
        call.Native = Code.PureRealRoutineAt(k);
        if (!call.Native || callRow.Arg2 != call.ArgumentCount || callRow.Res <= 0 || Table.Entry(callRow.Res).Kind != KindVAR)
            return false;
        for (int j = 0; j < call.ArgumentCount; ++j) {
            const int a = call.Arguments[j];
            if (TypeOf(a) == TNativeType::Real) continue;
            const int x = Scratch();
            if (x < 0) return false;
            Emit(C::ToReal, a, 0, x, n);
            call.Arguments[j] = std::uint16_t(x);
        }
        const int result = ResultRegister(callRow.Res, true, callRow.Res, TNativeType::Real);
        if (!Stores(result, TNativeType::Real)) return false;
        call.CallRow = k;
        return EmitCall(C::RealRoutineCall, S.FRealCalls, call, result, from, n, k);
    }

    // A host routine's call making a text from integers (`Chr(c)`, see PureTextRoutines.h): the
    // rows pushing its arguments from row N on and the call row, as one operation putting the text
    // into the result's own cell. A call the routine would fail runs them from the first push on.
    bool TranslateTextCall(std::int32_t n) {
        const std::int32_t next = NextCallRow(n);
        if (next == 0 || !Code.PureTextRoutineAt(next)) return false;
        TStretchTextCall call;
        const std::size_t from = S.FOps.size(), cells = S.FCells.size();
        const std::int32_t k = TranslateArguments(n, call, [](const TVOVCodeRec& row) { return row.Op == OP_CALL && row.Arg1 < 0; });
        if (k == 0) return TakeBackCells(cells);
        const TVOVCodeRec& callRow = Code.Row(k);
        call.Native = Code.PureTextRoutineAt(k);
        if (!call.Native || callRow.Arg2 != call.ArgumentCount || callRow.Res <= 0 || Table.Entry(callRow.Res).Kind != KindVAR)
            return TakeBackCells(cells);
        const int result = TextRegister(callRow.Res, true, Table.IsTemporary(callRow.Res));
        if (result < 0 || S.FCells[std::size_t(result)].Lent) return TakeBackCells(cells);
        call.CallRow = k;
        return EmitCall(C::TextRoutineCall, S.FTextCalls, call, result, from, n, k);
    }

    // A push starts an element access or a call's arguments; what a translation that failed left
    // behind is taken back before the next is tried.
    bool TranslatePush(std::int32_t n) {
        const std::size_t before = S.FOps.size();
        const auto takeBack = [&] {
            S.FOps.resize(before);
            JumpRows.resize(before);
            StandsUntil = n;
        };
        if (TranslateFieldWrite(n)) return true;
        takeBack();
        if (TranslateElement(n)) return true;
        takeBack();
        if (TranslateObjectElement(n)) return true;
        takeBack();
        if (TranslateTextCharacter(n)) return true;
        takeBack();
        if (TranslateRoutineCall(n)) return true;
        takeBack();
        if (TranslateRealCall(n)) return true;
        takeBack();
        return TranslateTextCall(n);
    }

    // A symbol an operand names directly: a variable or a constant.
    bool IsValueSymbol(std::int32_t id) const {
        if (id <= 0 || id > Table.Card()) return false;
        const std::int32_t kind = Table.Rec(id).Kind;
        return kind == KindVAR || kind == KindCONST;
    }

    // A "/" left as emitted (the top level gives two integers no fast form): the generic division
    // by symbol ids, of variables and constants into a variable.
    bool TranslateEmittedDivide(const TVOVCodeRec& row, std::int32_t n) {
        if (!IsValueSymbol(row.Arg1) || !IsValueSymbol(row.Arg2) || !IsValueSymbol(row.Res) || Table.Rec(row.Res).Kind != KindVAR)
            return false;
        TVOVCodeRec byIds = row;
        byIds.Arg1Cache = row.Arg1;
        byIds.Arg2Cache = row.Arg2;
        byIds.ResCache = row.Res;
        return TranslateBinary(byIds, n, {OP_DIV, TShape::Generic, 2, C::RealDivide, TNativeType::Integer});
    }

    static bool IsPlainConditionalJump(std::int32_t op) {
        return op == OP_GO_FALSE || op == OP_GO_TRUE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE_EX;
    }

    // `while (true)` tests a Boolean constant, which no fast form takes: a jump always or never
    // taken (then no operation at all), by either truth rule.
    bool TranslateConstantJump(const TVOVCodeRec& row, std::int32_t n) {
        const std::int32_t id = row.Arg2;
        if (id <= 0 || id > Table.Card() || Table.Rec(id).Kind != KindCONST || row.Arg1 < 1) return false;
        const Variant* value = GetTerminal(Table.Rec(id).Addr);
        if (!value || value->VType != varBoolean) return false;
        const bool jumpsWhen = row.Op == OP_GO_TRUE || row.Op == OP_GO_TRUE_EX;
        if ((value->VBoolean != 0) == jumpsWhen) Emit(C::Jump, 0, 0, -1, n, row.Arg1);
        return true;
    }

    // A `break` goes forward out of its statement: inside the stretch a jump, after the scope rows
    // on the way, opened or closed as the rows' walk to the target does. A `continue` goes back to
    // its loop's step or test as a plain jump back; one back to a label, where the rows also cut
    // the scopes to the label's height, is left to them. One out of the stretch leaves at its own
    // row, for the rows to make whole.
    bool TranslateExit(const TVOVCodeRec& row, std::int32_t n) {
        const std::int32_t target = row.Arg1;
        if (target < 1 || target == n) return false;
        if (target < n) {
            std::int32_t label = target;
            while (label < Code.Card && Code.Row(label).Op == OP_SEPARATOR) ++label;
            if (Code.Row(label).Op == OP_SET_LABEL) return false;
            Emit(C::Jump, 0, 0, -1, n, target);
            return true;
        }
        for (std::int32_t k = n + 1; target <= S.FLast && k < target; ++k) {
            const std::int32_t op = Code.Row(k).Op;
            if (op == OP_BEGIN_WITH || op == OP_END_WITH) Emit(op == OP_BEGIN_WITH ? C::BeginWith : C::EndWith, 0, 0, -1, k);
        }
        Emit(C::Jump, 0, 0, -1, n, target);
        return true;
    }

    bool Translate(const TVOVCodeRec& row, std::int32_t n) {
        if (row.Op == OP_TO_INTEGER) return TranslateToInteger(row, n);
        if (row.Op == OP_TO_BOOLEAN) return TranslateToBoolean(row, n);
        if (row.Op == OP_CREATE_REF)
            return TranslateArrayLength(n) || TranslateFieldRead(n) || TranslateCompoundFieldWrite(n) || TranslateObjectFieldRead(n) ||
                   TranslateTextMember(n) || TranslateFieldWriteReference(n) || TranslateMethodCall(n);
        if (IsEquality(row.Op) || IsInequality(row.Op)) return TranslateObjectComparison(row, n) || TranslateTextEquality(row, n);
        if (row.Op == OP_ASSIGN) return TranslateObjectMove(row, n) || TranslateTextAssign(row, n);
        if (row.Op == FOP_PUSH) return TranslatePush(n);
        if (IsRoutineCallRow(row)) return TranslateRoutineCall(n);
        if (row.Op == OP_DIV) return TranslateEmittedDivide(row, n);
        if (row.Op == FOP_PLUS_STRING1 || row.Op == FOP_PLUS_STRING2) return TranslateTextJoin(row, n);
        if (row.Op == OP_EXIT) return TranslateExit(row, n);
        if (IsPlainConditionalJump(row.Op)) return TranslateConstantJump(row, n);
        if (row.Op == OP_BEGIN_WITH || row.Op == OP_END_WITH) return Emit(row.Op == OP_BEGIN_WITH ? C::BeginWith : C::EndWith, 0, 0, -1, n), true;
        if (row.Op == OP_HALT_OR_NOP) return Emit(C::HaltOrNop, 0, 0, -1, n), true;
        const TRowForm* form = FormOf(row.Op);
        if (!form) return false;
        switch (form->Shape) {
        case TShape::Typed:
        case TShape::Generic: return TranslateBinary(row, n, *form);
        case TShape::Unary: return TranslateUnary(row, n, *form);
        case TShape::Increment: {
            const int r = Register(row.ResCache, false);
            if (!Stores(r, TNativeType::Integer)) return false;
            Emit(C::Increment, r, 0, r, n);
            return true;
        }
        case TShape::Assign: return TranslateAssign(row, n);
        case TShape::Jump: return TranslateJump(row, n, *form);
        }
        return false;
    }

    static bool IsPadding(const TVOVCodeRec& row) { return row.Op == OP_SEPARATOR || row.Op == OP_NOP || row.Op == OP_SKIP; }

    // A row's operations; a copy (of rows a jump goes to) adds no entry point. Gives the row
    // after those the operations stand for. The rows an operation stands for beyond its first have
    // none of their own: a way in at one (none is made: a copy takes them along, a jump goes to
    // a statement) runs the whole of it.
    std::int32_t TranslateRow(std::int32_t n, int copies = 0) {
        const TVOVCodeRec& row = Code.Row(n);
        const std::size_t before = S.FOps.size();
        if (copies == 0) S.FRowOps.push_back(std::int32_t(before));
        if (IsPadding(row)) return n + 1;
        if (row.Op == OP_GO) return TranslateGo(row, n, copies), n + 1;
        StandsUntil = n;
        if (!Translate(row, n)) {
            S.FOps.resize(before);
            JumpRows.resize(before);
            Emit(C::Miss, 0, 0, -1, n);
            StandsUntil = n;
        }
        for (std::int32_t inside = n + 1; copies == 0 && inside <= StandsUntil; ++inside) S.FRowOps.push_back(std::int32_t(before));
        return StandsUntil + 1;
    }

    // A loop's rows jump to its test, its step and its body in turn: a jump to a short run of
    // rows in the stretch takes a copy of them instead (each operation keeps its row), twice over,
    // so that a turn of a loop makes one jump where its rows make three or four.
    void TranslateGo(const TVOVCodeRec& go, std::int32_t n, int copies) {
        constexpr int kCopiesDeep = 2;
        constexpr std::int32_t kRowsCopied = 8;
        const std::int32_t target = go.Arg1;
        if (copies >= kCopiesDeep || target < S.FFirst || target > S.FLast) return Emit(C::Jump, 0, 0, -1, n, target);
        // Only a way back to the rows the copy itself made ends it: a row before the copy may
        // have left one (and a line row the copy starts with makes no operation).
        const std::size_t before = S.FOps.size();
        std::int32_t row = target;
        while (row <= S.FLast && row < target + kRowsCopied) {
            if (Code.Row(row).Op == OP_GO) return void(TranslateRow(row, copies + 1));
            row = TranslateRow(row, copies + 1);
            if (S.FOps.size() > before && S.FOps.back().Code == C::Miss) return;
        }
        if (row > S.FLast) return Emit(C::Leave, 0, 0, -1, row);  // the rows go on after the copied ones
        Emit(C::Jump, 0, 0, -1, n, row);
    }

    void FuseComparisonsWithJumps();

    // Jumps inside the stretch go to their row's first operation (a jump back checks for a stop
    // first); a jump out leaves at its own row, which the rows then take as they always do.
    void LinkJumps() {
        const std::int32_t ops = std::int32_t(S.FOps.size());
        for (std::int32_t k = 0; k < ops; ++k) {
            TStretchOp& op = S.FOps[std::size_t(k)];
            const std::int32_t target = JumpRows[std::size_t(k)];
            if (op.Code != C::Jump && op.Code != C::JumpIfFalse && op.Code != C::JumpIfTrue) continue;
            if (target >= S.FFirst && target <= S.FLast) {
                op.Next = S.FRowOps[std::size_t(target - S.FFirst)];
                if (op.Next > k) continue;
                // A jump back checks for a stop (and then leaves at the row it goes to); a
                // conditional one goes through a jump that does.
                if (op.Code == C::Jump) {
                    op.Code = C::Loop;
                    op.Row = target;
                } else {
                    const TStretchOp loop{C::Loop, 0, 0, 0, op.Next, target};
                    op.Next = std::int32_t(S.FOps.size());
                    S.FOps.push_back(loop);
                }
            } else if (op.Code == C::Jump) {
                op.Code = C::Leave;
            } else {
                op.Next = std::int32_t(S.FOps.size());
                S.FOps.push_back({C::Leave, 0, 0, 0, 0, op.Row});
            }
        }
    }
};

// A comparison followed by a jump on its false result takes the jump itself; the jump stays for
// the runs that enter at its row.
void TCompiledStretch::TBuilder::FuseComparisonsWithJumps() {
    for (std::size_t k = 0; k + 1 < S.FOps.size(); ++k) {
        TStretchOp& op = S.FOps[k];
        const TStretchOp& next = S.FOps[k + 1];
        if (!IsStretchComparison(op.Code) || next.Code != C::JumpIfFalse || next.A != op.R) continue;
        const bool real = op.Code >= C::RealLess;
        const int order = int(op.Code) - int(real ? C::RealLess : C::IntegerLess);
        op.Code = TStretchCode(int(real ? C::RealLessThenJump : C::IntegerLessThenJump) + order);
    }
}

TCompiledStretch::TCompiledStretch(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t first, std::int32_t last, bool inRoutine)
    : FFirst(first), FLast(last), FInRoutine(inRoutine) {
    TBuilder builder{*this, code, table, StretchForms::PreparedForms(), {}};
    for (std::int32_t n = first; n <= last; ++n) FRows.push_back(code.Row(n));
    builder.FindSymbolRoles();
    for (std::int32_t n = first; n <= last;) n = builder.TranslateRow(n);
    builder.Emit(C::Leave, 0, 0, -1, last + 1);  // past the last row the rows go on
    builder.NoteObjects();
    builder.CallThroughRoutineValues();
    // The rows found a compound write's register by its reference's cell; a run neither loads nor
    // stores it.
    for (TStretchCell& cell : FCells)
        if (cell.Bound) cell.Type = TNativeType::Scratch;
    builder.LinkJumps();
    builder.FuseComparisonsWithJumps();
    PlanEntry();
}


bool TCompiledStretch::StillMatchesRows(const TVOVCode& code) {
    if (!FCurrent || FLast > code.Card) return false;
    if (FMatchedGeneration == code.RowsGeneration()) {
#ifdef TESS_ROWS_COMPARED_ALWAYS
        // A rewrite not counted would run a stale loop: the sanitizer build the tests run in
        // compares anyway, and stops at the first such rewrite.
        if (!MatchesRows(code)) {
            std::fputs("A row was rewritten without counting it in the rows' generation\n", stderr);
            std::abort();
        }
#endif
        return true;
    }
    if (!MatchesRows(code)) return false;
    FMatchedGeneration = code.RowsGeneration();
    return true;
}

// A jump row's cache words hold the marks of the loop it closes (see LoopStretches.cpp), which
// change as the loop runs, and a line row's whether a loop may be entered there (LoopHeads.cpp);
// the rest of each row must be as translated.
bool TCompiledStretch::MatchesRows(const TVOVCode& code) const {
    if (!FCurrent || FLast > code.Card) return false;
    for (std::int32_t n = FFirst; n <= FLast; ++n) {
        const TVOVCodeRec& now = code.Row(n);
        const TVOVCodeRec& then = FRows[std::size_t(n - FFirst)];
        if (now.Op != then.Op || now.Arg1 != then.Arg1 || now.Arg2 != then.Arg2 || now.Res != then.Res) return false;
        if (now.Op == OP_GO || now.Op == OP_SEPARATOR) continue;
        if (now.ResCache != then.ResCache) return false;
        // Asked only on a difference: this runs on every entry of a loop.
        if ((now.Arg1Cache != then.Arg1Cache || now.Arg2Cache != then.Arg2Cache) && !RemembersArrayMet(now)) return false;
    }
    return true;
}
