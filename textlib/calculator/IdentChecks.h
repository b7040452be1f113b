#pragma once
#include <string>
#include <string_view>

class TStrings;

// The checks run when the calculator's variable or user-function list changes. Each removes the lines
// it refuses and returns the message that names them ("" when every line passed); the messages of
// successive checks are separated by an empty line.

// A name that holds a character of the expression language or reads as a number.
bool IsInvalidIdent(std::string_view name);

std::string CheckVariables(TStrings& variables, const TStrings& userFuncNames);
std::string CheckUserFuncNames(TStrings& userFuncNames, const TStrings& variables);
