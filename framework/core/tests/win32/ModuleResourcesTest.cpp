// Stored descriptions read from the program's own resources.
#include <gtest/gtest.h>

#include <memory>

#include "../Widget.h"
#include "framework/core/ModuleResources.h"

namespace {

TEST(ModuleResources, ReadsADescriptionCompiledIntoTheProgram) {
    // Reading creates the component from its class name, so registration comes first. The name is
    // looked up below in mixed and in lower case, and both must find the same resource.
    RegisterWidgetClasses();
    TModuleResources resources;
    const std::optional<std::string> bytes = resources.Find("TSmallWidget");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 28u);
    std::unique_ptr<TComponent> read(ReadComponentRes(resources, "tsmallwidget", nullptr));
    EXPECT_EQ(static_cast<TWidget*>(read.get())->Width, 42);
    EXPECT_FALSE(resources.Find("TMissing"));
}

}  // namespace
