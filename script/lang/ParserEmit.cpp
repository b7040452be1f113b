// Gen with its peephole rules, the row makers and the code surgery of the parser base.
#include <algorithm>
#include <utility>

#include "script/engine/ArgumentArrays.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

namespace {

bool IsOneOf(std::int32_t op, std::initializer_list<std::int32_t> ops) {
    for (const std::int32_t candidate : ops)
        if (op == candidate) return true;
    return false;
}

// The operations whose result an assignment may take over, and before which trailing NOP rows
// go (together with GO).
bool IsValueOperation(std::int32_t op) {
    return IsOneOf(op, {OP_PLUS, OP_PLUS_EX, OP_MINUS, OP_MINUS_EX, OP_MULT, OP_MULT_EX, OP_DIV, OP_DIV_EX,
                        OP_INT_DIV, OP_MOD, OP_MOD_EX, OP_AND, OP_OR, OP_XOR, OP_LEFT_SHIFT, OP_LEFT_SHIFT_EX,
                        OP_RIGHT_SHIFT, OP_RIGHT_SHIFT_EX, OP_UNSIGNED_RIGHT_SHIFT, OP_UNSIGNED_RIGHT_SHIFT_EX, OP_NOT,
                        OP_UNARY_MINUS, OP_UNARY_MINUS_EX, OP_GT, OP_GT_EX, OP_GE, OP_GE_EX, OP_LT, OP_LT_EX, OP_LE,
                        OP_LE_EX, OP_EQ, OP_EQ_EX, OP_NE, OP_NE_EX});
}

std::int32_t JavaScriptTwin(std::int32_t op) {
    if (op == OP_GO_FALSE) return OP_GO_FALSE_EX;
    if (op == OP_GO_TRUE) return OP_GO_TRUE_EX;
    return ScriptRuleTwin(op);
}

}  // namespace

std::int32_t ScriptRuleTwin(std::int32_t op) {
    const std::pair<std::int32_t, std::int32_t> twins[] = {
        {OP_PLUS, OP_PLUS_EX},
        {OP_MINUS, OP_MINUS_EX},
        {OP_UNARY_MINUS, OP_UNARY_MINUS_EX},
        {OP_MULT, OP_MULT_EX},
        {OP_DIV, OP_DIV_EX},
        {OP_MOD, OP_MOD_EX},
        {OP_LEFT_SHIFT, OP_LEFT_SHIFT_EX},
        {OP_RIGHT_SHIFT, OP_RIGHT_SHIFT_EX},
        {OP_UNSIGNED_RIGHT_SHIFT, OP_UNSIGNED_RIGHT_SHIFT_EX},
        {OP_EQ, OP_EQ_EX},
        {OP_NE, OP_NE_EX},
        {OP_ID, OP_ID_EX},
        {OP_NI, OP_NI_EX},
        {OP_LT, OP_LT_EX},
        {OP_LE, OP_LE_EX},
        {OP_GT, OP_GT_EX},
        {OP_GE, OP_GE_EX}};
    for (const auto& [plain, twin] : twins)
        if (op == plain) return twin;
    return op;
}

void TVOVParser::ReserveForSource() {
    // Measured on generated modules, a byte of text makes between a fifth and two thirds of a
    // row and between a twentieth and a quarter of a symbol (vezAderAzarir's function literals,
    // with their argument slots, make the most). Taking the room once keeps a big
    // module's rows and symbols from being copied (and fresh pages touched) at every doubling of
    // the buffers; room never written costs address space only.
    const std::int32_t bytes = Scanner->SourceLength();
    Code->Reserve(bytes / 3 * 2);
    SymbolTable->Reserve(bytes / 4);
}

std::int32_t TVOVParser::Gen(std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    if (JavaScriptOperators) op = JavaScriptTwin(op);
    if (op == OP_SET_TYPE && (arg2 == 0 || IsBaseType(SymbolTable->NameList().Get(arg2)))) return Code->Card;
    if (op == OP_GO || IsValueOperation(op))
        while (Code->Card > 0 && Code->Row(Code->Card).Op == OP_NOP) --Code->Card;
    // A jump to a label placed after the last row must find the assignment there, not folded
    // into the row before it: '(a > 0) and (b < 0)' jumps over the right side's row.
    if (op == OP_ASSIGN && Code->Card > 0 && IsTemporary(arg2) && LabelRow != Code->Card + 1) {
        // Only a temporary of the parser is read by nothing but this assignment: a named source
        // keeps its own value, and the target gets its own row.
        TVOVCodeRec& last = Code->Row(Code->Card);
        if (last.Res == arg2 && (IsValueOperation(last.Op) || last.Op == OP_ASSIGN_ADDRESS)) {
            last.Res = arg1;
            return Code->Card;
        }
    }
    const std::int32_t row = Code->Add(op, arg1, arg2, res);
    Code->Row(row).RefMask = 0;  // rows given back by the peepholes are reused
    Code->Row(row).Position = Scanner->Column > 0 ? Scanner->Column - 1 : 0;
    if (op == OP_CALL && res != 0 && GetKind(arg1) == KindSUB) SetTypeID(res, GetTypeID(arg1));
    if (op == OP_CREATE_OBJECT && res != 0) SetTypeID(res, arg1);
    return row;
}

void TVOVParser::GenHtml() {
    CurrToken.ID = SymbolTable->CodeStringConst(CurrToken.Text);
    const std::int32_t start = Code->Card + 1;
    const std::int32_t text = Scanner->FormatItems.empty() ? CurrToken.ID : GenFormatItems(CurrToken.ID);
    Gen(OP_PRINT_HTML, text, 0, start);
    Scanner->FormatItems.clear();
}

std::int32_t TVOVParser::GenFormatItems(std::int32_t literal) {
    // Without the routine the rows would call nothing and the text would print as undefined.
    const std::int32_t format = LookUpID("Format");
    if (format == 0) throw TZOVOrovuzFailure("Undeclared identifier Format");
    const std::vector<std::string>& items = Scanner->FormatItems;
    const std::int32_t values = NewVar();
    const std::int32_t result = NewVar();
    Gen(OP_PUSH, NewConst(Variant(static_cast<std::int32_t>(items.size()) - 1)), 0, 0);
    Gen(OP_CREATE_ARRAY, values, 1, 0);
    for (std::size_t k = 0; k < items.size(); ++k) {
        Gen(OP_PUSH, NewConst(Variant(static_cast<std::int32_t>(k))), 0, 0);
        // The name is resolved when the row runs, through the open scopes.
        const std::int32_t value = NewVar();
        SetName(value, items[k]);
        Gen(OP_EVAL_WITH, 0, 0, value);
        Gen(OP_PUSH, value, 0, 0);
        Gen(OP_PUT_PROPERTY, values, 2, 0);
    }
    Gen(OP_PUSH, literal, 0, 0);
    Gen(OP_PUSH, values, 0, 0);
    Gen(OP_CALL, format, 2, result);
    Gen(OP_DESTROY_OBJECT, values, 0, 0);
    return result;
}

void TVOVParser::GenAt(std::int32_t row, std::int32_t op, std::int32_t arg1, std::int32_t arg2, std::int32_t res) {
    Code->GenAt(row, op, arg1, arg2, res);
}

void TVOVParser::GenRef(std::int32_t object, std::int32_t access, std::int32_t reference) {
    while (Code->Card > 0 && Code->Row(Code->Card).Op == OP_NOP) --Code->Card;
    Gen(OP_CREATE_REF, object, access, reference);
    SetKind(reference, KindREF);
}

std::int32_t TVOVParser::BinOp(std::int32_t op, std::int32_t left, std::int32_t right) {
    const std::int32_t result = NewVar();
    Gen(op, left, right, result);
    return result;
}

std::int32_t TVOVParser::ToInteger(std::int32_t id) { return BinOp(OP_TO_INTEGER, id, 0); }
std::int32_t TVOVParser::ToBoolean(std::int32_t id) { return BinOp(OP_TO_BOOLEAN, id, 0); }
std::int32_t TVOVParser::ToString(std::int32_t id) { return BinOp(OP_TO_STRING, id, 0); }

void TVOVParser::SetVars(std::int32_t mask) { Code->Row(Code->Card).RefMask = mask; }

std::int32_t TVOVParser::LastCodeLine() const {
    for (std::int32_t row = Code->Card; row >= 2; --row)
        if (Code->Row(row).Op != OP_SEPARATOR) return row;
    return 0;
}

bool TVOVParser::IsCallOperator() const {
    std::int32_t callee = 0, count = 0, result = 0;
    return IsCallOperator(callee, count, result);
}

bool TVOVParser::IsCallOperator(std::int32_t& callee, std::int32_t& count, std::int32_t& result) const {
    const std::int32_t row = LastCodeLine();
    if (row == 0 || Code->Row(row).Op != OP_CALL) return false;
    callee = Code->Row(row).Arg1;
    count = Code->Row(row).Arg2;
    result = Code->Row(row).Res;
    return true;
}

void TVOVParser::RemoveLastOperator() {
    const std::int32_t row = LastCodeLine();
    if (row <= 0) return;
    Code->Card = row - 1;
    // A call record of the row taken away would name whatever row comes next.
    if (!Scripter) return;
    TVovCallRecList& records = Scripter->CallRecords();
    for (int i = records.IndexOf(row); i >= 0; i = records.IndexOf(row)) records.Delete(i);
}

void TVOVParser::InsertCode(std::int32_t from, std::int32_t to) {
    for (std::int32_t row = from; row <= to; ++row) {
        const TVOVCodeRec copy = Code->Row(row);
        if (copy.Op != OP_SEPARATOR) Code->Add(copy.Op, copy.Arg1, copy.Arg2, copy.Res);
    }
}

void TVOVParser::MoveUpSourceLine() {
    for (std::int32_t row = Code->Card; row >= 1; --row) {
        if (Code->Row(row).Op != OP_SEPARATOR) continue;
        const TVOVCodeRec separator = Code->Row(row);
        Code->Add(separator.Op, separator.Arg1, separator.Arg2, separator.Res);
        Code->GenAt(row, OP_NOP, 0, 0, 0);
        return;
    }
}

void TVOVParser::SetLabelHere(std::int32_t label) {
    // A label after a construct lands before the print rows of HTML text that reading the next
    // token emitted.
    const bool afterHtml = Code->Card > 0 && Code->Row(Code->Card).Op == OP_PRINT_HTML;
    LabelRow = afterHtml ? Code->Row(Code->Card).Res : Code->Card + 1;
    SetVariant(label, Variant(LabelRow));
}

void TVOVParser::GenDestroyTempObjects() {
    for (int i = TempObjects.Count() - 1; i >= 0; --i) Gen(OP_DESTROY_OBJECT, TempObjects.GetID(i), 0, 0);
    TempObjects.Clear();
}

// An array the routine called may keep is looked at after the statement, before the arrays
// written into it, which go when it went. When nothing can keep any, the rows are the plain
// ones, the last array first.
void TVOVParser::GenDestroyArrayArgumentList() {
    std::vector<TArrayArgumentRow> rows;
    bool anyKept = false;
    for (int i = 0; i < ArrayArguments.Count(); ++i) {
        rows.push_back(ArrayArgumentRow(ArrayArguments.GetID(i)));
        anyKept = anyKept || rows.back().Mode != 0;
    }
    if (anyKept) {
        for (int i = 0; i < ArrayArguments.Count(); ++i)
            Code->Row(Gen(OP_DESTROY_OBJECT, ArrayArguments.GetID(i), rows[i].Mode, rows[i].Result)).AltID = rows[i].Link;
    } else {
        for (int i = ArrayArguments.Count() - 1; i >= 0; --i) Gen(OP_DESTROY_OBJECT, ArrayArguments.GetID(i), 0, 0);
    }
    ArrayArguments.Clear();
    ArrayArgumentUses.clear();
}

// A host routine works on a copy of an array argument, so the array always goes; so does a
// method the host takes arrays for.
bool TVOVParser::CallsHostRoutine(std::int32_t callee) const {
    if (NamesHostRoutine(*SymbolTable, callee)) return true;
    const std::int32_t kind = GetKind(callee);
    return kind != KindREF && kind != KindSUB && Scripter->IsArrayParamMethod(GetName(callee));
}

TVOVParser::TArrayArgumentRow TVOVParser::ArrayArgumentRow(std::int32_t array) const {
    const auto use = std::find_if(ArrayArgumentUses.begin(), ArrayArgumentUses.end(),
                                  [&](const TArrayArgumentUse& u) { return u.Array == array; });
    if (use == ArrayArgumentUses.end()) return {};
    if (use->Container != 0)
        return ArrayArgumentRow(use->Container).Mode != 0 ? TArrayArgumentRow{kArrayInArray, use->Container, 0}
                                                          : TArrayArgumentRow{};
    if (use->Callee == 0 || use->CallRow < 1 || use->CallRow > Code->Card || CallsHostRoutine(use->Callee)) return {};
    const TVOVCodeRec& call = Code->Row(use->CallRow);
    if ((call.Op != OP_CALL && call.Op != OP_CALL_CONSTRUCTOR) || call.Arg1 != use->Callee) return {};
    // The result outlives the statement when it reaches anything but the statement's temporaries.
    const std::int32_t result = call.Res;
    const auto temporary = [this](std::int32_t id) { return SymbolTable->IsTemporary(id); };
    const bool outlives = result != 0 && (!temporary(result) || TraceValue(*Code, *SymbolTable, use->CallRow + 1, Code->Card, {result}, 0,
                                                                            temporary) != kReachNowhere);
    return {ArrayArgumentMode(use->Position, outlives), use->Callee, result};
}

void TVOVParser::GenDestroyLocalVars() {
    TVOVIds kept;
    const std::int32_t level = CurrLevel();
    for (int i = LocalVars.Count() - 1; i >= 0; --i)
        if (GetLevel(LocalVars.GetID(i)) == level) Gen(OP_DESTROY_LOCAL_VAR, LocalVars.GetID(i), 0, 0);
    for (int i = 0; i < LocalVars.Count(); ++i)
        if (GetLevel(LocalVars.GetID(i)) != level) kept.Add(LocalVars.GetID(i));
    LocalVars = kept;
}
