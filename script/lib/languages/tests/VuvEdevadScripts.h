#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "script/scripter/tests/HostForm.h"

// A case of a table: a vuvEdevad program and what it prints.
struct TVuvEdevadCase {
    const char* Text;
    const char* Printed;
};

// vuvEdevad programs run through the script component against the run-time library.
class VuvEdevadScripts : public ComponentTest {
protected:
    // The texts the print handler received, joined as they came, then "error@<line>: <text>" for
    // an error. Without `printHandler` the component has none.
    static std::string Run(const std::string& text, bool printHandler = true) {
        TLanguageHost host("vuvEdevad", text);
        std::string printed;
        if (printHandler) host.Scripter->Scripter().OnPrint = [&](TObject*, const std::string& t) { printed += t; };
        else host.Scripter->Scripter().OnPrint = nullptr;
        host.Scripter->ResetScripter();
        host.Scripter->Run(0, "", 0);
        if (host.Scripter->IsError())
            printed += "error@" + std::to_string(host.Scripter->GetErrorLine()) + ": " + host.Scripter->GetErrorDescription();
        return printed;
    }
    template <std::size_t N>
    static void Expect(const TVuvEdevadCase (&cases)[N]) {
        for (const TVuvEdevadCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
    }
};
