/*
 * Gives the settings dialog tests a running main window with the dialog shown over it without a
 * modal loop, so a test can act on controls and check results line by line. Open has to come
 * first, since the helpers reach the controls through the Dialog pointer it sets. The helpers that
 * act on the window pump messages before returning, so handlers have run by the time a test looks.
 * TearDown hides the dialog before the main window's own teardown.
 */
#pragma once
// The fixture of the settings dialog tests: the dialog shown over the main window, its pages by
// caption, and helpers that click, press keys and read what the dialog wrote.
#include <string>

#include "app/win32/CanvasArea.h"
#include "app/win32/EditForm.h"
#include "app/win32/tests/InsideModal.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/platform/Files.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Image.h"
#include "framework/ui/Picture.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/Wizard.h"

// The captions are Shift-JIS bytes and must match the page names exactly. A literal is split where
// a letter from A to F follows an escape, as in "\x83" "f", because the compiler would otherwise
// read the letter as a further hex digit.
inline const char* const EditorPage = "\x83G\x83" "f\x83" "B\x83^\x90\xdd\x92\xe8";               // エディタ設定
inline const char* const FontPage = "\x83t\x83H\x83\x93\x83g";                                    // フォント
inline const char* const ColoringPage = "\x90" "F\x95\xaa\x82\xaf\x95\x5c\x8e\xa6";               // 色分け表示
inline const char* const LookPage = "\x8aO\x8a\xcf";                                              // 外観
inline const char* const CodesPage = "\x95\xb6\x8e\x9a\x81" "E\x89\xfc\x8ds\x83R\x81[\x83h";      // 文字・改行コード
inline const char* const GesturePage = "\x83}\x83" "E\x83X\x83W\x83" "F\x83X\x83`\x83\x83\x81[";  // マウスジェスチャー

class SettingsDialog : public MainWindowTest {
protected:
    // A main window already started by the test is kept, so settings can be prepared before the
    // dialog reads them.
    void Open() {
        if (!Form) Start();
        if (!EditForm) EditForm = TCustomForm::Create<TEditForm>(Application);
        Dialog = EditForm;
        Dialog->Show();
        testkit::PumpUntilIdle(300);
    }
    void TearDown() override {
        // Dialog is null when a test ended before Open.
        if (Dialog) Dialog->Hide();
        MainWindowTest::TearDown();
    }
    template <class T>
    T* Control(const std::string& name) {
        // Null when the name is unknown or the component is of another type.
        return dynamic_cast<T*>(Dialog->FindComponent(name));
    }
    void ShowPage(const char* caption) {
        Dialog->Page->SetActivePage(caption);
        testkit::PumpUntilIdle(100);
    }
    void ClickAt(TControl* control, TPoint at = {6, 8}) {
        testkit::Click(control, at);
        testkit::PumpUntilIdle(200);
    }
    // The key goes to whichever window has the focus, so the dialog is brought to the front and
    // the control focused first.
    void Press(TWinControl* control, WORD key) {
        SetForegroundWindow(Dialog->Handle());
        control->SetFocus();
        testkit::PressKey(key);
        testkit::PumpUntilIdle(200);
    }
    // The middle of a list box's item in sight, scrolled to first.
    TPoint ItemCentre(TCustomListBox* list, int index) {
        // LB_GETITEMRECT answers for the current scroll position, so the item is scrolled into
        // sight before it is measured.
        SendMessageA(list->Handle(), LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        testkit::PumpUntilIdle(100);
        RECT rect{};
        SendMessageA(list->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    TEditor* Preview() { return Dialog->Editor1; }
    std::string SettingsText() { return Read(SettingsFileName(Application->ExeName())); }

    // Borrowed from the global EditForm, which outlives a single Open.
    TEditForm* Dialog = nullptr;
};
