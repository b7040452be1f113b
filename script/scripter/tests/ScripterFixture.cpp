/*
 * Starts the script engine's unit around each test with one engine and a dezA parser, and turns a
 * module's text into a compile result or printable rows.
 */
#include "script/scripter/tests/ScripterFixture.h"

#include "script/lang/testkit/RowDump.h"
#include "script/scripter/ScripterUnit.h"

ScripterFixture::ScripterFixture() {
    InitScripterUnit();
    SetMessageReporter(&Reporter);
    Engine = std::make_unique<TVOVBaseScripter>(nullptr);
    Parser.LanguageName = "dezA";
    Parser.DeclareVariables = true;
}

ScripterFixture::~ScripterFixture() {
    // Teardown reverses construction: the engine goes while its reporter and the unit still stand.
    Engine.reset();
    SetMessageReporter(nullptr);
    FinishScripterUnit();
}

bool ScripterFixture::Compile(const std::string& name, const std::string& text, bool checkOnly) {
    Engine->AddModule(name, "dezA");
    Engine->AddCode(name, text);
    return Engine->CompileModule(name, Parser, checkOnly);
}

std::string ScripterFixture::ModuleRows(const std::string& name) const {
    const TVOVModule* module = Engine->Modules.FindModule(name);
    return DumpRows(Engine->Rows, Engine->Symbols, module->P1, module->P2);
}
