// The main window under its theme: pages made after the theme came wear it as the first page does
// (the theme discovers their sheets and editors when they are made, also when a closed page's
// sheet is shown again), and the theme's own caption button and system menu close the window
// through the program's quit road; a page's editor keeps its themed scroll bars exactly over the
// system's through typing, the wheel, resizing and page switches.
#include "app/win32/MainTexts.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/tests/win32/OverlayPlacement.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/ControlDiscovery.h"
#include "theme/forms/DovUrurForm.h"
#include "widgets/win32/CutePageControl.h"

namespace {

TDovUrurForm* MainSkinner(TForm1& form) {
    return SkinManager ? dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(form.Handle())) : nullptr;
}

const TDiscoveryRecord* Discovered(TForm1& form, const void* control) {
    TDovUrurForm* skinner = MainSkinner(form);
    return skinner ? skinner->Discovery().DecisionFor(control) : nullptr;
}

TSkinScrollbar* BarSkinnerOf(TForm1& form, TEditor* editor) {
    TDovUrurForm* skinner = MainSkinner(form);
    if (!skinner) return nullptr;
    for (TSkinControl* control : skinner->ControlList)
        if (auto* bars = dynamic_cast<TSkinScrollbar*>(control); bars && bars->FControl == editor) return bars;
    return nullptr;
}

// Both overlays of an editor lie on their bars, once the posted placements have run.
::testing::AssertionResult OverlaysSettleOnTheBars(TSkinScrollbar* skinner, HWND editor) {
    ::testing::AssertionResult placed = ::testing::AssertionFailure();
    for (int waited = 0; waited <= 3000; waited += 20) {
        placed = overlaykit::LiesOnItsBar(skinner->FVScrollbar, editor, OBJID_VSCROLL);
        if (placed) placed = overlaykit::LiesOnItsBar(skinner->FHScrollbar, editor, OBJID_HSCROLL);
        if (placed) return placed;
        testkit::PumpFor(20);
    }
    return placed;
}

bool OverlayShown(TWScrollbar* overlay) { return overlay && overlay->HandleAllocated() && IsWindowVisible(overlay->Handle()); }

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

TEST_F(MainWindowTest, APagesEditorKeepsItsThemedBarsOverTheSystemsBars) {
    Start();
    SetForegroundWindow(Form->Handle());
    testkit::PumpUntilIdle(300);
    TEditor* editor = ActiveEditor();
    TSkinScrollbar* skinner = BarSkinnerOf(*Form, editor);
    ASSERT_NE(skinner, nullptr);
    const HWND window = editor->Handle();
    editor->SetFocus();
    for (int line = 0; line < 60; ++line)
        for (char c : std::string("a line typed to make the page taller than its window\r"))
            SendMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 0);
    ASSERT_GE(editor->Lines()->Count(), 60);
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window)) << "after typing";
    EXPECT_TRUE(OverlayShown(skinner->FVScrollbar));
    testkit::Wheel(editor, {40, 40}, 3 * WHEEL_DELTA);
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window)) << "after the wheel";
    const TRect bounds = Form->BoundsRect();
    Form->SetBounds(bounds.Left, bounds.Top, bounds.Width() - 150, bounds.Height() - 120);
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window)) << "after shrinking the window";
    Form->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window)) << "after growing the window";
    editor->Lines()->SetText("short\r\n");
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window)) << "after the text shrank";

    // The page left behind hides its overlays; the page shown places its own.
    editor->Lines()->SetText(std::string(4000, 'x') + "\r\n");
    EXPECT_TRUE(OverlaysSettleOnTheBars(skinner, window));
    EXPECT_TRUE(OverlayShown(skinner->FHScrollbar));
    ASSERT_TRUE(Form->NewPage());
    TSkinScrollbar* shown = BarSkinnerOf(*Form, ActiveEditor());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown, skinner);
    EXPECT_TRUE(OverlaysSettleOnTheBars(shown, ActiveEditor()->Handle())) << "on the new page";
    EXPECT_FALSE(OverlayShown(skinner->FVScrollbar) || OverlayShown(skinner->FHScrollbar));
}

}  // namespace
