#pragma once
#include <string>
#include <string_view>
#include <vector>

// The checks run when the calculator's variable or user-function list changes. Each removes the lines
// it refuses and returns the message that names them ("" when every line passed); the messages of
// successive checks are separated by an empty line.

// A name that holds a character of the expression language or reads as a number.
bool IsInvalidIdent(std::string_view name);

std::string CheckVariables(std::vector<std::string>& variables, const std::vector<std::string>& userFuncNames);
std::string CheckUserFuncNames(std::vector<std::string>& userFuncNames, const std::vector<std::string>& variables);
