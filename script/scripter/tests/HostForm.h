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
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/ScripterFixture.h"

// The host form of the application with a dezA program as its module "main".
class THostForm : public TLanguageHost {
public:
    explicit THostForm(const std::string& text) : TLanguageHost("dezA", text) {}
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
