/*
 * Opens the framework's message and input boxes for real and checks what they show and what they
 * return. A box blocks its caller, so each test first sets up a DialogAnswerer, which acts on the
 * box while it is open and records its caption, text and buttons. The call then returns the
 * answer, and the test compares both it and the record. Japanese texts are written as Shift-JIS
 * bytes, since captions and messages are compared byte for byte.
 */
#include "framework/ui/tests/UiTest.h"

#include <atomic>

#include "framework/ui/MessageDialogs.h"
#include "framework/ui/testkit/DialogAnswerer.h"

namespace {

class MessageDialogTest : public UiTest {};

using testkit::DialogAnswerer;

// ファイルを保存しますか？ (with a trail byte that is '\\' and one that is '|')
const std::string SaveQuestion = "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xf0\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48 \x95\x5c\x8e\xa6 \x83\x7c";

TEST_F(MessageDialogTest, EachKindShowsItsCaptionTextAndButtonsAndAnswersThePressedButton) {
    // The title is set because the mtCustom case has no caption of its own and shows the
    // application's title.
    Application->SetTitle("Tessarine");
    // Press is the command sent to the box and Result the value MessageDlg must return. They
    // differ in the cases where the cancel command has no Cancel button to press.
    struct Case {
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        int Press;
        std::string Caption;
        std::vector<std::string> ButtonTexts;
        int Result;
    };
    // An escape ends at the first character that is not a hex digit, so "\x8cx" is two bytes, but
    // the F at the end has to stand in a literal of its own.
    const std::string warning = "\x8cx\x8d\x90", error = "\x83G\x83\x89\x81[", information = "\x8f\xee\x95\xf1",
                      confirm = "\x8am\x94" "F";                                                   // 警告 エラー 情報 確認
    const std::string yes = "\x82\xcd\x82\xa2(&Y)", no = "\x82\xa2\x82\xa2\x82\xa6(&N)",              // はい いいえ
        cancel = "\x83L\x83\x83\x83\x93\x83Z\x83\x8b", abort = "\x92\x86\x8e~(&A)",                // キャンセル 中止
        retry = "\x8d\xc4\x8e\x8e\x8ds(&R)", ignore = "\x96\xb3\x8e\x8b(&I)", all = "\x82\xb7\x82\xd7\x82\xc4(&A)";  // 再試行 無視 すべて
    // The buttons are listed in the order they appear, not the order they are asked for: All comes
    // after Cancel in the fourth case. Windows has no command of its own for All, so that button
    // is pressed by mrAll.
    const Case cases[] = {
        {TMsgDlgType::mtWarning, mbYesNoCancel, IDNO, warning, {yes, no, cancel}, mrNo},
        {TMsgDlgType::mtError, mbAbortRetryIgnore, IDRETRY, error, {abort, retry, ignore}, mrRetry},
        {TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, IDOK, information, {"OK"}, mrOk},
        {TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbAll, TMsgDlgBtn::mbCancel}, mrAll, confirm,
         {yes, cancel, all}, mrAll},
        {TMsgDlgType::mtConfirmation, mbOKCancel, IDCANCEL, confirm, {"OK", cancel}, mrCancel},
        {TMsgDlgType::mtCustom, {TMsgDlgBtn::mbIgnore}, IDIGNORE, "Tessarine", {ignore}, mrIgnore},
        // Escape (the cancel command) without a Cancel button answers No, and OK when there is no No.
        {TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, IDCANCEL, warning, {yes, no}, mrNo},
        {TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, IDCANCEL, information, {"OK"}, mrOk},
    };
    for (const Case& c : cases) {
        // The answerer has to be in place before the call, because MessageDlg does not return
        // until somebody answers the box. A new one for each case keeps the record to a single
        // dialog.
        DialogAnswerer answerer(testkit::PressButton(c.Press));
        const int result = MessageDlg(SaveQuestion, c.Type, c.Buttons, 0);
        SCOPED_TRACE(c.Caption + " pressing " + std::to_string(c.Press));
        EXPECT_EQ(result, c.Result);
        const auto seen = answerer.Dialogs();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Caption, c.Caption);
        EXPECT_EQ(seen[0].Text, SaveQuestion);
        EXPECT_EQ(seen[0].Buttons, c.ButtonTexts);
    }
}

TEST_F(MessageDialogTest, TheBoxBlocksTheProgramsFormsAndEnterPressesTheDefaultButton) {
    auto form = MakeForm<TSampleForm>();
    ShowAndSettle(form.get());
    // Atomic, so that the callback may write it from another thread. It starts as true, so the
    // check below also fails if the callback never ran.
    std::atomic<bool> formEnabledDuringBox = true;
    DialogAnswerer answerer([&](HWND) {
        formEnabledDuringBox = IsWindowEnabled(form->Handle()) != FALSE;
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = VK_RETURN;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        // Enter is sent as real input, not as a button command, so the box itself has to choose
        // its default button, which is Yes.
        SendInput(2, keys, sizeof(INPUT));
    });
    EXPECT_EQ(MessageDlg("Replace all?", TMsgDlgType::mtConfirmation, mbYesNoCancel, 0), mrYes);
    EXPECT_FALSE(formEnabledDuringBox);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(MessageDialogTest, ShowMessageAndTheApplicationsMessageBoxAreDialogsTheKitReads) {
    Application->SetTitle("Tessarine");
    {
        DialogAnswerer answerer(testkit::PressButton(IDOK));
        ShowMessage("a & b");
        const auto seen = answerer.Dialogs();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Caption, "Tessarine");
        EXPECT_EQ(seen[0].Text, "a & b") << "the message shows as it is, '&' included";
    }
    {
        // The callback runs for both boxes below and overwrites these each time, so in the end
        // they hold the place of the second one, the box opened at 40, 50.
        std::atomic<LONG> left = 0, top = 0;
        DialogAnswerer answerer([&](HWND dialog) {
            RECT r;
            GetWindowRect(dialog, &r);
            left = r.left;
            top = r.top;
            // Posted, so that the callback returns without waiting for the box to close.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        const TVarRec args[] = {3, std::string("txt")};
        // The arguments are used in order: %d takes 3 and %s takes "txt".
        ShowMessageFmt("%d %s files", args);
        MessageDlgPos("placed", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, 0, 40, 50);
        const auto seen = answerer.Dialogs();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].Text, "3 txt files");
        EXPECT_EQ(left.load(), 40);
        EXPECT_EQ(top.load(), 50);
    }
    {
        DialogAnswerer answerer(testkit::PressButton(IDNO));
        // 置換しますか？ captioned 確認
        EXPECT_EQ(Application->MessageBox("\x92\x75\x8a\xb7\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48", "\x8a\x6d\x94\x46",
                                          MB_YESNOCANCEL),
                  IDNO);
        const auto seen = answerer.Dialogs();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Caption, "\x8a\x6d\x94\x46");
        EXPECT_EQ(seen[0].Text, "\x92\x75\x8a\xb7\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48");
    }
}

TEST_F(MessageDialogTest, InputQueryGivesTheEnteredTextOnlyWhenAccepted) {
    // 値を入力して下さい。
    const std::string prompt = "\x92\x6c\x82\xf0\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81\x42";
    const std::string entered = "\x8c\x9f\x8d\xf5 12";  // 検索 12
    {
        DialogAnswerer answerer(testkit::EnterText(entered));
        // The starting value differs from the entered text, so the check shows that the text was
        // really handed back.
        std::string value = "0";
        EXPECT_TRUE(InputQuery("Input Box", prompt, value));
        EXPECT_EQ(value, entered);
        const auto seen = answerer.Dialogs();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].Caption, "Input Box");
        EXPECT_EQ(seen[0].Text, prompt);
        EXPECT_EQ(seen[0].Buttons, (std::vector<std::string>{"OK", "\x83L\x83\x83\x83\x93\x83Z\x83\x8b"}));
    }
    {
        // Text is typed before Cancel is pressed, so a query that copied the edit's text
        // regardless of the answer would be caught.
        DialogAnswerer answerer(testkit::EnterText("typed but cancelled", IDCANCEL));
        std::string value = "0";
        EXPECT_FALSE(InputQuery("Input Box", prompt, value));
        EXPECT_EQ(value, "0");
        // The same answerer cancels this second box too. InputBox has no result flag, so a
        // cancelled box gives back the default it was passed.
        EXPECT_EQ(InputBox("Input Box", prompt, "7"), "7");
    }
}

}  // namespace
