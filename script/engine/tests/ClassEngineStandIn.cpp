/*
 * Gives the object-model tests an engine whose symbols and classes they build by hand. Symbol is
 * the base step: Routine and Class make their symbols through it, and Class then nests the new
 * class in its owner and adds its record. Accessor calls run no script: the index cells that
 * PushIndexes left on Arguments are popped and the call is kept as text in AccessorCalls.
 */
#include "script/engine/tests/ClassEngineStandIn.h"

#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/TypeTables.h"

// The root record goes in before any other class, so it is record 0, and Class can nest in it when
// no owner is given.
TClassEngineStandIn::TClassEngineStandIn(TVOVHostDefinitions* definitions) : Symbols(Names, definitions) {
    InitEngineBase();
    Classes.AddClass(Root(), "NonameNamespace", "", "", ModifierBit(modSTATIC), TVOVClassKind::ckClass, true);
}

TVOVCode& TClassEngineStandIn::Code() {
    if (!FCode) FCode = std::make_unique<TVOVCode>(Symbols, *this);
    return *FCode;
}

bool TClassEngineStandIn::MatchAssignmentStrict(std::int32_t target, std::int32_t source) const {
    return target == source || target == typeVARIANT;
}

std::int32_t TClassEngineStandIn::Symbol(const std::string& name, std::int32_t kind, std::int32_t level, std::int32_t type) {
    const std::int32_t id = Symbols.AppVariant(Undefined, true);
    Symbols.SetName(id, name);
    Symbols.SetKind(id, kind);
    Symbols.SetLevel(id, level);
    Symbols.SetType(id, type);
    return id;
}

// Count covers the parameters alone: two types give a count of 2 but five symbols, as the result
// and this come first. These symbols take the routine's id as their level.
std::int32_t TClassEngineStandIn::Routine(const std::string& name, std::int32_t level, std::initializer_list<std::int32_t> types) {
    const std::int32_t sub = Symbol(name, KindSUB, level);
    Symbols.SetCount(sub, static_cast<std::int32_t>(types.size()));
    Symbol("", KindVAR, sub);       // result
    Symbol("this", KindVAR, sub);   // this
    for (std::int32_t type : types) Symbol("p", KindVAR, sub, type);
    return sub;
}

// The owner must already have a record, because the new class is nested in it and stores its name.
TVOVClassRec* TClassEngineStandIn::Class(const std::string& name, const std::string& ancestor, bool upCase, std::int32_t owner) {
    const std::int32_t ownerID = owner ? owner : Root();
    const std::int32_t id = Symbol(name, KindTYPE, ownerID);
    TVOVClassRec* ownerRec = Classes.FindClass(ownerID);
    ownerRec->AddNestedClass(id, 0);
    return Classes.AddClass(id, name, ownerRec->Name, ancestor, 0, TVOVClassKind::ckClass, upCase);
}

// Indexes are recorded in the order they pop, and exactly indexCount cells must be waiting on the
// stack.
void TClassEngineStandIn::EvalGetter(TZOVOrovuzObject&, std::int32_t routineID, int indexCount, Variant& result) {
    std::string call = "get " + Symbols.GetName(routineID);
    for (int i = 0; i < indexCount; ++i) call += " " + ToString(*static_cast<Variant*>(Arguments.PopPointer()));
    AccessorCalls.push_back(call);
    result = GetterResult;
}

void TClassEngineStandIn::EvalSetter(TZOVOrovuzObject&, std::int32_t routineID, int indexCount, const Variant& value) {
    std::string call = "set " + Symbols.GetName(routineID);
    for (int i = 0; i < indexCount; ++i) call += " " + ToString(*static_cast<Variant*>(Arguments.PopPointer()));
    AccessorCalls.push_back(call + " " + ToString(value));
}

// The stack holds bare pointers, so each value first gets a heap cell of its own, which stays in
// place when Cells grows.
void TClassEngineStandIn::PushIndexes(std::initializer_list<Variant> values) {
    for (const Variant& v : values) {
        Cells.push_back(std::make_unique<Variant>(v));
        Arguments.Push(Cells.back().get());
    }
}

// The number is taken before the push, so the first definition gets 1 and its record id -1.
// Definitions owns the object that the record's ClassDef points to.
TVOVClassRec* TClassEngineStandIn::HostClass(TClass cls, TVOVClassKind kind, const std::string& name) {
    const auto n = static_cast<std::int32_t>(Definitions.size()) + 1;
    Definitions.push_back(std::make_unique<TClassDefinitionStandIn>(n, cls, kind, name));
    Definitions.back()->AddToScripter(*this);
    return Classes.FindClass(-n);
}

// The bound is the highest index: three values give bound 2 and indexes 0 to 2.
Variant TClassEngineStandIn::ArrayOf(std::initializer_list<Variant> values) {
    const std::int32_t bounds[] = {static_cast<std::int32_t>(values.size()) - 1};
    Variant v = NewScriptArray(*this, bounds);
    std::int32_t i = 0;
    for (const Variant& value : values) {
        const std::int32_t index[] = {i++};
        VovArrayOf(v)->Put(index, value);
    }
    return v;
}
