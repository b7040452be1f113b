#pragma once
// A real form for the comctrls unit's script tests: controls placed on it by name, and dezA
// programs run with the form and those controls as their objects.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/ui/testkit/GuiTestKit.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

class ComctrlsScriptForm : public ::testing::Test {
protected:
    // Runs with the form and the named controls as objects, after "using comctrls;".
    std::string Run(const std::string& text) {
        std::map<std::string, TObject*> objects{{"Form1", &Form.Form()}};
        for (auto& [name, control] : Controls) objects[name] = control;
        return bindingtest::RunDezA("using comctrls;\n" + text, objects);
    }
    template <class T>
    T* Place(const std::string& name, TRect bounds) {
        auto* control = new T(&Form.Form());
        control->SetParent(&Form.Form());
        control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        Controls[name] = control;
        testkit::PumpUntilIdle();
        return control;
    }

    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
    std::map<std::string, TControl*> Controls;
};
