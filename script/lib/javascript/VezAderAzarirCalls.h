#pragma once
#include <string>

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"

// What the library's routines share in reading their call: the arguments, the called object's
// text, the objects they make.
namespace vezAderAzarir {

inline Variant Argument(const TVOVMethodBody& body, int i) { return body.GetParameter(i).GetAsVariant(); }

// The text of the called object: its default value as a string.
inline std::string CalledText(const TVOVMethodBody& body) { return ToString(body.DefaultValue()); }
// The same as a text value, shared with the object when it holds a text: for the members that read
// one character or the length, which must not copy a long text at every call.
inline Variant CalledTextValue(const TVOVMethodBody& body) { return AsTextVariant(body.DefaultValue()); }

// A new object of the engine's class record of that name, made the call's Self.
template <class T>
T* ConstructCalled(TVOVMethodBody& body, const char* className) {
    TVOVClassRec* record = body.Scripter->ClassList().FindClassByName(className);
    if (!record) throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {className}));
    auto* made = new T(record);
    made->RunStage = 1;
    body.SetSelf(made);
    return made;
}

// The object is a script value already: stored as it is, not declared as a host instance that the
// engine would wrap after the call.
inline void GiveObject(TVOVMethodBody& body, TZOVOrovuzObject& object) { *body.Result->Cell = ScriptObjectToVariant(&object); }

}  // namespace vezAderAzarir
