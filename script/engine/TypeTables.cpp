/*
 * Builds the engine's global type tables and answers queries on them. InitEngineBase fills
 * everything from the constant lists here: type names and sizes, kind names, two matrices indexed
 * by type id, the supported set and the operator lists. After that, OPResultType and AssResultType
 * only look up a cell, and TVOVTypes searches its two parallel vectors. A type's id is its
 * position in those vectors, so the order in which types are added must match the type
 * enumeration.
 */
#include "script/engine/TypeTables.h"

#include <array>

#include "framework/core/StringRoutines.h"
#include "script/engine/EngineLock.h"
#include "script/engine/Operations.h"

TVOVTypes VOVTypes;
std::vector<std::string> VOVKinds;
TVOVTypeSet SupportedVovTypes = 0;
TOperatorList OverloadableOperators;
TOperatorList RelationalOperators;

namespace {

struct TTypeEntry {
    const char* Name;
    int Size;
};

// Pointer-sized types are 8 bytes here; methods and open-array elements 16.
constexpr TTypeEntry kTypes[kBaseTypeCount] = {
    {"VOID", 0},         {"VARIANT", 16},   {"OLEVARIANT", 16},  {"BYTE", 1},         {"CHAR", 1},
    {"BOOLEAN", 1},      {"WORDBOOL", 2},   {"LONGBOOL", 4},     {"INTEGER", 4},      {"CARDINAL", 4},
    {"POINTER", 8},      {"DOUBLE", 8},     {"STRING", 8},       {"#ENUMERATION", 4}, {"RECORD", -1},
    {"ARRAY", -1},       {"FILE", 332},     {"TEXTFILE", 460},   {"#SUBRANGE", 4},    {"SET", -1},
    {"CLASS", 8},        {"#CLASSREF", 8},  {"#DYNAMICARRAY", 8}, {"PCHAR", 8},       {"WORD", 2},
    {"SHORTINT", 1},     {"SMALLINT", 2},   {"INT64", 8},        {"SINGLE", 4},       {"CURRENCY", 8},
    {"COMP", 8},         {"REAL48", 8},     {"EXTENDED", 10},    {"INTERFACE", 8},    {"#METHOD", 16},
    {"SHORTSTRING", -1}, {"WIDECHAR", 2},   {"WIDESTRING", 8},   {"PWIDECHAR", 8},    {"TVarRec", 16},
};

constexpr const char* kKinds[] = {"NONE", "VAR", "TYPE", "CONST", "SUB", "REF", "PROP", "LABEL", "HVAR", "HCONST",
                                  "HOBJECT", "HINTF"};

// Indexed by type id 1..40 (row and column 0 are unused).
std::array<std::array<std::int32_t, 41>, 41> OPResultTypes{};
std::array<std::array<std::uint8_t, 41>, 41> AssResultTypes{};

// A type missing here, such as EXTENDED, has no entry in the result matrix, so OPResultType gives
// 0 for it.
constexpr std::int32_t kNumericTypes[] = {typeBYTE,  typeINTEGER, typeCARDINAL, typeWORD,    typeSHORTINT,
                                          typeSMALLINT, typeINT64, typeDOUBLE, typeSINGLE, typeCURRENCY};

// The order of the loop is the precedence: CURRENCY with DOUBLE gives CURRENCY, and SINGLE with
// INT64 gives SINGLE. Pairs of the smaller integers all fall through to INTEGER, as BYTE with WORD
// does, and so does CARDINAL with INTEGER.
std::int32_t CombinedType(std::int32_t a, std::int32_t b) {
    for (std::int32_t wider : {typeCURRENCY, typeDOUBLE, typeSINGLE, typeINT64})
        if (a == wider || b == wider) return wider;
    return typeINTEGER;
}

// Two operands of the same type get no entry: OPResultType gives 0 for INTEGER with INTEGER. Each
// pair is written both ways round, so the order of the operands does not matter.
void FillResultTypes() {
    OPResultTypes = {};
    for (std::int32_t a : kNumericTypes)
        for (std::int32_t b : kNumericTypes)
            if (a != b) OPResultTypes[a][b] = OPResultTypes[b][a] = CombinedType(a, b);
}

struct TAssignRow {
    std::int32_t Target;
    std::initializer_list<std::int32_t> Values;
};

// The numbers are type ids from the enumeration: the INTEGER row takes 9, 27, 3, 24, 25 and 26,
// which are CARDINAL, INT64, BYTE, WORD, SHORTINT and SMALLINT. No row lists its own target, so
// AssResultType is false for two equal types. The matrix has a direction: POINTER takes INTEGER
// (8), but INTEGER does not take POINTER.
void FillAssignTypes() {
    AssResultTypes = {};
    const TAssignRow rows[] = {
        {typeINTEGER, {9, 27, 3, 24, 25, 26}},          {typeCARDINAL, {8, 27, 3, 24, 25, 26}},
        {typeINT64, {8, 9, 3, 24, 25, 26}},             {typeBYTE, {8, 27, 9, 24, 25, 26}},
        {typeWORD, {8, 27, 9, 3, 25, 26}},              {typeSHORTINT, {8, 27, 9, 3, 24, 26}},
        {typeSMALLINT, {8, 27, 9, 3, 24, 25}},          {typeDOUBLE, {8, 9, 27, 3, 24, 25, 32, 28, 29}},
        {typeEXTENDED, {8, 9, 27, 3, 24, 25, 11, 28, 29}}, {typeSINGLE, {8, 9, 27, 3, 24, 25, 11, 32, 29}},
        {typeCURRENCY, {8, 9, 27, 3, 24, 25, 11, 32, 28}}, {typePOINTER, {8, 20, 23, 1}},
        {typePCHAR, {12}}, {typeSHORTSTRING, {12}}, {typeWIDESTRING, {12}}, {typePWIDECHAR, {12}}, {typeCHAR, {12}},
    };
    for (const TAssignRow& row : rows)
        for (std::int32_t value : row.Values) AssResultTypes[row.Target][value] = 1;
}

void FillOperatorLists() {
    OverloadableOperators = TOperatorList();
    RelationalOperators = TOperatorList();
    // "+" and "-" each stand twice, once for the binary and once for the unary operation, so the
    // symbol alone does not settle which one is meant.
    const std::pair<const char*, std::int32_t> overloadable[] = {
        {"+", OP_PLUS}, {"+", OP_UNARY_PLUS}, {"-", OP_MINUS}, {"-", OP_UNARY_MINUS}, {"*", OP_MULT},
        {"/", OP_DIV},  {"%", OP_MOD},        {">>", OP_RIGHT_SHIFT}, {"<<", OP_LEFT_SHIFT}, {"==", OP_EQ},
        {"!=", OP_NE},  {"<", OP_LT},         {">", OP_GT},  {"<=", OP_LE},  {">=", OP_GE},
    };
    for (const auto& [symbol, op] : overloadable) OverloadableOperators.Add(symbol, op);
    const std::pair<const char*, std::int32_t> relational[] = {
        {"==", OP_EQ}, {"!=", OP_NE}, {"<", OP_LT}, {">", OP_GT}, {"<=", OP_LE}, {">=", OP_GE}, {"===", OP_ID}, {"!==", OP_NI},
    };
    for (const auto& [symbol, op] : relational) RelationalOperators.Add(symbol, op);
}

// Guards both matrices against an index out of bounds; id 0 (VOID) is refused too, so it never has
// an entry.
bool InTable(std::int32_t id) { return id >= 1 && id <= 40; }

}  // namespace

void TVOVTypes::AddType(std::string name, int size) {
    FNames.push_back(std::move(name));
    FSizes.push_back(size);
}

int TVOVTypes::GetSize(std::int32_t id) const {
    return id >= 0 && id < Count() ? FSizes[static_cast<std::size_t>(id)] : 0;
}

std::int32_t TVOVTypes::GetTypeID(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
        if (SameText(FNames[static_cast<std::size_t>(i)], name)) return i;
    // Not 0, which is the id of VOID.
    return -1;
}

void TVOVTypes::Clear() {
    FNames.clear();
    FSizes.clear();
}

std::int32_t OPResultType(std::int32_t a, std::int32_t b) {
    return InTable(a) && InTable(b) ? OPResultTypes[a][b] : 0;
}

bool AssResultType(std::int32_t target, std::int32_t value) {
    return InTable(target) && InTable(value) && AssResultTypes[target][value] != 0;
}

// Only four value codes have a type of their own; an empty value, like any other code, counts as
// VARIANT.
std::int32_t GetVOVType(const Variant& v) {
    switch (v.VType) {
    case varInteger: return typeINTEGER;
    case varDouble: return typeDOUBLE;
    case varBoolean: return typeBOOLEAN;
    case varString: return typeSTRING;
    default: return typeVARIANT;
    }
}

void InitEngineBase() {
    InitEngineLock();
    // AddType appends, so without this a second start-up would leave 80 entries instead of 40.
    VOVTypes.Clear();
    for (const TTypeEntry& type : kTypes) VOVTypes.AddType(type.Name, type.Size);
    VOVKinds.assign(std::begin(kKinds), std::end(kKinds));
    InitOperations();
    FillResultTypes();
    FillAssignTypes();
    // The set has bits for ids 0..31 only, so EXTENDED (32) and the types after it cannot be
    // members.
    SupportedVovTypes = IntegerVovTypes | BooleanVovTypes | StringVovTypes | RealVovTypes | VariantVovTypes | TypeBit(typeSET);
    FillOperatorLists();
}

// The lock, made first at start-up, goes last. The matrices and SupportedVovTypes keep their
// contents here; InitEngineBase sets them afresh.
void FinishEngineBase() {
    OverloadableOperators = TOperatorList();
    RelationalOperators = TOperatorList();
    VOVOperators.clear();
    VOVKinds.clear();
    VOVTypes.Clear();
    FinishEngineLock();
}
