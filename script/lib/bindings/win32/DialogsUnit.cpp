// The dialogs unit: the framework's common dialogs, message boxes and input boxes as scripts see
// them.
#include <string>
#include <vector>

#include "framework/ui/ColorDialog.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/FontDialog.h"
#include "framework/ui/Form.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/PrintDialogs.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/Constructors.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UntypedMessage.h"

namespace {

using namespace bindings;

// Builds the table through which scripts create and run the common dialogs and call the message
// and input routines. Each callable row pairs a script heading with an adaptor around a small C++
// function, so the two must agree in parameters and result. The row functions return their groups
// by value and DialogsTable joins them in a fixed order, starting with the namespace. Property
// accessors are bound as plain routines whose headings have no object parameter; they fetch the
// dialog through ShimSelf instead.
constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";
// Shared by the open, save, colour, font, printer setup, print and find dialogs. The common dialog
// and the replace dialog have no row with this heading.
constexpr const char* ExecuteHeading = "function Execute: Boolean; override;";

// No C++ class is named here, so one adaptor serves all the dialogs: which class to make has to
// come from the call, not from a template argument.
TVOVTypedAdaptor Constructor() { return MakeClassAdaptor<&CreateWithOwner>(); }
// The engine frees a script's object itself; the adaptor stands for the heading.
TVOVTypedAdaptor Destructor() { return MakeMethodAdaptor<[](TCommonDialog* self) { delete self; }>(); }
// The object is taken as its base class, so a derived dialog's own Execute is reached only through
// virtual dispatch. The lambda returns the call's result, which becomes the Boolean in the
// heading.
TVOVTypedAdaptor Execute() { return MakeMethodAdaptor<[](TCommonDialog* self) { return self->Execute(); }>(); }

// The window handle is turned into a pointer-sized integer and wrapped in TVOVHandle, so no bits
// are lost on a 64-bit build. The parameter list is empty to match the shim's heading.
TVOVHandle DialogHandle() { return {reinterpret_cast<std::intptr_t>(ShimSelf<TCommonDialog>()->Handle())}; }

// The open array arrives as a vector of variants and is converted by FormatArguments before the
// call. The vector is this function's own parameter and the converted list is a temporary, so both
// last until ShowMessageFmt has returned.
void ShowMessageFmtOf(const std::string& msg, std::vector<Variant> params) { ShowMessageFmt(msg, FormatArguments(params)); }

// Method rows carry no class name; their place after a Class row is what ties them to that class.
// Keep the accessor shim ahead of the property that names it. Handle has no write accessor, so a
// script can only read it.
TBindingTable CommonDialogRows() {
    return {
        Class(&TCommonDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor()),
        Method("procedure DefaultHandler(var Message); override;", MakeMethodAdaptor<&DefaultHandlerOf<TCommonDialog>>()),
        Shim("function TCommonDialog_GetHandle:HWnd;", MakeRoutineAdaptor<&DialogHandle>()),
        Property("property Handle:HWnd read TCommonDialog_GetHandle;"),
    };
}

// Accessor names in a Property string must match the shim headings letter for letter, since the
// string is the only link between them. Files has a getter alone, while FileEditStyle and
// HistoryList have both. TFileEditStyle itself is registered earlier, by DialogsTable.
TBindingTable FileDialogRows() {
    return {
        Class(&TOpenDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor()),
        Method(ExecuteHeading, Execute()),
        Shim("function TOpenDialog_GetFileEditStyle:TFileEditStyle;",
             MakeRoutineAdaptor<[] { return ShimSelf<TOpenDialog>()->FileEditStyle(); }>()),
        Shim("procedure TOpenDialog_PutFileEditStyle(const Value: TFileEditStyle);",
             MakeRoutineAdaptor<[](TFileEditStyle value) { ShimSelf<TOpenDialog>()->SetFileEditStyle(value); }>()),
        Property("property FileEditStyle:TFileEditStyle read TOpenDialog_GetFileEditStyle write "
                 "TOpenDialog_PutFileEditStyle;"),
        Shim("function TOpenDialog_GetFiles:TStrings;",
             MakeRoutineAdaptor<[] { return ShimSelf<TOpenDialog>()->Files(); }>()),
        Property("property Files:TStrings read TOpenDialog_GetFiles;"),
        Shim("function TOpenDialog_GetHistoryList:TStrings;",
             MakeRoutineAdaptor<[] { return ShimSelf<TOpenDialog>()->HistoryList(); }>()),
        Shim("procedure TOpenDialog_PutHistoryList(const Value: TStrings);",
             MakeRoutineAdaptor<[](TStrings* value) { ShimSelf<TOpenDialog>()->SetHistoryList(value); }>()),
        Property("property HistoryList:TStrings read TOpenDialog_GetHistoryList write TOpenDialog_PutHistoryList;"),
        // The save dialog's own Execute comes before its constructor, which is the open dialog's.
        Class(&TSaveDialog::StaticClass()),
        Method(ExecuteHeading, Execute()),
        Method(CreateHeading, Constructor()),
    };
}

// The option and device types stand before the class they belong to, so each is already in the
// table when that class's rows begin.
TBindingTable ColorAndFontDialogRows() {
    return {
        Type(TypeInfos::ColorDialogOption),
        Class(&TColorDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor()),
        Method(ExecuteHeading, Execute()),
        Type(TypeInfos::FontDialogOption),
        Type(TypeInfos::FontDialogDevice),
        Class(&TFontDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor()),
        Method(ExecuteHeading, Execute()),
    };
}

// Both classes list Execute ahead of the constructor, as the save dialog does, and neither has a
// destructor row. The print range and option types sit between them, just before the print dialog.
TBindingTable PrintDialogRows() {
    return {
        Class(&TPrinterSetupDialog::StaticClass()),
        Method(ExecuteHeading, Execute()),
        Method(CreateHeading, Constructor()),
        Type(TypeInfos::PrintRange),
        Type(TypeInfos::PrintDialogOption),
        Class(&TPrintDialog::StaticClass()),
        Method(ExecuteHeading, Execute()),
        Method(CreateHeading, Constructor()),
    };
}

// Left, Top and Position follow one pattern: a getter shim, a setter shim, then the property
// naming both. Position passes a whole TPoint record, the other two a 32-bit integer. The replace
// dialog adds only its constructor, so new find dialog rows belong above its Class row.
TBindingTable FindDialogRows() {
    return {
        Type(TypeInfos::FindOption),
        Class(&TFindDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor()),
        Method("procedure CloseDialog;", MakeMethodAdaptor<[](TFindDialog* self) { self->CloseDialog(); }>()),
        Method(ExecuteHeading, Execute()),
        Shim("function TFindDialog_GetLeft:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TFindDialog>()->Left(); }>()),
        Shim("procedure TFindDialog_PutLeft(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TFindDialog>()->SetLeft(value); }>()),
        Property("property Left:Integer read TFindDialog_GetLeft write TFindDialog_PutLeft;"),
        Shim("function TFindDialog_GetPosition:TPoint;",
             MakeRoutineAdaptor<[] { return ShimSelf<TFindDialog>()->Position(); }>()),
        Shim("procedure TFindDialog_PutPosition(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<TFindDialog>()->SetPosition(value); }>()),
        Property("property Position:TPoint read TFindDialog_GetPosition write TFindDialog_PutPosition;"),
        Shim("function TFindDialog_GetTop:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TFindDialog>()->Top(); }>()),
        Shim("procedure TFindDialog_PutTop(const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<TFindDialog>()->SetTop(value); }>()),
        Property("property Top:Integer read TFindDialog_GetTop write TFindDialog_PutTop;"),
        Class(&TReplaceDialog::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
}

// The nine routines keep the framework's headings, doubled blanks included.
TBindingTable MessageRoutineRows() {
    // The types come first because the routine headings below use them. TMsgDlgButtons, which
    // those headings also use, is registered by DialogsTable before these rows are appended.
    return {
        Type(TypeInfos::MsgDlgType),
        Type(TypeInfos::MsgDlgBtn),  // registered again: the first registration stands
        Routine("function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType;  Buttons: TMsgDlgButtons): TForm;",
                MakeRoutineAdaptor<[](const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons) {
                    // The form is returned to the script as it was created; nothing here shows it
                    // or frees it.
                    return CreateMessageDialog(msg, type, buttons);
                }>()),
        Routine("function MessageDlg(const Msg: string; DlgType: TMsgDlgType;  Buttons: TMsgDlgButtons; HelpCtx: "
                "Longint): Integer;",
                MakeRoutineAdaptor<[](const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t help) {
                    // The cast fixes the lambda's return type at 32 bits, matching the Integer in
                    // the heading whatever type the framework routine returns.
                    return static_cast<std::int32_t>(MessageDlg(msg, type, buttons, help));
                }>()),
        Routine("function MessageDlgPos(const Msg: string; DlgType: TMsgDlgType;  Buttons: TMsgDlgButtons; HelpCtx: "
                "Longint; X, Y: Integer): Integer;",
                MakeRoutineAdaptor<[](const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t help,
                                      std::int32_t x, std::int32_t y) {
                    // The help context comes before the two coordinates, in the heading as in the
                    // call. All three are 32-bit integers, so swapping them would still compile.
                    return static_cast<std::int32_t>(MessageDlgPos(msg, type, buttons, help, x, y));
                }>()),
        Routine("function MessageDlgPosHelp(const Msg: string; DlgType: TMsgDlgType;  Buttons: TMsgDlgButtons; HelpCtx: "
                "Longint; X, Y: Integer;  const HelpFileName: string): Integer;",
                MakeRoutineAdaptor<[](const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, std::int32_t help,
                                      std::int32_t x, std::int32_t y, const std::string& helpFile) {
                    // The help file name is the last argument and a string, so it cannot be
                    // confused with the integers before it.
                    return static_cast<std::int32_t>(MessageDlgPosHelp(msg, type, buttons, help, x, y, helpFile));
                }>()),
        Routine("procedure ShowMessage(const Msg: string);",
                MakeRoutineAdaptor<[](const std::string& msg) { ShowMessage(msg); }>()),
        Routine("procedure ShowMessageFmt(const Msg: string; Params: array of const);", MakeRoutineAdaptor<&ShowMessageFmtOf>()),
        Routine("procedure ShowMessagePos(const Msg: string; X, Y: Integer);",
                MakeRoutineAdaptor<[](const std::string& msg, std::int32_t x, std::int32_t y) { ShowMessagePos(msg, x, y); }>()),
        Routine("function InputBox(const ACaption, APrompt, ADefault: string): string;",
                MakeRoutineAdaptor<[](const std::string& caption, const std::string& prompt, const std::string& value) {
                    // The default text is a const reference, so the caller's variable stays as it
                    // was and the answer comes back only as the result.
                    return InputBox(caption, prompt, value);
                }>()),
        Routine("function InputQuery(const ACaption, APrompt: string;  var Value: string): Boolean;",
                MakeRoutineAdaptor<[](const std::string& caption, const std::string& prompt, std::string& value) {
                    // The non-const reference stands for the heading's var parameter: text that
                    // InputQuery stores in it goes back through that argument, while the result is
                    // returned separately. Making it const or a copy would lose the text.
                    return InputQuery(caption, prompt, value);
                }>()),
    };
}

TBindingTable DialogsTable() {
    // The namespace row opens the table, ahead of all the groups appended below.
    TBindingTable table{Namespace("dialogs"), Constant("MaxCustomColors", Variant(16))};
    Append(table, CommonDialogRows());
    // These types are needed by more than one group or by rows further down: TFileEditStyle by the
    // open dialog's property, TMsgDlgButtons by the message routines.
    Append(table, {Type(TypeInfos::OpenOption), Type(TypeInfos::FileEditStyle), Type(TypeInfos::MsgDlgBtn),
                   Type(TypeInfos::MsgDlgButtons)});
    // The values are plain integers, numbered from 0 in each group, so mtError and mbNo are both
    // 1. The prefix alone tells a dialog type from a button.
    Append(table, {Constant("mtWarning", Variant(0)), Constant("mtError", Variant(1)),
                   Constant("mtInformation", Variant(2)), Constant("mtConfirmation", Variant(3)),
                   Constant("mbYes", Variant(0)), Constant("mbNo", Variant(1))});
    Append(table, FileDialogRows());
    Append(table, ColorAndFontDialogRows());
    Append(table, PrintDialogRows());
    Append(table, FindDialogRows());
    // Must stay after the types appended above, because this group registers TMsgDlgBtn a second
    // time and counts on the earlier row.
    Append(table, MessageRoutineRows());
    return table;
}

// Takes the table function's address, not a finished table, so this line itself builds no rows.
// The name repeats the one in the Namespace row; change both together.
TBindingUnit Dialogs("dialogs", &DialogsTable);

}  // namespace

// A const pointer at namespace scope is private to its source file unless an extern declaration
// comes first, so one must be visible here for other files to link to it. The address is a
// constant and is set before any run-time initialisation.
TBindingUnit* const DialogsUnit = &Dialogs;
