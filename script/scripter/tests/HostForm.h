#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/ScripterFixture.h"

// A form holding the component and its dezA language, with the application's two handlers as
// stand-ins: the assign handler resets and adds the module "main" with Text; shows and printed
// texts are recorded.
class THostForm : public TComponent {
public:
    explicit THostForm(const std::string& text) : TComponent(nullptr), Text(text) {
        Scripter = CreateDezAScripter(*this);
        Scripter->OnAssignScript = TNotifyEvent::Of<&THostForm::AssignScript>(this);
        Scripter->Scripter().OnShowError = [this](TObject*) { Log.push_back("error@" + std::to_string(Scripter->GetErrorLine())); };
        // Through the component's events, as a host binds them: binding another event later
        // keeps these.
        Scripter->SetEngineEvent<&TVOVScripterEvents::OnPrint>(ROvaVuzozudePrintEvent::Of<&THostForm::Print>(this));
        Scripter->SetEngineEvent<&TVOVScripterEvents::OnChangeState>(
            ROvaVuzozudeChangeStateEvent::Of<&THostForm::ChangeState>(this));
    }
    void Print(TObject*, const std::string& s) { Log.push_back(s); }
    void ChangeState(TObject*, std::int32_t, std::int32_t state) { States += std::to_string(state); }
    void AssignScript(TObject*) {
        Log.push_back("assign");
        Scripter->ResetScripter();
        LoadMainModule(*Scripter, Text);
    }

    // Resets the component and runs the program as a host runs a page: the printed texts one a
    // line, an error as "error@<line>: <description>" after them.
    std::string RunPrinted() {
        Log.clear();
        Scripter->ResetScripter();
        Scripter->Run(0, "", 0);
        std::string printed;
        for (const std::string& line : Log)
            if (line != "assign") printed += line + "\n";
        // An error the show-error handler missed shows as a line without "error@".
        if (Scripter->IsError()) printed.insert(printed.empty() ? 0 : printed.size() - 1, ": " + Scripter->GetErrorDescription());
        return printed;
    }

    ROvaVuzozude* Scripter;
    std::string Text;
    std::vector<std::string> Log;
    std::string States;
};

// The engine unit started for each test, with the recording reporter.
class ComponentTest : public ::testing::Test {
protected:
    ComponentTest() {
        InitScripterUnit();
        SetMessageReporter(&Reporter);
    }
    ~ComponentTest() override {
        SetMessageReporter(nullptr);
        FinishScripterUnit();
    }
    TRecordingReporter Reporter;
};

// Reads a stored form description (text) into `form` and answers its component "ZirEvadirer1".
inline ROvaVuzozude* ReadStoredForm(const char* description, TComponent& form) {
    TStringStream text(description);
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    binary.ReadComponent(&form);
    return static_cast<ROvaVuzozude*>(form.FindComponent("ZirEvadirer1"));
}

// A host routine that fails whenever a script calls it: "function FailingValue: Integer;".
inline std::int32_t FailingValue() { throw Exception("Failed on purpose"); }
inline void RegisterFailingValue() {
    RegisterRoutine("function FailingValue: Integer;", MakeRoutineAdaptor<&FailingValue>(), -1, 0);
}
