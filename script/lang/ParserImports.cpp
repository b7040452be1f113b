// The imports statement: namespaces taken into use and the module files they come from.
#include "framework/core/Variant.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/lang/Parser.h"

void TVOVParser::Parse_ImportsStmt() {
    Scripter->AddStaticInit(CurrClassID(), Code->Card);
    for (;;) {
        Gen(OP_SKIP, 0, 0, 0);
        // The names of a case-sensitive language are looked up ignoring case meanwhile.
        if (!UpCase) Gen(OP_UPCASE_ON, 0, 0, 0);
        Call_SCANNER();
        std::string fileName = CurrToken.Text + FileExt;
        std::int32_t name = GenEvalWith(Parse_Ident());
        while (IsCurrText(".")) {
            FieldNameMode = true;
            Call_SCANNER();
            const std::int32_t member = Parse_Ident();
            GenRef(name, 0, member);
            name = member;
        }
        UsingStack.Push(TVOVStackItem(name));
        Gen(OP_USE_NAMESPACE, name, 0, 0);
        if (IsCurrText("in")) {
            Call_SCANNER();
            fileName = CurrToken.Text;
            const std::string fullName = FullFileName(fileName);
            const std::int32_t nameHolder = NewVar(Variant(fileName));
            const std::int32_t fullNameHolder = NewVar(Variant(fullName));
            Gen(OP_ON_USES, nameHolder, fullNameHolder, 0);
            UseModule(fileName, fullName);
            Call_SCANNER();
        } else if (NamespaceAsModule) {
            UseModule(fileName, FullFileName(fileName));
        }
        if (!IsCurrText(",")) break;
    }
    if (!UpCase) Gen(OP_UPCASE_OFF, 0, 0, 0);
    Gen(OP_HALT_OR_NOP, 0, 0, 0);
}

std::string TVOVParser::FullFileName(const std::string& fileName) const {
    const std::string fullName = Scripter->FindFullName(fileName);
    return fullName.empty() ? fileName : fullName;
}

void TVOVParser::UseModule(const std::string& fileName, const std::string& fullName) {
    const std::string text = Scripter->UsedModule(fileName.substr(0, fileName.find('.')), fullName);
    // A compile that only checks does not fail on a used file that is missing.
    Scripter->AddExtraModule(fileName, text, CheckOnly, LanguageName);
}
