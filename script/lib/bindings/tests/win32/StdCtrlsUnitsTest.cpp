#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Header.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/Splitter.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "script/host/DefinitionList.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/lib/bindings/testkit/win32/ScriptForm.h"

namespace {

constexpr const char* Units = "using StdCtrls;\nusing extctrls;\nusing Menus;\nusing buttons;\n";

class StdCtrlsUnits : public ::testing::Test {
protected:
    std::string Run(const std::string& text) { return Form.Run(Units + text); }
    template <class T>
    T* Find(const char* name) {
        return dynamic_cast<T*>(Form.Form().FindComponent(name));
    }

    bindingtest::TBindingEngine Engine;
    bindingtest::TScriptForm Form;
};

TEST_F(StdCtrlsUnits, TheFourUnitsRegisterTheirRowsInTheirPlaces) {
    using bindingtest::CountDefinitions;
    using bindingtest::Describe;
    using bindingtest::TDefinitionCounts;
    // Classes, methods, shims, properties, routines, constants, variables. The string lists stand
    // at the top level; TButtonControl arrives there as TButton's ancestor, and the extra
    // controls' radio group has brought TCustomGroupBox there before.
    EXPECT_EQ(Describe(CountDefinitions("extctrls")), Describe(TDefinitionCounts{15, 27, 5, 3, 2, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("Menus")), Describe(TDefinitionCounts{6, 30, 9, 6, 0, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("StdCtrls", {"TMemoStrings", "TListBoxStrings", "TComboBoxStrings",
                                                     "TCustomComboBoxStrings", "TButtonControl", "TCustomGroupBox"})),
              Describe(TDefinitionCounts{23, 36, 32, 18, 0, 0, 0}));
    EXPECT_EQ(Describe(CountDefinitions("buttons")), Describe(TDefinitionCounts{2, 6, 0, 0, 1, 0, 0}));
    const auto units = BindingUnits();
    EXPECT_EQ(units[2], ExtctrlsUnit);
    EXPECT_EQ(units[5], MenusUnit);
    EXPECT_EQ(units[6], StdCtrlsUnit);
    EXPECT_EQ(units[8], ButtonsUnit);
    for (const char* type : {"TShapeType", "TBevelStyle", "TBevelShape", "TResizeStyle", "TBandPaintOption",
                             "TButtonLayout", "TButtonState", "TButtonStyle", "TBitBtnKind"})
        EXPECT_NE(DefinitionList->FindRTTITypeDefByName(type), nullptr) << type;
    for (const char* cls : {"TMemoStrings", "TListBoxStrings", "TComboBoxStrings", "TCustomComboBoxStrings",
                            "TButtonControl", "TCustomStaticText"}) {
        const TVOVDefinition* def = DefinitionList->FindClassDefByName(cls);
        ASSERT_NE(def, nullptr) << cls;
        EXPECT_EQ(def->Owner, nullptr) << cls << " stands at the top level";
    }
    const std::vector<std::string> order = bindingtest::RegistrationsAfter("StdCtrls");
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "class TButtonControl") << "the ancestor comes first";
    EXPECT_EQ(order[1], "class TButton");
    EXPECT_EQ(Run("print mbRight == 1, bkClose, bsNew, stCircle, rsPattern, bpoFrame, blGlyphBottom, bsExclusive;"),
              "true\n6\n2\n5\n3\n1\n3\n3\n");
}

}  // namespace
