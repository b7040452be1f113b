#include <gtest/gtest.h>

#include "framework/ui/testkit/GuiTestKit.h"
#include "script/engine/MessageReporter.h"

namespace {

// The real box: modal, captioned "ZOVOrovuz", closed through the GUI test kit.
TEST(EngineMessageBox, ShowsTheRealWarningBox) {
    testkit::StartFramework();
    testkit::MessageBoxAnswerer answerer(IDOK);
    ErrMessageBox("Runtime error");
    ASSERT_EQ(answerer.Texts().size(), 1u);
    EXPECT_EQ(answerer.Texts()[0], "Runtime error");
    EXPECT_EQ(answerer.Captions()[0], "ZOVOrovuz");
}

}  // namespace
