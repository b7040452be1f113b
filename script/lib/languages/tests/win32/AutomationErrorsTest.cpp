// The failures of automation calls: each reaches the caller as its OLE exception class with its
// text, and the object stays usable after it.
#include <windows.h>

#include <string>
#include <vector>

#include "framework/core/Format.h"
#include "framework/core/OleErrors.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationTexts.h"
#include "script/lib/languages/tests/win32/AutomationServerFixture.h"

namespace {

using automation::DispatchByName;
using automation::TDispatchCall;

using AutomationErrors = AutomationServer;

// "サーバーの失敗", the description the server gives.
const std::string ServerFailure = "\x83\x54\x81\x5b\x83\x6f\x81\x5b\x82\xcc\x8e\xb8\x94\x73";

// FAIL returns from the test, so reaching it inside the try block means that the call came back
// without an exception.
TEST_F(AutomationErrors, AnUnknownNameIsAnOleErrorNamingIt) {
    try {
        DispatchByName(TDispatchCall::MethodOrGet, NewServer(), "NoSuch", {});
        FAIL() << "no failure";
    } catch (const EOleSysError&) {
        // Handlers are tried from top to bottom, so a system error ends up here before the
        // EOleError handler below can take it.
        FAIL() << "an unknown name is no system error";
    } catch (const EOleError& e) {
        EXPECT_EQ(e.Message(), Format(automation::kUnsupportedMember, {"NoSuch"}));
    }
}

// Fail fills in all the fields a server can describe, and each must arrive unchanged. The code is
// written as unsigned hex and cast because ErrorCode holds it as a negative number.
TEST_F(AutomationErrors, AServerExceptionIsAnOleExceptionWithWhatTheServerSaid) {
    try {
        DispatchByName(TDispatchCall::MethodOrGet, NewServer(), "Fail", {});
        FAIL() << "no failure";
    } catch (const EOleException& e) {
        EXPECT_EQ(e.Message(), ServerFailure);
        EXPECT_EQ(e.ErrorCode, static_cast<std::int32_t>(0x80040201u));
        EXPECT_EQ(e.Source, "Tessarine.TestServer");
        EXPECT_EQ(e.HelpFile, "server.hlp");
        EXPECT_EQ(e.HelpContext, 77);
    }
}

TEST_F(AutomationErrors, AnyOtherFailedCallIsAnOleSysErrorWithItsCode) {
    try {
        DispatchByName(TDispatchCall::MethodOrGet, NewServer(), "FailPlain", {});
        FAIL() << "no failure";
    } catch (const EOleException&) {
        // This handler stands first so that an exception carrying a server's description cannot
        // pass as the plain system error expected below.
        FAIL() << "the server described nothing";
    } catch (const EOleSysError& e) {
        EXPECT_EQ(e.ErrorCode, static_cast<std::int32_t>(E_ACCESSDENIED));
        // The wording is left open; it is enough that there is some text.
        EXPECT_FALSE(e.Message().empty());
    }
}

TEST_F(AutomationErrors, OnlyADispatchValueOrOneHeldByReferenceIsATarget) {
    // The last target has the right type but a nil pointer, which must be refused like the wrong
    // types. ADD_FAILURE does not return, so the remaining targets are still tried.
    for (const Variant& target : {Variant(5), Variant("text"), Variant(), Variant::Interface(varDispatch, nullptr)}) {
        try {
            DispatchByName(TDispatchCall::MethodOrGet, target, "IntValue", {});
            ADD_FAILURE() << "no failure for type " << target.VType;
        } catch (const EOleError& e) {
            EXPECT_EQ(e.Message(), automation::kNotAnAutomationObject);
        }
    }
    Variant held = NewServer();
    // The reference points at the field inside held, so held has to outlive it.
    const Variant byReference = Variant::ByRef(varDispatch, &held.VDispatch);
    EXPECT_EQ(DispatchByName(TDispatchCall::MethodOrGet, byReference, "IntValue", {}).VInteger, 42);
}

// The failures follow each other on one object, and the closing read of 42 shows that it still
// answers. For FailPlain the script compares the description with an empty text, so that line
// prints true whatever the wording.
TEST_F(AutomationErrors, ScriptsCatchEachErrorWithItsTextAndGoOnUsingTheObject) {
    const std::string printed = RunWithServer(
        "try { s.NoSuch(1); } catch (e) { print e.Description; }\n"
        "try { s.Fail(); } catch (e) { print e.Description; }\n"
        "try { s.FailPlain = 1; } catch (e) { print e.Description != \"\"; }\n"
        "try { s.Echo(new RegExp()); } catch (e) { print e.Description; }\n"
        "print s.IntValue;");
    EXPECT_EQ(printed, Format(automation::kUnsupportedMember, {"NoSuch"}) + "\n" + ServerFailure + "\ntrue\n" +
                           automation::kNotAnAutomationObject + "\n42\n");
    // Another class's object as an argument fails before anything is sent.
    EXPECT_TRUE(LogLines("invoke 10").empty());
}

}  // namespace
