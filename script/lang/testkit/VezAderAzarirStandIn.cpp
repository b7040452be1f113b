#include "script/lang/testkit/VezAderAzarirStandIn.h"

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/host/Registration.h"

namespace {

// The host class of Function objects: only its name counts.
class TFunctionStandIn : public TObject {
public:
    static const TClassInfo& StaticClass() {
        static const TClassInfo info = ClassInfoOf<TFunctionStandIn>("Function", &TObject::StaticClass());
        return info;
    }
    TClass ClassType() const override { return &StaticClass(); }
};

void Construct(TVOVMethodBody& body) {
    TVezAderAzarirStandIn::Constructions().push_back("Function");
    if (body.SelfCell && !body.GetSelf()) body.SetSelf(new TFunctionStandIn);
}

// Catch-all member routines: the wanted name is the routine's name during the call. A name never
// written reads undefined; a write keeps the value as the object's own property.
void ReadUnknown(TVOVMethodBody&) {}

void WriteUnknown(TVOVMethodBody& body) {
    if (!body.SelfCell || body.ParamCount < 1) return;
    const Variant value = body.GetParameter(body.ParamCount - 1).GetAsVariant();
    const std::int32_t nameIndex = CreateNameIndex(body.Name, *body.Scripter);
    TVOVProperty* slot = body.SelfCell->SafeGet(nameIndex);
    if (!slot) slot = body.SelfCell->CreateProperty(nameIndex, &Undefined, nullptr);
    slot->PutValue(body.ParamCount - 1, value);
}

}  // namespace

std::vector<std::string>& TVezAderAzarirStandIn::Constructions() {
    static std::vector<std::string> constructions;
    return constructions;
}

TVezAderAzarirStandIn::TVezAderAzarirStandIn() {
    const TClass cls = &TFunctionStandIn::StaticClass();
    RegisterClassTypeEx(cls, &ReadUnknown, &WriteUnknown, FLibrary.NamespaceIndex(), 0);
    for (const char* name : {"Function", "Create", "New"}) RegisterStdMethod(cls, name, &Construct, -1, 0);
    Constructions().clear();
}

TVezAderAzarirStandIn::~TVezAderAzarirStandIn() = default;
