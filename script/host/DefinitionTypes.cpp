// Registration of types: dynamic arrays, records, interfaces, types from the framework's type
// information and enumerations from a declaration text; and the slot numbers of interface
// methods.
#include "framework/core/Conversions.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/DynamicArrayElements.h"
#include "script/engine/EngineLock.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"

// AddDynamicArrayType reads this pair at each call and hands it to AddClass1 as the reader and
// writer of the new type's elements.
TVOVMethodImpl DynamicArrayElementReader = ReadDynamicArrayElement;
TVOVMethodImpl DynamicArrayElementWriter = WriteDynamicArrayElement;

TVOVClassDefinition* TVOVDefinitionList::AddDynamicArrayType(const std::string& name, const std::string& elemTypeName,
                                                             TVOVDefinition* owner) {
    // Engines read the element layout of the type while they run.
    _BeginWrite();
    // Ends the write section on each way out, including an exception from the registration below.
    // It is declared after _BeginWrite, so _EndWrite runs only once the section has been entered.
    struct TEnd {
        ~TEnd() { _EndWrite(); }
    } end;
    TVOVClassDefinition* def = AddClass1(name, owner, nullptr, DynamicArrayElementReader, DynamicArrayElementWriter);
    def->ClassKind = TVOVClassKind::ckDynamicArray;
    // The element type is settled in two steps. A name the type table gives a negative id is first
    // taken as a class, with a class's element size. If the name then proves to be a registered
    // record, both values are replaced: for a record of 12 bytes the type becomes typeRECORD and
    // ElemSize 12.
    def->ElemTypeId = VOVTypes.GetTypeID(elemTypeName);
    if (def->ElemTypeId < 0) def->ElemTypeId = typeCLASS;
    def->ElemSize = VOVTypes.GetSize(def->ElemTypeId);
    def->ElemTypeName = elemTypeName;
    // The record has to be registered before an array of it, because its size is copied here once
    // and the array type is not revisited later.
    if (const TVOVClassDefinition* elem = FindClassDefByName(elemTypeName);
        elem && elem->ClassKind == TVOVClassKind::ckStructure) {
        def->ElemTypeId = typeRECORD;
        def->ElemSize = elem->RecordSize;
    }
    return def;
}

TVOVClassDefinition* TVOVDefinitionList::AddRecordType(const std::string& name, std::int32_t size,
                                                       TVOVDefinition* owner) {
    TVOVClassDefinition* def = AddClass1(name, owner, nullptr, nullptr, nullptr);
    def->ClassKind = TVOVClassKind::ckStructure;
    // The size is taken from the caller as it is; AddDynamicArrayType later uses it as the element
    // size for arrays of this record.
    def->RecordSize = size;
    return def;
}

TVOVClassDefinition* TVOVDefinitionList::AddInterfaceType(const std::string& name, const TGUID& guid,
                                                          const std::string& ancestorName, const TGUID& ancestorGuid,
                                                          TVOVDefinition* owner) {
    // The GUID identifies an interface, not its name: a second registration with the same GUID
    // gets the first definition back, and its name, ancestor and owner are ignored.
    if (TVOVClassDefinition* existing = FindInterfaceTypeDef(guid)) return existing;
    TVOVClassDefinition* ancestor = nullptr;
    if (!ancestorName.empty()) {
        ancestor = FindInterfaceTypeDef(ancestorGuid);
        // An ancestor not yet known is registered on the spot, without an ancestor of its own.
        // Since a later call with that GUID only returns this entry, register longer chains from
        // the root down.
        if (!ancestor) ancestor = AddInterfaceType(ancestorName, ancestorGuid, "", TGUID(), owner);
    }
    TVOVClassDefinition* def = AddClass1(name, owner, ancestor, nullptr, nullptr);
    def->ClassKind = TVOVClassKind::ckInterface;
    def->Guid = guid;
    // AddClass1 is given no GUID, so the index entry is made here, at the position that belongs to
    // the definition's Index.
    FIndex.AddGuid(FIndex.PositionOfIndex(def->Index), guid);
    return def;
}

// With a null enumDef the constant has no owner; with a definition it belongs to that enumeration.
// The callers in this unit register each value both ways.
void TVOVDefinitionList::RegisterEnumValue(const std::string& name, std::int32_t value, TVOVDefinition* enumDef) {
    AddConstant(name, Variant(value), enumDef, true, TVOVClassKind::ckEnum, nullptr);
}

TVOVRTTITypeDefinition* TVOVDefinitionList::AddRTTIType(const TTypeInfo& typeInfo) {
    // Types are recognised by the address of their type information, so repeated calls, including
    // the nested one for a set's element type, add nothing twice.
    if (TVOVRTTITypeDefinition* existing = FindRTTITypeDef(&typeInfo)) return existing;
    TVOVRTTITypeDefinition* def = Append(std::make_unique<TVOVRTTITypeDefinition>(this, typeInfo));
    switch (def->FinalType) {
    case typeENUMERATION: {
        TVOVClassDefinition* enumDef = AddClass1(typeInfo.Name, nullptr, nullptr, nullptr, nullptr);
        enumDef->ClassKind = TVOVClassKind::ckEnum;
        // The first pass registers the values without an owner, the second under the enumeration,
        // so a type with values 0 to 2 yields six constants. The 64-bit counter can step past a
        // MaxValue of 2147483647 and end the loop.
        for (TVOVDefinition* owner : {static_cast<TVOVDefinition*>(nullptr), static_cast<TVOVDefinition*>(enumDef)})
            for (std::int64_t v = typeInfo.MinValue; v <= typeInfo.MaxValue; ++v)
                RegisterEnumValue(std::string(typeInfo.EnumName(v)), static_cast<std::int32_t>(v), owner);
        break;
    }
    case typeSET: {
        // The element type comes first, so an enumeration's constants are registered before the
        // set type that uses them.
        if (typeInfo.CompType) AddRTTIType(*typeInfo.CompType);
        TVOVClassDefinition* setDef = AddClass1(typeInfo.Name, nullptr, nullptr, nullptr, nullptr);
        setDef->IsSet = true;
        // Only the pointer is kept, so the type information must live as long as the definition.
        setDef->SetTypeInfo = &typeInfo;
        break;
    }
    case typeINTEGER:
        // An integer type is a name for INTEGER; INTEGER itself needs no alias.
        if (TypeAliases && !SameText(typeInfo.Name, "INTEGER")) TypeAliases->Add(std::string(typeInfo.Name) + "=INTEGER");
        break;
    default: break;
    }
    return def;
}

TVOVClassDefinition* TVOVDefinitionList::AddEnumTypeByDef(const std::string& text) {
    const std::size_t equals = text.find('=');
    // Without an equals sign the whole text is the name, and the enumeration is left without
    // values.
    TVOVClassDefinition* def = AddClass1(Trim(text.substr(0, equals)), nullptr, nullptr, nullptr, nullptr);
    def->ClassKind = TVOVClassKind::ckEnum;
    std::string rest = equals == std::string::npos ? std::string() : text.substr(equals + 1);
    if (const std::size_t open = rest.find('('); open != std::string::npos) rest.erase(0, open + 1);
    std::int32_t counter = 0;
    // Each round cuts one item off the front, at the next comma or, for the last item, at the
    // closing parenthesis. For "TColor = (Red, Green)" the rest starts as "Red, Green)"; Red gets
    // 0, Green gets 1, and the empty rest ends the loop. Text after the parenthesis holds no
    // separator and ends it too.
    for (;;) {
        std::size_t separator = rest.find(',');
        if (separator == std::string::npos) separator = rest.find(')');
        if (separator == std::string::npos) break;
        const std::string item = rest.substr(0, separator);
        rest.erase(0, separator + 1);
        std::string name;
        std::int32_t value = 0;
        if (const std::size_t at = item.find('='); at != std::string::npos) {
            name = Trim(item.substr(0, at));
            value = StrToIntDef(Trim(item.substr(at + 1)), 0);
        } else {
            name = Trim(item);
            value = counter++;
        }
        // An empty item ("()" or ",,") names no value.
        if (name.empty()) continue;
        RegisterEnumValue(name, value, nullptr);
        RegisterEnumValue(name, value, def);
    }
    return def;
}

TVOVMethodDefinition* TVOVDefinitionList::AddInterfaceMethod(std::unique_ptr<TVOVMethodDefinition> def) {
    // The slot follows the methods registered before for the interface and its ancestors.
    std::int32_t slot = 1;
    // Methods are counted per type information where there is one, and per GUID otherwise. The
    // post-increment gives the count before this method, so the first one gets slot 1. Only the
    // GUID branch adds ancestors, and it needs a class definition as Owner.
    if (def->IntfTypeInfo) {
        slot += FInterfaceMethodCounts[TVOVDefinitionIndex::PointerKey(def->IntfTypeInfo)]++;
    } else {
        slot += FInterfaceMethodCounts[TVOVDefinitionIndex::GuidKey(def->Guid)]++;
        // A chain can be no longer than the list; a longer one goes round in a circle.
        const auto* intf = static_cast<const TVOVClassDefinition*>(def->Owner);
        int steps = 0;
        // With two methods already counted for the interface and three for its ancestor, the new
        // slot is 1 + 2 + 3 = 6. Ancestor methods must therefore be registered first: slots
        // already given are not renumbered.
        for (const TVOVDefinition* a = intf->Ancestor; a && a->Kind == TVOVDefKind::dkClass && steps < Count();
             a = static_cast<const TVOVClassDefinition*>(a)->Ancestor, ++steps)
            slot += FInterfaceMethodCounts[TVOVDefinitionIndex::GuidKey(static_cast<const TVOVClassDefinition*>(a)->Guid)];
    }
    def->IntfMethodIndex = slot;
    return Append(std::move(def));
}
