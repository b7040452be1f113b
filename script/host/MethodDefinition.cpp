/*
 * Holds what a script knows of a host or library routine: its address, calling convention and one
 * slot per parameter in several parallel lists. The slot after the last parameter, at index
 * ParamCount, describes the result, so the lists are kept one longer than the count. They are
 * filled from a parsed heading or, in LoadFromDll, from the script's symbol table. Code that
 * changes ParamCount has to resize the lists with it.
 */
#include <string>

#include "script/engine/DllList.h"
#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/host/HostMembers.h"

TVOVMethodDefinition::TVOVMethodDefinition(TVOVDefinitionList* defList, std::string name, TVOVMethodImpl proc,
                                           std::int32_t paramCount, TVOVDefinition* owner, bool isStatic)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkMethod), ParamCount(paramCount), Proc(proc),
      IsStatic(isStatic) {}

void TVOVMethodDefinition::Dump(std::string& out) const {
    out += "Method =" + FullName() + " Index =" + std::to_string(Index) + "\r\n";
}

void TVOVMethodDefinition::AddToScripter(TVOVClassEngine& engine) { AddHostMethod(OwnerClassRec(*this, engine), *this); }

// Keeps the parallel lists equally long; callers pass ParamCount + 1, and ParamCount itself is not
// changed here. Slots already present keep their content, while new ones start with type 0, by
// value and size -1.
void TVOVMethodDefinition::ResizeParams(int count) {
    const auto n = static_cast<std::size_t>(count);
    ParamTypes.resize(n, 0);
    ParamKinds.resize(n, 0);
    ParamTypeNames.resize(n);
    ParamNames.resize(n);
    ByRefs.resize(n, false);
    ParamSizes.resize(n, -1);
}

void TVOVMethodDefinition::ReserveParams(int count) {
    const auto n = static_cast<std::size_t>(count);
    ParamTypes.reserve(n);
    ParamKinds.reserve(n);
    ParamTypeNames.reserve(n);
    ParamNames.reserve(n);
    ByRefs.reserve(n);
    ParamSizes.reserve(n);
}

// The copy gets parameter lists of its own but points to the same definition list and owner as the
// original.
std::unique_ptr<TVOVMethodDefinition> TVOVMethodDefinition::Duplicate() const {
    auto copy = std::make_unique<TVOVMethodDefinition>(DefList, Name, Proc, ParamCount, Owner, IsStatic);
    copy->HostClass = HostClass;
    copy->Address = Address;
    copy->CallConv = CallConv;
    copy->Header = Header;
    copy->ParamTypes = ParamTypes;
    copy->ParamKinds = ParamKinds;
    copy->ParamTypeNames = ParamTypeNames;
    copy->ParamNames = ParamNames;
    copy->ByRefs = ByRefs;
    copy->ParamSizes = ParamSizes;
    copy->TypeSub = TypeSub;
    copy->IsFake = IsFake;
    copy->ExplicitSelf = ExplicitSelf;
    copy->Adaptor = Adaptor;
    copy->Special = Special;
    copy->ReadsCalledValueOnly = ReadsCalledValueOnly;
    return copy;
}

std::int32_t TVOVMethodDefinition::GetScriptType(int i) const {
    // An index of ParamCount gives the result's type. An index outside the list, a negative one
    // included, throws out_of_range. As an example, typeSMALLINT gives typeINTEGER, while
    // typeCLASS falls to typeVARIANT.
    switch (ParamTypes.at(static_cast<std::size_t>(i))) {
    case typeBYTE: case typeINTEGER: case typeSHORTINT: case typeSMALLINT: return typeINTEGER;
    case typeCHAR: case typeSTRING: case typePCHAR: case typeWIDESTRING: return typeSTRING;
    case typeBOOLEAN: case typeWORDBOOL: case typeLONGBOOL: return typeBOOLEAN;
    case typeDOUBLE: case typeSINGLE: case typeCURRENCY: case typeEXTENDED: return typeDOUBLE;
    default: return typeVARIANT;
    }
}

namespace {

// A declared parameter's or result's type: by its type name through the registered run-time
// types (CLASS when none), else the symbol's own type.
std::int32_t DeclaredTypeId(const TVOVSymbolTable& symbols, std::int32_t id) {
    const std::int32_t typeNameIndex = symbols.Rec(id).TypeNameIndex;
    // An index of 0 or below means that the declaration has no type name.
    if (typeNameIndex <= 0) return symbols.GetType(id);
    const TVOVRTTITypeDefinition* rtti =
        DefinitionList ? DefinitionList->FindRTTITypeDefByName(symbols.NameList().Get(typeNameIndex)) : nullptr;
    return rtti ? rtti->GetFinalType() : typeCLASS;
}

}  // namespace

void TVOVMethodDefinition::LoadFromDll(TVOVSymbolTable& symbols, TVovDllList& dlls, std::int32_t subId) {
    const std::string dllName = symbols.GetName(symbols.GetDllID(subId));
    const std::string routineName = symbols.GetName(symbols.GetDllProcID(subId));
    try {
        // Comes first, so that a failure leaves the parameter lists as they were.
        Address = LoadDllRoutine(dlls, dllName, routineName);
    } catch (...) {
        // A library that loaded but lacks the routine leaves no address behind.
        if (dlls.FindDllByName(dllName)) Address = nullptr;
        throw;
    }
    ParamCount = symbols.GetCount(subId);
    ParamTypes.clear();
    ParamKinds.clear();
    ParamTypeNames.clear();
    ParamNames.clear();
    ByRefs.clear();
    ParamSizes.clear();
    // With 2 parameters there are 3 slots: 0 and 1 for the parameters, 2 for the result.
    ResizeParams(ParamCount + 1);
    for (std::int32_t i = 0; i < ParamCount; ++i) {
        // The symbol table counts parameters from 1, the lists from 0.
        const std::int32_t id = TVOVSymbolTable::GetParamID(subId, i + 1);
        const auto at = static_cast<std::size_t>(i);
        ParamTypes[at] = DeclaredTypeId(symbols, id);
        ByRefs[at] = symbols.GetByRef(id) != 0;
    }
    const auto result = static_cast<std::size_t>(ParamCount);
    ParamTypes[result] = DeclaredTypeId(symbols, TVOVSymbolTable::GetResultID(subId));
    // The result slot is marked by reference whatever the routine's type.
    ByRefs[result] = true;
    CallConv = static_cast<TVOVCallConv>(symbols.Rec(subId).CallConv);
    // Replaces the earlier modifiers; a library routine has no object to be called on.
    Modifiers = ModifierBit(modSTATIC);
}
