// The script class ActiveXObject as every platform registers it, and its constructor where no
// server of the ProgID exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/OleErrors.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/host/DefinitionList.h"
#include "script/lib/ScriptLibraries.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationObjects.h"
#include "script/lib/languages/tests/DezAScripts.h"

namespace {

using AutomationRegistration = DezAScripts;

// The hooks and constructors are identified by the address of their wrapper routine. The names are
// gathered in list order, so the final comparison fixes the order of registration as well as the
// set.
TEST_F(AutomationRegistration, TheClassHasBothHooksAndThreeOneArgumentConstructors) {
    const TVOVClassDefinition* cls = DefinitionList->FindClassDef(&ActiveXObject::StaticClass());
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->ClassKind, TVOVClassKind::ckClass);
    ASSERT_NE(cls->GetProcDef, nullptr);
    ASSERT_NE(cls->PutProcDef, nullptr);
    EXPECT_EQ(static_cast<TVOVMethodDefinition*>(cls->GetProcDef)->Proc, &ActiveXObject_Invoke);
    EXPECT_EQ(static_cast<TVOVMethodDefinition*>(cls->PutProcDef)->Proc, &ActiveXObject_PutProperty);
    std::vector<std::string> constructors;
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        const auto* m = dynamic_cast<const TVOVMethodDefinition*>(DefinitionList->GetRecord(i));
        // Owner and routine must both match, which passes over other classes' members and the
        // class's own remaining methods.
        if (!m || m->Owner != cls || m->Proc != &Create_ActiveXObject) continue;
        constructors.push_back(m->Name);
        EXPECT_EQ(m->ParamCount, 1) << m->Name;
    }
    EXPECT_EQ(constructors, (std::vector<std::string>{"New", "Create", "ActiveXObject"}));
}

TEST_F(AutomationRegistration, TheLibraryStartsBeforeDezAAndRegistersOnce) {
    std::vector<std::string> names;
    for (const TScriptLibraryUnit& unit : ScriptLibraryUnits()) names.push_back(unit.Name);
    const auto automation = std::find(names.begin(), names.end(), "automation objects");
    ASSERT_NE(automation, names.end());
    EXPECT_LT(automation, std::find(names.begin(), names.end(), "dezA"));
    const int count = DefinitionList->Count();
    // A further start must add no definitions. It is paired with a finish below, so the count of
    // starts is back at its earlier value for the tests that follow.
    InitScriptLibraries();
    EXPECT_EQ(DefinitionList->Count(), count);
    FinishScriptLibraries();
}

TEST_F(AutomationRegistration, AnUnknownProgIdFailsWithTheSystemsResultCode) {
    try {
        automation::CreateServer("Tessarine.NoSuchServer");
        FAIL() << "no failure";
    } catch (const EOleSysError& e) {
#ifdef _WIN32
        EXPECT_EQ(e.ErrorCode, static_cast<std::int32_t>(0x800401F3u));  // an unknown class string
#else
        // Without automation servers, CreateServer throws a fixed code and text, so both can be
        // compared exactly.
        EXPECT_EQ(e.ErrorCode, automation::kClassNotRegistered);
        EXPECT_EQ(e.Message(), "Class not registered");
#endif
        // This holds on every platform; on Windows the wording itself is left open and only has to
        // exist.
        EXPECT_FALSE(e.Message().empty());
    }
    // The script gets the error as a script exception, and goes on after it.
    const std::string printed = Run(
        "var made = 0;\n"
        "try { var x = new ActiveXObject(\"Tessarine.NoSuchServer\"); made = 1; } catch (e) { print e.Description != \"\"; }\n"
        "print made;");
    // The first line shows that the caught error has a description. The 0 shows that the
    // assignment after the failing constructor was skipped, and its being printed shows that the
    // script ran on.
    EXPECT_EQ(printed, "true\n0\n");
}

TEST_F(AutomationRegistration, TheConstructorTakesExactlyOneArgument) {
    // The number after "error@" is the script line of the failure, here the only line. Zero and
    // two arguments are tried, the nearest counts on either side of the one allowed.
    EXPECT_NE(Run("var x = new ActiveXObject();").find("error@1"), std::string::npos);
    EXPECT_NE(Run("var x = new ActiveXObject(\"a\", \"b\");").find("error@1"), std::string::npos);
}

TEST(AutomationMemberName, ALongNameIsCutTo255BytesWithoutSplittingACharacter) {
    EXPECT_EQ(automation::MemberNameForLookup("Name"), "Name");
    const std::string exact(255, 'a');
    // 255 bytes are the longest name that stays whole; the three bytes added here are dropped.
    EXPECT_EQ(automation::MemberNameForLookup(exact + "bcd"), exact);
    // A double-byte character across the cut goes whole.
    const std::string split = std::string(254, 'a') + "\x83\x41" + "z";
    // The lead byte \x83 is byte 255 and its second byte is byte 256, so a plain cut at 255 would
    // keep half a character. The result therefore ends at 254.
    EXPECT_EQ(automation::MemberNameForLookup(split), std::string(254, 'a'));
}

}  // namespace
