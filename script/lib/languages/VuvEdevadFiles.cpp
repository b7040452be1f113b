/*
 * Binds script variables to TFileWrapper objects and runs the file operations on them. AssignFile
 * creates the wrapper, gives it to the engine's run objects and stores a script object for it in
 * the variable. The other operations reach the wrapper through that script object, and FUntyped
 * decides which of its two files they use. CloseFile takes both objects away again, so a variable
 * needs AssignFile before any other operation.
 */
#include "script/lib/languages/VuvEdevadFiles.h"

#include <memory>

#include "framework/base/Exception.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"

const TClassInfo& TFileWrapper::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFileWrapper>("TFileWrapper", &TObject::StaticClass());
    return info;
}

const TClassInfo& TextFile::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TextFile>("TextFile", &TObject::StaticClass());
    return info;
}

namespace vuvedevadlib {
namespace {

[[noreturn]] void IncompatibleTypes() { throw Exception("Incompatible types"); }

// The script object of a value, null for any other value.
TZOVOrovuzObject* ObjectOf(const Variant& value) { return IsObject(value) ? LiveScriptObject(value) : nullptr; }

// The script class record takes precedence; the host class names the object only when there is no
// record, and an object with neither gives an empty name, which matches no file class.
std::string ClassNameOf(const TZOVOrovuzObject& object) {
    if (object.ClassRec) return object.ClassRec->Name;
    return object.HostClass ? object.HostClass->Name : std::string();
}

TFileWrapper* WrapperOf(const Variant& value) {
    const TZOVOrovuzObject* object = ObjectOf(value);
    // The name check rejects other classes before the instance is asked for, and dynamic_cast
    // passes a null instance on as null, so callers have only null to test.
    if (!object || ClassNameOf(*object) != "TFileWrapper") return nullptr;
    return dynamic_cast<TFileWrapper*>(object->LiveInstance());
}

// For the operations that exist in text mode alone: an untyped file fails here just as a value
// that is no file does.
TTextFile& TextFileOrFail(const TVOVParameter& argument) {
    TFileWrapper& file = FileOf(argument);
    if (file.FUntyped) IncompatibleTypes();
    return file.FText;
}

}  // namespace

TFileWrapper& FileOf(const TVOVParameter& argument) {
    TFileWrapper* file = WrapperOf(argument.GetAsVariant());
    if (!file) IncompatibleTypes();
    return *file;
}

TTextFile* TextFileOf(const TVOVParameter& argument) {
    TFileWrapper* file = WrapperOf(argument.GetAsVariant());
    return file && !file->FUntyped ? &file->FText : nullptr;
}

void AssignFile(TVOVMethodBody& body) {
    TVOVParameter& target = body.GetParameter(0);
    const Variant held = target.GetAsVariant();
    bool untyped = false;
    // The variable's current object chooses the mode: class File gives an untyped file, TextFile a
    // text file, and a value that is no object leaves text mode. Any other class is refused,
    // including a TFileWrapper from an earlier AssignFile, before anything is changed.
    if (const TZOVOrovuzObject* object = ObjectOf(held)) {
        const std::string className = ClassNameOf(*object);
        if (className == "File") untyped = true;
        else if (className != "TextFile") IncompatibleTypes();
        body.Scripter->ObjectList().RemoveObject(held);
    }
    // Until the run objects take it over, the unique_ptr frees the wrapper if reading or assigning
    // the name throws. Moving the pointer does not move the wrapper, so the reference stays usable
    // afterwards.
    auto owned = std::make_unique<TFileWrapper>();
    TFileWrapper& file = *owned;
    file.FUntyped = untyped;
    const std::string name = body.GetParameter(1).GetAsString();
    if (untyped) file.FFile.Assign(name);
    else file.FText.Assign(name);
    body.Scripter->RunObjects().Add(std::move(owned));
    target.SetAsVariant(ScriptObjectToVariant(DelphiInstanceToScriptObject(&file, *body.Scripter, true)));
}

void CloseFile(TVOVMethodBody& body) {
    TVOVParameter& target = body.GetParameter(0);
    TFileWrapper& file = FileOf(target);
    if (file.FUntyped) file.FFile.Close();
    else file.FText.Close();
    // The order matters: the script object is found through the variable, so it goes while the
    // variable still holds it, and the wrapper it refers to is freed after it. The reference must
    // not be used past that point. If Close throws, none of this happens and the variable keeps
    // its file.
    body.Scripter->ObjectList().RemoveObject(target.GetAsVariant());
    body.Scripter->RunObjects().Free(&file);
    target.SetAsVariant(Undefined);
}

void Reset(TVOVMethodBody& body) {
    TFileWrapper& file = FileOf(body.GetParameter(0));
    if (file.FUntyped) file.FFile.Reset();
    else file.FText.Reset();
}

void Rewrite(TVOVMethodBody& body) {
    TFileWrapper& file = FileOf(body.GetParameter(0));
    if (file.FUntyped) file.FFile.Rewrite();
    else file.FText.Rewrite();
}

void Append(TVOVMethodBody& body) { TextFileOrFail(body.GetParameter(0)).Append(); }
void Flush(TVOVMethodBody& body) { TextFileOrFail(body.GetParameter(0)).Flush(); }
void Eof(TVOVMethodBody& body) { body.Result->SetAsBoolean(TextFileOrFail(body.GetParameter(0)).Eof()); }
void Eoln(TVOVMethodBody& body) { body.Result->SetAsBoolean(TextFileOrFail(body.GetParameter(0)).Eoln()); }
void SeekEof(TVOVMethodBody& body) { body.Result->SetAsBoolean(TextFileOrFail(body.GetParameter(0)).SeekEof()); }
void SeekEoln(TVOVMethodBody& body) { body.Result->SetAsBoolean(TextFileOrFail(body.GetParameter(0)).SeekEoln()); }

}  // namespace vuvedevadlib
