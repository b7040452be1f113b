// zodOvavo's CreateObject and GetObject against the tests' own automation server.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <cstdint>
#include <string>

#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/tests/win32/AutomationServerFixture.h"
#include "script/scripter/Languages.h"

namespace {

// Takes the server's registration and log from the base fixture, but needs a runner of its own
// because the inherited one runs dezA programs.
class ZodOvavoAutomation : public AutomationServer {
protected:
    static std::string RunZodOvavo(const std::string& text, bool vbArrays = false) {
        ClearLog();
        TLanguageHost host("zodOvavo", text);
        // The option must be set between loading the text and running it, since the module's code
        // starts with it.
        for (int i = 0; i < host.ComponentCount(); ++i)
            if (auto* language = dynamic_cast<TZodOvavo*>(host.Components(i))) language->VBArrays = vbArrays;
        return host.RunPrinted();
    }
};

TEST_F(ZodOvavoAutomation, CreateObjectGivesAWorkingAutomationObject) {
    EXPECT_EQ(RunZodOvavo("Dim s\ns = CreateObject(\"Tessarine.TestServer\")\nprint TypeName(s)\nprint s.IntValue\n"
                          "s.IntValue = 9\nprint s.IntValue + 1\nprint s.Echo(\"hi\")\nprint IsObject(s.Child)\n"),
              "Object\n42\n10\nBSTR:hi\ntrue\n");
    // Each CreateObject makes a separate object: the 3 is written to the first, and the second
    // still has its initial 42.
    EXPECT_EQ(RunZodOvavo("CreateObject(\"Tessarine.TestServer\").IntValue = 3\nprint CreateObject(\"Tessarine.TestServer\").IntValue\n"),
              "42\n");
}

TEST_F(ZodOvavoAutomation, ArraysMadeWithTheSwitchOnReachTheServerAsSafeArrays) {
    // Echo describes the array it received, so the bounds are those the server saw. Filter keeps
    // "ab" alone, which gives the bounds 0..0.
    EXPECT_EQ(RunZodOvavo("Dim s\ns = CreateObject(\"Tessarine.TestServer\")\nprint s.Echo(Array(1, \"two\"))\n"
                          "print s.Echo(Split(\"a,b\", \",\"))\nprint s.Echo(Filter(Array(\"ab\", \"c\"), \"a\"))\n", true),
              "ARRAY[0..1](I4:1 BSTR:two)\nARRAY[0..1](BSTR:a BSTR:b)\nARRAY[0..0](BSTR:ab)\n");
}

// The failing call is on the program's second line, hence error@2, and the missing "never" shows
// that the program stopped there. The description after the prefix is left open.
TEST_F(ZodOvavoAutomation, CreateObjectFailsForAnUnknownProgId) {
    const std::string printed = RunZodOvavo("Dim s\ns = CreateObject(\"Tessarine.NoSuchServer\")\nprint \"never\"\n");
    EXPECT_EQ(printed.rfind("error@2: ", 0), 0u) << printed;
    EXPECT_EQ(printed.find("never"), std::string::npos) << printed;
}

TEST_F(ZodOvavoAutomation, GetObjectBindsToTheRunningObject) {
    // Held by the test throughout, so the object outlives its registration. The failure at the end
    // therefore comes from the missing entry and not from a destroyed object.
    const Variant running = NewServer();
    CLSID cls{};
    ASSERT_EQ(CLSIDFromProgID(L"Tessarine.TestServer", &cls), S_OK);
    DWORD cookie = 0;
    ASSERT_EQ(RegisterActiveObject(reinterpret_cast<IUnknown*>(running.VDispatch), cls, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    EXPECT_EQ(RunZodOvavo("Dim s\ns = GetObject(\"Tessarine.TestServer\")\nprint TypeName(s)\ns.IntValue = 77\n"
                          "print s.IntValue\n"),
              "Object\n77\n");
    // Reads through the test's own reference: 77 shows that the script wrote to this very object,
    // where a new one would leave 42 here.
    const Variant value = automation::DispatchByName(automation::TDispatchCall::MethodOrGet, running, "IntValue", {});
    EXPECT_EQ(value.VInteger, 77);
    // The second program has to run after this, because GetObject would still find the object
    // while it is registered.
    RevokeActiveObject(cookie, nullptr);
    const std::string printed = RunZodOvavo("Dim s\ns = GetObject(\"Tessarine.TestServer\")\nprint \"never\"\n");
    EXPECT_EQ(printed.rfind("error@2: ", 0), 0u) << printed;
}

}  // namespace
