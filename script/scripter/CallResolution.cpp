/*
 * Walks the compiled rows once in order and rewrites them in place: operator rows get the routine
 * that implements them, result symbols get types, and rows with nothing left to do become NOPs.
 * CheckRow picks a handler by opcode, and the handlers see operands through Map, MapType or
 * ClassOf, so what one row binds changes how later rows are read. Mode flags and the with and
 * namespace stacks are switched by rows too, which makes row order significant. A handler that
 * cannot go on throws through Fail, and Run turns that into the engine's error.
 */
#include "script/scripter/CallResolution.h"

#include <algorithm>

#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineLock.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"

namespace {

// The declared type name of a host field or record field; "" for any other definition.
std::string DeclaredFieldTypeName(const TVOVDefinition* def) {
    if (const auto* field = dynamic_cast<const TVOVFieldDefinition*>(def)) return field->FieldTypeName;
    if (const auto* field = dynamic_cast<const TVOVRecordFieldDefinition*>(def)) return field->FieldTypeName;
    return "";
}

}  // namespace

// FTypeCount is taken once, here. Ids from 0 up to it are base types; ids at or above it, and
// negative host ids, are looked up as classes.
TVOVCallResolution::TVOVCallResolution(TVOVBaseScripter& engine) : FEngine(engine), FTypeCount(VOVTypes.Count()) {
    // The plain and the _EX opcode of an operator share one name, so both find the same operator
    // routine in a class. The table holds addresses, and the opcode values are read when the map
    // is filled below.
    const std::pair<const std::int32_t*, const char*> binary[] = {
        {&OP_PLUS, "+"},        {&OP_PLUS_EX, "+"},       {&OP_MINUS, "-"},        {&OP_MINUS_EX, "-"},
        {&OP_MULT, "*"},        {&OP_MULT_EX, "*"},       {&OP_DIV, "/"},          {&OP_DIV_EX, "/"},
        {&OP_MOD, "%"},         {&OP_MOD_EX, "%"},        {&OP_LEFT_SHIFT, "<<"},  {&OP_LEFT_SHIFT_EX, "<<"},
        {&OP_RIGHT_SHIFT, ">>"}, {&OP_RIGHT_SHIFT_EX, ">>"}, {&OP_EQ, "=="},       {&OP_EQ_EX, "=="},
        {&OP_NE, "!="},         {&OP_NE_EX, "!="},        {&OP_LT, "<"},           {&OP_LT_EX, "<"},
        {&OP_GT, ">"},          {&OP_GT_EX, ">"},         {&OP_LE, "<="},          {&OP_LE_EX, "<="},
        {&OP_GE, ">="},         {&OP_GE_EX, ">="},
    };
    for (const auto& [op, name] : binary) FBinaryNames[*op] = name;
    FUnaryNames[OP_UNARY_PLUS] = "+";
    FUnaryNames[OP_UNARY_MINUS] = "-";
    FUnaryNames[OP_UNARY_MINUS_EX] = "-";
}

bool TVOVCallResolution::Run() {
    TVovCallRecList& calls = FEngine.Calls;
    // Indexed by the row of the call, so CheckRow finds a call's record without searching the
    // list.
    for (int i = 0; i < calls.Count(); ++i) FCalls[calls.GetNameID(i)] = calls.GetRecord(i);
    TVOVCode& code = FEngine.Rows;
    code.RowsRewritten();
    auto& dumps = static_cast<TVOVClassEngine&>(FEngine);
    dumps.WriteDumps();
    try {
        for (FRow = 1; FRow <= code.Card; ++FRow) {
            // Replacements come before the check, so a handler already sees the host object in
            // place of the name that an earlier with-evaluation resolved.
            ApplyReplacements(code.Row(FRow));
            CheckRow(FRow);
        }
    } catch (const TFailure& failure) {
        // FRow is a member so that it still names the failing row here, after the throw has left
        // the loop. The replacement pass below is skipped on this path.
        code.N = FRow;
        dumps.WriteDumps();
        FEngine.CreateErrorObject(failure.Message, failure.Position);
        return false;
    }
    // Rows before a with-evaluation that found a host object use its name too.
    if (!FReplaced.empty())
        for (std::int32_t n = 1; n <= code.Card; ++n) ApplyReplacements(code.Row(n));
    code.RowsRewritten();
    dumps.WriteDumps();
    return true;
}

void TVOVCallResolution::CheckRow(std::int32_t n) {
    TVOVCodeRec& row = FEngine.Rows.Row(n);
    const std::int32_t op = row.Op;
    if (op == OP_CALL || op == OP_CALL_CONSTRUCTOR) {
        // A call row without a call record is left as it is.
        if (const auto call = FCalls.find(n); call != FCalls.end()) ResolveCall(n, *call->second);
    } else if (op == OP_SET_TYPE) {
        SetType(row);
    } else if (const auto binary = FBinaryNames.find(op); binary != FBinaryNames.end()) {
        TypeBinary(row, binary->second);
    } else if (const auto unary = FUnaryNames.find(op); unary != FUnaryNames.end()) {
        TypeUnary(row, unary->second);
    } else if (op == OP_JS_OPERS_ON || op == OP_JS_OPERS_OFF) {
        FJavaScriptOperators = op == OP_JS_OPERS_ON;
    } else if (op == OP_DECLARE_ON || op == OP_DECLARE_OFF) {
        FDeclare = op == OP_DECLARE_ON;
    } else if (op == OP_UPCASE_ON || op == OP_UPCASE_OFF) {
        FUpCase = op == OP_UPCASE_ON;
    } else if (op == OP_BEGIN_WITH) {
        // The stack holds classes, not the objects' own ids, as ClassOf prefers the type map's
        // entry.
        FWithStack.push_back(ClassOf(row.Arg1));
    } else if (op == OP_END_WITH) {
        if (!FWithStack.empty()) FWithStack.pop_back();
    } else if (op == OP_USE_NAMESPACE) {
        const std::int32_t id = Map(row.Arg1);
        // A namespace is listed once however often it is used, so a single end row closes it.
        if (std::find(FNamespaceStack.begin(), FNamespaceStack.end(), id) == FNamespaceStack.end()) FNamespaceStack.push_back(id);
    } else if (op == OP_END_OF_NAMESPACE) {
        const std::int32_t id = Map(row.Arg1);
        FNamespaceStack.erase(std::remove(FNamespaceStack.begin(), FNamespaceStack.end(), id), FNamespaceStack.end());
    } else if (op == OP_CHECK_CLASS) {
        CheckClassRow(n);
    } else if (op == OP_CREATE_RESULT || op == OP_CREATE_OBJECT) {
        CheckCreateRow(row);
    } else if (op == OP_ASSIGN) {
        CheckAssignment(row);
    } else if (op == OP_CREATE_REF) {
        BindReference(row);
    } else if (op == OP_EVAL_WITH) {
        BindWithName(row);
    }
}

// Ids -----------------------------------------------------------------------------------------

std::int32_t TVOVCallResolution::Translate(std::int32_t id) const {
    return FEngine.MapId(id);
}

// The reference map is followed one step only: with 12 bound to 30 and 30 bound to 41, Map(12)
// gives 30.
std::int32_t TVOVCallResolution::Map(std::int32_t id) const {
    id = Translate(id);
    const auto found = FReferences.find(id);
    return found == FReferences.end() ? id : found->second;
}

// A host field is typed by its declared type, as a host variable is: without it a member of a
// host record (p.A + p.B) would be VOID and no operator could take it.
std::int32_t TVOVCallResolution::TypeOf(std::int32_t id) const {
    // Ids past the symbol table have no type and give 0; negative ids pass, since they denote host
    // definitions.
    if (id > FEngine.Symbols.Card()) return 0;
    const std::string fieldType = DeclaredFieldTypeName(HostDefinition(id));
    if (fieldType.empty()) return FEngine.GetTypeID(id);
    const std::int32_t base = VOVTypes.GetTypeID(fieldType);
    // A field type that is neither a base type nor a known class gives 0, from ClassIDOfName.
    return base >= 0 ? base : ClassIDOfName(fieldType);
}

// A type recorded during this pass wins over the declared one. The declared type is itself an id
// that may be bound to another, hence the second Map.
std::int32_t TVOVCallResolution::MapType(std::int32_t id) const {
    const std::int32_t mapped = Map(id);
    if (const auto typed = FTypes.find(mapped); typed != FTypes.end()) return typed->second;
    return Map(TypeOf(mapped));
}

std::int32_t TVOVCallResolution::ClassOf(std::int32_t id) const {
    const std::int32_t mapped = Map(id);
    const auto typed = FTypes.find(mapped);
    return typed == FTypes.end() ? mapped : typed->second;
}

// Null for base types and also for host classes, whose ids are negative, so operator routines are
// looked up in script classes only.
TVOVClassRec* TVOVCallResolution::ClassRecOfType(std::int32_t type) const {
    return type >= FTypeCount ? FEngine.Classes.FindClass(type) : nullptr;
}

// A script class, or a host class (whose id is its definition's, below 0).
bool TVOVCallResolution::IsClassType(std::int32_t type) const {
    return (type < 0 || type >= FTypeCount) && FEngine.Classes.FindClass(type);
}

TVOVMethodDefinition* TVOVCallResolution::HostRoutine(std::int32_t id) const {
    return dynamic_cast<TVOVMethodDefinition*>(HostDefinition(id));
}

bool TVOVCallResolution::IsRoutine(std::int32_t id) const {
    if (id < 0) return HostRoutine(id) != nullptr;
    return id > 0 && id <= FEngine.Symbols.Card() && FEngine.Symbols.GetKind(id) == KindSUB;
}

std::string TVOVCallResolution::NameOf(std::int32_t id) const {
    if (const TVOVDefinition* def = HostDefinition(id)) return def->Name;
    return id > 0 && id <= FEngine.Symbols.Card() ? FEngine.Symbols.GetName(id) : std::string();
}

// A host routine has no symbol table entry to read a name index from, so its name goes through the
// name table to get one.
std::int32_t TVOVCallResolution::NameIndexOf(std::int32_t routine) const {
    if (routine > 0) return FEngine.Symbols.GetNameIndex(routine);
    return FEngine.Names.Add(NameOf(routine));
}

std::string TVOVCallResolution::TypeName(std::int32_t type) const {
    if (type >= 0 && type < FTypeCount) return VOVTypes.GetName(type);
    if (const TVOVClassRec* record = FEngine.Classes.FindClass(type)) return record->Name;
    return NameOf(type);
}

std::int32_t TVOVCallResolution::ClassIDOfName(const std::string& typeName) const {
    const TVOVClassRec* record = typeName.empty() ? nullptr : FEngine.Classes.FindClassByName(typeName);
    return record ? record->ClassID : 0;
}

// The conversion table is asked only when both are base types above 0. Type 0 and class ids pass
// here, so a class mismatch has to be caught elsewhere, as AcceptsArguments does for host classes.
bool TVOVCallResolution::MatchAssignment(std::int32_t target, std::int32_t source) const {
    if (target == source || target == typeVARIANT || source == typeVARIANT) return true;
    if (target > 0 && source > 0 && target < FTypeCount && source < FTypeCount) return AssResultType(target, source);
    return true;
}

[[noreturn]] void TVOVCallResolution::Fail(const std::string& message, std::int32_t position) const {
    throw TFailure{message, position};
}

// Rows ----------------------------------------------------------------------------------------

void TVOVCallResolution::SetType(const TVOVCodeRec& row) {
    // Arg2 is a name index here, not a symbol id.
    const std::string name = FEngine.Names.Get(row.Arg2);
    if (const std::int32_t classID = ClassIDOfName(name)) {
        if (row.Arg1 > 0) FEngine.Symbols.SetType(row.Arg1, classID);
    } else if (FDeclare) {
        Fail(Format("Undeclared identifier %s", {name}), row.Position);
    }
}

void TVOVCallResolution::TypeBinary(TVOVCodeRec& row, const std::string& name) {
    const std::int32_t t1 = MapType(row.Arg1);
    const std::int32_t t2 = MapType(row.Arg2);
    const std::int32_t nameIndex = FEngine.Names.Add(name);
    std::int32_t routine = 0;
    // The right operand's class is asked only if the left operand has no script class; a left
    // class without a fitting operator does not fall through to it.
    if (const TVOVClassRec* left = ClassRecOfType(t1)) routine = left->FindBinaryOperatorID(nameIndex, t1, t2);
    else if (const TVOVClassRec* right = ClassRecOfType(t2)) routine = right->FindBinaryOperatorID(nameIndex, t1, t2);
    row.AltID = routine;
    std::int32_t result;
    if (routine != 0) {
        result = TypeOf(routine);
    } else if (FJavaScriptOperators) {
        // With JavaScript operators on, the result keeps its present type and no mismatch is
        // reported.
        return;
    } else {
        // Equal types give that type, otherwise a variant on either side gives variant, and 0
        // means undecided so far.
        result = t1 == t2 ? t1 : t1 == typeVARIANT || t2 == typeVARIANT ? typeVARIANT : 0;
        // Two object references compare as references, whatever their classes.
        if (result == 0 && IsClassType(t1) && IsClassType(t2) && (name == "==" || name == "!=")) result = typeBOOLEAN;
        if (result == 0 && t1 > 0 && t2 > 0 && t1 < FTypeCount && t2 < FTypeCount) {
            // Asked in both orders, so a pair the table lists one way round is enough.
            result = OPResultType(t1, t2);
            if (result == 0) result = OPResultType(t2, t1);
        }
        // Equal negative ids reach this point as their own result; they pass only if the id
        // belongs to a class.
        if (result == 0 || (result < 0 && !IsClassType(result)))
            Fail(Format("Incompatible types %s and %s", {TypeName(t1), TypeName(t2)}), row.Position);
        // Comes after the compatibility check: comparing two integers first yields integer, then
        // boolean, while an incompatible pair has already failed.
        if (RelationalOperators.IndexOf(name) >= 0) result = typeBOOLEAN;
    }
    if (row.Res > 0) FEngine.Symbols.SetType(row.Res, result);
}

// Unlike a binary operator this never fails: without an operator routine the result simply takes
// the operand's type.
void TVOVCallResolution::TypeUnary(TVOVCodeRec& row, const std::string& name) {
    const std::int32_t t = MapType(row.Arg1);
    std::int32_t routine = 0;
    if (const TVOVClassRec* record = ClassRecOfType(t)) routine = record->FindUnaryOperatorID(FEngine.Names.Add(name), t);
    row.AltID = routine;
    if (row.Res <= 0) return;
    if (routine != 0) FEngine.Symbols.SetType(row.Res, TypeOf(routine));
    else if (!FJavaScriptOperators) FEngine.Symbols.SetType(row.Res, t);
}

void TVOVCallResolution::CheckAssignment(const TVOVCodeRec& row) {
    TVOVSymbolTable& symbols = FEngine.Symbols;
    if (row.Arg1 != 0 && row.Arg1 <= symbols.Card() && symbols.GetKind(row.Arg1) == KindHCONST)
        Fail("Left side cannot be assigned to", row.Position);
    const std::int32_t target = MapType(row.Arg1);
    const std::int32_t source = MapType(row.Arg2);
    if (!MatchAssignment(target, source)) Fail("Incompatible types", row.Position);
    // A formal parameter keeps its type, since calls are matched against it and one assignment in
    // the body must not narrow what it accepts.
    if (source == typeVARIANT || row.Arg1 <= 0 || row.Arg1 > symbols.Card() || symbols.IsFormalParamID(row.Arg1)) return;
    const std::int32_t own = symbols.GetType(row.Arg1);
    // The first assignment with a known type settles an untyped variable, and later rows are
    // checked against that type.
    if (own == typeVARIANT || own == typeVOID) symbols.SetType(row.Arg1, source);
}

// A class-typed declaration makes no object for a script class: the variable stays empty until
// the script creates one.
void TVOVCallResolution::CheckClassRow(std::int32_t n) {
    TVOVCode& code = FEngine.Rows;
    // Only a check directly followed by a create is handled; the first test also keeps n + 1
    // within the rows.
    if (n >= code.Card || code.Row(n + 1).Op != OP_CREATE_OBJECT) return;
    TVOVCodeRec& check = code.Row(n);
    check.Op = OP_NOP;
    const TVOVClassRec* record = FEngine.Classes.FindClass(Map(check.Arg1));
    // Records, host classes and unknown types keep their create row, which the walk reaches next
    // and passes to CheckCreateRow.
    if (!record || record->ClassKind != TVOVClassKind::ckClass || record->IsImported()) return;
    TVOVCodeRec& create = code.Row(n + 1);
    // The walk visits this row next; as a NOP it matches no handler.
    create.Op = OP_NOP;
    create.Arg1 = 0;
    create.Res = 0;
}

void TVOVCallResolution::CheckCreateRow(TVOVCodeRec& row) {
    const std::int32_t type = Map(row.Arg1);
    // The bound is one below FTypeCount: with 20 types, ids 0 to 18 need no object and become
    // NOPs, while 19 and up and negative ids keep the row with the mapped type.
    if (type < 0 || type >= FTypeCount - 1) {
        row.Arg1 = type;
    } else {
        row.Op = OP_NOP;
        row.Arg1 = 0;
        row.Res = 0;
    }
}

void TVOVCallResolution::ApplyReplacements(TVOVCodeRec& row) const {
    if (FReplaced.empty()) return;
    if (row.Op == OP_CALL || row.Op == OP_CREATE_REF || row.Op == OP_BEGIN_WITH) {
        if (const auto found = FReplaced.find(row.Arg1); found != FReplaced.end()) row.Arg1 = found->second;
    } else if (row.Op == OP_EVAL_WITH && FReplaced.count(row.Res) != 0) {
        row.Op = OP_NOP;
        row.Res = 0;
    }
}
