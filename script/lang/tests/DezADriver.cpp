/*
 * Compiles a text one statement at a time, up to the end-of-file token, as a print list, a using
 * list or a bare expression, and fills a symbol table with a Format routine for format items to
 * call.
 */
#include "script/lang/tests/DezADriver.h"

#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/testkit/RecordingScripter.h"

void TDezADriver::Parse_Program() { Parse_StmtList(); }

void TDezADriver::Parse_StmtList() {
    while (!(CurrToken.TokenClass == tcSeparator && CurrToken.ID == ID_EOF)) {
        if (IsCurrText("print")) Parse_PrintList();
        else if (IsCurrText("println")) Parse_PrintlnList();
        else if (IsCurrText("using")) Parse_ImportsStmt();
        else if (!IsCurrText(";")) Parse_Expression();
        GenDestroyArrayArgumentList();
        Match(";");
        Call_SCANNER();
    }
}

std::int32_t AddFormatRoutine(TRecordingScripter& scripter) {
    // function Format(const Format: string; const Args: array of const): string;
    TVOVSymbolTable& table = scripter.Table;
    const std::int32_t format = table.AppVariant(Undefined, true);
    table.SetName(format, "Format");
    table.SetKind(format, KindSUB);
    table.SetLevel(format, 0);
    // The count covers the two parameters only: the loop below appends four entries, because the
    // result and this come before them in that order.
    table.SetCount(format, 2);
    table.SetType(format, typeSTRING);
    const char* const parts[] = {"", "", "Format", "Args"};  // result, this, the two parameters
    for (const char* name : parts) {
        const std::int32_t id = table.AppVariant(Undefined, true);
        table.SetName(id, name);
        table.SetLevel(id, format);
    }
    return format;
}
