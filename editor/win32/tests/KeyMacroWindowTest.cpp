// The keyboard-macro recorder on real windows: keys typed through the system's input queue and
// the application's message loop are recorded, replayed into another control with their Shift,
// Ctrl and Alt states, and survive a save and a load.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/win32/Editor.h"
#include "editor/win32/KeyMacro.h"
#include "editor/win32/tests/EditorTestForm.h"
#include "framework/core/MemoryStream.h"
#include "framework/ui/Application.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// The lead byte 0x82 and the trail byte 0xA0. Packed into one message value they are 0x82A0, the
// 33440 in the macro texts below.
const std::string Aiueo = "\x82\xA0";  // あ

// Types the characters it is handed as the editor does: a lead byte takes the trail byte queued
// behind it, so a double-byte character from the input method arrives once. With OwnImeChars it
// types an input-method character itself instead of letting the system queue its bytes.
class TTypingControl : public TCustomControl {
public:
    explicit TTypingControl(TComponent* owner) : TCustomControl(owner) {}
    // The bytes in the order they arrived, so a double-byte character adds two.
    std::string Typed;
    bool OwnImeChars = false;

protected:
    void Dispatch(TMessage& message) override {
        if (message.Msg == WM_CHAR) {
            Typed += static_cast<char>(message.WParam);
            MSG trail;
            // Each WM_CHAR of an ANSI window carries one byte. Taking the trail byte off the queue
            // keeps it from being dispatched later as a character of its own; if none is waiting,
            // only the lead byte is kept.
            if (IsDBCSLeadByte(static_cast<BYTE>(message.WParam)) &&
                PeekMessageA(&trail, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE))
                Typed += static_cast<char>(trail.wParam);
            return;
        }
        // The lead byte is in the high half: 0x82A0 adds 0x82 and then 0xA0. With OwnImeChars off,
        // the message goes on to the inherited handling.
        if (message.Msg == WM_IME_CHAR && OwnImeChars) {
            Typed += static_cast<char>(message.WParam >> 8);
            Typed += static_cast<char>(message.WParam & 0xFF);
            return;
        }
        TCustomControl::Dispatch(message);
    }
};

// Cancels the playback when the control is handed a given character.
class TCancelOnChar : public TObject {
public:
    TKeyMacro* Macro = nullptr;
    char At = 0;
    // Leaves the key as it is, so the character that triggers the cancelling is still typed.
    void KeyPress(TObject*, char& key) {
        if (key == At) Macro->CancelExe();
    }
};

// Frees the control it is attached to when the control is handed its first key, as a recorded
// key that closes the control's page would.
class TFreeOnKeyDown : public TObject {
public:
    TWinControl* Control = nullptr;
    int KeyDowns = 0;
    void KeyDown(TObject*, WORD& key, TShiftState) {
        ++KeyDowns;
        key = 0;  // used up: the freed control's own handling is not reached
        delete Control;
        // The control is gone, and a further call would then delete a null pointer, which does
        // nothing. KeyDowns would still show that the call took place.
        Control = nullptr;
    }
};

// One form with two edits and two typing controls, so that a macro can be recorded in one and
// played into another of the same kind.
class KeyMacroWindow : public ::testing::Test {
protected:
    std::unique_ptr<TEditorTestForm> form;
    TEdit* first = nullptr;
    TEdit* second = nullptr;
    TTypingControl* typing = nullptr;
    TTypingControl* other = nullptr;
    std::unique_ptr<TKeyMacro> macro;

    void SetUp() override {
        testkit::StartFramework();
        static bool registered = false;
        if (!registered) RegisterEditorTestForm();
        registered = true;
        form.reset(TCustomForm::Create<TEditorTestForm>(Application));
        first = NewEdit(8);
        second = NewEdit(40);
        typing = new TTypingControl(form.get());
        typing->SetBounds(380, 100, 30, 24);
        typing->SetParent(form.get());
        other = new TTypingControl(form.get());
        other->SetBounds(380, 130, 30, 24);
        other->SetParent(form.get());
        macro = std::make_unique<TKeyMacro>(nullptr);
        // The name appears in the message about a cancelled playback.
        macro->SetName("kmMain1");
        form->Show();
        testkit::PumpUntilIdle();
        // Typed keys go through the system's input queue to the foreground window, so the form has
        // to be in front before a test types.
        SetForegroundWindow(form->Handle());
        testkit::PumpUntilIdle();
    }
    void TearDown() override {
        // The macro goes while the control it is attached to still exists; the form then frees the
        // controls it owns.
        macro.reset();
        form.reset();
        testkit::PumpUntilIdle();
    }

    TEdit* NewEdit(int top) {
        auto* edit = new TEdit(form.get());
        edit->SetBounds(380, top, 30, 24);
        edit->SetParent(form.get());
        return edit;
    }

    // The focus messages are handled before the test goes on, so that the next keys reach this
    // control.
    void Focus(TWinControl* control) {
        control->SetFocus();
        testkit::PumpUntilIdle();
    }

    void Load(const std::string& text) {
        TMemoryStream stream;
        stream.WriteOwned(text);
        // Writing leaves the position at the end, and loading reads from the current position.
        stream.SetPosition(0);
        ASSERT_TRUE(macro->LoadFromStream(stream));
    }

    std::string Saved() {
        TMemoryStream stream;
        macro->SaveToStream(stream);
        return std::string(stream.Bytes());
    }
};

TEST_F(KeyMacroWindow, TypedKeysAreRecordedReplayedAndSurviveSaveAndLoad) {
    macro->SetControl(first);
    Focus(first);
    macro->BeginRec();
    testkit::TypeText("abc");
    testkit::PressKey(VK_BACK);
    // Keys still waiting in the queue are handled here, while the recording is on.
    testkit::PumpUntilIdle();
    macro->EndRec();
    EXPECT_EQ(first->Text(), "ab");
    testkit::TypeText("z");  // no longer recorded
    testkit::PumpUntilIdle();

    const std::string saved = Saved();
    // One typed letter leaves two kinds of record: the key going down with its key code, 65 for A,
    // and the character it produced, 97 for a. Backspace gives character 8. The z, 122, came after
    // the end of the recording and must be missing.
    EXPECT_NE(saved.find("CN_KEYDOWN: 48384, CharCode: 65, KeyData: "), std::string::npos) << saved;
    EXPECT_NE(saved.find("CN_CHAR: 48386, CharCode: 97, KeyData: "), std::string::npos) << saved;
    EXPECT_NE(saved.find("CN_CHAR: 48386, CharCode: 8, KeyData: "), std::string::npos) << saved;
    EXPECT_EQ(saved.find("CharCode: 122,"), std::string::npos) << saved;

    macro->SetControl(second);
    macro->Execute();
    EXPECT_EQ(second->Text(), "ab");
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msWaiting);

    // Emptied, so that the text checked at the end can only come from the loaded macro.
    second->SetText("");
    Load(saved);
    EXPECT_EQ(Saved(), saved);
    macro->Execute();
    EXPECT_EQ(second->Text(), "ab");
}

TEST_F(KeyMacroWindow, KeysTypedIntoAnEditorReplayIntoAnother) {
    TEditor* typedInto = form->Editor("Editor2");
    auto* replayed = new TEditor(form.get());
    replayed->SetBounds(8, 120, 360, 60);
    replayed->SetParent(form.get());
    macro->SetControl(typedInto);
    Focus(typedInto);
    macro->BeginRec();
    testkit::TypeText("abc");
    // With the c selected the X replaces it, so abc becomes abX, and Return and d make the second
    // line.
    testkit::PressKey(VK_LEFT, true);  // selects the c
    testkit::TypeText("X");
    testkit::PressKey(VK_RETURN);
    testkit::TypeText("d");
    macro->EndRec();
    ASSERT_EQ(typedInto->Lines()->Text(), "abX\r\nd");

    const std::string saved = Saved();
    // Emptied before loading, so the playback depends only on the saved text.
    macro->Clear();
    Load(saved);
    macro->SetControl(replayed);
    macro->Execute();
    EXPECT_EQ(replayed->Lines()->Text(), typedInto->Lines()->Text());

    // An input method's character reaches the editor once, as one double-byte character.
    replayed->Lines()->Clear();
    Load("WM_IME_CHAR: 646, CharCode: 33440, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // " + Aiueo + "\r\n");
    macro->Execute();
    // Bytes left in the queue after the playback would arrive now and show up as a second
    // character.
    testkit::PumpUntilIdle();
    EXPECT_EQ(replayed->Lines()->Text(), Aiueo);
}

TEST_F(KeyMacroWindow, RecordedShiftReplaysAsASelectionAndTheRealKeysComeBack) {
    macro->SetControl(first);
    first->SetText("hello");
    Focus(first);
    // The caret stands behind the five letters, so Shift+Home selects them all.
    first->SetSelStart(5);
    macro->BeginRec();
    testkit::PressKey(VK_HOME, true);
    testkit::PumpUntilIdle();
    macro->EndRec();
    EXPECT_EQ(first->SelLength(), 5);
    // The whole list is searched, because the place of the Home key among the records is not fixed
    // here. Bit 0x80 of the recorded Shift state means that the key was held.
    bool shiftedHome = false;
    for (const TKeyMacroData& data : macro->MacroData().All())
        shiftedHome = shiftedHome || (data.Msg == CN_KEYDOWN && data.CharCode == VK_HOME && (data.Shift & 0x80));
    EXPECT_TRUE(shiftedHome) << Saved();

    second->SetText("world");
    second->SetSelStart(5);
    macro->SetControl(second);
    macro->Execute();
    EXPECT_EQ(second->SelStart(), 0);
    EXPECT_EQ(second->SelLength(), 5);
    // The playback needed Shift to be down to make the selection, and afterwards it has to be up
    // again as it really is.
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x80, 0);

    // Control held in the keyboard state before the playback is there after it.
    BYTE keys[256];
    GetKeyboardState(keys);
    // Changes only this thread's key table; no key goes down. The playback sets its own states for
    // the recorded keys and must then put this one back.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    macro->Execute();
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x80, 0x80);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x80, 0);
    // Released again, so that the tests after this one do not run with Ctrl held.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
}

TEST_F(KeyMacroWindow, AnInputMethodCharacterIsRecordedAndReplayedOnce) {
    macro->SetControl(typing);
    Focus(typing);
    macro->BeginRec();
    // The system queues the character's two bytes behind it: the first comes back as a typed
    // character, which is not recorded again.
    PostMessageA(typing->Handle(), WM_IME_CHAR, 0x82A0, 1);
    testkit::PumpUntilIdle();
    macro->EndRec();
    // One record only, although the character passed the control as an input-method message and
    // again as bytes.
    ASSERT_EQ(macro->MacroData().Count(), 1);
    EXPECT_EQ(macro->MacroData().Items(0).Msg, static_cast<std::uint32_t>(WM_IME_CHAR));
    EXPECT_EQ(macro->MacroData().Items(0).CharCode, 0x82A0);
    EXPECT_EQ(typing->Typed, Aiueo);

    macro->SetControl(other);
    // This control leaves OwnImeChars off, so its character comes by way of queued bytes. They
    // must be handled before Execute returns, and the pumping further down must not bring them a
    // second time.
    macro->Execute();
    EXPECT_EQ(other->Typed, Aiueo) << "the bytes reach the control during the playback";
    testkit::PumpUntilIdle();
    EXPECT_EQ(other->Typed, Aiueo);
}

TEST_F(KeyMacroWindow, TheRecordingFollowsTheControl) {
    macro->SetControl(first);
    Focus(first);
    macro->BeginRec();
    testkit::TypeText("a");
    // Changed in the middle of a recording: the macro lets go of the first control and goes on
    // recording at the second. So a and b are recorded, and the c typed into the first is not.
    macro->SetControl(second);
    Focus(second);
    testkit::TypeText("b");
    Focus(first);
    testkit::TypeText("c");  // the first control's handling is its own again
    testkit::PumpUntilIdle();
    macro->EndRec();
    std::string typed;
    // Only character records are joined; key-down records hold key codes and would add letters
    // nobody typed.
    for (const TKeyMacroData& data : macro->MacroData().All())
        if (data.Msg == CN_CHAR) typed += static_cast<char>(data.CharCode);
    EXPECT_EQ(typed, "ab");
    EXPECT_EQ(second->Text(), "b");

    macro->BeginRec();
    // Taking the control away ends the recording and leaves the macro with nothing to work on.
    macro->SetControl(nullptr);
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msNone);

    auto* passing = NewEdit(72);
    macro->SetControl(passing);
    macro->BeginRec();
    // Freed while it is being recorded: the macro has to forget the control by itself, and EndRec
    // must still work without one.
    delete passing;
    EXPECT_EQ(macro->Control(), nullptr);
    macro->EndRec();
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msWaiting);
}

TEST_F(KeyMacroWindow, AHandlerCancelsThePlayback) {
    Load("CN_CHAR: 48386, CharCode: 120, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // x\r\n"
         "CN_CHAR: 48386, CharCode: 121, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // y\r\n"
         "CN_CHAR: 48386, CharCode: 122, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // z\r\n");
    TCancelOnChar canceller;
    canceller.Macro = macro.get();
    canceller.At = 'y';
    second->OnKeyPress = TKeyPressEvent::Of<&TCancelOnChar::KeyPress>(&canceller);
    macro->SetControl(second);
    // Makes a cancelled playback announce itself in a message box, which the answerer below has to
    // close or Execute would not return.
    macro->SetShowDialog(true);
    {
        testkit::DialogAnswerer answerer(testkit::PressButton(IDOK));
        macro->Execute();
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].Text, "Cancel Execute kmMain1");
    }
    // The handler cancels at y but lets it through, so x and y are typed and z is not played.
    EXPECT_EQ(second->Text(), "xy");
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msWaiting);
}

TEST_F(KeyMacroWindow, AKeyThatFreesTheControlEndsThePlayback) {
    Load("CN_KEYDOWN: 48384, CharCode: 65, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0\r\n"
         "CN_KEYDOWN: 48384, CharCode: 66, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0\r\n");
    // The key handler deletes this control during the playback, so the test must not use the
    // pointer afterwards.
    auto* doomed = NewEdit(72);
    TFreeOnKeyDown freer;
    freer.Control = doomed;
    doomed->OnKeyDown = TKeyEvent::Of<&TFreeOnKeyDown::KeyDown>(&freer);
    macro->SetControl(doomed);
    macro->Execute();
    // Two keys were loaded. The first one freed the control, so the second must not be delivered.
    EXPECT_EQ(freer.KeyDowns, 1);
    EXPECT_EQ(macro->Control(), nullptr);
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msWaiting);
    testkit::PumpUntilIdle();
}

TEST_F(KeyMacroWindow, AQuitDuringPlaybackStopsItAndIsPostedAgain) {
    Load("WM_IME_CHAR: 646, CharCode: 33440, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // " + Aiueo + "\r\n" +
         "CN_CHAR: 48386, CharCode: 120, KeyData: 1, Shift: 0, Ctrl: 0, Alt: 0 // x\r\n");
    // The control types the character from the message itself, so the result does not depend on
    // bytes still waiting when the quit is met.
    other->OwnImeChars = true;
    macro->SetControl(other);
    testkit::PumpUntilIdle();
    // The exit code 7 is there to be recognised: the playback stops before the x, and the quit it
    // took from the queue must come back with the same code.
    PostQuitMessage(7);
    macro->Execute();
    EXPECT_EQ(other->Typed, Aiueo);
    EXPECT_EQ(macro->Status(), TKeyMacroStatus::msWaiting);
    // The loop takes messages until it meets the quit or the queue is empty. Removing the quit
    // also keeps it from reaching the message loop of a later test.
    MSG msg{};
    bool quit = false;
    while (!quit && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) quit = msg.message == WM_QUIT;
    EXPECT_TRUE(quit);
    EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
