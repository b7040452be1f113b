// Call resolution's part for names: members after a dot (CREATE REF) and names inside with
// blocks (EVAL WITH), found through classes, objects, with-scopes and namespaces.
#include <algorithm>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineLock.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/CallResolution.h"

namespace {

// Resolves names to symbol ids or types before the run. BindReference handles one name after a
// dot: it finds the class of the object through ClassRecOfObject and records a reference or a type
// for the row's result. BindWithName handles a bare name: it searches the with scopes, then the
// namespaces, through FindInScope and FindInClass. Both leave their findings in FReferences and
// FTypes, or FReplaced for host objects, and a name they can't settle either fails or is left for
// the run.
TObject* InstanceOf(const TVOVDefinition* def) {
    const auto* object = dynamic_cast<const TVOVObjectDefinition*>(def);
    return object ? object->Instance : nullptr;
}

// A null instance, or one that is no TComponent, gives null, so callers may pass whatever
// ClassRecOfObject left in `instance`.
TComponent* OwnedComponent(TObject* instance, const std::string& name) {
    auto* owner = dynamic_cast<TComponent*>(instance);
    return owner ? owner->FindComponent(name) : nullptr;
}

// Whether a class that descends from `base` has a member or published property of that name: a
// value declared of `base` (a host property's type) may hold such an object at run time.
bool DescendantHas(const TVOVClassList& classes, const TVOVClassRec& base, const std::string& name, bool upCase) {
    std::string typeName;
    for (int i = 0; i < classes.Count(); ++i) {
        const TVOVClassRec* record = classes.GetRecord(i);
        if (record == &base || !(record->MemberList.GetMemberRec(name, upCase) || record->HasPublishedPropertyEx(name, typeName))) continue;
        // The classes already visited end the walk when ancestor names form a ring, such as A
        // naming B and B naming A.
        std::vector<const TVOVClassRec*> met;
        for (const TVOVClassRec* c = record; c && std::find(met.begin(), met.end(), c) == met.end();
             c = c->AncestorName.empty() ? nullptr : classes.FindClassByName(c->AncestorName)) {
            if (c == &base) return true;
            met.push_back(c);
        }
    }
    return false;
}

}  // namespace

// Negative ids are looked up as classes and host definitions, positive ones as symbols. `instance`
// is reset first and set only when a definition holds a live object, so it can be null although a
// record is returned.
TVOVClassRec* TVOVCallResolution::ClassRecOfObject(std::int32_t id, TObject*& instance) const {
    TVOVClassList& classes = FEngine.Classes;
    TVOVSymbolTable& symbols = FEngine.Symbols;
    instance = nullptr;
    if (id < 0) {
        if (TVOVClassRec* record = classes.FindClass(id)) return record;
        const TVOVDefinition* def = HostDefinition(id);
        if (!def) return nullptr;
        if ((instance = InstanceOf(def))) return classes.FindClassByInstance(instance);
        if (const auto* intf = dynamic_cast<const TVOVInterfaceVarDefinition*>(def)) return classes.FindClassByGuid(intf->Guid);
        if (dynamic_cast<const TVOVClassDefinition*>(def)) return classes.FindClassByName(def->Name);
        return nullptr;
    }
    if (id == 0 || id > symbols.Card()) return nullptr;
    const std::int32_t kind = symbols.GetKind(id);
    if (kind == KindTYPE) return classes.FindClass(id);
    if (kind == KindHOBJECT) {
        Variant n;
        symbols.GetVariant(id, n);
        // The symbol's value is an index whose sign picks the list: 5 is record 5 of
        // DefinitionList, -3 is record 3 of the engine's own definitions. An empty value counts as
        // 0 and goes to the own list.
        const std::int32_t index = n.VType == varEmpty ? 0 : VarToInteger(n);
        const TVOVDefinition* def =
            index <= 0 ? FEngine.OwnDefinitions.FindRecordByIndex(-index) : DefinitionList->FindRecordByIndex(index);
        if ((instance = InstanceOf(def))) return classes.FindClassByInstance(instance);
    }
    // Also reached by a host object symbol whose definition has no instance; its declared type
    // then decides.
    return classes.FindClass(Map(TypeOf(id)));
}

// The order of the lookups matters: the member list wins over constructor names, those over
// published properties, and those over owned components.
void TVOVCallResolution::BindReference(TVOVCodeRec& row) {
    TVOVSymbolTable& symbols = FEngine.Symbols;
    if (row.Res <= 0 || row.Res > symbols.Card()) return;
    TObject* instance = nullptr;
    TVOVClassRec* record = ClassRecOfObject(ClassOf(row.Arg1), instance);
    // With Arg2 at 1 the search starts at the ancestor, so a member the class itself redeclares is
    // passed over.
    if (record && row.Arg2 == 1) record = FEngine.Classes.FindClassByName(record->AncestorName);
    if (!record) return;
    const std::int32_t result = row.Res;
    const std::string name = symbols.GetName(result);
    std::string typeName;
    if (const TVOVMemberRec* member = record->MemberList.GetMemberRec(name, FUpCase)) {
        // Host properties get only a type here, with no entry in FReferences.
        if (const auto* property = dynamic_cast<const TVOVPropertyDefinition*>(member->Definition)) {
            if (const std::int32_t type = ClassIDOfName(property->PropTypeName)) FTypes[result] = type;
        } else if (record->HasPublishedPropertyEx(name, typeName)) {
            if (const std::int32_t type = ClassIDOfName(typeName)) {
                FTypes[result] = type;
                symbols.SetType(result, type);
            }
        } else if (member->ID != 0) {
            FReferences[result] = member->ID;
            // Typing the result as the class lets members after "X.Create" be looked up in X.
            if (SameText(name, "Create")) symbols.SetType(result, record->ClassID);
        }
        return;
    }
    const std::string upper = UpperCase(record->Name);
    // For the four record names any member missing from the list ends here, so it never reaches
    // the "not found" failure below. BindConstructor then ignores names other than "New" and the
    // class's own.
    if (SameText(name, "New") || SameText(name, record->Name) || upper == "ACTIVEXOBJECT" || upper == "OBJECT" ||
        upper == "STRING" || upper == "ARRAY") {
        symbols.SetType(result, record->ClassID);
        BindConstructor(result, *record, name);
        return;
    }
    if (name.find("$$") != std::string::npos) return;
    if (record->HasPublishedPropertyEx(name, typeName)) {
        if (const std::int32_t type = ClassIDOfName(typeName)) FTypes[result] = type;
    } else if (const TComponent* component = OwnedComponent(instance, name)) {
        if (const std::int32_t type = ClassIDOfName(component->ClassName())) FTypes[result] = type;
    } else if (FDeclare && !DescendantHas(FEngine.Classes, *record, name, FUpCase)) {
        // A member only a descendant has is found on the object's own class when the row runs.
        Fail(Format("Property \"%s\" not found", {name}), row.Position);
    }
}

// "new X(...)" and "X.New(...)" on a host class reach its Create: bound to the host overloads
// here, the call's resolution picks the one the arguments fit, as it does for "X.Create(...)".
void TVOVCallResolution::BindConstructor(std::int32_t reference, TVOVClassRec& record, const std::string& name) {
    if (!SameText(name, "New") && !SameText(name, record.Name)) return;
    const std::vector<std::int32_t>& creates = Overloads(record, FEngine.Names.Add("Create"));
    // Host ids are negative; when the first overload is a script routine, no reference is made.
    if (!creates.empty() && creates.front() < 0) FReferences[reference] = creates.front();
}

void TVOVCallResolution::BindWithName(TVOVCodeRec& row) {
    if (row.Res == 0 || NameOf(row.Res).empty()) {
        row.Op = OP_NOP;
        row.Res = 0;
        return;
    }
    const std::int32_t id = Translate(row.Res);
    // With FTypeCount at 10, ids 0 to 8 need no lookup and the row is dropped, while 9 and above,
    // and negative host ids, go on.
    if (id >= 0 && id < FTypeCount - 1) {
        row.Op = OP_NOP;
        row.Res = 0;
        return;
    }
    row.Res = id;
    const std::string name = NameOf(id);
    bool property = false;
    std::int32_t found = 0;
    // Innermost block first. A published property has no id but still ends the search through
    // `property`, so it hides a member of the same name in an outer block.
    for (auto entry = FWithStack.rbegin(); entry != FWithStack.rend() && !found && !property; ++entry)
        found = FindInScope(*entry, name, property);
    for (auto space = FNamespaceStack.rbegin(); space != FNamespaceStack.rend() && !found && !property; ++space)
        found = FindInClass(FEngine.Classes.FindClass(*space), name, property);
    if (!found && !property) {
        if (FDeclare && !InOpenScope()) Fail(Format("Property \"%s\" not found", {name}), row.Position);
        return;
    }
    // A published property leaves the row as it is, to be looked up by name in the run; a name
    // that found itself needs no reference.
    if (!found || found == id) return;
    TVOVSymbolTable& symbols = FEngine.Symbols;
    // The script's own type keeps its name against a host name alike that a scope also holds.
    if (found < 0 && id > 0 && id <= symbols.Card() && symbols.GetKind(id) == KindTYPE) return;
    // A host object takes the name's place altogether, so the row has nothing left to do. Any
    // other find keeps its row and is reached through FReferences.
    if (found > 0 && found <= symbols.Card() && symbols.GetKind(found) == KindHOBJECT) {
        row.Op = OP_NOP;
        row.Res = 0;
        FReplaced[id] = found;
    } else {
        FReferences[id] = found;
    }
}

// A with block over a variable whose class is not known before the run (an untyped variable)
// may hold the name then: the run-time lookup decides.
bool TVOVCallResolution::InOpenScope() const {
    TVOVClassList& classes = FEngine.Classes;
    TVOVSymbolTable& symbols = FEngine.Symbols;
    for (const std::int32_t entry : FWithStack) {
        if (entry <= 0 || entry > symbols.Card() || classes.FindClass(entry)) continue;
        const std::int32_t kind = symbols.GetKind(entry);
        // Host objects and interfaces count as known even without a class record; only another
        // symbol whose mapped type has no class leaves the scope open.
        if (kind != KindHOBJECT && kind != KindHINTF && !classes.FindClass(MapType(entry))) return true;
    }
    return false;
}

// Gives the member's id, or 0 with `property` set when the name exists but has no id, or 0 with it
// clear when nothing was found.
std::int32_t TVOVCallResolution::FindInScope(std::int32_t entry, const std::string& name, bool& property) const {
    TVOVClassList& classes = FEngine.Classes;
    TVOVSymbolTable& symbols = FEngine.Symbols;
    if (TVOVClassRec* record = classes.FindClass(entry)) return FindInClass(record, name, property);
    TObject* instance = nullptr;
    const std::int32_t kind = entry > 0 && entry <= symbols.Card() ? symbols.GetKind(entry) : KindNONE;
    if (kind == KindHOBJECT || kind == KindHINTF) {
        TVOVClassRec* record = ClassRecOfObject(entry, instance);
        if (OwnedComponent(instance, name)) {
            property = true;
            return 0;
        }
        return FindInClass(record, name, property);
    }
    if (entry < 0) {
        // A host object variable: its owned components and its class's members.
        _BeginRead();
        TVOVClassRec* record = nullptr;
        bool owned = false;
        // The read lock is released on both paths before going on; an exception that left it held
        // would keep it taken after the call.
        try {
            record = ClassRecOfObject(entry, instance);
            owned = OwnedComponent(instance, name) != nullptr;
        } catch (...) {
            _EndRead();
            throw;
        }
        _EndRead();
        if (owned) {
            property = true;
            return 0;
        }
        // Finding nothing here isn't final: the class of the entry's mapped type is tried below.
        if (const std::int32_t found = FindInClass(record, name, property); found || property) return found;
    }
    return FindInClass(classes.FindClass(MapType(entry)), name, property);
}

// A null record finds nothing and leaves `property` untouched, so callers needn't check the lookup
// that produced it.
std::int32_t TVOVCallResolution::FindInClass(TVOVClassRec* record, const std::string& name, bool& property) const {
    if (!record) return 0;
    if (const TVOVMemberRec* member = record->MemberList.GetMemberRec(name, FUpCase)) {
        if (member->ID != 0) return member->ID;
        property = true;
        return 0;
    }
    property = record->HasPublishedProperty(name);
    return 0;
}
