// The definition list's answers about a definition by Index, and an engine's view of them.
#include "script/engine/ClassEngine.h"
#include "script/engine/SymbolTable.h"
#include "script/host/DefinitionList.h"
#include "script/host/DefinitionListView.h"

namespace {

// Gives null for every kind but dkMethod, so callers test the result instead of the kind. The
// argument itself must not be null, because its Kind is read first.
const TVOVMethodDefinition* AsMethod(const TVOVDefinition* def) {
    return def->Kind == TVOVDefKind::dkMethod ? static_cast<const TVOVMethodDefinition*>(def) : nullptr;
}

}  // namespace

// GetRecordByIndex throws for an index it cannot find, so the dereference here and in GetCount
// never meets null.
std::int32_t TVOVDefinitionList::GetKind(std::int32_t index) const { return KindOf(*GetRecordByIndex(index)); }

std::int32_t TVOVDefinitionList::KindOf(const TVOVDefinition& def) {
    switch (def.Kind) {
    case TVOVDefKind::dkClass: case TVOVDefKind::dkRTTIType: return KindTYPE;
    case TVOVDefKind::dkMethod: return KindSUB;
    case TVOVDefKind::dkProperty: return KindPROP;
    case TVOVDefKind::dkConstant: return KindCONST;
    default: return KindVAR;
    }
}

std::int32_t TVOVDefinitionList::GetCount(std::int32_t index) const { return CountOf(*GetRecordByIndex(index)); }

// -1 tells a definition that is no method apart from a method without parameters, which gives 0.
std::int32_t TVOVDefinitionList::CountOf(const TVOVDefinition& def) {
    const TVOVMethodDefinition* method = AsMethod(&def);
    return method ? method->ParamCount : -1;
}

// i counts from 1 while ParamTypeNames starts at 0. A parameter outside the range, or one without
// a stored name, gets a name made from its zero-based place: with two names stored, i = 3 gives
// "X2". A definition that is not a method gives an empty string instead.
std::string TVOVDefinitionList::GetParamTypeName(std::int32_t index, int i) const {
    const TVOVMethodDefinition* method = AsMethod(GetRecordByIndex(index));
    if (!method) return {};
    if (i < 1 || i > method->ParamCount || static_cast<std::size_t>(i) > method->ParamTypeNames.size())
        return "X" + std::to_string(i - 1);
    return method->ParamTypeNames[static_cast<std::size_t>(i - 1)];
}

std::string TVOVDefinitionList::GetParamName(std::int32_t index, int i) const {
    const TVOVMethodDefinition* method = AsMethod(GetRecordByIndex(index));
    if (!method || i < 1 || i > method->ParamCount || static_cast<std::size_t>(i) > method->ParamNames.size()) return {};
    return method->ParamNames[static_cast<std::size_t>(i - 1)];
}

std::string TVOVDefinitionList::GetTypeName(std::int32_t index) const {
    const TVOVDefinition* def = GetRecordByIndex(index);
    switch (def->Kind) {
    case TVOVDefKind::dkMethod: case TVOVDefKind::dkConstant: return def->TypeName;
    case TVOVDefKind::dkProperty: return static_cast<const TVOVPropertyDefinition*>(def)->PropTypeName;
    // An object definition stores no type name; the instance is asked for its class each time, so
    // it must still be alive when this is called.
    case TVOVDefKind::dkObject: {
        const TObject* instance = static_cast<const TVOVObjectDefinition*>(def)->Instance;
        return instance ? instance->ClassName() : std::string();
    }
    case TVOVDefKind::dkField: return static_cast<const TVOVFieldDefinition*>(def)->FieldTypeName;
    default: return {};
    }
}

std::int32_t TVOVDefinitionListView::GetKind(std::int32_t n) const { return TVOVDefinitionList::KindOf(Record(n)); }

std::int32_t TVOVDefinitionListView::GetCount(std::int32_t n) const { return TVOVDefinitionList::CountOf(Record(n)); }

std::int32_t TVOVDefinitionListView::GetNameIndex(std::int32_t n) const { return CreateNameIndex(Record(n).Name, FEngine); }

std::int32_t TVOVDefinitionListView::GetTypeSub(std::int32_t n) const {
    const TVOVMethodDefinition* method = AsMethod(&Record(n));
    return method ? method->TypeSub : tsNone;
}

std::string TVOVDefinitionListView::GetName(std::int32_t n) const { return FList.GetName(n); }

std::string TVOVDefinitionListView::GetFullName(std::int32_t n) const { return FList.GetFullName(n); }

// Passing FLastFound lets repeated reads of one entry skip the index look-up. Throws when n leads
// to no definition.
TVOVDefinition& TVOVDefinitionListView::Record(std::int32_t n) const { return *FList.GetRecordByIndex(n, FLastFound); }

bool TVOVDefinitionListView::HasEngineCell(std::int32_t n) const {
    const TVOVDefKind kind = Record(n).Kind;
    return kind == TVOVDefKind::dkClass || kind == TVOVDefKind::dkRTTIType;
}

// Cells are made on first use: n = 5 on an empty vector makes six places and fills only the last.
// Each Variant is allocated separately so that growing the vector does not move a cell whose
// address GetAddr has already handed out. n must not be negative; GetAddr and PutVariant ensure
// that by calling HasEngineCell first, which throws for an index that is not found.
Variant* TVOVDefinitionListView::ClassCell(std::int32_t n) {
    const auto place = static_cast<std::size_t>(n);
    if (FClassCells.size() <= place) FClassCells.resize(place + 1);
    if (!FClassCells[place]) FClassCells[place] = std::make_unique<Variant>();
    return FClassCells[place].get();
}

// A host variable's cell is refreshed from the host memory on every read: the host may have
// changed it since.
Variant* TVOVDefinitionListView::GetAddr(std::int32_t n) {
    if (HasEngineCell(n)) return ClassCell(n);
    TVOVDefinition* def = &Record(n);
    if (def->Kind == TVOVDefKind::dkVariable) return static_cast<TVOVVariableDefinition*>(def)->GetAddress(&FEngine);
    return def->PValue();
}

void TVOVDefinitionListView::GetVariant(std::int32_t n, Variant& v) { v = *GetAddr(n); }

// A host variable has to be written through SetValue. A store into the definition's Value alone
// would be lost at the next GetAddr, which reads the host memory again.
void TVOVDefinitionListView::PutVariant(std::int32_t n, const Variant& v) {
    TVOVDefinition* def = &Record(n);
    if (HasEngineCell(n)) *ClassCell(n) = v;
    else if (def->Kind == TVOVDefKind::dkVariable) static_cast<TVOVVariableDefinition*>(def)->SetValue(&FEngine, v);
    else *def->PValue() = v;
}

// Uses the Find form, which answers null for an unknown index where Record would throw.
bool TVOVDefinitionListView::Exists(std::int32_t n) const { return FList.FindRecordByIndex(n, FLastFound) != nullptr; }
