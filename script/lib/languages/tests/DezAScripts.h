#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

// A case of a table: a program and what it prints.
struct TDezACase {
    const char* Text;
    const char* Printed;
};

inline std::string ByteText(std::int32_t i) { return std::string(1, static_cast<char>(i)); }
inline std::int32_t VarTypeOf(const Variant& v) { return v.VType; }

// dezA programs run through the script component, as the editor runs a page script. Host
// helpers give scripts what dezA cannot write: NullValue (the null value), ByteText(I) (the text
// of the one byte I) and VarTypeOf(V) (the variant type code of V).
class DezAScripts : public ComponentTest {
protected:
    DezAScripts() {
        RegisterRoutine("function ByteText(I: Integer): String;", MakeRoutineAdaptor<&ByteText>(), -1, 0);
        RegisterRoutine("function VarTypeOf(V: Variant): Integer;", MakeRoutineAdaptor<&VarTypeOf>(), -1, 0);
    }

    // The printed texts one a line, then "error@<line>: <description>" for an error.
    static std::string Run(const std::string& text) {
        THostForm form(text);
        form.Scripter->RegisterConstant("NullValue", Variant::Null(), -1);
        return form.RunPrinted();
    }
    template <std::size_t N>
    static void Expect(const TDezACase (&cases)[N]) {
        for (const TDezACase& c : cases) EXPECT_EQ(Run(c.Text), c.Printed) << c.Text;
    }
};
