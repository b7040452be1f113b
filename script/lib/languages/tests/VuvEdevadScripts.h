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
        if (!printHandler) host.Scripter->Scripter().OnPrint = nullptr;
        host.Scripter->ResetScripter();
        host.Scripter->Run(0, "", 0);
        std::string printed;
        for (const std::string& entry : host.Log)
            if (entry != "assign" && entry.rfind("error@", 0) != 0) printed += entry;
        if (host.Scripter->IsError())
            printed += "error@" + std::to_string(host.Scripter->GetErrorLine()) + ": " + host.Scripter->GetErrorDescription();
        return printed;
    }
    template <std::size_t N>
    static void Expect(const TVuvEdevadCase (&cases)[N]) {
        for (const TVuvEdevadCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
    }
};
