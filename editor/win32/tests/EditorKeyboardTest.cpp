// Typing into the editing control through the system's input queue and posted character
// messages: caret keys with Shift and Ctrl, Tab in a dialog, double-byte characters as two
// messages, and input-method results with their echoes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/EditorScreenStrings.h"
#include "editor/win32/Editor.h"
#include "editor/win32/tests/EditorFormFixture.h"
#include "framework/ui/Application.h"
#include "framework/ui/ImeComposition.h"
#include "framework/ui/testkit/GuiTestKit.h"

// After the system's main header, which it needs.
#include <imm.h>

namespace {

const std::string Kanji = "\x88\x9f";

// An input method that has just finished a result string.
class TResultComposition : public TImeCompositionWindow {
public:
    std::string Result;
    void SetCompositionWindow(HWND, POINT, const LOGFONTA&) override {}
    std::string ResultString(HWND) override { return Result; }
};

class EditorKeyboard : public EditorFormFixture {
protected:
    TResultComposition composition;

    void SetUp() override {
        MakeForm("Editor1", &composition);
        ASSERT_NE(editor, nullptr);
        editor->SetWordWrap(false);
        editor->Lines()->SetTextStr("abc\r\ndef");
        ShowForm(true);
    }
    std::string Text() const { return editor->Lines()->GetTextStr(); }
};

TEST_F(EditorKeyboard, CaretKeysWithShiftAndCtrl) {
    ASSERT_TRUE(editor->Focused());
    testkit::PressKey(VK_END, true);
    EXPECT_EQ(editor->GetSelText(), "abc");
    testkit::PressKey(VK_DOWN, true);
    EXPECT_EQ(editor->GetSelText(), "abc\r\ndef");
    testkit::PressKey(VK_HOME, false, true);
    EXPECT_EQ(editor->SelectionState(), sstNone);
    EXPECT_EQ(editor->Row(), 0);
    EXPECT_EQ(editor->Col(), 0);
    testkit::PressKey(VK_END, false, true);
    EXPECT_EQ(editor->Row(), 1);
    EXPECT_EQ(editor->Col(), 3);
}

TEST_F(EditorKeyboard, TypedKeysAreOneUndoStepEach) {
    testkit::PressKey(VK_END);
    testkit::TypeText("xy");
    testkit::PressKey(VK_BACK);
    testkit::PressKey(VK_RETURN);
    EXPECT_EQ(Text(), "abcx\r\n\r\ndef");
    editor->Undo();
    EXPECT_EQ(Text(), "abcx\r\ndef");
    editor->Undo();
    EXPECT_EQ(Text(), "abcxy\r\ndef");
    editor->SetReadOnly(true);
    testkit::TypeText("z");
    testkit::PressKey(VK_DELETE);
    EXPECT_EQ(Text(), "abcxy\r\ndef") << "read-only keys edit nothing";
}

// Handlers that take some keys away from the editor by setting them to 0.
struct TKeyEater : TObject {
    void KeyDown(TObject*, WORD& key, TShiftState) {
        if (key == VK_END) key = 0;
    }
    void KeyPress(TObject*, char& key) {
        if (key == 'q') key = 0;
    }
};

TEST_F(EditorKeyboard, AHandlerThatClearsTheKeyStopsTheEditor) {
    TKeyEater eater;
    editor->OnKeyDown = TKeyEvent::Of<&TKeyEater::KeyDown>(&eater);
    editor->OnKeyPress = TKeyPressEvent::Of<&TKeyEater::KeyPress>(&eater);
    testkit::PressKey(VK_END);
    EXPECT_EQ(editor->Col(), 0);
    testkit::TypeText("qa");
    EXPECT_EQ(Text(), "aabc\r\ndef");
}

TEST_F(EditorKeyboard, TabInADialog) {
    testkit::PressKey(VK_TAB);
    EXPECT_EQ(Text(), "\tabc\r\ndef");
    EXPECT_TRUE(editor->Focused());
    editor->SetWantTabs(false);
    testkit::PressKey(VK_TAB);
    EXPECT_EQ(Text(), "\tabc\r\ndef");
    EXPECT_TRUE(form->Editor("Editor2")->Focused()) << "without WantTabs Tab moves the focus";
}

TEST_F(EditorKeyboard, DoubleByteCharactersArriveAsTwoMessages) {
    editor->SetRowCol(1, 3);
    testkit::PostChars(editor->Handle(), Kanji + Kanji);
    EXPECT_EQ(Text(), "abc\r\ndef" + Kanji + Kanji);
    editor->Undo();
    EXPECT_EQ(Text(), "abc\r\ndef" + Kanji);
    // A lead byte that a key-down follows has lost its trail: it is dropped.
    PostMessageA(editor->Handle(), WM_CHAR, 0x88, 1);
    PostMessageA(editor->Handle(), WM_KEYDOWN, VK_LEFT, 1);
    testkit::PumpUntilIdle();
    EXPECT_EQ(Text(), "abc\r\ndef" + Kanji);
    EXPECT_EQ(editor->Col(), 3);
}

TEST_F(EditorKeyboard, InputMethodResultsAreTypedOnce) {
    editor->SetRowCol(0, 0);
    composition.Result = Kanji + "a" + Kanji;
    SendMessageA(editor->Handle(), WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    EXPECT_EQ(Text(), Kanji + "a" + Kanji + "abc\r\ndef");
    // The characters the input method sends after its result are its echo.
    testkit::PostChars(editor->Handle(), composition.Result);
    EXPECT_EQ(Text(), Kanji + "a" + Kanji + "abc\r\ndef");
    testkit::PostChars(editor->Handle(), "z");
    EXPECT_EQ(Text(), Kanji + "a" + Kanji + "zabc\r\ndef");
    editor->Undo();
    editor->Undo();
    EXPECT_EQ(Text(), "abc\r\ndef") << "the result was one step";
}

// The system's own input method, driven to a result: the result comes through the input
// context and its echoes through the default window procedure.
TEST_F(EditorKeyboard, TheSystemInputMethodsResult) {
    SetImeCompositionWindow(nullptr);
    editor->SetRowCol(0, 0);
    HIMC context = ImmGetContext(editor->Handle());
    ASSERT_NE(context, nullptr);
    ImmSetOpenStatus(context, TRUE);
    // The input method composes in wide characters; the window reads the result in Shift-JIS.
    const std::string result = Kanji + "a" + Kanji;
    wchar_t composed[] = L"\u4E9Ca\u4E9C";
    ImmSetCompositionStringW(context, SCS_SETSTR, composed, sizeof composed - sizeof composed[0], nullptr, 0);
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
    ImmReleaseContext(editor->Handle(), context);
    testkit::PumpUntilIdle();
    EXPECT_EQ(Text(), result + "abc\r\ndef");
    EXPECT_EQ(editor->ImeEchoCount(), 0);
}

}  // namespace
