/*
 * Maps framework type information to the script engine's type ids and keeps both in a definition.
 * FinalTypeOf runs once, in the constructor, and its result stays in FinalType.
 */
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"

std::int32_t FinalTypeOf(const TTypeInfo& typeInfo) {
    // The name is tested before the kind, so a TDateTime gives typeDOUBLE whatever its kind; a
    // kind with no case below gives typeVOID.
    if (SameText(typeInfo.Name, "TDateTime")) return typeDOUBLE;
    switch (typeInfo.Kind) {
    case TTypeKind::tkInteger: return typeINTEGER;
    case TTypeKind::tkChar: return typeCHAR;
    case TTypeKind::tkEnumeration: return typeENUMERATION;
    case TTypeKind::tkFloat: return typeDOUBLE;
    case TTypeKind::tkSet: return typeSET;
    case TTypeKind::tkClass: return typeCLASS;
    case TTypeKind::tkMethod: return typeMETHOD;
    case TTypeKind::tkString: return typeSTRING;
    case TTypeKind::tkVariant: return typeVARIANT;
    case TTypeKind::tkInt64: return typeINT64;
    }
    return typeVOID;
}

// Only the address of typeInfo is kept, so it must outlive the definition.
TVOVRTTITypeDefinition::TVOVRTTITypeDefinition(TVOVDefinitionList* defList, const TTypeInfo& typeInfo)
    : TVOVDefinition(defList, typeInfo.Name, nullptr, TVOVDefKind::dkRTTIType), TypeInfo(&typeInfo),
      FinalType(FinalTypeOf(typeInfo)) {}

void TVOVRTTITypeDefinition::Dump(std::string& out) const {
    out += "RTTIType =" + Name + " Index =" + std::to_string(Index) + "\r\n";
}
