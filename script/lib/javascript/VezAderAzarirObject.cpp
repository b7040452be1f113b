#include "script/lib/javascript/VezAderAzarirObject.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/NameList.h"
#include "script/engine/SymbolTable.h"

namespace {

// The prototype entry of a script class: the symbol two places after the class's own. Host
// classes have none.
Variant ClassPrototype(const TZOVOrovuzObject& object) {
    Variant value;
    const TVOVClassRec* record = object.ClassRec;
    if (!record || record->ClassID <= 0) return value;
    TVOVSymbolTable& symbols = record->Scripter().SymbolTable();
    if (record->ClassID + 2 > symbols.Card()) return value;
    symbols.GetVariant(record->ClassID + 2, value);
    return value;
}

// The objects a prototype chain passed: the first few in place, more in a vector.
class TSeenObjects {
public:
    void Add(const TZOVOrovuzObject* object) {
        if (FCount < FFirst.size())
            FFirst[FCount++] = object;
        else
            FMore.push_back(object);
    }
    bool Holds(const TZOVOrovuzObject* object) const {
        for (std::size_t i = 0; i < FCount; ++i)
            if (FFirst[i] == object) return true;
        for (const TZOVOrovuzObject* seen : FMore)
            if (seen == object) return true;
        return false;
    }

private:
    std::array<const TZOVOrovuzObject*, 8> FFirst{};
    std::size_t FCount = 0;
    std::vector<const TZOVOrovuzObject*> FMore;
};

TVOVProperty* OwnProperty(TZOVOrovuzObject& object, std::int32_t nameIndex) {
    return object.PropertyList.FindProperty(nameIndex, object.Scripter()->NameList());
}

// The index of `name` in the engine's name list, kept in `kept` between calls: every object made
// (each text boxed for a member) asks for the same two names. A list holds each text once, so a
// kept index whose text matches is the one the list would give, whichever engine asks.
std::int32_t KeptNameIndex(std::int32_t& kept, std::string_view name, TVOVClassEngine& engine) {
    const TVOVNameList& names = engine.NameList();
    if (kept <= 0 || kept >= names.Count() || names.Get(kept) != name) kept = CreateNameIndex(std::string(name), engine);
    return kept;
}

}  // namespace

TVEZAderAzarirObject::TVEZAderAzarirObject(TVOVClassRec* classRec) : TZOVOrovuzObject(classRec) {
    TVOVClassEngine& engine = classRec->Scripter();
    thread_local std::int32_t prototypeIndex = 0;
    thread_local std::int32_t constructorIndex = 0;
    FPrototypeID = KeptNameIndex(prototypeIndex, "prototype", engine);
    Variant classObject;
    if (TZOVOrovuzObject* object = classRec->LiveClassObject()) classObject = ScriptObjectToVariant(object);
    CreateProperty(KeptNameIndex(constructorIndex, "constructor", engine), &classObject, nullptr);
    SetInstance(this);
}

TVOVProperty* TVEZAderAzarirObject::SafeGet(std::int32_t nameIndex) {
    // A chain that comes back to an object already seen ends the search: the name is not there.
    // Most chains are short: their objects are kept without taking memory at every read.
    TSeenObjects visited;
    TZOVOrovuzObject* object = this;
    for (;;) {
        visited.Add(object);
        if (TVOVProperty* own = OwnProperty(*object, nameIndex)) return own;
        if (TVOVProperty* prototype = OwnProperty(*object, FPrototypeID)) {
            Variant link;
            prototype->GetValue(0, link);
            TZOVOrovuzObject* next = LiveScriptObject(link);
            if (!next) return nullptr;
            if (TVEZAderAzarirObject* inner = VezAderAzarirObjectOf(next)) next = inner;
            if (visited.Holds(next)) return nullptr;
            object = next;
            continue;
        }
        TZOVOrovuzObject* shared = LiveScriptObject(ClassPrototype(*object));
        if (!shared) return nullptr;
        if (TVEZAderAzarirObject* inner = VezAderAzarirObjectOf(shared)) shared = inner;
        return OwnProperty(*shared, nameIndex);
    }
}

// A script class has a prototype entry, which a script may set at any time; a host class has none.
bool TVEZAderAzarirObject::FindsOwnPropertiesOnly() const {
    const TVOVClassRec* record = ClassRec;
    TVOVClassEngine* engine = Scripter();
    return engine && (!record || record->ClassID <= 0) && !PropertyList.FindProperty(FPrototypeID, engine->NameList());
}

Variant TVEZAderAzarirObject::GetProperty(std::int32_t nameIndex) {
    Variant value;
    if (TVOVProperty* found = SafeGet(nameIndex)) found->GetValue(0, value);
    return value;
}

void TVEZAderAzarirObject::SetProperty(std::int32_t nameIndex, const Variant& value) {
    if (TVOVProperty* found = SafeGet(nameIndex))
        found->PutValue(0, value);
    else
        CreateProperty(nameIndex, &value, nullptr);
}

TVEZAderAzarirObject* VezAderAzarirObjectOf(TZOVOrovuzObject* object) {
    if (!object) return nullptr;
    if (auto* own = dynamic_cast<TVEZAderAzarirObject*>(object)) return own;
    return dynamic_cast<TVEZAderAzarirObject*>(object->LiveInstance());
}

TVEZAderAzarirObject* VezAderAzarirObjectOf(const Variant& v) { return VezAderAzarirObjectOf(LiveScriptObject(v)); }
