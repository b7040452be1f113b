/*
 * Script-callable routine bodies work on one shared object through a file-level pointer, because
 * they are registered as plain functions. Constructing the object sets the pointer before
 * registering them. Destroying it clears the pointer, so no script may call them afterwards.
 */
#include "script/scripter/tests/VuvEdevadLibraryDoubles.h"

#include <vector>

#include "script/engine/MethodBody.h"
#include "script/engine/TypeTables.h"
#include "script/host/Registration.h"

namespace {

TVuvEdevadLibraryDoubles* Live = nullptr;

void Write(TVOVMethodBody& body) {
    for (int i = 0; i < body.ParamCount; ++i) Live->Printed += body.GetParameter(i).GetAsString();
}

void WriteLine(TVOVMethodBody& body) {
    Write(body);
    Live->Printed += "\n";
}

void Read(TVOVMethodBody& body) {
    // With the queue empty the argument keeps its old value.
    if (Live->Input.empty()) return;
    body.GetParameter(0).SetAsVariant(Live->Input.front());
    Live->Input.pop_front();
}

void Inc(TVOVMethodBody& body) { body.GetParameter(0).SetAsInteger(body.GetParameter(0).GetAsInteger() + 1); }
void Dec(TVOVMethodBody& body) { body.GetParameter(0).SetAsInteger(body.GetParameter(0).GetAsInteger() - 1); }

}  // namespace

TVuvEdevadLibraryDoubles::TVuvEdevadLibraryDoubles() {
    Live = this;
    const std::int32_t space = RegisterNamespace("vuvEdevadNamespace", -1, 0);
    RegisterStdRoutine("write", &Write, -1, space, 0);
    RegisterStdRoutine("writeln", &WriteLine, -1, space, 0);
    const std::vector<std::int32_t> variant{typeVARIANT, typeVOID};
    const std::vector<bool> byRef{true, false};
    // Both names share one body, so each call takes one queued value.
    for (const char* name : {"read", "readln"}) RegisterStdRoutineEx2(name, &Read, 1, variant, byRef, space, 0);
    RegisterStdRoutineEx2("Inc", &Inc, 1, variant, byRef, space, 0);
    RegisterStdRoutineEx2("Dec", &Dec, 1, variant, byRef, space, 0);
}

TVuvEdevadLibraryDoubles::~TVuvEdevadLibraryDoubles() { Live = nullptr; }
