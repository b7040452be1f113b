#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "framework/core/Conversions.h"
#include "framework/core/DateTime.h"
#include "script/scripter/Languages.h"
#include "script/scripter/tests/HostForm.h"

// A case of a table: a zodOvavo program and what it prints.
struct TZodOvavoCase {
    const char* Text;
    const char* Printed;
};

// zodOvavo programs run through the script component as the editor runs a page script, with the
// number, date and time formats pinned to those of a Japanese user.
class ZodOvavoScripts : public ComponentTest {
protected:
    ZodOvavoScripts() { PinFormats(); }
    ~ZodOvavoScripts() override { PinFormats(); }

    static void PinFormats() {
        DecimalSeparator = '.';
        ShortDateFormat = "yyyy/mm/dd";
        DateSeparator = '/';
        LongTimeFormat = "h:mm:ss";
    }

    // The printed texts one a line, then "error@<line>: <description>" for an error. `vbArrays`
    // sets the language component's option that the module's code starts with.
    static std::string Run(const std::string& text, bool vbArrays = false) {
        TLanguageHost host("zodOvavo", text);
        for (int i = 0; i < host.ComponentCount(); ++i)
            if (auto* language = dynamic_cast<TZodOvavo*>(host.Components(i))) language->VBArrays = vbArrays;
        return host.RunPrinted();
    }
    template <std::size_t N>
    static void Expect(const TZodOvavoCase (&cases)[N], bool vbArrays = false) {
        for (const TZodOvavoCase& c : cases) EXPECT_EQ(Run(c.Text, vbArrays), c.Printed) << c.Text;
    }
};
