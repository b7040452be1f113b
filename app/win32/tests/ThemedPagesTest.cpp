// Pages made after the main window was themed wear the theme as the first page does: the theme
// discovers their sheets and editors when they are made, also when a closed page's sheet is
// shown again.
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/ControlDiscovery.h"
#include "theme/forms/DovUrurForm.h"
#include "widgets/win32/CutePageControl.h"

namespace {

const TDiscoveryRecord* Discovered(TForm1& form, const void* control) {
    auto* skinner = SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(form.Handle())) : nullptr;
    return skinner ? skinner->Discovery().DecisionFor(control) : nullptr;
}

TEST_F(MainWindowTest, PagesMadeAfterTheThemeCameAreDiscoveredLikeTheFirst) {
    Start();
    ASSERT_NE(Form->SkinData1, nullptr);
    ASSERT_TRUE(Form->SkinData1->Active());
    SetForegroundWindow(Form->Handle());
    testkit::PumpUntilIdle(300);
    const TDiscoveryRecord* first = Discovered(*Form, Form->EditorInfo[0].Editor);
    ASSERT_NE(first, nullptr);
    const TDiscoveryRecord* firstSheet = Discovered(*Form, Form->EditorInfo[0].Sheet);
    ASSERT_NE(firstSheet, nullptr);

    ASSERT_TRUE(Form->NewPage());
    ASSERT_TRUE(Form->NewPage());
    for (int slot : {1, 2}) {
        const EDITOR_INFO& info = Form->EditorInfo[static_cast<std::size_t>(slot)];
        const TDiscoveryRecord* editor = Discovered(*Form, info.Editor);
        ASSERT_NE(editor, nullptr) << slot;
        EXPECT_EQ(editor->Decision.Kind(), first->Decision.Kind()) << slot;
        EXPECT_EQ(editor->Attached, first->Attached) << slot;
        const TDiscoveryRecord* sheet = Discovered(*Form, info.Sheet);
        ASSERT_NE(sheet, nullptr) << slot;
        EXPECT_EQ(sheet->Decision.Kind(), firstSheet->Decision.Kind()) << slot;
    }

    // A closed page keeps its hidden sheet; the page made in its slot again gets a new editor.
    Form->acCloseExecute(Form);
    testkit::PumpUntilIdle(100);
    ASSERT_TRUE(Form->NewPage());
    const EDITOR_INFO& again = Form->EditorInfo[2];
    ASSERT_NE(Discovered(*Form, again.Editor), nullptr);
    EXPECT_EQ(Discovered(*Form, again.Editor)->Attached, first->Attached);
}

}  // namespace
