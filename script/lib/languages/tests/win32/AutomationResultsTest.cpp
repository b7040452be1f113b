// What a script gets back: values of each type, texts, objects, Null for a nil object, arrays,
// and the server's references released by the run-stage reset.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <string>

#include "framework/core/OleErrors.h"
#include "framework/core/VariantArray.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/tests/win32/AutomationServerFixture.h"

namespace {

using AutomationResults = AutomationServer;

// Each member is read in a program of its own, which prints the type number and then the value.
// DateValue has no Printed text, so its program leaves out the second print and the type alone is
// checked.
TEST_F(AutomationResults, PropertiesOfEachTypeComeBackWithTheirTypes) {
    struct TCase {
        const char* Member;
        std::int32_t Type;
        const char* Printed;
    };
    const TCase cases[] = {
        {"IntValue", varInteger, "42"},   {"ShortValue", varSmallint, "-7"}, {"ByteValue", varByte, "200"},
        {"DoubleValue", varDouble, "2.5"}, {"SingleValue", varSingle, "1.5"}, {"CurrencyValue", varCurrency, "12.3456"},
        {"DateValue", varDate, nullptr},  {"BoolValue", varBoolean, "true"},
        // An OLE string becomes a script string in code page 932.
        {"Text", varString, "\x93\xfa\x96\x7b text"},
    };
    for (const TCase& c : cases) {
        const std::string member = std::string("s.") + c.Member;
        // For IntValue this is the number of varInteger, a line break, "42" and a line break.
        const std::string expected =
            std::to_string(c.Type) + "\n" + (c.Printed ? std::string(c.Printed) + "\n" : std::string());
        EXPECT_EQ(RunWithServer("print VarTypeOf(" + member + ");" + (c.Printed ? "\nprint " + member + ";" : "")),
                  expected)
            << c.Member;
    }
}

TEST_F(AutomationResults, WrittenPropertiesReadBack) {
    EXPECT_EQ(RunWithServer("s.IntValue = 9;\ns.Text = \"\x93\xfa\x96\x7b\";\ns.DoubleValue = 0.25;\n"
                            "print s.IntValue, s.Text, s.DoubleValue;"),
              "9\n\x93\xfa\x96\x7b\n0.25\n");
}

// Script equality compares the holders, so a == b is false although both lead to one child. The 5
// written through a is read through b, while s is another server object and keeps its 42.
TEST_F(AutomationResults, EveryObjectResultIsANewObjectOfTheSameServerObject) {
    EXPECT_EQ(RunWithServer("var a = s.Child;\nvar b = s.Child;\nprint a == b;\nprint a.IntValue;\n"
                            "a.IntValue = 5;\nprint b.IntValue, s.IntValue;"),
              "false\n42\n5\n42\n");
}

// Type 1 is Null, so a script can compare the result with NullValue instead of meeting an object
// that points nowhere.
TEST_F(AutomationResults, ANilObjectIsNull) {
    EXPECT_EQ(RunWithServer("print VarTypeOf(s.Nothing);\nprint s.Nothing == NullValue;"), "1\ntrue\n");
}

// Echo returns the interface pointer as text, which shows server identity where comparing two
// holders in the script would give false.
TEST_F(AutomationResults, AnObjectAssignedToAPropertyReadsBackAsTheSameServerObject) {
    EXPECT_EQ(RunWithServer("var c = s.Child;\ns.Object = c;\nprint s.Echo(s.Object) == s.Echo(c);"), "true\n");
}

TEST_F(AutomationResults, ASafeArrayIsAVariantArrayWithItsBounds) {
    EXPECT_EQ(RunWithServer("var v = s.Values;\nprint VarTypeOf(v);\nprint v[1], v[2], v[3];"),
              std::to_string(varArray | varVariant) + "\n7\neight\n9.5\n");
    // A typed two-dimensional array: bounds per dimension, the first index running fastest.
    const Variant grid = automation::DispatchByName(automation::TDispatchCall::MethodOrGet, NewServer(), "Grid", {});
    // An assertion, because the bounds asked for below need both dimensions.
    ASSERT_EQ(VarArrayDimCount(grid), 2);
    EXPECT_EQ(VarArrayLowBound(grid, 1), 0);
    EXPECT_EQ(VarArrayHighBound(grid, 1), 1);
    EXPECT_EQ(VarArrayLowBound(grid, 2), 1);
    EXPECT_EQ(VarArrayHighBound(grid, 2), 3);
    for (std::int32_t i = 0; i <= 1; ++i)
        for (std::int32_t j = 1; j <= 3; ++j) {
            const std::int32_t index[] = {i, j};
            // Each element encodes its own indices, 13 at (1, 3), so swapped dimensions or a wrong
            // storage order show up as wrong values.
            EXPECT_EQ(VarArrayGet(grid, index).VInteger, 10 * i + j) << i << "," << j;
        }
}

// The script collects references in several ways: two holders of one child, objects stored inside
// server objects, a failed call and a nil result.
TEST_F(AutomationResults, TheRunStageResetReleasesEveryInterfaceHandedOut) {
    // The count is shared by the whole server, so a reference left by an earlier test would make
    // the final zero meaningless.
    ASSERT_EQ(References(), 0);
    // The form is made here instead of through RunWithServer so that it stays alive between the
    // run and the reset.
    THostForm form("var s = new ActiveXObject(\"Tessarine.TestServer\");\n"
                   "var a = s.Child; var b = s.Child; s.Object = a;\n"
                   "var t = new ActiveXObject(\"Tessarine.TestServer\");\nt.Object = s;\n"
                   "try { s.Fail(); } catch (e) { }\nvar n = s.Nothing;\nprint s.References;");
    const std::string printed = form.RunPrinted();
    EXPECT_EQ(printed.find("error"), std::string::npos) << printed;
    // The script's variables still hold their objects after the run. Without this check the zero
    // below could be reached with nothing left to release.
    EXPECT_GT(References(), 0);
    // Called while the form still exists, so the zero comes from the reset and not from the form's
    // destruction.
    form.Scripter->ResetScripter();
    EXPECT_EQ(References(), 0);
}

TEST_F(AutomationResults, TheRunningObjectIsFoundByItsProgId) {
    const Variant made = NewServer();
    // IDispatch begins with the methods of IUnknown, so the same pointer serves as both. The cast
    // adds no reference; made keeps the object alive.
    auto* unknown = reinterpret_cast<IUnknown*>(made.VDispatch);
    DWORD cookie = 0;
    CLSID cls;
    ASSERT_EQ(CLSIDFromProgID(L"Tessarine.TestServer", &cls), S_OK);
    ASSERT_EQ(RegisterActiveObject(unknown, cls, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    const Variant found = automation::ActiveServer("Tessarine.TestServer");
    // Revoked before the checks, so that a failed assertion cannot leave the object registered for
    // later tests.
    RevokeActiveObject(cookie, nullptr);
    ASSERT_EQ(found.VType, varDispatch);
    // The same pointer proves that the running object was found; a newly created one would have
    // another address.
    EXPECT_EQ(found.VDispatch, made.VDispatch);
    try {
        automation::ActiveServer("Tessarine.TestServer");
        ADD_FAILURE() << "a revoked object was found";
    } catch (const EOleSysError& e) {
        EXPECT_EQ(e.ErrorCode, static_cast<std::int32_t>(MK_E_UNAVAILABLE));
    }
}

}  // namespace
