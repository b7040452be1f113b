#include "script/lib/javascript/VezAderAzarirObject.h"

#include <vector>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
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

TVOVProperty* OwnProperty(TZOVOrovuzObject& object, std::int32_t nameIndex) {
    return object.PropertyList.FindProperty(nameIndex, object.Scripter()->NameList());
}

}  // namespace

TVEZAderAzarirObject::TVEZAderAzarirObject(TVOVClassRec* classRec) : TZOVOrovuzObject(classRec) {
    TVOVClassEngine& engine = classRec->Scripter();
    FPrototypeID = CreateNameIndex("prototype", engine);
    Variant classObject;
    if (TZOVOrovuzObject* object = classRec->LiveClassObject()) classObject = ScriptObjectToVariant(object);
    CreateProperty(CreateNameIndex("constructor", engine), &classObject, nullptr);
    SetInstance(this);
}

TVOVProperty* TVEZAderAzarirObject::SafeGet(std::int32_t nameIndex) {
    // A chain that comes back to an object already seen ends the search: the name is not there.
    std::vector<const TZOVOrovuzObject*> visited;
    TZOVOrovuzObject* object = this;
    for (;;) {
        visited.push_back(object);
        if (TVOVProperty* own = OwnProperty(*object, nameIndex)) return own;
        if (TVOVProperty* prototype = OwnProperty(*object, FPrototypeID)) {
            Variant link;
            prototype->GetValue(0, link);
            TZOVOrovuzObject* next = LiveScriptObject(link);
            if (!next) return nullptr;
            if (TVEZAderAzarirObject* inner = VezAderAzarirObjectOf(next)) next = inner;
            for (const TZOVOrovuzObject* seen : visited)
                if (seen == next) return nullptr;
            object = next;
            continue;
        }
        TZOVOrovuzObject* shared = LiveScriptObject(ClassPrototype(*object));
        if (!shared) return nullptr;
        if (TVEZAderAzarirObject* inner = VezAderAzarirObjectOf(shared)) shared = inner;
        return OwnProperty(*shared, nameIndex);
    }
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
