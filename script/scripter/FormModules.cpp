/*
 * Turns stored form descriptions into script source. ConvertDelphiForm1 and ConvertDelphiForm2
 * both leave the conversion to ConvertDfmFile and return the text it puts into an output list. The
 * first also loads a unit source, if one is named, and draws the used names from it through
 * UsedNamesOf; the second gets them from its caller.
 */
#include "script/scripter/FormModules.h"

#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/EngineLock.h"
#include "script/engine/FormToScript.h"
#include "script/host/DefinitionList.h"
#include "script/host/PascalParser.h"

void UsedNamesOf(const TStrings& unitSource, TStrings& names) {
    std::string clause;
    bool inClause = false;
    for (int i = 0; i < unitSource.Count(); ++i) {
        const std::string& line = unitSource.Strings(i);
        if (!inClause && AnsiUpperCase(line).rfind("USES", 0) == 0) inClause = true;
        if (inClause) clause += line;
    }
    if (!inClause) return;
    TStringList parsed;
    TPascalParser parser;
    parser.Scanner->SetSourceCode(clause);
    parser.Call_SCANNER();
    parser.ParseUsesClause(parsed);
    // The lock covers just the look-ups in the shared DefinitionList; the parsing before it works
    // on locals.
    _BeginRead();
    // Going from the end down keeps the indices still to be visited valid after a deletion.
    for (int i = parsed.Count() - 1; i >= 0; --i)
        if (!DefinitionList->FindClassDefByName(parsed.Strings(i))) parsed.Delete(i);
    _EndRead();
    names.AddStrings(&parsed);
}

std::string ConvertDelphiForm1(const std::string& formFileName, const std::string& unitFileName,
                               const std::string& languageName) {
    TStringList unit;
    TStringList usedNames;
    if (!unitFileName.empty()) {
        unit.LoadFromFile(unitFileName);
        UsedNamesOf(unit, usedNames);
    }
    TStringList output;
    ConvertDfmFile(formFileName, &usedNames, output, true, unitFileName.empty() ? nullptr : &unit, languageName);
    return output.GetTextStr();
}

std::string ConvertDelphiForm2(const std::string& formFileName, const TStrings& usedNames,
                               const std::string& languageName) {
    TStringList output;
    ConvertDfmFile(formFileName, &usedNames, output, true, nullptr, languageName);
    return output.GetTextStr();
}
