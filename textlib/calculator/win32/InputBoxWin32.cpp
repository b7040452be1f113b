/*
 * Builds a small dialog in memory, runs it modally and returns the text typed into it.
 * ShowInputBox lays out the controls with DialogTemplate and passes an InputBoxState to
 * InputBoxProc, which fills the controls from it at the start and writes the edited text back on
 * OK. The state lives on the stack of ShowInputBox, which works because the modal call returns
 * only after the dialog has closed.
 */
#include "textlib/calculator/win32/InputBoxWin32.h"

#include <windows.h>

#include <vector>

namespace {

// ＭＳ Ｐゴシック
const char16_t kFontName[] = u"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF";
// キャンセル
const char kCancel[] = "\x83\x4c\x83\x83\x83\x93\x83\x5a\x83\x8b";

constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;
// Predefined atoms by which a template names the standard window classes without spelling them
// out.
constexpr WORD kButtonClass = 0x0080, kEditClass = 0x0081, kStaticClass = 0x0082;

// Caption and Prompt refer to the caller's strings; only Value is a copy, since OK overwrites it.
struct InputBoxState {
    const std::string& Caption;
    const std::string& Prompt;
    std::string Value;
};

// An in-memory dialog template: the header, then one item per control, each aligned to 4 bytes.
// Texts are left empty and set as code page 932 text when the dialog starts.
class DialogTemplate {
public:
    DialogTemplate(short width, short height) {
        Align();
        // DS_SETFONT obliges the header to end with a point size and a font name.
        Put(DWORD(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU));
        Put(DWORD(0));
        FCountAt = FWords.size();
        Put(WORD(0));  // the number of items, counted as they are added
        // The type of the argument picks the Put overload and so the number of words written,
        // hence the casts on plain literals.
        for (short value : {short(0), short(0), width, height}) Put(value);
        for (int i = 0; i < 3; ++i) Put(WORD(0));  // no menu, the default class, no title
        Put(WORD(9));  // points
        // The loop covers the whole array, including the terminating zero that the template needs.
        for (char16_t c : kFontName) Put(WORD(c));
    }

    void AddItem(WORD classAtom, WORD id, DWORD style, short x, short y, short cx, short cy) {
        // An item takes 13 words, an odd number, so the one after it needs a zero word of padding.
        Align();
        Put(DWORD(style | WS_CHILD | WS_VISIBLE));
        Put(DWORD(0));
        for (short value : {x, y, cx, cy}) Put(value);
        Put(id);
        Put(WORD(0xFFFF));  // the class as a predefined atom
        Put(classAtom);
        Put(WORD(0));  // no title
        Put(WORD(0));  // no creation data
        ++FWords[FCountAt];
    }

    // The pointer is good only until the next AddItem, which may move the words.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(FWords.data()); }

private:
    void Put(WORD word) { FWords.push_back(word); }
    void Put(short value) { FWords.push_back(static_cast<WORD>(value)); }
    void Put(DWORD value) {
        FWords.push_back(LOWORD(value));
        FWords.push_back(HIWORD(value));
    }
    void Align() {
        while (FWords.size() % 2) FWords.push_back(0);
    }

    std::vector<WORD> FWords;
    std::size_t FCountAt = 0;
};

std::string ItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(item)) + 1, '\0');
    text.resize(static_cast<std::size_t>(GetWindowTextA(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK InputBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored it; messages that arrive earlier fall to the default
    // branch, which does not use it.
    auto* state = reinterpret_cast<InputBoxState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        state = reinterpret_cast<InputBoxState*>(lParam);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetWindowTextA(dialog, state->Caption.c_str());
        SetDlgItemTextA(dialog, kPromptId, state->Prompt.c_str());
        SetDlgItemTextA(dialog, kEditId, state->Value.c_str());
        SetDlgItemTextA(dialog, IDOK, "OK");
        SetDlgItemTextA(dialog, IDCANCEL, kCancel);
        // Selects the whole text, so that typing replaces the default.
        SendDlgItemMessageA(dialog, kEditId, EM_SETSEL, 0, -1);
        return TRUE;  // focus goes to the edit box, the first control that takes it
    case WM_COMMAND:
        // Read before EndDialog, while the edit box still exists. Cancel, which Esc and the close
        // box also send, leaves Value alone.
        if (LOWORD(wParam) == IDOK) state->Value = ItemText(dialog, kEditId);
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

std::string ShowInputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) {
    // Sizes are in dialog units: 8 + 164 + 8 fills the width of 180, and the buttons span 36 to
    // 144, leaving 36 on either side.
    DialogTemplate dialog(180, 64);
    dialog.AddItem(kStaticClass, kPromptId, SS_LEFT | SS_NOPREFIX, 8, 6, 164, 10);
    dialog.AddItem(kEditClass, kEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 8, 20, 164, 12);
    dialog.AddItem(kButtonClass, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 36, 42, 50, 14);
    dialog.AddItem(kButtonClass, IDCANCEL, WS_TABSTOP | BS_PUSHBUTTON, 94, 42, 50, 14);
    InputBoxState state{Caption, Prompt, Default};
    const INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialog.Get(), GetActiveWindow(),
                                                   InputBoxProc, reinterpret_cast<LPARAM>(&state));
    // A dialog that could not be created returns 0 or -1, so that case gives Default as well.
    return result == IDOK ? state.Value : Default;
}
