/*
 * Checks that property shims work on the object the script named, with two gadgets alive so that a
 * mix-up would show. The nested case has a setter fire a script handler which runs a shim on the
 * other gadget, and the outer shim must still find its own object afterwards.
 */
#include <gtest/gtest.h>

#include "script/host/Registration.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/tests/Gadgets.h"

namespace {

TEST(Shims, ReadAndWriteOnePropertyOfTheirOwnObject) {
    bindingtest::TBindingEngine engine({&GadgetsUnit});
    TGadget first(nullptr), second(nullptr);
    first.SetName("First");
    second.SetLevel(9);
    const std::string printed = bindingtest::RunDezA(
        "using gadgets;\nFirst.Level = 4;\nprint First.Level, Second.Level, First.TGadget__GetName();\n"
        "TPoint p = new TPoint(); p.X = 1; p.Y = 2;\nFirst.Where = p;\np.X = 99;\nprint First.Where.X, First.Where.Y;",
        {{"First", &first}, {"Second", &second}});
    // Changing p.X to 99 after the assignment leaves Where.X at 1, because the gadget stores its
    // own copy of the point.
    EXPECT_EQ(printed, "4\n9\nFirst\n1\n2\n");
    EXPECT_EQ(first.Level(), 4);
    EXPECT_EQ(first.Where().X, 1);
    EXPECT_EQ(_Self(), nullptr);
}

TEST(Shims, AShimWhoseSetterRunsAScriptHandlerKeepsItsOwnObject) {
    bindingtest::TBindingEngine engine({&GadgetsUnit});
    TGadget first(nullptr), second(nullptr);
    second.SetLevel(9);
    // Cleared so that values noted by an earlier shim call cannot satisfy the checks below.
    SelfBeforeChange = SelfAfterChange = nullptr;
    // The handler reads the other gadget through its shim while the first one's setter runs.
    const std::string printed = bindingtest::RunDezA(
        "using gadgets;\nfunction Changed(Sender) { print 'other', Second.Level; }\n"
        "First.OnChange = Changed;\nFirst.Level = 5;\nprint First.Level;",
        {{"First", &first}, {"Second", &second}});
    // The handler's lines come first, since it runs inside the assignment to Level.
    EXPECT_EQ(printed, "other\n9\n5\n");
    EXPECT_EQ(SelfBeforeChange, &first);
    EXPECT_EQ(SelfAfterChange, &first);
    EXPECT_EQ(first.Level(), 5);
    EXPECT_EQ(second.Level(), 9);
}

}  // namespace
