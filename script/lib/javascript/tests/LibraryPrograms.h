#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "script/lang/testkit/LanguageHost.h"

// vezAderAzarir programs run through the script component, as the editor runs a page script.
class LibraryPrograms : public ::testing::Test {
protected:
    // The printed texts one a line, then "error@<line>: <description>" for an error.
    static std::string Run(const std::string& text) { return TLanguageHost("vezAderAzarir", text).RunPrinted(); }

    struct TCase {
        const char* Text;
        const char* Printed;
    };
    template <std::size_t N>
    static void Expect(const TCase (&cases)[N]) {
        for (const TCase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
    }

    TScriptUnitScope Unit;
};
