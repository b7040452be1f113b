#pragma once
#include <string>

#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVMethodBody;
class TVOVParser;

// The global functions of vezAderAzarir scripts.
namespace vezAderAzarir {

void Eval(TVOVMethodBody& body);
void ParseInt(TVOVMethodBody& body);
void ParseFloat(TVOVMethodBody& body);
void IsNaNRoutine(TVOVMethodBody& body);
void Alert(TVOVMethodBody& body);

}  // namespace vezAderAzarir

// Compiles vezAderAzarir statements into the running program with the engine's parser and runs
// them in the caller's scope; the value of the last expression statement or function
// declaration run, undefined when none ran or the text does not parse.
Variant RunJavaScriptSource(const std::string& text, TVOVClassEngine& engine, TVOVParser& parser);
