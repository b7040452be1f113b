// Evaluation of a text in the scope of the paused program: compiled onto the end of the code
// with the routines of the machine's call frames as its scopes, run, and taken away again.
#include "framework/base/Exception.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/lang/Parser.h"
#include "script/lang/RunSource.h"
#include "script/scripter/BaseScripter.h"

TVOVParser* TVOVBaseScripter::ParserForEvaluation(const std::string& languageName) {
    TVOVParser* parser = Parsers.FindParser(languageName);
    if (parser) parser->SetScripter(this);
    return parser;
}

bool TVOVBaseScripter::EvalText(const std::string& text, TVOVParser& parser, bool statements, Variant* result) {
    parser.SetScripter(this);
    ++EvalCount;
    const std::int32_t firstRow = Rows.Card;
    const int symbolsBefore = Symbols.Card();
    const int classesBefore = Classes.Count();
    const int argumentTop = Rows.Stack.Count();
    Rows.SaveState();
    Symbols.SaveState();
    bool parsed = true;
    std::int32_t temporary = 0;
    try {
        parser.Scanner->SetSourceCode(text);
        PushCallerScopes(*this, parser);
        temporary = parser.NewVar();
        parser.Call_SCANNER();
        if (statements) {
            parser.Parse_StmtList();
        } else {
            const std::int32_t value = parser.Parse_EvalExpression();
            parser.Gen(OP_ASSIGN, temporary, value, temporary);
        }
        parser.Gen(OP_HALT, 0, 0, 0);
        if (statements) {
            WriteDumps();
            Rows.LinkGoTo(firstRow + 1, Rows.Card);
            Classes.CreateClassObjects(classesBefore);
            SetupSubs(*this, symbolsBefore + 1);
        }
    } catch (...) {
        parsed = false;  // a faulty text runs nothing and records no error
    }
    const std::int32_t lastRow = Rows.Card;
    if (parsed) {
        try {
            Rows.RunEvaluation(firstRow);
        } catch (...) {
            parsed = false;
        }
        if (result && !IsError()) Symbols.GetVariant(temporary, *result);
    }
    Symbols.RestoreState();
    Rows.RestoreState();
    // Class members keep symbol ids; the ones that just went must not stay behind in the
    // records, where the next run would initialise them.
    if (statements) Classes.ForgetDeclarationsAfter(symbolsBefore, classesBefore);
    for (std::int32_t row = firstRow + 1; row <= lastRow; ++row) Rows.Row(row) = TVOVCodeRec();
    Rows.RowsRewritten();
    while (Rows.Stack.Count() > argumentTop) Rows.Stack.Pop();
    --EvalCount;
    if (IsError()) {
        DiscardError();
        return false;
    }
    return parsed;
}
