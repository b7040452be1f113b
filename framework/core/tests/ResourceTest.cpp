// Stored descriptions read from resources, a derived form's on top of its ancestor's.
#include <gtest/gtest.h>

#include <memory>

#include "Widget.h"
#include "framework/core/ObjectText.h"
#include "framework/core/Resources.h"
#include "framework/core/StringStream.h"

namespace {

// Gives the test a second class level, so that a form has its own description and one of its
// ancestor's.
class TDerivedWidget : public TWidget {
    TESS_CLASS(TDerivedWidget)
public:
    using TWidget::TWidget;
};

// Turns a text description into the binary form that the resources hold.
std::string Binary(const std::string& text) {
    TStringStream input(text), output;
    ObjectTextToBinary(input, output);
    return output.DataString();
}

TEST(Resources, DerivedDescriptionsApplyOverTheAncestors) {
    RegisterWidgetClasses();
    TMemoryResources resources;
    resources.Add("TWidget", Binary("object Base: TWidget\n Width = 1\n Caption = 'base'\n"
                                    " object Part: TWidget\n  Width = 2\n end\nend"));
    // The name is stored in capitals but found for TDerivedWidget, so the lookup must not depend
    // on case.
    resources.Add("TDERIVEDWIDGET", Binary("inherited Derived: TDerivedWidget\n Width = 3\n"
                                           " inherited Part: TWidget\n  Caption = 'changed'\n end\n"
                                           " object Extra: TWidget\n end\nend"));
    TDerivedWidget form(nullptr);
    // The ancestor's description goes first: Width is 1 and then 3, while Caption stays "base"
    // because the derived one does not mention it. Part likewise keeps its Width of 2 and gains a
    // Caption.
    EXPECT_TRUE(InitInheritedComponent(resources, &form, &TComponent::StaticClass()));
    EXPECT_EQ(form.Name(), "Derived");
    EXPECT_EQ(form.Width, 3);
    EXPECT_EQ(form.Caption, "base");
    ASSERT_EQ(form.ComponentCount(), 2);
    auto* part = static_cast<TWidget*>(form.FindComponent("Part"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Width, 2);
    EXPECT_EQ(part->Caption, "changed");
    EXPECT_NE(form.FindComponent("Extra"), nullptr);

    TWidget plain(nullptr);
    // With no description for the class the answer is false, whereas asking for one resource by
    // name raises.
    EXPECT_FALSE(InitInheritedComponent(TMemoryResources(), &plain, &TComponent::StaticClass()));
    EXPECT_THROW(ReadComponentRes(resources, "TNothing", &plain), EResNotFound);
}

}  // namespace

// Made on the first call, and linked to TWidget's information so that the ancestors can be
// followed.
const TClassInfo& TDerivedWidget::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDerivedWidget>("TDerivedWidget", &TWidget::StaticClass());
    return info;
}
