#include "framework/ui/RichEdit.h"

#include <richedit.h>

#include "framework/core/Properties.h"
#include "framework/platform/DynamicLibrary.h"

const TClassInfo& TRichEdit::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRichEdit::PlainText, &TRichEdit::SetPlainText>("PlainText", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TRichEdit>("TRichEdit", &TCustomMemo::StaticClass(), props);
    return info;
}

TRichEdit::TRichEdit(TComponent* owner) : TCustomMemo(owner) {}

void TRichEdit::CreateParams(TCreateParams& params) {
    // Loaded once and kept for the life of the process: its windows may outlive every static object.
    static const bool loaded = (new platform::DynamicLibrary)->Load("riched20.dll");
    if (!loaded) throw Exception("The rich edit control is not available");
    TCustomMemo::CreateParams(params);
    CreateSubClass(params, RICHEDIT_CLASSA);
}

void TRichEdit::CreateWnd() {
    // The text is put in after the mode is set: the mode can only change while it is empty.
    const std::string text = FText;
    FText.clear();
    TCustomMemo::CreateWnd();
    SendMessageA(Handle(), EM_SETTEXTMODE, FPlainText ? TM_PLAINTEXT : TM_RICHTEXT, 0);
    SendMessageA(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    SendMessageA(Handle(), EM_EXLIMITTEXT, 0, MaxLength() > 0 ? MaxLength() : 0x7FFFFFFE);
    SetWindowTextA(Handle(), text.c_str());
    SendMessageA(Handle(), EM_SETMODIFY, FALSE, 0);
}

void TRichEdit::SetPlainText(bool value) {
    if (value == FPlainText) return;
    FPlainText = value;
    RecreateWnd();
}

// The control's own text call: it answers in the program's code page with CR+LF line ends,
// where the plain window-text message may answer with nothing for double-byte text.
std::string TRichEdit::GetText() const {
    if (!HandleAllocated()) return TCustomMemo::GetText();
    HWND window = const_cast<TRichEdit*>(this)->Handle();
    GETTEXTLENGTHEX length{GTL_USECRLF | GTL_PRECISE | GTL_NUMBYTES, CP_ACP};
    const LRESULT bytes = SendMessageA(window, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0);
    if (bytes <= 0) return "";
    std::string text(static_cast<std::size_t>(bytes) + 2, '\0');
    GETTEXTEX request{static_cast<DWORD>(text.size()), GT_USECRLF, CP_ACP, nullptr, nullptr};
    const LRESULT got = SendMessageA(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return text;
}
