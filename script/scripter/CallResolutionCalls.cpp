// Call resolution's part for call rows: the overloads of the called name, filtered by argument
// count and argument types; the chosen one goes into the row.
#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/CallResolution.h"

namespace {

constexpr int kMaxAncestors = 64;

}  // namespace

void TVOVCallResolution::ResolveCall(std::int32_t n, const TVovCallRec& call) {
    TVOVCode& code = FEngine.Rows;
    TVOVSymbolTable& symbols = FEngine.Symbols;
    const std::int32_t first = code.Row(n).Arg1;
    const std::int32_t routine = IsRoutine(first) ? first : Map(first);
    if (!IsRoutine(routine)) {
        CallOfNoRoutine(n, routine);
        return;
    }
    TVOVClassRec* owner = nullptr;
    if (routine < 0) {
        const TVOVDefinition* def = HostDefinition(routine);
        owner = def->Owner ? FEngine.Classes.FindClassByName(def->Owner->Name)
                           : FEngine.Classes.FindClass(symbols.RootNamespaceID());
    } else {
        owner = FEngine.Classes.FindClass(symbols.GetLevel(routine));
    }
    if (!owner) Fail(Format("Property \"%s\" not found", {NameOf(routine)}), call.Position);

    // A routine is always a candidate of its own call, also where its class does not list it.
    std::vector<std::int32_t> found = Overloads(*owner, NameIndexOf(routine));
    if (std::find(found.begin(), found.end(), routine) == found.end()) found.push_back(routine);
    const int count = code.Row(n).Arg2;
    std::vector<std::int32_t> candidates;
    for (std::int32_t candidate : found)
        if (AcceptsCount(candidate, count)) candidates.push_back(candidate);
    const std::size_t remaining = candidates.size();
    std::erase_if(candidates, [&](std::int32_t c) { return !AcceptsArguments(c, call, remaining); });

    if (candidates.empty()) {
        if (found.size() > 1) Fail("Overloaded method not found", call.Position);
        const std::int32_t params = ParamCount(found.front());
        if (params != -1 && count < params) Fail("Not enough parameters", call.Position);
        if (params != -1 && count > params) Fail("Too many parameters", call.Position);
        Fail("Incompatible types", call.Position);
    }
    const std::int32_t chosen = Fittest(candidates, call);
    TVOVCodeRec& row = code.Row(n);
    row.AltID = IsVirtual(chosen) ? 0 : chosen;
    if (row.Res <= 0 || row.Res > symbols.Card()) return;
    const std::string name = NameOf(chosen);
    if (first != routine) {
        // A constructor reached through a reference makes an object of the reference's class.
        const std::int32_t made = IsConstructor(chosen) && IsClassType(TypeOf(first)) ? TypeOf(first) : 0;
        if (symbols.GetType(row.Res) == typeVARIANT) symbols.SetType(row.Res, made ? made : FEngine.GetTypeID(chosen));
        if (SameText(name, "Create") && n < code.Card) {
            const TVOVCodeRec& next = code.Row(n + 1);
            if (next.Op == OP_ASSIGN && next.Arg2 == row.Res && next.Arg1 > 0 && next.Arg1 <= symbols.Card())
                symbols.SetType(next.Arg1, made ? made : TypeOf(Map(first)));
        }
    }
    if (SameText(name, "New") && symbols.GetType(row.Res) == typeVARIANT) symbols.SetType(row.Res, TypeOf(Map(first)));
}

// A class or a base type called like a routine converts its argument (or, called as a
// constructor or on a namespace, stays a call); "New" makes an object of its class.
void TVOVCallResolution::CallOfNoRoutine(std::int32_t n, std::int32_t target) {
    TVOVSymbolTable& symbols = FEngine.Symbols;
    TVOVCodeRec& row = FEngine.Rows.Row(n);
    const bool typed = row.Res > 0 && row.Res <= symbols.Card();
    const std::int32_t type = target > 0 && target <= symbols.Card() && symbols.GetKind(target) == KindTYPE
                                  ? target
                                  : TypeOf(target);
    const std::string name = NameOf(target);
    if (SameText(name, "New")) {
        if (typed && symbols.GetType(row.Res) == typeVARIANT) symbols.SetType(row.Res, type);
        return;
    }
    if (const TVOVClassRec* record = name.empty() ? nullptr : FEngine.Classes.FindClassByName(name)) {
        if (typed && symbols.GetType(row.Res) == typeVARIANT) symbols.SetType(row.Res, type);
        if (record->IsStatic() || row.Op == OP_CALL_CONSTRUCTOR) row.Op = OP_CALL;
        else row.Op = OP_TYPE_CAST;
        return;
    }
    if (target >= 0 && target < FTypeCount) {
        if (typed && symbols.GetType(row.Res) == typeVARIANT) symbols.SetType(row.Res, target);
        row.Op = OP_TYPE_CAST;
    }
}

const std::vector<std::int32_t>& TVOVCallResolution::Overloads(TVOVClassRec& owner, std::int32_t nameIndex) {
    auto& byName = FOverloads[&owner];
    if (byName.empty()) {
        // The class's own routines first, then those of its ancestors, as the class list orders them.
        byName[0];  // marks the class as indexed, also when it has no routines
        const TVOVClassRec* record = &owner;
        for (int depth = 0; record && depth < kMaxAncestors; ++depth) {
            for (int i = 0; i < record->MemberList.Count(); ++i) {
                const TVOVMemberRec* member = record->MemberList.GetRecord(i);
                if (member->Kind == KindSUB) byName[record->MemberList.GetNameID(i)].push_back(member->ID);
            }
            const TVOVClassRec* ancestor =
                record->AncestorName.empty() ? nullptr : FEngine.Classes.FindClassByName(record->AncestorName);
            record = ancestor == record ? nullptr : ancestor;
        }
    }
    return byName[nameIndex];
}

// The first candidate whose parameters hold every argument's value, else the first candidate:
// a number wider than a parameter would be cut, so the overload that takes it whole wins.
std::int32_t TVOVCallResolution::Fittest(const std::vector<std::int32_t>& candidates, const TVovCallRec& call) const {
    const TVOVCode& code = FEngine.Rows;
    for (std::int32_t candidate : candidates) {
        bool holds = true;
        for (int i = 0; i < call.Args.Count() && holds; ++i) {
            const std::int32_t pushRow = call.Args.GetID(i);
            if (pushRow > 0 && pushRow <= code.Card) holds = Holds(FormalType(candidate, i + 1), code.Row(pushRow).Arg1);
        }
        if (holds) return candidate;
    }
    return candidates.front();
}

namespace {

struct TIntegerRange {
    double Low, High;
};

// The values an integer type holds; none for other types.
std::optional<TIntegerRange> IntegerRange(std::int32_t type) {
    if (type == typeBYTE) return TIntegerRange{0, 255};
    if (type == typeSHORTINT) return TIntegerRange{-128, 127};
    if (type == typeWORD) return TIntegerRange{0, 65535};
    if (type == typeSMALLINT) return TIntegerRange{-32768, 32767};
    if (type == typeINTEGER) return TIntegerRange{-2147483648.0, 2147483647.0};
    if (type == typeCARDINAL) return TIntegerRange{0, 4294967295.0};
    if (type == typeINT64) return TIntegerRange{-9223372036854775808.0, 9223372036854775807.0};
    return std::nullopt;
}

}  // namespace

// Whether a parameter of type `formal` takes the argument's value whole: a constant by its value,
// anything else by the range of its type (a floating-point value by none).
bool TVOVCallResolution::Holds(std::int32_t formal, std::int32_t argument) const {
    const std::optional<TIntegerRange> takes = IntegerRange(formal);
    if (!takes) return true;
    const TVOVSymbolTable& symbols = FEngine.Symbols;
    if (argument > 0 && argument <= symbols.Card() && symbols.GetKind(argument) == KindCONST) {
        Variant value;
        const_cast<TVOVSymbolTable&>(symbols).GetVariant(argument, value);
        if (value.VType != varInteger && value.VType != varDouble && value.VType != varInt64) return true;
        const double v = VarToDouble(value);
        return v == std::trunc(v) && v >= takes->Low && v <= takes->High;
    }
    const std::int32_t actual = ActualType(argument);
    if (actual == typeDOUBLE || actual == typeSINGLE || actual == typeEXTENDED || actual == typeCURRENCY) return false;
    const std::optional<TIntegerRange> given = IntegerRange(actual);
    return !given || (given->Low >= takes->Low && given->High <= takes->High);
}

bool TVOVCallResolution::IsConstructor(std::int32_t routine) const {
    if (const TVOVMethodDefinition* method = HostRoutine(routine)) return method->TypeSub == tsConstructor;
    return routine > 0 && FEngine.Symbols.GetTypeSub(routine) == tsConstructor;
}

std::int32_t TVOVCallResolution::ParamCount(std::int32_t routine) const {
    if (const TVOVMethodDefinition* method = HostRoutine(routine)) return method->ParamCount;
    return FEngine.Symbols.GetCount(routine);
}

bool TVOVCallResolution::AcceptsCount(std::int32_t routine, int count) const {
    const std::int32_t params = ParamCount(routine);
    if (params == -1 || count == params) return true;
    if (count > params) return false;
    if (const TVOVMethodDefinition* method = HostRoutine(routine))
        return const_cast<TVOVVarList&>(method->Defaults).GetCount() > 0;
    // Every parameter the call leaves out needs a default.
    const TDefaultParameterList& defaults = FEngine.DefaultParameters;
    for (std::int32_t k = count + 1; k <= params; ++k) {
        const std::int32_t param = TVOVSymbolTable::GetParamID(routine, k);
        bool has = false;
        for (int i = defaults.FindFirst(routine); i >= 0 && !has; i = defaults.FindNext(i, routine))
            has = defaults.GetRecord(i).ParamID == param;
        if (!has) return false;
    }
    return true;
}

bool TVOVCallResolution::AcceptsArguments(std::int32_t routine, const TVovCallRec& call, std::size_t candidates) const {
    const TVOVCode& code = FEngine.Rows;
    for (int i = 0; i < call.Args.Count(); ++i) {
        const std::int32_t pushRow = call.Args.GetID(i);
        if (pushRow <= 0 || pushRow > code.Card) continue;
        const std::int32_t argument = code.Row(pushRow).Arg1;
        const std::int32_t actual = ActualType(argument);
        const std::int32_t formal = FormalType(routine, i + 1);
        if (TakesNumberAs(routine, i + 1, formal, actual) || TakesTextAsBuffer(routine, i + 1, formal, actual)) continue;
        if (!MatchAssignment(formal, actual)) return false;
        if (formal == typeVARIANT && actual == typeCLASS && routine < 0 && candidates > 1) return false;
        if (formal == typeCLASS && actual == typeCLASS &&
            !IsHostClassOf(NameOf(MapType(argument)), FormalClassName(routine, i + 1)))
            return false;
    }
    return true;
}

// A host routine's enumeration takes the integer constants its value names are; a type the
// engine does not know (a handle, a colour) takes a number. Our own framework's routines say
// which positions those are: the type was unknown when the heading was registered, even where a
// later unit registers a type of that name.
bool TVOVCallResolution::TakesNumberAs(std::int32_t routine, int position, std::int32_t formal,
                                       std::int32_t actual) const {
    if (routine >= 0) return false;
    const bool integer = actual == typeINTEGER || actual == typeBYTE || actual == typeWORD || actual == typeSHORTINT ||
                         actual == typeSMALLINT || actual == typeCARDINAL || actual == typeINT64;
    if (formal == typeENUMERATION) return integer;
    if (formal != typeCLASS || !(integer || actual == typeDOUBLE)) return false;
    const TVOVMethodDefinition* method = HostRoutine(routine);
    const auto at = static_cast<std::size_t>(position - 1);
    if (method && method->Adaptor && at < method->Adaptor.Handles.size() && method->Adaptor.Handles[at]) return true;
    const std::string name = FormalClassName(routine, position);
    return !name.empty() && !FEngine.Classes.FindClassByName(name);
}

// An untyped pointer our own framework's routine writes text into takes a text, as a PChar does.
bool TVOVCallResolution::TakesTextAsBuffer(std::int32_t routine, int position, std::int32_t formal,
                                           std::int32_t actual) const {
    if (routine >= 0 || formal != typePOINTER || actual != typeSTRING) return false;
    const TVOVMethodDefinition* method = HostRoutine(routine);
    const auto at = static_cast<std::size_t>(position - 1);
    return method && method->Adaptor && at < method->Adaptor.Buffers.size() && method->Adaptor.Buffers[at];
}

std::string TVOVCallResolution::FormalClassName(std::int32_t routine, int position) const {
    const TVOVMethodDefinition* method = HostRoutine(routine);
    if (!method || position > static_cast<int>(method->ParamTypeNames.size())) return {};
    return method->ParamTypeNames[static_cast<std::size_t>(position - 1)];
}

bool TVOVCallResolution::IsHostClassOf(const std::string& actualName, const std::string& formalName) const {
    if (actualName.empty() || formalName.empty() || SameText(actualName, formalName)) return true;
    const TVOVClassRec* actualRecord = FEngine.Classes.FindClassByName(actualName);
    const TVOVClassRec* formalRecord = FEngine.Classes.FindClassByName(formalName);
    const TClass actualClass = actualRecord ? actualRecord->DelphiClass() : nullptr;
    const TClass formalClass = formalRecord ? formalRecord->DelphiClass() : nullptr;
    return !actualClass || !formalClass || actualClass->InheritsFrom(formalClass);
}

std::int32_t TVOVCallResolution::ActualType(std::int32_t argument) const {
    const std::int32_t type = MapType(argument);
    if (type >= 0) return type;
    return NameOf(type).starts_with("I") ? typeINTERFACE : typeCLASS;
}

std::int32_t TVOVCallResolution::FormalType(std::int32_t routine, int position) const {
    if (const TVOVMethodDefinition* method = HostRoutine(routine)) {
        if (method->ParamCount == -1 || position > static_cast<int>(method->ParamTypes.size())) return typeVARIANT;
        const std::int32_t declared = method->ParamTypes[static_cast<std::size_t>(position - 1)];
        return declared == typeVOID ? typeVARIANT : declared;
    }
    const std::int32_t param = TVOVSymbolTable::GetParamID(routine, position);
    return param <= FEngine.Symbols.Card() && position <= FEngine.Symbols.GetCount(routine) ? FEngine.Symbols.GetType(param)
                                                                                         : typeVARIANT;
}

bool TVOVCallResolution::IsVirtual(std::int32_t routine) const {
    if (const TVOVDefinition* def = HostDefinition(routine)) return HasModifier(def->Modifiers, modVIRTUAL);
    const TVOVClassRec* owner = FEngine.Classes.FindClass(FEngine.Symbols.GetLevel(routine));
    const TVOVMemberRec* member = owner ? owner->MemberList.GetMemberRecByID(routine) : nullptr;
    return member && HasModifier(member->Modifiers, modVIRTUAL);
}
