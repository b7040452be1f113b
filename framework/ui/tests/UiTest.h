#pragma once
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/Application.h"
#include "framework/ui/Screen.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "framework/ui/tests/TestForms.h"

// Every GUI test starts with the framework running and no exception handler of an earlier test.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::StartFramework();
        static bool registered = false;
        if (!registered) RegisterTestForms();
        registered = true;
        Application->OnException.Clear();
    }
    void TearDown() override { testkit::PumpUntilIdle(); }

    template <class T>
    std::unique_ptr<T> MakeForm() {
        return std::unique_ptr<T>(TCustomForm::Create<T>(Application));
    }

    // Shows a form and waits until it is on the screen with the focus.
    void ShowAndSettle(TCustomForm* form) {
        form->Show();
        testkit::PumpUntilIdle();
        SetForegroundWindow(form->Handle());
        testkit::PumpUntilIdle();
    }
};
