// Walking and copying published properties by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SampleSettings.h"
#include "editor/PropertyUtils.h"
#include "framework/core/Properties.h"

namespace {

// Each visit is noted as owner class, dot and property name, so the result shows the order of the
// walk and which object it was in: "TSampleMargin.Left" was reached through Margin.
std::vector<std::string> Visited(TObject* instance, TTypeKinds kinds) {
    std::vector<std::string> names;
    EnumProperties(instance, kinds, [&](TObject* owner, const TPropInfo& prop, const TTypeInfo&) {
        names.push_back(owner->ClassName() + "." + prop.Name);
    });
    return names;
}

TEST(PropertyUtils, EnumeratesByKindAndFollowsObjectsAndCollectionItems) {
    TSampleSettings settings(nullptr);
    // Gives the walk one collection item to step into.
    settings.Brackets()->Add();
    EXPECT_EQ(Visited(&settings, {TTypeKind::tkInteger}),
              (std::vector<std::string>{"TSampleSettings.TabWidth"}));
    // An object property is reported before the properties of its object. Nothing follows Brackets
    // here, because its item publishes strings only and tkString is not in the set.
    EXPECT_EQ(Visited(&settings, {TTypeKind::tkInteger, TTypeKind::tkClass}),
              (std::vector<std::string>{"TSampleSettings.FileExtList", "TSampleSettings.TabWidth",
                                        "TSampleSettings.Margin", "TSampleMargin.Left", "TSampleMargin.Line",
                                        "TSampleSettings.Brackets"}));
    EXPECT_EQ(Visited(&settings, {TTypeKind::tkString, TTypeKind::tkClass}).back(), "TSampleBracket.RightBracket");
}

TEST(PropertyUtils, AssignsOrdinalsAndObjectsButNotStrings) {
    TSampleSettings source(nullptr), dest(nullptr);
    source.TabWidth = 2;
    source.WordWrap = true;
    source.Caret = TSampleCaret::csUnderline;
    source.FontName = "Courier";
    source.Margin()->SetLeft(40);
    // tkString is in the set, yet FontName must stay empty: strings are passed over even when
    // asked for. The source's WordWrap and Caret wait for the second call, which names their kind.
    AssignProperties(&source, &dest, {TTypeKind::tkInteger, TTypeKind::tkString, TTypeKind::tkClass});
    EXPECT_EQ(dest.TabWidth, 2);
    EXPECT_FALSE(dest.WordWrap);  // enumerations were not asked for
    EXPECT_EQ(dest.FontName, "");
    EXPECT_EQ(dest.Margin()->Left(), 40);  // the owned object assigns from the source's
    AssignProperties(&source, &dest, {TTypeKind::tkEnumeration});
    EXPECT_TRUE(dest.WordWrap);
    EXPECT_EQ(dest.Caret, TSampleCaret::csUnderline);
}

}  // namespace
