/*
 * Serves the members that library objects have in common. Reads and writes of a name go through
 * the object's GetProperty and SetProperty, while the conversions and constructors work on the one
 * primitive an object keeps as its default value. Self is cast before use, so a call whose Self is
 * another kind of object is tolerated.
 */
#include "script/lib/javascript/VezAderAzarirMembers.h"

#include "framework/core/Format.h"

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"
#include "script/lib/javascript/VezAderAzarirObject.h"

namespace vezAderAzarir {

namespace {

TVEZAderAzarirObject* CalledObject(const TVOVMethodBody& body) {
    return dynamic_cast<TVEZAderAzarirObject*>(body.GetSelf());
}

}  // namespace

// Without a library object behind the call, the result is an empty Variant and no error is raised.
void ReadMember(TVOVMethodBody& body) {
    Variant value;
    if (TVEZAderAzarirObject* self = CalledObject(body))
        value = self->GetProperty(CreateNameIndex(body.Name, *body.Scripter));
    body.Result->SetAsVariant(value);
    // The value read is no object the call made: the engine must not take it for one.
    body.SelfCell = nullptr;
}

void WriteMember(TVOVMethodBody& body) {
    TVEZAderAzarirObject* self = CalledObject(body);
    // The value to store is parameter 0; without it, nothing is written.
    if (!self || body.ParamCount < 1) return;
    self->SetProperty(CreateNameIndex(body.Name, *body.Scripter), body.GetParameter(0).GetAsVariant());
}

void ToStringMember(TVOVMethodBody& body) { body.Result->SetAsString(ToString(body.DefaultValue())); }

void ValueOfMember(TVOVMethodBody& body) { body.Result->SetAsVariant(body.DefaultValue()); }

void ConstructObject(TVOVMethodBody& body) { ConstructCalled<TVEZAderAzarirObject>(body, "Object"); }

void ConstructBoolean(TVOVMethodBody& body) {
    // With no argument the object holds false; arguments after the first are ignored.
    Variant value(false);
    if (body.ParamCount > 0) ToBoolean(body.GetParameter(0).GetAsVariant(), value);
    ConstructCalled<TVEZAderAzarirBooleanObject>(body, "Boolean")->SetDefaultValue(value);
}

}  // namespace vezAderAzarir
