/*
 * Runs the system's modeless find and replace dialogs behind component objects. Execute copies the
 * texts and options into buffers and a structure that the open dialog goes on using, then returns.
 * Each button press comes back as a registered message to a hidden window owned by the object,
 * where WndProc copies the answers into the fields and then calls Find, Replace or Closed. FHandle
 * is non-null just while a dialog is open, and setters use it to decide whether to update the
 * screen too.
 */
#include "framework/ui/FindDialog.h"

#include <algorithm>
#include <cstring>

#include <dlgs.h>

#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/DialogWindow.h"
#include "framework/ui/ModelessDialogs.h"
#include "framework/ui/UtilityWindow.h"

namespace {

constexpr const char* FindOptionNames[] = {
    "frDown", "frFindNext", "frHideMatchCase", "frHideWholeWord", "frHideUpDown", "frMatchCase",
    "frDisableMatchCase", "frDisableUpDown", "frDisableWholeWord", "frReplace", "frReplaceAll", "frWholeWord",
    "frShowHelp"};

// The system's flag of each option, in the order of TFindOption.
constexpr DWORD OptionFlags[] = {FR_DOWN,         FR_FINDNEXT,     FR_HIDEMATCHCASE,   FR_HIDEWHOLEWORD,
                                 FR_HIDEUPDOWN,   FR_MATCHCASE,    FR_NOMATCHCASE,     FR_NOUPDOWN,
                                 FR_NOWHOLEWORD,  FR_REPLACE,      FR_REPLACEALL,      FR_WHOLEWORD,
                                 FR_SHOWHELP};

// The texts of the dialog's edits, as long as the user may type.
constexpr std::size_t TextBufferSize = 1024;

// The number is assigned by the system at run time, so WndProc has to compare against it and
// cannot use a case label. It is asked for once and kept.
UINT FindMessage() {
    static const UINT message = RegisterWindowMessageA(FINDMSGSTRINGA);
    return message;
}

// The option's ordinal is the index into OptionFlags: frDown and frMatchCase give 1 | 4 = 5.
DWORD ToFlags(TFindOptions options) {
    DWORD flags = 0;
    for (int i = 0; i < static_cast<int>(std::size(OptionFlags)); ++i)
        if (options.Contains(static_cast<TFindOption>(i))) flags |= OptionFlags[i];
    return flags;
}

// The reverse of ToFlags: 13 gives frDown, frFindNext and frMatchCase. Bits without an option,
// such as FR_DIALOGTERM, are dropped, which is why WndProc tests the raw flags for them.
TFindOptions FromFlags(DWORD flags) {
    TFindOptions options;
    for (int i = 0; i < static_cast<int>(std::size(OptionFlags)); ++i)
        if (flags & OptionFlags[i]) options.Include(static_cast<TFindOption>(i));
    return options;
}

// Copies at most one byte less than the buffer holds, so a terminating zero always remains: of
// 1500 bytes, 1023 fit into 1024. The buffer must not be empty.
void Fill(std::vector<char>& buffer, const std::string& text) {
    std::fill(buffer.begin(), buffer.end(), '\0');
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
}

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo FindOption = EnumTypeInfo("TFindOption", FindOptionNames);
constexpr TTypeInfo FindOptions = SetTypeInfo("TFindOptions", FindOption);
}  // namespace TypeInfos

const TClassInfo& TFindDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFindDialog::FindText, &TFindDialog::SetFindText>("FindText", TypeInfos::String),
        Property<&TFindDialog::Options, &TFindDialog::SetOptions>(
            "Options", TypeInfos::FindOptions, static_cast<std::int64_t>(TFindOptions{TFindOption::frDown}.Mask())),
        Property<&TFindDialog::OnFind, &TFindDialog::SetOnFind>("OnFind", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TFindDialog>("TFindDialog", &TCommonDialog::StaticClass(), props);
    return info;
}

const TClassInfo& TReplaceDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TReplaceDialog::ReplaceText, &TReplaceDialog::SetReplaceText>("ReplaceText", TypeInfos::String),
        Property<&TReplaceDialog::OnReplace, &TReplaceDialog::SetOnReplace>("OnReplace", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TReplaceDialog>("TReplaceDialog", &TFindDialog::StaticClass(), props);
    return info;
}

// The buffers get their full size here and are never resized, because an open dialog holds
// pointers into them.
TFindDialog::TFindDialog(TComponent* owner)
    : TCommonDialog(owner), FFindBuffer(TextBufferSize), FReplaceBuffer(TextBufferSize) {
    // The dialog reports to this window; the window hands the report to the dialog object.
    FOwnerWindow = AllocateHWnd(TWndMethod::Of<&TFindDialog::WndProc>(this));
}

// Destroys the dialog before the window it reports to. This path does not go through Closed, so
// DoClose is not called on an object that is being destroyed.
TFindDialog::~TFindDialog() {
    if (FHandle) {
        RemoveModelessDialog(FHandle);
        DestroyWindow(FHandle);
        FHandle = nullptr;
    }
    DeallocateHWnd(FOwnerWindow);
}

// A closed dialog picks the text up at the next Execute; an open one has already read its buffer,
// so its edit is set directly.
void TFindDialog::SetFindText(const std::string& value) {
    FFindText = value;
    if (FHandle) SetDlgItemTextA(FHandle, edt1, value.c_str());
}

void TReplaceDialog::SetReplaceText(const std::string& value) {
    FReplaceText = value;
    if (FHandle) SetDlgItemTextA(FHandle, edt2, value.c_str());
}

int TFindDialog::Left() const {
    if (!FHandle) return FPosition.X;
    RECT r;
    GetWindowRect(FHandle, &r);
    return r.left;
}

int TFindDialog::Top() const {
    if (!FHandle) return FPosition.Y;
    RECT r;
    GetWindowRect(FHandle, &r);
    return r.top;
}

// The position is stored even while closed, for the next Execute to apply.
void TFindDialog::SetPosition(TPoint value) {
    FPosition = value;
    if (FHandle) SetWindowPos(FHandle, nullptr, value.X, value.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TFindDialog::Execute() {
    if (FHandle) {
        SetForegroundWindow(FHandle);
        return true;
    }
    Fill(FFindBuffer, FFindText);
    Fill(FReplaceBuffer, FReplaceText);
    // The structure is a member because the dialog reads and writes it long after Execute has
    // returned.
    FData = {};
    FData.lStructSize = sizeof FData;
    FData.hwndOwner = FOwnerWindow;
    // What the last press was is an answer of the dialog, not a choice to start it with.
    FData.Flags = ToFlags(FOptions - TFindOptions{TFindOption::frFindNext, TFindOption::frReplace,
                                                  TFindOption::frReplaceAll});
    FData.lpstrFindWhat = FFindBuffer.data();
    FData.wFindWhatLen = static_cast<WORD>(FFindBuffer.size());
    FData.lpstrReplaceWith = FReplaceBuffer.data();
    FData.wReplaceWithLen = static_cast<WORD>(FReplaceBuffer.size());
    // The virtual call selects the find or the replace dialog; everything else here serves both.
    FHandle = CreateDialogWindow(FData);
    if (!FHandle) return false;
    // The dialog keeps reporting to FOwnerWindow, the window its data names; the active form
    // becomes the owner of its window so that it stays in front of the form.
    if (HWND form = DialogOwner()) SetWindowLongPtrA(FHandle, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(form));
    AddModelessDialog(FHandle);
    // A negative value in either coordinate leaves the dialog where the system put it.
    if (FPosition.X >= 0 && FPosition.Y >= 0) SetPosition(FPosition);
    DoShow();
    return true;
}

void TFindDialog::CloseDialog() {
    // The dialog handles the close as its cancel button and reports that it ends.
    if (FHandle) SendMessageA(FHandle, WM_CLOSE, 0, 0);
    // The message is sent synchronously, so WndProc has normally run Closed by now and FHandle is
    // null. This covers a dialog that did not report its end.
    if (FHandle) Closed();
}

void TFindDialog::Closed() {
    if (!FHandle) return;
    RECT r;
    // Remembered while the window still exists, so the next Execute opens the dialog in the same
    // place.
    if (GetWindowRect(FHandle, &r)) FPosition = {r.left, r.top};
    RemoveModelessDialog(FHandle);
    if (IsWindow(FHandle)) DestroyWindow(FHandle);
    // Cleared before DoClose, so code run by it sees the dialog as closed and can call Execute
    // again.
    FHandle = nullptr;
    DoClose();
}

void TFindDialog::WndProc(TMessage& message) {
    if (message.Msg != FindMessage()) {
        message.Result = DefWindowProcA(FOwnerWindow, message.Msg, message.WParam, message.LParam);
        return;
    }
    const auto* data = reinterpret_cast<const FINDREPLACEA*>(message.LParam);
    // The fields are updated before the handlers are called, so those read the values of this
    // press.
    FOptions = FromFlags(data->Flags);
    FFindText = data->lpstrFindWhat ? data->lpstrFindWhat : "";
    if (data->lpstrReplaceWith) FReplaceText = data->lpstrReplaceWith;
    // The end is tested first: a closing report raises neither Find nor Replace.
    if (data->Flags & FR_DIALOGTERM) Closed();
    else if (data->Flags & FR_FINDNEXT) Find();
    else if (data->Flags & (FR_REPLACE | FR_REPLACEALL)) Replace();
}

HWND TFindDialog::CreateDialogWindow(FINDREPLACEA& data) { return ::FindTextA(&data); }

HWND TReplaceDialog::CreateDialogWindow(FINDREPLACEA& data) { return ::ReplaceTextA(&data); }
