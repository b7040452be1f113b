#pragma once
#include <span>
#include <string>

#include "framework/core/Format.h"
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

// The program's message boxes and input box: real dialog windows with a static text for the
// message, an icon for the kind, and a button per answer; each answers the modal result of the
// button pressed (mrYes, mrOk, …).
enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

inline constexpr TMsgDlgButtons mbYesNoCancel{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{TMsgDlgBtn::mbAbort, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbIgnore};

namespace TypeInfos {
extern const TTypeInfo MsgDlgType, MsgDlgBtn, MsgDlgButtons;
}

// The box is captioned after its kind (警告, エラー, 情報, 確認; a custom box takes the
// application's title) and its buttons carry Japanese words, as the system's own boxes do. Enter presses the default button (OK, else Yes, else the
// first); Escape and the close box press Cancel, else No, else OK, and do nothing without them.
// `helpContext` is kept for callers that pass one; the program has no help file.
int MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long helpContext = 0);
// The same with the box's top-left corner at (x, y) on the screen; x or y < 0 centres it.
int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long helpContext, int x, int y);
// The same; the help file is kept for callers that name one.
int MessageDlgPosHelp(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, long helpContext, int x,
                      int y, const std::string& helpFileName);
// The message box as a form of its own, not shown: the caller shows it (ShowModal answers the
// modal result of the button pressed) and frees it. Its caption, buttons and their keys are those
// of MessageDlg; the buttons are named after their kind ("Yes", "No", "OK", …).
class TForm;
TForm* CreateMessageDialog(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons);
// The plain box: the message and OK, captioned with the application's title.
void ShowMessage(const std::string& msg);
void ShowMessagePos(const std::string& msg, int x, int y);
// The message made by Format from `format` and `args`.
void ShowMessageFmt(const std::string& format, std::span<const TVarRec> args);

// The input box: a prompt, an edit holding `value`, OK and Cancel. InputQuery answers whether OK
// was pressed and then puts the edit's text in `value`; InputBox answers the text, or the default
// when the box was cancelled.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultValue);
