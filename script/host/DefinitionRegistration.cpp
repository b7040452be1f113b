// Registration of namespaces, classes, routines, properties, variables, objects, fields and
// constants into a definition list.
#include <string>
#include <string_view>

#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/PascalParser.h"

namespace {

// Host routines take at most this many parameters: the call machinery has that many slots.
constexpr std::int32_t kMaxParams = 20;

// The bit is OR-ed in, so modifiers already set on the definition stay.
void MarkStatic(TVOVDefinition& def) { def.Modifiers |= ModifierBit(modSTATIC); }

// The bytes of a record's character array named "array[0..N] of Char" (letter case and spaces
// aside): N + 1; 0 for any other type name.
std::int32_t CharArrayBytes(const std::string& typeName) {
    std::string compact;
    // Spaces and letter case go first, so "Array[0..259] of Char" is compared as
    // "array[0..259]ofchar".
    for (const char c : LowerCase(typeName))
        if (c != ' ') compact += c;
    const std::string_view head = "array[0..", tail = "]ofchar";
    // The head holds no "]", so head and tail cannot overlap in a text that passes both tests; the
    // length subtraction below therefore never drops under zero.
    if (!compact.starts_with(head) || !compact.ends_with(tail)) return 0;
    const std::string_view bound(compact.data() + head.size(), compact.size() - head.size() - tail.size());
    // At most four digits are let through, which keeps stoi within range: the largest result is
    // 9999 + 1 = 10000. An empty bound, a sign or a named constant gives 0.
    if (bound.empty() || bound.size() > 4 || bound.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    // Both bounds belong to the array, so "259" gives 260.
    return std::stoi(std::string(bound)) + 1;
}

}  // namespace

// Registering the same name under the same owner again returns the entry already there, so further
// members can be added to it and no second one is stored.
TVOVClassDefinition* TVOVDefinitionList::AddNamespace(const std::string& name, TVOVDefinition* owner) {
    if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkClass, owner))
        return static_cast<TVOVClassDefinition*>(existing);
    auto def = std::make_unique<TVOVClassDefinition>(this, name, owner, nullptr);
    MarkStatic(*def);
    return Append(std::move(def));
}

// Wraps the raw routines as nameless static methods owned by the class, with -1 in place of a
// parameter count. A null routine leaves the class's present wrapper untouched. The class must
// already be stored, as its address becomes the owner of the new entries.
void TVOVDefinitionList::AddAccessorWrappers(TVOVClassDefinition& def, TVOVMethodImpl getProc,
                                             TVOVMethodImpl putProc) {
    if (getProc) def.GetProcDef = AddMethod3("", getProc, -1, &def, true);
    if (putProc) def.PutProcDef = AddMethod3("", putProc, -1, &def, true);
}

// The search for an earlier entry goes by name alone. When one is found, `owner` and `ancestor`
// are not applied to it; its host class is cleared and the accessors given are attached.
TVOVClassDefinition* TVOVDefinitionList::AddClass1(const std::string& name, TVOVDefinition* owner,
                                                   TVOVDefinition* ancestor, TVOVMethodImpl getProc,
                                                   TVOVMethodImpl putProc) {
    TVOVClassDefinition* def = FindClassDefByName(name);
    if (!def) def = Append(std::make_unique<TVOVClassDefinition>(this, name, owner, ancestor));
    def->HostClass = nullptr;
    Changed();  // an entry taken again loses its host class, and with it its published properties
    AddAccessorWrappers(*def, getProc, putProc);
    return def;
}

// Registers a host class together with the ancestors the list does not know yet. For an unknown
// class C with unknown parent B and grandparent A, the recursion stores A, then B, then C, and
// stops at the class without a Parent.
TVOVClassDefinition* TVOVDefinitionList::AddClass2(TClass cls, TVOVDefinition* owner, TVOVMethodImpl getProc,
                                                   TVOVMethodImpl putProc, TVOVClassKind kind) {
    // A class already registered keeps its owner and kind; just the accessor routines given here
    // are replaced.
    if (TVOVClassDefinition* existing = FindClassDef(cls)) {
        AddAccessorWrappers(*existing, getProc, putProc);
        return existing;
    }
    TVOVClassDefinition* ancestor = nullptr;
    if (cls->Parent) {
        ancestor = FindClassDef(cls->Parent);
        // Ancestors brought in this way get no owner and no accessor routines, and count as plain
        // classes. Register an ancestor explicitly beforehand if it needs an owner or another
        // kind.
        if (!ancestor) ancestor = AddClass2(cls->Parent, nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    }
    TVOVClassDefinition* def = AddClass1(cls->Name, owner, ancestor, getProc, putProc);
    // This has to follow AddClass1, which sets HostClass to null on the entry it returns.
    def->HostClass = cls;
    def->ClassKind = kind;
    // The entry was stored without its host class, so the pointer index learns of it here;
    // FindClassDef depends on this. The position is looked up from Index because the entry need
    // not be the last one: AddClass1 may have taken an older entry, and accessor wrappers are
    // appended after the class.
    FIndex.AddPointer(FIndex.PositionOfIndex(def->Index), cls);
    return def;
}

// Builds the definition outside the list and lets the parser fill it in from the heading. The
// unique_ptr owns it throughout, so an exception from the parser or from the limit check frees it
// and leaves the list's entries as they were.
std::unique_ptr<TVOVMethodDefinition> TVOVDefinitionList::ParseHeading(const std::string& header, void* address,
                                                                       TVOVDefinition* owner, bool isStatic) {
    // The empty name and the count of 0 are starting values for the parser to work on.
    auto def = std::make_unique<TVOVMethodDefinition>(this, "", nullptr, 0, owner, isStatic);
    def->Header = header;
    // The whole heading text is searched, so "__" counts wherever it stands.
    def->ExplicitSelf = header.find("__") != std::string::npos;
    def->Address = address;
    if (isStatic) MarkStatic(*def);
    TPascalParser parser;
    parser.Definition = def.get();
    parser.Parse_Heading();
    // The count is known only after parsing: 20 parameters pass, 21 raise the failure.
    if (def->ParamCount > kMaxParams) throw TZOVOrovuzFailure("Too many parameters");
    return def;
}

// No earlier entry is looked for, so giving the same heading twice stores two methods.
TVOVMethodDefinition* TVOVDefinitionList::AddMethod1(const std::string& header, void* address, TVOVDefinition* owner,
                                                     bool isStatic) {
    return Append(ParseHeading(header, address, owner, isStatic));
}

TVOVMethodDefinition* TVOVDefinitionList::AddMethod2(TClass cls, const std::string& header, void* address) {
    // The owner is whatever FindClassDef returns, which is null for a class not registered yet;
    // register the class before its methods.
    TVOVMethodDefinition* def = AddMethod1(header, address, FindClassDef(cls), false);
    def->HostClass = cls;
    return def;
}

// Takes name and parameter count as given, without parsing a heading and without the limit
// ParseHeading applies. The accessor wrappers of classes and properties come through here with an
// empty name.
TVOVMethodDefinition* TVOVDefinitionList::AddMethod3(const std::string& name, TVOVMethodImpl proc,
                                                     std::int32_t paramCount, TVOVDefinition* owner, bool isStatic) {
    auto def = std::make_unique<TVOVMethodDefinition>(this, name, proc, paramCount, owner, isStatic);
    if (isStatic) MarkStatic(*def);
    return Append(std::move(def));
}

TVOVMethodDefinition* TVOVDefinitionList::AddMethod4(TClass cls, const std::string& name, TVOVMethodImpl proc,
                                                     std::int32_t paramCount, bool isStatic) {
    TVOVClassDefinition* owner = FindClassDef(cls);
    // An existing method of that name and owner is looked for just while an engine exists. With no
    // engine the search is skipped and a new entry is appended, even for a name already present.
    if (TVOVClassEngine::EngineCount() > 0)
        if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkMethod, owner))
            return static_cast<TVOVMethodDefinition*>(existing);
    TVOVMethodDefinition* def = AddMethod3(name, proc, paramCount, owner, isStatic);
    def->HostClass = cls;
    return def;
}

// Registers a method of an interface known by its type information. Owner and GUID come from two
// different entries: the owner is the RTTI type definition, the GUID is copied from the class
// definition carrying the same type information, if there is one.
TVOVMethodDefinition* TVOVDefinitionList::AddMethod5(const TTypeInfo& typeInfo, const std::string& header) {
    auto def = ParseHeading(header, nullptr, FindRTTITypeDef(&typeInfo), false);
    def->IsInterfaceMethod = true;
    def->IntfTypeInfo = &typeInfo;
    if (const TVOVClassDefinition* intf = FindClassDefByPTI(&typeInfo)) def->Guid = intf->Guid;
    // Interface methods are counted by GUID or type information, so both are set before this call
    // gives the slot.
    return AddInterfaceMethod(std::move(def));
}

TVOVMethodDefinition* TVOVDefinitionList::AddMethod6(const TGUID& guid, const std::string& header) {
    TVOVClassDefinition* intf = FindInterfaceTypeDef(guid);
    // The interface type must be registered before its methods; the failure comes before the
    // heading is parsed.
    if (!intf) throw TZOVOrovuzFailure("Interface is not imported!");
    auto def = ParseHeading(header, nullptr, intf, false);
    def->IsInterfaceMethod = true;
    def->Guid = guid;
    return AddInterfaceMethod(std::move(def));
}

// Parses the heading, compares the outcome with the adaptor and stores the method when the two
// agree. The address stays null, as the call goes through the adaptor.
TVOVMethodDefinition* TVOVDefinitionList::AddAdaptedMethod(const std::string& header, const TVOVTypedAdaptor& adaptor,
                                                            TVOVDefinition* owner, TClass cls, bool isStatic) {
    std::unique_ptr<TVOVMethodDefinition> def = ParseHeading(header, nullptr, owner, isStatic);
    // A constructor counts as giving a result, just as a function does.
    const bool hasResult = def->TypeSub == tsFunction || def->TypeSub == tsConstructor;
    const std::string why = AdaptorMismatch(adaptor, def->ParamCount, def->ParamTypes, def->ParamKinds, def->ParamSizes, def->ByRefs, hasResult);
    // An empty text means the adaptor fits. Throwing here, ahead of Append, frees the definition
    // and keeps the list unchanged.
    if (!why.empty()) throw Exception("Adaptor does not fit " + header + ": " + why);
    def->Adaptor = adaptor;
    def->HostClass = cls;
    return Append(std::move(def));
}

TVOVMethodDefinition* TVOVDefinitionList::AddFakeMethod(TClass cls, const std::string& header, void* address) {
    return MarkFake(AddMethod2(cls, header, address), cls);
}

TVOVMethodDefinition* TVOVDefinitionList::AddAdaptedFakeMethod(TClass cls, const std::string& header,
                                                                const TVOVTypedAdaptor& adaptor) {
    return MarkFake(AddAdaptedMethod(header, adaptor, FindClassDef(cls), cls, false), cls);
}

// A fake constructor is also known under the class's name and as "New".
TVOVMethodDefinition* TVOVDefinitionList::MarkFake(TVOVMethodDefinition* def, TClass cls) {
    // The mark is set before the copies are made, so they are taken from a definition already
    // marked. A constructor Create of a class TBox ends as three entries, Create, TBox and New,
    // and the caller gets the first.
    def->IsFake = true;
    if (def->TypeSub == tsConstructor)
        for (const std::string& name : {std::string(cls->Name), std::string("New")}) {
            std::unique_ptr<TVOVMethodDefinition> copy = def->Duplicate();
            // The copy is renamed before Append, so that it is stored under its new name.
            copy->Name = name;
            Append(std::move(copy));
        }
    return def;
}

TVOVPropertyDefinition* TVOVDefinitionList::AddProperty1(TClass cls, const std::string& name, TVOVMethodImpl getProc,
                                                         std::int32_t getParamCount, TVOVMethodImpl putProc,
                                                         std::int32_t putParamCount, bool isDefault) {
    TVOVClassDefinition* owner = FindClassDef(cls);
    // This test comes before the wrappers are made, so returning an existing property adds no
    // stray accessor entries. As in AddMethod4, it is skipped while no engine exists.
    if (TVOVClassEngine::EngineCount() > 0)
        if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkProperty, owner))
            return static_cast<TVOVPropertyDefinition*>(existing);
    // The accessors become nameless methods stored ahead of the property; a null routine leaves
    // that side of the property without a definition.
    TVOVMethodDefinition* readDef = getProc ? AddMethod3("", getProc, getParamCount, owner, false) : nullptr;
    TVOVMethodDefinition* writeDef = putProc ? AddMethod3("", putProc, putParamCount, owner, false) : nullptr;
    auto def = std::make_unique<TVOVPropertyDefinition>(this, name, owner, cls, readDef, writeDef);
    if (isDefault) def->Modifiers |= ModifierBit(modDEFAULT);
    return Append(std::move(def));
}

// Unlike AddProperty1, takes accessors that are already definitions, so at most one entry is
// added. The search for an existing property follows the same engine rule.
TVOVPropertyDefinition* TVOVDefinitionList::AddProperty2(TClass cls, const std::string& name, TVOVDefinition* readDef,
                                                         TVOVDefinition* writeDef, bool isDefault) {
    TVOVClassDefinition* owner = FindClassDef(cls);
    if (TVOVClassEngine::EngineCount() > 0)
        if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkProperty, owner))
            return static_cast<TVOVPropertyDefinition*>(existing);
    auto def = std::make_unique<TVOVPropertyDefinition>(this, name, owner, cls, readDef, writeDef);
    if (isDefault) def->Modifiers |= ModifierBit(modDEFAULT);
    return Append(std::move(def));
}

// Parses the declaration text held in `def`, ties the accessor names to members registered under
// `className`, and stores the property. For "property Count: Integer read GetCount write FCount",
// GetCount and FCount must be registered first: a name not found leaves its side null without an
// error.
TVOVPropertyDefinition* TVOVDefinitionList::AddDeclaredProperty(std::unique_ptr<TVOVPropertyDefinition> def,
                                                                const std::string& className) {
    TPascalParser parser;
    parser.Scanner->SetSourceCode(def->Declaration);
    // Reads the first token, which Parse_Property then starts from.
    parser.Call_SCANNER();
    std::string readName;
    std::string writeName;
    bool isDefault = false;
    def->Name = parser.Parse_Property(readName, writeName, isDefault, *this);
    const auto accessor = [&](const std::string& name) -> TVOVDefinition* {
        if (name.empty()) return nullptr;
        // A method is preferred to a field of the same name.
        if (TVOVDefinition* method = FindMethod(className, name)) return method;
        return FindField(className, name);
    };
    def->ReadDef = accessor(readName);
    def->WriteDef = accessor(writeName);
    def->IndexCount = parser.GroupCount;
    def->PropTypeName = parser.TypeName;
    // Properties of window-procedure type are never offered to scripts.
    if (def->ReadDef && def->ReadDef->Kind == TVOVDefKind::dkMethod) {
        const auto* reader = static_cast<const TVOVMethodDefinition*>(def->ReadDef);
        // Returning here frees the property unstored, so callers of AddProperty3 and
        // AddInterfaceProperty must be ready for null.
        if (reader->TypeSub == tsFunction && SameText(reader->TypeName, "TWndMethod")) return nullptr;
    }
    if (isDefault) def->Modifiers |= ModifierBit(modDEFAULT);
    return Append(std::move(def));
}

TVOVPropertyDefinition* TVOVDefinitionList::AddProperty3(TClass cls, const std::string& declaration) {
    // The name stays empty until the declaration is parsed.
    auto def = std::make_unique<TVOVPropertyDefinition>(this, "", FindClassDef(cls), cls, nullptr, nullptr);
    def->Declaration = declaration;
    return AddDeclaredProperty(std::move(def), cls->Name);
}

TVOVPropertyDefinition* TVOVDefinitionList::AddInterfaceProperty(const TGUID& guid, const std::string& declaration) {
    TVOVClassDefinition* intf = FindInterfaceTypeDef(guid);
    if (!intf) throw TZOVOrovuzFailure("Interface is not imported!");
    // There is no host class for an interface property; its accessors are found through the
    // interface's registered name.
    auto def = std::make_unique<TVOVPropertyDefinition>(this, "", intf, nullptr, nullptr, nullptr);
    def->Declaration = declaration;
    return AddDeclaredProperty(std::move(def), intf->Name);
}

// A variable already known under that name and owner is pointed at the new address and keeps its
// type, place and Index. It is not added to `scripter` again.
TVOVVariableDefinition* TVOVDefinitionList::AddVariable(const std::string& name, const std::string& typeName,
                                                        void* address, TVOVDefinition* owner,
                                                        TVOVClassEngine* scripter) {
    if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkVariable, owner)) {
        auto* variable = static_cast<TVOVVariableDefinition*>(existing);
        variable->Address = address;
        return variable;
    }
    auto def = std::make_unique<TVOVVariableDefinition>(this, name, typeName, address, owner);
    MarkStatic(*def);
    // Set types are looked up in the process-wide list, whichever list the variable goes into; the
    // null test covers the time when that list does not exist.
    if (const TVOVRTTITypeDefinition* rtti = DefinitionList ? DefinitionList->FindRTTITypeDefByName(typeName) : nullptr)
        if (rtti->TypeInfo->Kind == TTypeKind::tkSet) def->TypeId = typeSET;
    // The definition may land in an emptied place in the middle of the list, so its position says
    // nothing about its age; Index is what identifies it.
    TVOVVariableDefinition* result = Place(std::move(def));
    if (IsLive(scripter)) result->AddToScripter(*scripter);
    return result;
}

TVOVObjectDefinition* TVOVDefinitionList::AddObject(const std::string& name, TObject* instance, TVOVDefinition* owner,
                                                    TVOVClassEngine* scripter) {
    if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkObject, owner)) {
        auto* object = static_cast<TVOVObjectDefinition*>(existing);
        // Just the pointer is exchanged; the earlier instance is not freed here.
        object->Instance = instance;
        return object;
    }
    return AddObjectAgain(name, instance, owner, scripter);
}

// Does the storing for AddObject as well, which calls it after finding no entry to reuse.
TVOVObjectDefinition* TVOVDefinitionList::AddObjectAgain(const std::string& name, TObject* instance,
                                                         TVOVDefinition* owner, TVOVClassEngine* scripter) {
    auto def = std::make_unique<TVOVObjectDefinition>(this, name, instance, owner);
    MarkStatic(*def);
    TVOVObjectDefinition* result = Place(std::move(def));
    if (IsLive(scripter)) result->AddToScripter(*scripter);
    return result;
}

TVOVInterfaceVarDefinition* TVOVDefinitionList::AddInterfaceVar(const std::string& name, void* intfVar,
                                                                const TGUID& guid, TVOVDefinition* owner,
                                                                TVOVClassEngine* scripter) {
    if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkInterface, owner)) {
        auto* variable = static_cast<TVOVInterfaceVarDefinition*>(existing);
        // The host's old variable may still hold a reference, which is given up before the
        // definition moves to another variable. Both a null address and a nil variable are allowed
        // for.
        if (auto** old = static_cast<IInterface**>(variable->IntfVar); old && *old) {
            IInterface* held = *old;
            *old = nullptr;
            held->Release();
        }
        variable->IntfVar = intfVar;
        return variable;
    }
    auto def = std::make_unique<TVOVInterfaceVarDefinition>(this, name, intfVar, guid, owner);
    MarkStatic(*def);
    TVOVInterfaceVarDefinition* result = Place(std::move(def));
    if (IsLive(scripter)) result->AddToScripter(*scripter);
    return result;
}

// Always makes a new entry, without looking for a field of the same name; the class should be
// registered first, or the owner is null.
TVOVFieldDefinition* TVOVDefinitionList::AddField(TClass cls, const std::string& name, const std::string& typeName,
                                                  std::int32_t offset) {
    return Place(std::make_unique<TVOVFieldDefinition>(this, FindClassDef(cls), cls, name, typeName, offset));
}

TVOVRecordFieldDefinition* TVOVDefinitionList::AddRecordField(TVOVDefinition* recordDef, const std::string& name,
                                                              const std::string& typeName, std::int32_t offset) {
    // The type table gives the first answer; a type registered in this list under the same name
    // then overrides it if it is an enumeration, record or dynamic array. Other class kinds keep
    // the table's id.
    std::int32_t typeId = VOVTypes.GetTypeID(typeName);
    if (const TVOVClassDefinition* type = FindClassDefByName(typeName)) {
        if (type->ClassKind == TVOVClassKind::ckEnum) typeId = typeENUMERATION;
        else if (type->ClassKind == TVOVClassKind::ckStructure) typeId = typeRECORD;
        else if (type->ClassKind == TVOVClassKind::ckDynamicArray) typeId = typeARRAY;
    }
    auto field = std::make_unique<TVOVRecordFieldDefinition>(this, recordDef, name, typeName, offset, typeId);
    // "array[0..15] of Char" gives 16 here, and an ordinary type such as Integer gives 0.
    field->CharCount = CharArrayBytes(typeName);
    return Place(std::move(field));
}

TVOVConstantDefinition* TVOVDefinitionList::AddConstant(const std::string& name, const Variant& value,
                                                        TVOVDefinition* owner, bool isStatic, TVOVClassKind kind,
                                                        TVOVClassEngine* scripter) {
    if (TVOVDefinition* existing = Lookup(name, TVOVDefKind::dkConstant, owner)) {
        // A repeated registration changes the value alone; the static mark and the class kind stay
        // as first given.
        existing->SetValue(value);
        return static_cast<TVOVConstantDefinition*>(existing);
    }
    auto def = std::make_unique<TVOVConstantDefinition>(this, name, value, owner);
    // Constants are static on request, whereas variables, objects and interface variables are
    // marked so in every case.
    if (isStatic) MarkStatic(*def);
    def->ClassKind = kind;
    TVOVConstantDefinition* result = Place(std::move(def));
    if (IsLive(scripter)) result->AddToScripter(*scripter);
    return result;
}
