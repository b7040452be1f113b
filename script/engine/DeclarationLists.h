#pragma once
#include <string>

class TStringList;

// Two process-wide name lists the host declaration parser fills: the host routines whose heading
// has an open-array parameter (the front ends pass such arguments as arrays), and the upper-cased
// type names that headings used without any registered type behind them (written to the
// engine's dump). Each name is listed once, in the order first met.
extern TStringList* ArrayParamMethods;
extern TStringList* UnresolvedTypes;

// Add a name unless listed already; the membership test does not scan the list.
void AddArrayParamMethod(const std::string& name);
void AddUnresolvedType(const std::string& upperCaseName);

// The start-up step that makes both lists empty, and its undoing.
void InitDeclarationLists();
void FinishDeclarationLists();
