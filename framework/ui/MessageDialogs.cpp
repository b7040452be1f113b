/*
 * Builds message and input boxes from shared tables of captions, icons, modal results and pixel
 * sizes. The MessageDlg and ShowMessage functions all end in MessageDlgPos, which runs a
 * TMessageDialog on the stack and returns its result. There the constructor settles the buttons
 * and the default and cancel answers, Initialize lays out the controls, and Command turns a
 * control id back into an answer. CreateMessageDialog reads the same tables but builds a TForm
 * with real components instead. InputQuery runs a TInputDialog and copies its text out only after
 * OK.
 */
#include "framework/ui/MessageDialogs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/DialogWindow.h"
#include "framework/ui/Form.h"
#include "framework/ui/Label.h"

namespace {

// These names stand in the order of the TMsgDlgType enumerators; a new enumerator needs its name
// at the same position.
constexpr const char* MsgDlgTypeNames[] = {"mtWarning", "mtError", "mtInformation", "mtConfirmation", "mtCustom"};
constexpr const char* MsgDlgBtnNames[] = {"mbYes", "mbNo", "mbOK", "mbCancel", "mbAbort", "mbRetry", "mbIgnore", "mbAll"};

// Result serves twice in TMessageDialog: it is the answer the caller gets and also the control id
// of the button, so results must differ between the entries.
struct ButtonKind {
    TMsgDlgBtn Button;
    const char* Caption;
    TModalResult Result;
};
// In the order the buttons stand in the box. The words are the program's own, in Japanese as the
// system's boxes show them under code page 932: はい(&Y), いいえ(&N), OK, キャンセル, 中止(&A),
// 再試行(&R), 無視(&I), すべて(&A).
const char* const CancelCaption = "\x83L\x83\x83\x83\x93\x83Z\x83\x8b";
// Both box builders use entry 2, the OK button, as the fallback for an empty button set, so moving
// it means changing that index too.
const ButtonKind ButtonKinds[] = {
    {TMsgDlgBtn::mbYes, "\x82\xcd\x82\xa2(&Y)", mrYes},
    {TMsgDlgBtn::mbNo, "\x82\xa2\x82\xa2\x82\xa6(&N)", mrNo},
    {TMsgDlgBtn::mbOK, "OK", mrOk},
    {TMsgDlgBtn::mbCancel, CancelCaption, mrCancel},
    {TMsgDlgBtn::mbAbort, "\x92\x86\x8e~(&A)", mrAbort},
    {TMsgDlgBtn::mbRetry, "\x8d\xc4\x8e\x8e\x8ds(&R)", mrRetry},
    {TMsgDlgBtn::mbIgnore, "\x96\xb3\x8e\x8b(&I)", mrIgnore},
    {TMsgDlgBtn::mbAll, "\x82\xb7\x82\xd7\x82\xc4(&A)", mrAll},
};

// Rows are picked by the numeric value of TMsgDlgType, so their order must follow the enum. A null
// caption means the application's title.
struct TypeKind {
    const char* Caption;
    int Icon;  // a system icon's number; 0 for none
};
// 警告, エラー, 情報, 確認; a custom box takes the application's title.
constexpr TypeKind TypeKinds[] = {
    {"\x8cx\x8d\x90", 32515}, {"\x83G\x83\x89\x81[", 32513}, {"\x8f\xee\x95\xf1", 32516}, {"\x8am\x94" "F", 32514}, {nullptr, 0},
};

constexpr int Margin = 12, Gap = 8, ButtonWidth = 75, ButtonHeight = 25, IconSize = 32;

// The gap after the last button is taken off again: three buttons need 3 * (75 + 8) - 8 = 241
// pixels. The count must be at least 1, since 0 would give -8; callers add a fallback button
// first.
int ButtonRowWidth(std::size_t count) { return static_cast<int>(count) * (ButtonWidth + Gap) - Gap; }

class TMessageDialog : public TDialogWindow {
public:
    TMessageDialog(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons) : FMessage(msg), FType(type) {
        const TypeKind& kind = TypeKinds[static_cast<int>(type)];
        // Without an Application object a custom box gets an empty caption.
        Caption = kind.Caption ? kind.Caption : (Application ? Application->Title() : "");
        // Walking the table rather than the set gives the buttons the table's order, whatever
        // order the caller named them in.
        for (const ButtonKind& b : ButtonKinds)
            if (buttons.Contains(b.Button)) FButtons.push_back(b);
        if (FButtons.empty()) FButtons.push_back(ButtonKinds[2]);  // a box always closes somehow
        // Runs after the fallback above, so front() always exists. Abort, Retry and Ignore contain
        // neither OK nor Yes, so Abort becomes the default there.
        FDefault = HasResult(mrOk) ? mrOk : HasResult(mrYes) ? mrYes : FButtons.front().Result;
        // The answer for Escape and the close box. With only Abort, Retry and Ignore it is mrNone,
        // which Command takes as a refusal to close.
        FCancel = HasResult(mrCancel) ? mrCancel : HasResult(mrNo) ? mrNo : HasResult(mrOk) ? mrOk : mrNone;
    }

protected:
    // Places the icon, the message and the button row, then sizes the window around them. It
    // relies on the constructor having filled FButtons, FDefault and FCancel.
    void Initialize() override {
        const int icon = TypeKinds[static_cast<int>(FType)].Icon;
        int textLeft = Margin;
        if (icon) {
            HWND image = AddItem("Static", "", SS_ICON, -1, Bounds(Margin, Margin, IconSize, IconSize));
            // A null module makes LoadIconA return a shared system icon, which must not be
            // destroyed, so the handle is not kept.
            SendMessageA(image, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, MAKEINTRESOURCEA(icon))), 0);
            textLeft += IconSize + Margin;
        }
        // Half the screen's width is passed as the limit for measuring the message, and the static
        // text then takes the measured size.
        const TPoint text = TextSize(FMessage, GetSystemMetrics(SM_CXSCREEN) / 2);
        AddItem("Static", FMessage, SS_NOPREFIX | SS_LEFT, -1, Bounds(textLeft, Margin, text.X, text.Y));
        const int rowWidth = ButtonRowWidth(FButtons.size());
        // The wider of message and button row decides. With an icon the text starts at 12 + 32 +
        // 12 = 56; a message 100 wide needs 168, but Yes, No and Cancel need 241 + 24 = 265, so
        // the box is 265 wide and the row starts at 12.
        const int width = std::max(textLeft + text.X + Margin, rowWidth + 2 * Margin);
        // The row clears the taller of text and icon: a one-line message beside an icon gives 12 +
        // 32 + 12 + 8 = 64.
        const int top = Margin + std::max(text.Y, icon ? IconSize : 0) + Margin + Gap;
        int left = (width - rowWidth) / 2;
        for (const ButtonKind& b : FButtons) {
            const DWORD style = WS_TABSTOP | (b.Result == FDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            // The modal result is passed as the control id, which lets Command return the id
            // unchanged.
            HWND button = AddItem("Button", b.Caption, style, b.Result, Bounds(left, top, ButtonWidth, ButtonHeight));
            if (b.Result == FDefault) SetFocus(button);
            left += ButtonWidth + Gap;
        }
        SetClientSize(width, top + ButtonHeight + Margin);
    }

    // An id that matches a shown button is the answer itself. That test comes first, so a real
    // button wins over the IDCANCEL mapping; other ids return false and leave the result
    // untouched.
    bool Command(int id, int& result) override {
        if (HasResult(id)) {
            result = id;
            return true;
        }
        if (id == IDCANCEL && FCancel != mrNone) {  // Escape or the close box
            result = FCancel;
            return true;
        }
        return false;
    }

private:
    bool HasResult(int result) const {
        return std::any_of(FButtons.begin(), FButtons.end(), [&](const ButtonKind& b) { return b.Result == result; });
    }

    std::string FMessage;
    TMsgDlgType FType;
    std::vector<ButtonKind> FButtons;
    TModalResult FDefault = mrOk;
    TModalResult FCancel = mrCancel;
};

// A prompt above a one-line edit with OK and Cancel. FValue holds the starting text and is
// replaced only when OK is pressed.
class TInputDialog : public TDialogWindow {
public:
    TInputDialog(const std::string& caption, const std::string& prompt, const std::string& value)
        : FPrompt(prompt), FValue(value) {
        Caption = caption;
    }
    const std::string& Value() const { return FValue; }

protected:
    static constexpr int EditId = 100;
    // EM_LIMITTEXT restricts what the user can enter; a longer starting value is not cut by it.
    static constexpr int MaxLength = 255;

    void Initialize() override {
        // An empty prompt is measured as a space so that its row still has the height of a line.
        const TPoint prompt = TextSize(FPrompt.empty() ? " " : FPrompt, GetSystemMetrics(SM_CXSCREEN) / 2);
        // Two buttons need 158 pixels, so a short prompt leaves the minimum of 240. The client
        // area is then 264 wide and the buttons start at 12 + (240 - 158) / 2 = 53.
        const int inner = std::max({prompt.X, 240, ButtonRowWidth(2)});
        AddItem("Static", FPrompt, SS_LEFT, -1, Bounds(Margin, Margin, prompt.X, prompt.Y));
        const int editTop = Margin + prompt.Y + Gap / 2;
        // The sample has a tall letter and one with a descender; the 8 extra pixels leave room for
        // the border and some padding.
        const int editHeight = TextSize("Ag", inner).Y + 8;
        FEdit = AddItem("Edit", FValue, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, EditId,
                        Bounds(Margin, editTop, inner, editHeight));
        SendMessageA(FEdit, EM_LIMITTEXT, MaxLength, 0);
        const int top = editTop + editHeight + Margin;
        const int left = Margin + (inner - ButtonRowWidth(2)) / 2;
        AddItem("Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, Bounds(left, top, ButtonWidth, ButtonHeight));
        AddItem("Button", CancelCaption, WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
                Bounds(left + ButtonWidth + Gap, top, ButtonWidth, ButtonHeight));
        SetClientSize(inner + 2 * Margin, top + ButtonHeight + Margin);
        SetFocus(FEdit);
        // Selects the whole text, so typing replaces the starting value.
        SendMessageA(FEdit, EM_SETSEL, 0, -1);
    }

    bool Command(int id, int& result) override {
        if (id != IDOK && id != IDCANCEL) return false;
        if (id == IDOK) {
            // The extra character is for the terminator GetWindowTextA writes. It returns the
            // count without it, so "abc" uses a buffer of 4 and is then cut to 3.
            std::string text(static_cast<std::size_t>(GetWindowTextLengthA(FEdit)) + 1, '\0');
            text.resize(static_cast<std::size_t>(GetWindowTextA(FEdit, text.data(), static_cast<int>(text.size()))));
            FValue = text;
        }
        result = id;
        return true;
    }

private:
    std::string FPrompt;
    std::string FValue;
    HWND FEdit = nullptr;
};

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo MsgDlgType = EnumTypeInfo("TMsgDlgType", MsgDlgTypeNames);
constexpr TTypeInfo MsgDlgBtn = EnumTypeInfo("TMsgDlgBtn", MsgDlgBtnNames);
constexpr TTypeInfo MsgDlgButtons = SetTypeInfo("TMsgDlgButtons", MsgDlgBtn);
}  // namespace TypeInfos

// The unique_ptr frees the half-built form if a step throws; release at the end hands it to the
// caller. The label and buttons are constructed with the form as their owner.
TForm* CreateMessageDialog(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons) {
    // Indexed by the TMsgDlgBtn value. These are component names, so they stay plain identifiers
    // while the captions are Japanese.
    static const char* const ButtonNames[] = {"Yes", "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All"};
    auto form = std::make_unique<TForm>(Application);
    const TypeKind& kind = TypeKinds[static_cast<int>(type)];
    form->SetCaption(kind.Caption ? kind.Caption : (Application ? Application->Title() : ""));
    form->SetBorderStyle(TFormBorderStyle::bsDialog);
    form->SetPosition(TPosition::poScreenCenter);
    auto* text = new TLabel(form.get());
    text->SetName("Message");
    text->SetParent(form.get());
    text->SetCaption(msg);
    text->SetLeft(Margin);
    text->SetTop(Margin);
    // Pointers into the static table stay valid, and they let the loop below recognise the first
    // button by address.
    std::vector<const ButtonKind*> shown;
    for (const ButtonKind& b : ButtonKinds)
        if (buttons.Contains(b.Button)) shown.push_back(&b);
    if (shown.empty()) shown.push_back(&ButtonKinds[2]);
    const bool hasOk = buttons.Contains(TMsgDlgBtn::mbOK), hasYes = buttons.Contains(TMsgDlgBtn::mbYes);
    const TModalResult cancel = buttons.Contains(TMsgDlgBtn::mbCancel) ? mrCancel
                                : buttons.Contains(TMsgDlgBtn::mbNo)   ? mrNo
                                : hasOk                                ? mrOk
                                                                       : mrNone;
    const int rowWidth = ButtonRowWidth(shown.size());
    // At least 200 pixels plus the margins: a lone OK button under a short message gives 224, and
    // the button starts at (224 - 75) / 2 = 74.
    const int width = std::max({rowWidth, text->Width(), 200}) + 2 * Margin;
    const int buttonTop = Margin + text->Height() + 2 * Gap;
    int left = (width - rowWidth) / 2;
    for (const ButtonKind* b : shown) {
        auto* button = new TButton(form.get());
        button->SetName(ButtonNames[static_cast<int>(b->Button)]);
        button->SetParent(form.get());
        button->SetCaption(b->Caption);
        button->SetModalResult(b->Result);
        button->SetBounds(left, buttonTop, ButtonWidth, ButtonHeight);
        // Exactly one button matches: OK if requested, else Yes, else the first one shown.
        button->SetDefault(hasOk ? b->Result == mrOk : hasYes ? b->Result == mrYes : b == shown.front());
        button->SetCancel(b->Result == cancel);
        left += ButtonWidth + Gap;
    }
    form->SetClientWidth(width);
    form->SetClientHeight(buttonTop + ButtonHeight + Margin);
    return form.release();
}

int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long helpContext) {
    // Negative coordinates ask for a centred box.
    return MessageDlgPos(msg, type, buttons, helpContext, -1, -1);
}

int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long, int x, int y) {
    TMessageDialog dialog(msg, type, buttons);
    dialog.Position = {x, y};
    return dialog.ShowModal();
}

int MessageDlgPosHelp(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long helpContext, int x,
                      int y, const std::string&) {
    return MessageDlgPos(msg, type, buttons, helpContext, x, y);
}

void ShowMessageFmt(const std::string& format, std::span<const TVarRec> args) { ShowMessage(Format(format, args)); }

void ShowMessage(const std::string& msg) { ShowMessagePos(msg, -1, -1); }

void ShowMessagePos(const std::string& msg, int x, int y) {
    MessageDlgPos(msg, TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK}, 0, x, y);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
    TInputDialog dialog(caption, prompt, value);
    // On cancel the caller's string is left as it was, which InputBox relies on.
    if (dialog.ShowModal() != IDOK) return false;
    value = dialog.Value();
    return true;
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue) {
    std::string value = defaultValue;
    // The answer can be ignored: after a cancel, value still holds the default.
    InputQuery(caption, prompt, value);
    return value;
}
