#include "script/engine/Definition.h"

#include <vector>

#include "framework/core/AbstractError.h"
#include "framework/core/StringList.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"

TVOVDefinition::TVOVDefinition(TVOVDefinitionList* defList, std::string name, TVOVDefinition* owner, TVOVDefKind kind)
    : Name(std::move(name)), Kind(kind), Owner(owner), DefList(defList) {}

void TVOVDefinition::Dump(std::string&) const { throw EAbstractError(); }

void TVOVDefinition::AddToScripter(TVOVClassEngine&) {}

void TVOVDefinition::ReadMember(TZOVOrovuzObject&, int, Variant& result) { result = GetValue(); }

void TVOVDefinition::WriteMember(TZOVOrovuzObject&, int, const Variant& value) { SetValue(value); }

Variant* TVOVDefinition::MemberAddress(TZOVOrovuzObject&, int) { return PValue(); }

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
    for (const TVOVDefinition* owner = Owner; owner; owner = owner->Owner) names->Insert(0, owner->Name);
    return names;
}

TVOVClassRec* TVOVClassDefinition::FindClassRec(TVOVClassEngine& engine) const {
    std::vector<std::string> owners;
    for (const TVOVDefinition* owner = Owner; owner; owner = owner->Owner) owners.insert(owners.begin(), owner->Name);
    return engine.ClassList().FindNestedClass(owners, Name);
}

void TVOVClassDefinition::AddToScripter(TVOVClassEngine& engine) {
    if (FindClassRec(engine)) return;
    TVOVClassList& classes = engine.ClassList();
    TVOVClassRec* ownerRec = classes.GetRecord(0);
    std::string ownerName = ownerRec->Name;
    if (Owner) {
        ownerName = Owner->Name;
        ownerRec = Owner->Kind == TVOVDefKind::dkClass ? static_cast<TVOVClassDefinition*>(Owner)->FindClassRec(engine)
                                                        : nullptr;
    }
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

// The catch-all wrappers are called through the host routine protocol, which the engine's
// call handling provides; a class without them has no unknown members.
bool TVOVClassDefinition::ReadUnknownMember(TZOVOrovuzObject&, const std::string&, int, Variant&) { return false; }

bool TVOVClassDefinition::WriteUnknownMember(TZOVOrovuzObject&, const std::string&, int, const Variant&) {
    return false;
}
