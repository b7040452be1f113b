#pragma once
#include <string>

class TStringList;

// The process-wide type aliases host declarations may use: lines "alias=type", where the type
// is already resolved through the aliases before it when the line is added.
extern TStringList* TypeAliases;

// Appends the line of `name` with `typeName` resolved through the existing aliases (the first
// match each time, case ignored). Resolution stops at a name met before in the chain, and an
// alias that would resolve to its own name is not stored. InitTypeAliases must have run.
void AddTypeAlias(const std::string& name, const std::string& typeName);
// The type of the first line whose name equals `name` (case ignored when `upCase`, else
// exactly); the empty text when there is none.
std::string FindTypeAlias(const std::string& name, bool upCase);

// The start-up step that makes the list afresh with the aliases every script can use, and its
// undoing.
void InitTypeAliases();
void FinishTypeAliases();
