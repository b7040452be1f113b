#pragma once
#include <cstdint>
#include <string>

#include "script/engine/EngineLists.h"

class TVOVCode;
class TVOVSymbolTable;

// Prints instruction rows for golden-text tests of every front end, one row a line:
//   NAME(first, second, result)
// with the operation's printed name and each operand as a symbol: its name, a constant as its
// value ("text" or a number), a label as L1, L2 ... in order of appearance, the undefined value
// as undefined, an unnamed symbol as #id, 0 as 0. Operands that carry plain numbers (line and
// module of a separator, argument counts, the first row of HTML text) are printed as numbers.
std::string DumpRows(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from, std::int32_t to);
// Rows from `from` to the last one, separators left out.
std::string DumpRowsWithoutSeparators(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from);
// Rows from `from` to the last one, separators left out, each row whose by-reference mask is
// not 0 followed by " mask N".
std::string DumpRowsWithMasks(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from);
// As DumpRowsWithMasks, with "Ln:" lines before the row each label stands at (after the last
// row for a label at the end).
std::string DumpRowsWithLabels(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from);
// The call records, one a line: "call ROW @COLUMN: PUSHROW@COLUMN ...".
std::string DumpCallRecords(const TVovCallRecList& records);
