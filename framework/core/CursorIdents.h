#pragma once
#include <functional>
#include <string>
#include <string_view>

// Mouse cursors are numbered: 0 the control's default, negative numbers the standard cursors,
// positive numbers cursors an application adds. Stored descriptions name the standard ones.
using TCursor = int;

constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crSize = crSizeAll;

// The identifier of a standard cursor ("crIBeam"); false for other numbers.
bool CursorToIdent(TCursor cursor, std::string& ident);
// The number of an identifier, letter case ignored; false when it names no standard cursor.
bool IdentToCursor(std::string_view ident, TCursor& cursor);
// The identifier, or the number in decimal.
std::string CursorToString(TCursor cursor);
// An identifier or a decimal number; anything else raises EConvertError.
TCursor StringToCursor(std::string_view text);
// Calls proc with every identifier, crDefault first.
void GetCursorValues(const std::function<void(const std::string&)>& proc);
