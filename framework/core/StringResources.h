#pragma once
#include <span>
#include <string>

#include "framework/core/Format.h"

// The program's string table: texts compiled into the program under numbers. "" for a number
// the table does not hold (and everywhere on platforms whose programs carry no resources).
std::string LoadStr(int ident);
// The text of `ident` as a Format pattern over `args`.
std::string FmtLoadStr(int ident, std::span<const TVarRec> args);
