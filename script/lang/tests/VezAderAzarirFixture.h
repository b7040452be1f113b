#pragma once
#include <memory>
#include <string>

#include "script/lang/Parser.h"
#include "script/lang/testkit/RecordingScripter.h"

// vezAderAzarir parsers as the engine makes them.
std::unique_ptr<TVOVParser> MakeVezAderAzarirParser();
// Gives the engine stand-in a class record "Array", which functions that read `arguments` need.
void WithArrayClass(TVOVParser& parser, TRecordingScripter& scripter);
// The rows every program starts with: the shared prototype, a Function object.
extern const char* const kGlobalObjects;
// The rows after those; "global objects missing:" and all rows when they are not there.
std::string AfterGlobalObjects(const std::string& body);
