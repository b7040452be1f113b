#pragma once
#include <string>

#include "framework/core/Variant.h"

class TVOVClassEngine;
class TVOVMethodBody;
class TVOVParser;

// Automation objects, routine references, evaluation and the dialogs of the zodOvavo run-time
// library.
namespace zodovavolib {

// A new automation object for the ProgID, made by the ActiveXObject constructor.
void CreateObject(TVOVMethodBody& body);
// An automation object bound to the running object registered for the ProgID.
void GetObject(TVOVMethodBody& body);
// The symbol id of the first routine of the name, found without regard to case.
void GetRef(TVOVMethodBody& body);
// A value that is no text unchanged; a text run as zodOvavo statements in the caller's scope.
void Eval(TVOVMethodBody& body);
// The text in a message box captioned "zovOrovuz" with an OK button and no icon.
void MsgBox(TVOVMethodBody& body);
// Reads its prompt and title and shows nothing.
void InputBox(TVOVMethodBody& body);
void RGB(TVOVMethodBody& body);

}  // namespace zodovavolib

// Compiles zodOvavo statements into the running program with the engine's parser and runs them in
// the caller's scope. A text sets no value of its own, so the value is empty; a text that does
// not parse gives the empty value too.
Variant RunBasicSource(const std::string& text, TVOVClassEngine& engine, TVOVParser& parser);
