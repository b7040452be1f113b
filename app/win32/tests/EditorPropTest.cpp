// The editor property set of the main window: what page editors receive, what the result pane
// keeps, the copy the settings file reads at start and the readable keys it writes.
#include "app/win32/EditorPropKeys.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMargin.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/Application.h"

namespace {

TEST_F(MainWindowTest, PageEditorsGetTheSetAndTheResultPaneKeepsItsOwn) {
    Start();
    TEditor* page = ActiveEditor();
    EXPECT_EQ(page->Caret()->TabSpaceCount(), 4);
    EXPECT_EQ(page->Margin()->Left(), 12);
    EXPECT_EQ(page->Leftbar()->Column(), 5);
    EXPECT_TRUE(page->Leftbar()->Visible());
    EXPECT_TRUE(page->Ruler()->Visible());
    auto* memo = dynamic_cast<TEditor*>(Form->FindComponent("Memo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_FALSE(memo->Ruler()->Visible());

    // Only the set is changed here, and its ruler is turned on as well: if applying the set also
    // reached the result pane, the last check would find the pane's ruler visible.
    Form->EditorProp1->Caret()->SetTabSpaceCount(8);
    Form->EditorProp1->Ruler()->SetVisible(true);
    // `page` was taken before this call, so the tab checks cover an editor that existed when the
    // set changed as well as the one active after the new page is added.
    Form->NewPage();
    Form->ApplyEditorPropToEditors(Form);
    EXPECT_EQ(page->Caret()->TabSpaceCount(), 8);
    EXPECT_EQ(ActiveEditor()->Caret()->TabSpaceCount(), 8);
    EXPECT_FALSE(memo->Ruler()->Visible());
}

TEST_F(MainWindowTest, TheStoredSetIsReadAtStartAndItsKeysAreSigned) {
    {
        // Written before Start, because the set is read at start. A tab of 6 differs from the 4
        // seen without a stored set, so finding 6 shows the file was read.
        TEditorProp stored(nullptr);
        stored.Caret()->SetTabSpaceCount(6);
        stored.WriteIni(SettingsFileNameLower(Application->ExeName()), "Property", "EditorProp");
    }
    Start();
    EXPECT_EQ(ActiveEditor()->Caret()->TabSpaceCount(), 6);
    Form->EditorProp1->Caret()->SetTabSpaceCount(4);
    const TEditorPropKeys keys = EditorPropKeysOf(*Form->EditorProp1);
    EXPECT_EQ(keys.FontSize, Form->EditorProp1->Font()->Size());
    EXPECT_EQ(keys.FontName, Form->EditorProp1->Font()->Name());
    // 0x80000005 read as a signed 32-bit number: -2147483648 + 5.
    EXPECT_EQ(keys.Colors[0], -2147483643);  // BKCOLOR clWindow
    EXPECT_EQ(keys.Colors[2], 0xFFFFFF);     // RURABK clWhite
}

}  // namespace
