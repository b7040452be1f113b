#include "script/lang/testkit/VezAderAzarirStandIn.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/MethodBody.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"

namespace {

// The host classes of the library's objects: only their names count.
constexpr const char* kClassNames[] = {"Function", "Array"};

template <int Kind>
class TStandInHost : public TObject {
public:
    static const TClassInfo& StaticClass() {
        static const TClassInfo info = ClassInfoOf<TStandInHost>(kClassNames[Kind], &TObject::StaticClass());
        return info;
    }
    TClass ClassType() const override { return &StaticClass(); }
};

using TFunctionStandIn = TStandInHost<0>;
using TArrayStandIn = TStandInHost<1>;

bool IsIndex(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (c < '0' || c > '9') return false;
    return true;
}

// The properties a script wrote: the slots no member of the class made.
std::vector<std::string> WrittenNames(const TZOVOrovuzObject& object) {
    std::vector<std::string> names;
    for (int i = 0; i < object.PropertyList.Count(); ++i)
        if (!object.PropertyList.GetProperty(i)->Member) names.push_back(object.TZOVOrovuzObject::GetPropertyName(i));
    return names;
}

// A property a script never wrote: an Array's length, else undefined.
Variant Unwritten(const TZOVOrovuzObject& object, const std::string& name) {
    if (name != "length") return Variant();
    std::int32_t length = 0;
    for (const std::string& written : WrittenNames(object))
        if (IsIndex(written)) length = std::max(length, std::atoi(written.c_str()) + 1);
    return Variant(length);
}

void Write(TZOVOrovuzObject& object, std::int32_t nameIndex, const Variant& value, int indexCount) {
    TVOVProperty* slot = object.SafeGet(nameIndex);
    if (!slot) slot = object.CreateProperty(nameIndex, &Undefined, nullptr);
    slot->PutValue(indexCount, value);
}

// An object that keeps what a script writes: those the Array constructor makes.
class TWrittenPropertiesObject : public TZOVOrovuzObject {
public:
    using TZOVOrovuzObject::TZOVOrovuzObject;
    void GetProperty(std::int32_t nameIndex, int indexCount, Variant& result) override {
        if (SafeGet(nameIndex)) TZOVOrovuzObject::GetProperty(nameIndex, indexCount, result);
        else result = Unwritten(*this, Scripter()->NameList().Get(nameIndex));
    }
    void PutProperty(std::int32_t nameIndex, const Variant& value, int indexCount) override {
        if (SafeGet(nameIndex)) TZOVOrovuzObject::PutProperty(nameIndex, value, indexCount);
        else Write(*this, nameIndex, value, indexCount);
    }
    std::string GetPropertyName(int i) const override {
        const std::vector<std::string> names = WrittenNames(*this);
        return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : std::string();
    }
};

template <typename T>
void Construct(TVOVMethodBody& body) {
    TVezAderAzarirStandIn::Constructions().push_back(T::StaticClass().Name);
    if (!body.SelfCell) return;
    if constexpr (std::is_same_v<T, TFunctionStandIn>) {
        if (!body.GetSelf()) body.SetSelf(new T);
    } else {
        // The call's value is a new object of the class that lists only what the script writes.
        auto* made = new TWrittenPropertiesObject(body.SelfCell->ClassRec);
        made->RunStage = 1;
        body.Result->SetAsVariant(ScriptObjectToVariant(made));
    }
}

// Catch-all member routines: the wanted name is the routine's name during the call.
void ReadUnknown(TVOVMethodBody& body) {
    if (body.SelfCell) body.Result->SetAsVariant(Unwritten(*body.SelfCell, body.Name));
}

void WriteUnknown(TVOVMethodBody& body) {
    if (!body.SelfCell || body.ParamCount < 1) return;
    const Variant value = body.GetParameter(body.ParamCount - 1).GetAsVariant();
    Write(*body.SelfCell, CreateNameIndex(body.Name, *body.Scripter), value, body.ParamCount - 1);
}

template <typename T>
void RegisterStandInClass(std::int32_t space) {
    const TClass cls = &T::StaticClass();
    RegisterClassTypeEx(cls, &ReadUnknown, &WriteUnknown, space, 0);
    for (const std::string& name : {std::string(cls->Name), std::string("Create"), std::string("New")})
        RegisterStdMethod(cls, name, &Construct<T>, -1, 0);
}

}  // namespace

std::vector<std::string>& TVezAderAzarirStandIn::Constructions() {
    static std::vector<std::string> constructions;
    return constructions;
}

TVezAderAzarirStandIn::TVezAderAzarirStandIn() {
    RegisterStandInClass<TFunctionStandIn>(FLibrary.NamespaceIndex());
    RegisterStandInClass<TArrayStandIn>(FLibrary.NamespaceIndex());
    Constructions().clear();
}

TVezAderAzarirStandIn::~TVezAderAzarirStandIn() = default;
