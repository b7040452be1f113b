#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/ScripterFixture.h"

// A form holding the component and its dezA language, with the application's two handlers as
// stand-ins: the assign handler resets and adds the module "main" with Text; shows and printed
// texts are recorded.
class THostForm : public TComponent {
public:
    explicit THostForm(const std::string& text) : TComponent(nullptr), Text(text) {
        CreateComponent<TDezA>(this);
        Scripter = CreateComponent<ROvaVuzozude>(this);
        Scripter->OnAssignScript = TNotifyEvent::Of<&THostForm::AssignScript>(this);
        Scripter->Scripter().OnShowError = [this](TObject*) { Log.push_back("error@" + std::to_string(Scripter->GetErrorLine())); };
        Scripter->Scripter().OnPrint = [this](TObject*, const std::string& s) { Log.push_back(s); };
        Scripter->Scripter().OnChangeState = [this](TObject*, int, int state) { States += std::to_string(state); };
    }
    void AssignScript(TObject*) {
        Log.push_back("assign");
        Scripter->ResetScripter();
        Scripter->AddModule("main", "dezA");
        Scripter->AddCode("main", Text);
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

// A host routine that fails whenever a script calls it: "function FailingValue: Integer;".
inline std::int32_t FailingValue() { throw Exception("Failed on purpose"); }
inline void RegisterFailingValue() {
    RegisterRoutine("function FailingValue: Integer;", MakeRoutineAdaptor<&FailingValue>(), -1, 0);
}
