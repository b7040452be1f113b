#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "script/lang/ParserList.h"
#include "script/scripter/ScriptComponent.h"

// A form as the application's main form holds it: a script component beside the components of
// all four languages. Its assign handler resets the component and adds the module "main" in
// LanguageName with Text; printed texts and shown errors are recorded.
class TLanguageHost : public TComponent {
public:
    TLanguageHost(const std::string& languageName, const std::string& text);

    // Resets the component and runs the program as a host runs a page: the printed texts one a
    // line, an error as "error@<line>: <description>" after them.
    std::string RunPrinted();

    ROvaVuzozude* Scripter;
    std::string LanguageName;
    std::string Text;
    // Sources of the modules the program uses, by module name.
    std::map<std::string, std::string> UsedModules;
    // "assign" for each call of the assign handler, the printed texts, "error@<line>" per shown error.
    // A vuvEdevad program prints its own line ends ("\r\n" from writeln): its texts join into one
    // entry up to each line end.
    std::vector<std::string> Log;
    // The digits of the states the component passed through.
    std::string States;

private:
    bool FLineOpen = false;
public:

    // The handlers, bound to the component's events.
    void AssignScript(TObject* sender);
    void Print(TObject* sender, const std::string& text);
    void ChangeState(TObject* sender, std::int32_t oldState, std::int32_t newState);
};

// The parser factory of the language component of that name (the case of the name counts);
// Exception "Unregistered language" for no such component.
TVOVParserFactory LanguageParserFactory(const std::string& languageName);

// A whole program of one language and what it prints.
struct TLanguageProgram {
    const char* Name;
    const char* Text;
    const char* Printed;  // the printed texts, one a line
    std::map<std::string, std::string> Used = {};  // the modules the program uses: name -> text
};

// The name of a parameterised test of programs: the program's own.
struct TProgramName {
    template <class Info>
    std::string operator()(const Info& info) const { return info.param.Name; }
};

// The program run on a fresh host with fast forms on or off. It is run a second time in the same
// component, as the application runs a page again; when that prints otherwise, both are given.
std::string RunLanguageProgram(const std::string& languageName, const TLanguageProgram& program, bool fastForms);

// The engine unit started and finished around a test, with the engine's messages kept.
class TScriptUnitScope {
public:
    TScriptUnitScope();
    ~TScriptUnitScope();
    TScriptUnitScope(const TScriptUnitScope&) = delete;
    TScriptUnitScope& operator=(const TScriptUnitScope&) = delete;
    // Each message as "caption|text".
    std::vector<std::string> Shown;

private:
    struct TReporter;
    std::unique_ptr<TReporter> FReporter;
};
