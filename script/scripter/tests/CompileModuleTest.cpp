// Modules compiled through the dezA front end: framing rows, linked jumps, failures.
#include <gtest/gtest.h>

#include "script/engine/ClassList.h"
#include "script/engine/Operations.h"
#include "script/host/DefinitionList.h"
#include "script/scripter/tests/ScripterFixture.h"

// The frame takes the dezA library's namespace into use.
TEST_F(ScripterFixture, EmptyModuleGetsOnlyItsFrame) {
    // An empty text still yields four rows. The namespace's class ID is read from the engine,
    // since the expected text has to carry the number this engine gave it.
    EXPECT_TRUE(Compile("main", ""));
    const TVOVClassRec* ns = Engine->Classes.FindClassByName("dezANamespace");
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ModuleRows("main"), "BEGIN WITH(NonameNamespace, 0, 0)\nUSE NAMESPACE(#" + std::to_string(ns->ClassID) +
                                      ", 0, 0)\nSEPARATOR(0, 0, 0)\nHALT(0, 0, 0)\n");
    EXPECT_FALSE(Engine->IsError());
    const TVOVModule* module = Engine->Modules.GetModule(0);
    // Row numbers start at 1 and both bounds are inclusive, so 1 to 4 covers exactly the frame's
    // rows.
    EXPECT_EQ(module->P1, 1);
    EXPECT_EQ(module->P2, 4);
    EXPECT_GT(module->S1, 46);
}

TEST_F(ScripterFixture, LanguageNamespaceIsTakenIntoUse) {
    // The namespace is added by hand before compiling, and the rows must come out the same as for
    // the empty module above.
    DefinitionList->AddNamespace("dezANamespace", nullptr);
    EXPECT_TRUE(Compile("main", ""));
    const TVOVClassRec* ns = Engine->Classes.FindClassByName("dezANamespace");
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ModuleRows("main"), "BEGIN WITH(NonameNamespace, 0, 0)\nUSE NAMESPACE(#" + std::to_string(ns->ClassID) +
                                      ", 0, 0)\nSEPARATOR(0, 0, 0)\nHALT(0, 0, 0)\n");
}

TEST_F(ScripterFixture, MissingModuleCompilesToNothing) {
    // An unknown module name counts as success and adds no rows.
    EXPECT_TRUE(Engine->CompileModule("nowhere", Parser, false));
    EXPECT_EQ(Engine->Rows.Card, 0);
}

TEST_F(ScripterFixture, JumpsAreLinkedAfterTheModule) {
    EXPECT_TRUE(Compile("main", "int i = 0;\nwhile (i < 3) i++;\nprint i;"));
    const TVOVModule* module = Engine->Modules.GetModule(0);
    // The loop compiles to jumps, whose Arg1 must be a row of this module once they are linked.
    // HALT has to be the module's last row.
    for (std::int32_t row = module->P1; row <= module->P2; ++row) {
        const TVOVCodeRec& r = Engine->Rows.Row(row);
        if (!TVOVCode::IsJumpRow(r)) continue;
        EXPECT_GE(r.Arg1, module->P1) << row;
        EXPECT_LE(r.Arg1, module->P2) << row;
    }
    EXPECT_EQ(Engine->Rows.Row(module->P2).Op, OP_HALT);
}

TEST_F(ScripterFixture, ClassRecordKeepsDestructorAndAccessorIndexCount) {
    ASSERT_TRUE(Compile("main", "class K { function get N(i) { return i; } void ~K() { } }", true));
    const TVOVClassRec* klass = Engine->Classes.FindClassByName("K");
    ASSERT_NE(klass, nullptr);
    ASSERT_GT(klass->DestructorID, 0);
    EXPECT_EQ(Engine->SymbolTable().GetName(klass->DestructorID), "~K");
    const TVOVMemberRec* property = klass->MemberList.GetMemberRec("N", false);
    ASSERT_NE(property, nullptr);
    // The one parameter of the getter, i, becomes the property's index count. The getter itself is
    // kept under the name "N_get".
    EXPECT_EQ(property->IndexCount, 1);
    EXPECT_EQ(Engine->SymbolTable().GetName(property->ReadID), "N_get");
}

TEST_F(ScripterFixture, ModuleKeepsTheNamespacesItDeclares) {
    ASSERT_TRUE(Compile("main", "namespace Shapes { int n; }\nnamespace Shapes { int m; }\nclass K { }", true));
    const TVOVModule* module = Engine->Modules.GetModule(0);
    // Shapes is opened twice, so the test accepts one entry or more, but each must be Shapes; the
    // class K must not appear among them.
    ASSERT_GE(module->Namespaces.Count(), 1);
    for (int i = 0; i < module->Namespaces.Count(); ++i)
        EXPECT_EQ(Engine->SymbolTable().GetName(module->Namespaces.GetID(i)), "Shapes");
}
