/*
 * Turns host registrations into class records of an engine and carries member access from script
 * objects back to host routines. A class definition finds its record by the names of its owner
 * chain and adds one only when none is there. Reads and writes of members the class does not know
 * go through its catch-all routines, which end in the same host call as any other member routine.
 * That call needs an object whose engine has a host caller.
 */
#include "script/engine/Definition.h"

#include <vector>

#include "framework/core/AbstractError.h"
#include "framework/core/StringList.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptObject.h"

TVOVDefinition::TVOVDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner, TVOVDefKind kind)
    : Name(std::move(name)), Kind(kind), Owner(owner), DefList(defList) {}

void TVOVDefinition::Dump(std::string&) const { throw EAbstractError(); }

void TVOVDefinition::AddToScripter(TVOVClassEngine&) {}

// Goes through the virtual GetValue, so a kind that overrides only that is still read correctly
// here; writes and addresses rely on SetValue and PValue likewise.
void TVOVDefinition::ReadMember(TZOVOrovuzObject&, int, Variant& result) { result = GetValue(); }

void TVOVDefinition::WriteMember(TZOVOrovuzObject&, int, const Variant& value) { SetValue(value); }

Variant* TVOVDefinition::MemberAddress(TZOVOrovuzObject&, int) { return PValue(); }

// Recurses to the outermost owner first: C owned by B owned by A gives "A.B.C".
std::string TVOVDefinition::FullName() const { return Owner ? Owner->FullName() + "." + Name : Name; }

TVOVClassDefinition::TVOVClassDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner,
                                         TVOVDefinition* ancestor)
    : TVOVDefinition(defList, std::move(name), owner, TVOVDefKind::dkClass), Ancestor(ancestor) {}

void TVOVClassDefinition::Dump(std::string& out) const {
    out += "Class =" + FullName() + " Ancestor =" + (Ancestor ? Ancestor->FullName() : "nil") +
           " Index =" + std::to_string(Index) + "\r\n";
}

std::unique_ptr<TStringList> TVOVClassDefinition::CreateOwnerList() const {
    auto names = std::make_unique<TStringList>();
    // The walk runs from the innermost owner outwards, so inserting at the front puts the
    // outermost name first.
    for (const TVOVDefinition* owner = Owner; owner; owner = owner->Owner) names->Insert(0, owner->Name);
    return names;
}

// The whole owner path goes into the lookup, not just the nearest owner's name.
TVOVClassRec* TVOVClassDefinition::FindClassRec(TVOVClassEngine& engine) const {
    std::vector<std::string> owners;
    for (const TVOVDefinition* owner = Owner; owner; owner = owner->Owner) owners.insert(owners.begin(), owner->Name);
    return engine.ClassList().FindNestedClass(owners, Name);
}

void TVOVClassDefinition::AddToScripter(TVOVClassEngine& engine) {
    // A second call for the same engine changes nothing, even if the definition's fields were
    // altered in between.
    if (FindClassRec(engine)) return;
    TVOVClassList& classes = engine.ClassList();
    // Record 0 stands in as the owner of a class that has none.
    TVOVClassRec* ownerRec = classes.GetRecord(0);
    std::string ownerName = ownerRec->Name;
    if (Owner) {
        ownerName = Owner->Name;
        // The kind test is what makes the cast valid. An owner that is no class, or has no record
        // yet, gives null: the new record is then added but nested nowhere, so owners should be
        // added before the classes inside them.
        ownerRec = Owner->Kind == TVOVDefKind::dkClass ? static_cast<TVOVClassDefinition*>(Owner)->FindClassRec(engine)
                                                        : nullptr;
    }
    // Class ids of host definitions are the negated index, so index 12 becomes id -12; the nesting
    // below uses the same id.
    const std::int32_t id = -Index;
    TVOVClassRec* record =
        classes.AddClass(id, Name, ownerName, Ancestor ? Ancestor->Name : "", Modifiers, ClassKind, true);
    record->ClassDef = this;
    record->ClassKind = ClassKind;
    record->DynArrayByAddress = DynArrayByAddress;
    record->IsSetType = IsSet;
    record->TypeInfo = SetTypeInfo;
    if (ownerRec) ownerRec->AddNestedClass(id, Modifiers);
}

void CallHostMember(TVOVDefinition& routine, TZOVOrovuzObject& self, int indexCount, const Variant* value,
                    Variant& result) {
    TVOVClassEngine* engine = self.Scripter();
    TVOVCode* code = engine ? &engine->Code() : nullptr;
    if (!code || !code->HostCaller) throw TZOVOrovuzFailure("Function not found");
    // The height below the index values, taken before the value is pushed. With 5 entries and 2
    // indexes it is 3; a pushed value makes 6, and a failure pops back to 3.
    const int base = code->Stack.Count() - indexCount;
    // The stack receives the address of this copy, so the copy has to outlive the host call.
    Variant cell = value ? *value : Variant();
    if (value) code->Stack.Push(&cell);
    Variant selfCell = ScriptObjectToVariant(&self);
    try {
        code->HostCaller->CallHostSub(routine, &selfCell, indexCount + (value ? 1 : 0), &result);
    } catch (...) {
        while (code->Stack.Count() > base) code->Stack.Pop();
        throw;
    }
}

namespace {

// Calls a catch-all wrapper on `self` with the wanted member name as the definition's name
// during the call.
void CallCatchAll(TVOVDefinition& wrapper, TZOVOrovuzObject& self, const std::string& name, int indexCount,
                  const Variant* value, Variant& result) {
    // The one wrapper serves every unknown name, and the definition's name is how the wanted
    // member reaches the call. It is cleared on both ways out, so no name is left over from a
    // finished call.
    wrapper.Name = name;
    try {
        CallHostMember(wrapper, self, indexCount, value, result);
    } catch (...) {
        wrapper.Name.clear();
        throw;
    }
    wrapper.Name.clear();
}

}  // namespace

bool TVOVClassDefinition::ReadUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount,
                                            Variant& result) {
    // Only this class's own routine is looked at; unlike TextMethod, this does not climb to the
    // ancestors.
    if (!GetProcDef) return false;
    CallCatchAll(*GetProcDef, self, name, indexCount, nullptr, result);
    return true;
}

bool TVOVClassDefinition::WriteUnknownMember(TZOVOrovuzObject& self, const std::string& name, int indexCount,
                                             const Variant& value) {
    if (!PutProcDef) return false;
    // The host call needs somewhere to put a result, which a write has no use for.
    Variant ignored;
    CallCatchAll(*PutProcDef, self, name, indexCount, &value, ignored);
    return true;
}

TVOVDefinition* TVOVClassDefinition::TextMethod() const {
    if (TextProcDef) return TextProcDef;
    // The cast gives null both for a missing ancestor and for one that is no class definition, and
    // either ends the climb.
    const auto* ancestor = dynamic_cast<const TVOVClassDefinition*>(Ancestor);
    return ancestor ? ancestor->TextMethod() : nullptr;
}
