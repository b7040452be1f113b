/*
 * Translates between cursor numbers and their identifiers by searching one table in both
 * directions. The string forms fall back to plain integer text for a cursor without an entry, so
 * such a number survives being written and read again.
 */
#include "framework/core/CursorIdents.h"

#include "framework/core/Conversions.h"
#include "framework/core/Identifiers.h"

namespace {

struct TCursorIdent {
    TCursor Cursor;
    const char* Ident;
};

// Lookups take the first match, and GetCursorValues reports the names in this order. A new entry
// here reaches every function below.
constexpr TCursorIdent CursorIdents[] = {
    {crDefault, "crDefault"},   {crNone, "crNone"},         {crArrow, "crArrow"},         {crCross, "crCross"},
    {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},     {crUpArrow, "crUpArrow"},   {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},     {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},       {crMultiDrag, "crMultiDrag"},
    {crSQLWait, "crSQLWait"},   {crNo, "crNo"},             {crAppStart, "crAppStart"},   {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
};

}  // namespace

bool CursorToIdent(TCursor cursor, std::string& ident) {
    for (const TCursorIdent& entry : CursorIdents) {
        if (entry.Cursor == cursor) {
            ident = entry.Ident;
            return true;
        }
    }
    return false;
}

bool IdentToCursor(std::string_view ident, TCursor& cursor) {
    for (const TCursorIdent& entry : CursorIdents) {
        if (SameIdent(ident, entry.Ident)) {
            cursor = entry.Cursor;
            return true;
        }
    }
    return false;
}

std::string CursorToString(TCursor cursor) {
    std::string ident;
    return CursorToIdent(cursor, ident) ? ident : IntToStr(cursor);
}

// Names are tried first; other text must be an integer StrToInt accepts, or EConvertError is
// raised. The local cursor has no initial value and is read only after a successful lookup.
TCursor StringToCursor(std::string_view text) {
    TCursor cursor;
    return IdentToCursor(text, cursor) ? cursor : StrToInt(text);
}

void GetCursorValues(const std::function<void(const std::string&)>& proc) {
    for (const TCursorIdent& entry : CursorIdents) proc(entry.Ident);
}
