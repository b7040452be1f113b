// States and stages of an engine, and host definitions entering a compilation.
#include <gtest/gtest.h>

#include "framework/core/Component.h"
#include "script/engine/ClassList.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/ScripterFixture.h"

// Four calls give two reports. Setting ssInit on a new engine and repeating ssReadyToCompile leave
// the state as it is, so the handler hears only the two real steps, each with the old state and
// the new one.
TEST_F(ScripterFixture, StateChangesAreReportedOnce) {
    std::vector<std::string> changes;
    Engine->OnChangeState = [&](TObject*, int oldState, int newState) {
        changes.push_back(std::to_string(oldState) + ">" + std::to_string(newState));
    };
    Engine->SetState(ssInit);
    Engine->SetState(ssReadyToCompile);
    Engine->SetState(ssReadyToCompile);
    Engine->SetState(ssCompiling);
    EXPECT_EQ(changes, (std::vector<std::string>{"0>1", "1>2"}));
}

TEST_F(ScripterFixture, CompileStageResetDropsWhatTheCompilationAdded) {
    EXPECT_TRUE(Compile("main", "class A { int x; }\nint y = 1;"));
    EXPECT_NE(Engine->Classes.FindClassByName("A"), nullptr);
    // CreateCard() is the level the symbol table returns to on a reset. The compilation must first
    // have pushed Card() above it, or the equality after the reset would prove nothing.
    EXPECT_GT(Engine->Symbols.Card(), Engine->Symbols.CreateCard());
    Engine->AddDefine("EXTRA");
    Engine->ResetCompileStage();
    EXPECT_EQ(Engine->State(), ssReadyToCompile);
    EXPECT_EQ(Engine->Symbols.Card(), Engine->Symbols.CreateCard());
    EXPECT_EQ(Engine->Classes.FindClassByName("A"), nullptr);
    EXPECT_FALSE(Engine->IsDefined("EXTRA"));
    // Modules stay and compile again, into the same value memory.
    EXPECT_EQ(Engine->Modules.Count(), 1);
    EXPECT_TRUE(Engine->CompileModule("main", Parser, false));
    // Memory in use after one recompilation is the baseline. A reset that failed to give memory
    // back would show as growth in one of the three rounds below, and the message names the round.
    const std::int32_t memory = Engine->Symbols.MemBoundVar();
    for (int again = 0; again < 3; ++again) {
        Engine->ResetCompileStage();
        EXPECT_TRUE(Engine->CompileModule("main", Parser, false));
        EXPECT_NE(Engine->Classes.FindClassByName("A"), nullptr);
        EXPECT_EQ(Engine->Symbols.MemBoundVar(), memory) << again;
    }
}

// A program that ran and was replaced without a run-stage reset (a component reset does that)
// leaves nothing behind for the next program's run-stage reset to go back to.
TEST_F(ScripterFixture, ARunStageResetKeepsTheProgramCompiledAfterAnEarlierRun) {
    ASSERT_TRUE(Compile("main", "int a = 1;"));
    const std::int32_t small = Engine->Symbols.Card();
    Engine->InitRunStage();
    Engine->ResetCompileStage();
    // This program declares more names than the first one, so big exceeds small and a return to
    // the first run's level could not pass unnoticed.
    ASSERT_TRUE(Compile("next", "int a = 1;\nint b = 2;\nfunction f(x) { return x + b; }"));
    const std::int32_t big = Engine->Symbols.Card();
    ASSERT_GT(big, small);
    Engine->InitRunStage();
    Engine->ResetRunStage();
    EXPECT_EQ(Engine->Symbols.Card(), big);
}

TEST_F(ScripterFixture, RegisteredObjectIsAMemberTheParserFinds) {
    TComponent owner(nullptr);
    auto* scripter = CreateComponent<ROvaVuzozude>(&owner);
    TComponent form(nullptr);
    // The component's own name differs from the registered one, so finding Form1 below depends on
    // the name given to RegisterObject.
    form.SetName("MainForm");
    scripter->RegisterObject("Form1", &form, -1);
    TVOVBaseScripter& engine = scripter->Scripter();
    engine.AddModule("main", "dezA");
    engine.AddCode("main", "print Form1;");
    // The host definitions go into the engine before CompileModule, because the parser has to know
    // Form1 by the time it reads the print statement.
    engine.AddDefs();
    engine.AddLocalDefs();
    ASSERT_TRUE(engine.CompileModule("main", Parser, false));
    bool printsForm = false;
    for (std::int32_t row = 1; row <= engine.Rows.Card; ++row)
        if (engine.Rows.Row(row).Op == OP_PRINT && engine.Symbols.GetName(engine.Rows.Row(row).Arg1) == "Form1")
            printsForm = true;
    EXPECT_TRUE(printsForm);
}

TEST_F(ScripterFixture, TypeIdsOfScriptAndHostIds) {
    EXPECT_TRUE(Compile("main", "int n;\nstring s;"));
    // Variables at the top level of a script are members of the root namespace's class, which is
    // where the symbol id of n is looked up.
    const TVOVClassRec* root = Engine->Classes.FindClass(Engine->Symbols.RootNamespaceID());
    const std::int32_t n = root->MemberList.GetMemberRec("n", false)->ID;
    EXPECT_EQ(Engine->GetTypeID(n), typeINTEGER);
    EXPECT_EQ(Engine->GetTypeID(typeDOUBLE), typeDOUBLE);
    TVOVMethodDefinition* m = DefinitionList->AddMethod1("function Half(X: Integer): Double;", nullptr, nullptr, false);
    TVOVMethodDefinition* p = DefinitionList->AddMethod1("procedure Nothing;", nullptr, nullptr, false);
    ASSERT_NE(m, nullptr);
    // A host method is asked for by its negated Index, which keeps it apart from the positive ids
    // of symbols and built-in types. The answer is the result type, so Half gives typeDOUBLE, and
    // a procedure, having no result, gives typeVARIANT.
    EXPECT_EQ(Engine->GetTypeID(-m->Index), typeDOUBLE);
    EXPECT_EQ(Engine->GetTypeID(-p->Index), typeVARIANT);
}
