/*
 * Checks that objects are made as the class asked for, both from scripts through the gadgets unit
 * and directly through ConstructObject. Ownership is observed from the C++ side: the owner lives
 * outside the script, so its component count shows what a run created or freed.
 */
#include <gtest/gtest.h>

#include "framework/core/Component.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/tests/Gadgets.h"

namespace {

TEST(Constructors, MakeTheClassTheScriptNamedAlsoThroughAnAncestorsHeading) {
    bindingtest::TBindingEngine engine({&GadgetsUnit});
    TComponent owner(nullptr);
    const std::string printed = bindingtest::RunDezA(
        "using gadgets;\nTGadget g = new TGadget(Owner);\nTSmallGadget s = TSmallGadget.Create(Owner);\n"
        "TGadgetPart p = new TGadgetPart(g, 12);\nprint g.ClassName(), s.ClassName(), p.ClassName();",
        {{"Owner", &owner}});
    EXPECT_EQ(printed, "TGadget\nTSmallGadget\nTGadgetPart\n");
    // Only g and s were given this owner; the part is a plain TObject that merely points to g.
    // Index 1 is therefore s, the second one made.
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(1)->ClassType(), &TSmallGadget::StaticClass());
}

TEST(Constructors, AScriptFreesItsObjectOnceAndTheLivingOwnerForgetsIt) {
    bindingtest::TBindingEngine engine({&GadgetsUnit});
    TComponent owner(nullptr);
    // The counter is static and counts gadgets destroyed anywhere, so it starts from zero here.
    TGadget::Destroyed = 0;
    EXPECT_EQ(bindingtest::RunDezA("using gadgets;\nTGadget g = new TGadget(Owner);\nTGadget h = new TGadget(Owner);\n"
                                   "g.Free();\nh.Destroy();\nprint 'freed';",
                                   {{"Owner", &owner}}),
              "freed\n");
    EXPECT_EQ(TGadget::Destroyed, 2);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Constructors, ByTheirParameterTypesFromTheClassInfoRecord) {
    TGadget gadget(nullptr);
    TObject* part = ConstructObject(&TGadgetPart::StaticClass(), &gadget, std::int32_t{3});
    ASSERT_NE(dynamic_cast<TGadgetPart*>(part), nullptr);
    EXPECT_EQ(static_cast<TGadgetPart*>(part)->Size, 3);
    // A part has no owner to free it, so the test does.
    delete part;
    TObject* made = ConstructObject(&TSmallGadget::StaticClass(), static_cast<TComponent*>(&gadget));
    EXPECT_EQ(made->ClassType(), &TSmallGadget::StaticClass());
    EXPECT_EQ(static_cast<TComponent*>(made)->Owner(), &gadget);
    // No such constructor: the class says so instead of making another class.
    EXPECT_THROW(ConstructObject(&TGadgetPart::StaticClass(), std::int32_t{3}), EClassNotFound);
}

}  // namespace
