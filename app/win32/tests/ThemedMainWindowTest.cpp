// The main window under its theme: pages made after the theme came wear it as the first page does
// (the theme discovers their sheets and editors when they are made, also when a closed page's
// sheet is shown again), and the theme's own caption button and system menu close the window
// through the program's quit road; a page's editor wears the theme's scroll bars once its text
// outgrows it.
#include "app/win32/MainTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/ControlDiscovery.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/testkit/ProbeColour.h"
#include "widgets/win32/CutePageControl.h"

namespace {

TDovUrurForm* MainSkinner(TForm1& form) {
    return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(form.Handle())) : nullptr;
}

const TDiscoveryRecord* Discovered(TForm1& form, const void* control) {
    TDovUrurForm* skinner = MainSkinner(form);
    return skinner ? skinner->Discovery().DecisionFor(control) : nullptr;
}

// A press and release of the left button in the middle of a caption button, as the system
// reports them to the window.
void ClickCaptionButton(HWND window, const TWinSysButton& button) {
    RECT box{};
    GetWindowRect(window, &box);
    const LPARAM at = MAKELPARAM(box.left + (button.Rect.left + button.Rect.right) / 2,
                                 box.top + (button.Rect.top + button.Rect.bottom) / 2);
    SendMessageA(window, WM_NCLBUTTONDOWN, HTCAPTION, at);
    SendMessageA(window, WM_NCLBUTTONUP, HTCAPTION, at);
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

TEST_F(MainWindowTest, TheThemedCloseButtonAndSystemMenuAskAboutModifiedPagesBeforeQuitting) {
    Start();
    SetForegroundWindow(Form->Handle());
    testkit::PumpUntilIdle(300);
    TDovUrurForm* skinner = MainSkinner(*Form);
    ASSERT_NE(skinner, nullptr);
    const TWinSysButton* close = nullptr;
    for (const auto& button : skinner->CaptionButtons)
        if (button->Description->Image.find("close") != std::string::npos) close = button.get();
    ASSERT_NE(close, nullptr);
    ActiveEditor()->Lines()->SetText("unsaved\r\n");
    ActiveEditor()->SetModified(true);

    {
        testkit::MessageBoxAnswerer answerer(IDCANCEL);
        ClickCaptionButton(Form->Handle(), *close);
        testkit::PumpUntilIdle(300);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], SaveQuestion);
    }
    EXPECT_TRUE(Ended.empty());
    EXPECT_TRUE(ActiveEditor()->Modified());

    // Alt+Space opens the theme's system menu (closed again here once it shows); its close item
    // asks the window to close.
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND popup = FindWindowA("#32768", nullptr);
        if (popup && IsWindowVisible(popup)) EndMenu();
    });
    SendMessageA(Form->Handle(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    KillTimer(nullptr, timer);
    ASSERT_TRUE(skinner->SysMenu);
    TMenuItem* closeItem = nullptr;
    for (int i = 0; i < skinner->SysMenu->Items()->Count(); ++i)
        if (skinner->SysMenu->Items()->Items(i)->Tag() == SC_CLOSE) closeItem = skinner->SysMenu->Items()->Items(i);
    ASSERT_NE(closeItem, nullptr);
    {
        testkit::MessageBoxAnswerer answerer(IDNO);
        closeItem->Click();
        testkit::PumpUntilIdle(300);
        ASSERT_EQ(answerer.Texts().size(), 1u);
        EXPECT_EQ(answerer.Texts()[0], SaveQuestion);
    }
    EXPECT_EQ(Ended, std::vector<int>{0});
}

TEST_F(MainWindowTest, APagesEditorWearsTheThemesScrollBarsOnceItsTextOutgrowsIt) {
    Start();
    Form->SkinData1->LoadFromFile(std::string(TESS_THEMES_DIR) + "/probe.skn");
    SkinManager->OnTimer(nullptr);  // taken at once instead of from the manager's timer
    SetForegroundWindow(Form->Handle());
    testkit::PumpUntilIdle(300);
    TEditor* editor = ActiveEditor();
    ASSERT_EQ(Discovered(*Form, editor)->Decision.Kind(), TSkinnerKind::skNone) << "an empty page has no bars to theme";
    const HWND window = editor->Handle();
    std::string text;
    for (int line = 0; line < 60; ++line) text += "a line to make the page taller than its window\r\n";
    editor->Lines()->SetText(text);
    // One key typed: the page hears of its text as it does of every edit.
    editor->SetFocus();
    SendMessageA(window, WM_CHAR, 'x', 0);
    testkit::PumpUntilIdle(300);
    ASSERT_GE(editor->Lines()->Count(), 60);
    const TDiscoveryRecord* record = Discovered(*Form, editor);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Decision.Kind(), TSkinnerKind::skScrollbar);
    EXPECT_GT(record->Attached, 0);

    // The vertical bar beside the text shows a picture of the theme, not the system's bar.
    testkit::Wheel(editor, {40, 40}, -3 * WHEEL_DELTA);
    testkit::PumpUntilIdle(300);
    RECT box{};
    GetWindowRect(window, &box);
    const testkit::Image screen = testkit::CaptureWindowWithFrame(Form->Handle());
    RECT main{};
    GetWindowRect(Form->Handle(), &main);
    const int x = box.right - main.left - 8, y = (box.top + box.bottom) / 2 - main.top;
    EXPECT_TRUE(DecodeProbeColour(screen.At(x, y))) << "no theme picture at " << x << "," << y;
}

}  // namespace
