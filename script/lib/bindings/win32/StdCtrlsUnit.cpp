// The StdCtrls unit: buttons, check boxes, combo boxes, edits, memos, radio buttons, list boxes,
// scroll bars, group boxes, labels and static texts as scripts see them. The string lists of
// memos, list boxes and combo boxes come first, at the top level, so that a script sees Lines
// and Items by their own class names.
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/ScrollBar.h"
#include "framework/ui/StaticText.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/UntypedMessage.h"

// A namespace of its own keeps these names apart from the other units built with them.
namespace stdctrls_unit {
namespace {

using namespace bindings;
using CB = TCustomComboBox;
using E = TCustomEdit;
using LB = TCustomListBox;

// The one constructor text of this unit: the controls registered below are all created with an
// owner and declare it as an override.
constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";

// Creates whatever class the call names, so one function serves the whole unit, including classes
// for which Made registers nothing but this constructor.
TVOVTypedAdaptor Constructor() { return MakeClassAdaptor<&CreateWithOwner>(); }

// A class whose only registration is its constructor (its own or its ancestor's).
TBindingTable Made(TClass cls) { return {Class(cls), Method(CreateHeading, Constructor())}; }

// A PChar the edit writes into: a buffer made for the call, as large as the call says.
std::int32_t GetSelTextBufOf(E* self, TVOVCharBuffer& buffer, std::int32_t size) {
    // The same size is used to reserve the buffer and to tell the edit how much it may write, and
    // the two must stay equal. With a BufSize of 256 the buffer has room for 256 characters and
    // the edit is told 256; a larger number in the second place would let it write past the end.
    return self->GetSelTextBuf(buffer.Reserve(size), size);
}

// The button's own rows come first, then three classes that need a constructor only.
TBindingTable ButtonRows() {
    // Click is the one method registered for the button itself. A further member of TButton
    // belongs in this list and not after the calls below, because Made opens a new class each
    // time.
    TBindingTable rows{
        Class(&TButton::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Click; override;", MakeMethodAdaptor<[](TButton* self) { self->Click(); }>()),
    };
    // From here on the button is closed: a member row added after this line would become part of
    // TButtonControl.
    Append(rows, Made(&TButtonControl::StaticClass()));
    Append(rows, Made(&TCustomCheckBox::StaticClass()));
    Append(rows, Made(&TCheckBox::StaticClass()));
    return rows;
}

// Nearly the whole combo box is registered on TCustomComboBox, and TComboBox adds its constructor.
// Each property consists of shims and a row that names them in its text, so the names in both
// places have to match.
TBindingTable ComboBoxRows() {
    // Assigning Items goes through Required, which turns the script's list into a reference before
    // its address is passed on; reading Items returns the control's own list. Canvas has a reader
    // only, so a script can draw on it but not exchange it.
    TBindingTable rows{
        Class(&TCustomComboBox::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Clear;", MakeMethodAdaptor<[](CB* self) { self->Clear(); }>()),
        Method("function Focused: Boolean; override;", MakeMethodAdaptor<[](CB* self) { return self->Focused(); }>()),
        Method("procedure SelectAll;", MakeMethodAdaptor<[](CB* self) { self->SelectAll(); }>()),
        // The letter case is a framework enumeration no unit registers: it travels as its number.
        Shim("function GetCharCase: TEditCharCase;", MakeRoutineAdaptor<[] { return Passed(ShimSelf<CB>()->CharCase()); }>()),
        Shim("procedure SetCharCase(Value: TEditCharCase);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 // The way back from Passed in the reader above. PassedEnum turns the script's
                 // number into a letter case and is told ecLowerCase, the last of them, so the
                 // setter is given a value of the enumeration and not a bare number.
                 ShimSelf<CB>()->SetCharCase(PassedEnum(value, TEditCharCase::ecLowerCase));
             }>()),
        Property("property CharCase: TEditCharCase read GetCharCase write SetCharCase;"),
        Shim("function GetCanvas: TCanvas;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->Canvas(); }>()),
        Property("property Canvas: TCanvas read GetCanvas;"),
        Shim("function GetDroppedDown: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->DroppedDown(); }>()),
        Shim("procedure SetDroppedDown(Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<CB>()->SetDroppedDown(value); }>()),
        Property("property DroppedDown: Boolean read GetDroppedDown write SetDroppedDown;"),
        Shim("function GetItems: TStrings;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->Items(); }>()),
        Shim("procedure SetItems(Value: TStrings);",
             MakeRoutineAdaptor<[](TStrings* value) { ShimSelf<CB>()->SetItems(&Required(value)); }>()),
        Property("property Items: TStrings read GetItems write SetItems;"),
        Shim("function GetItemIndex: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->ItemIndex(); }>()),
        Shim("procedure SetItemIndex(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<CB>()->SetItemIndex(value); }>()),
        Property("property ItemIndex: Integer read GetItemIndex write SetItemIndex;"),
        Shim("function GetSelLength: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->SelLength(); }>()),
        Shim("procedure SetSelLength(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<CB>()->SetSelLength(value); }>()),
        Property("property SelLength: Integer read GetSelLength write SetSelLength;"),
        Shim("function GetSelStart: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->SelStart(); }>()),
        Shim("procedure SetSelStart(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<CB>()->SetSelStart(value); }>()),
        Property("property SelStart: Integer read GetSelStart write SetSelStart;"),
        Shim("function GetSelText: string;", MakeRoutineAdaptor<[] { return ShimSelf<CB>()->SelText(); }>()),
        Shim("procedure SetSelText(const Value: string);",
             MakeRoutineAdaptor<[](const std::string& value) { ShimSelf<CB>()->SetSelText(value); }>()),
        Property("property SelText: string read GetSelText write SetSelText;"),
    };
    // Made brings its own Class row, so it has to follow the complete list of TCustomComboBox and
    // not stand inside it.
    Append(rows, Made(&TComboBox::StaticClass()));
    return rows;
}

// The text and selection methods sit on TCustomEdit; the edit and the memos after it get a
// constructor row each. The two PChar methods differ in direction: GetSelTextBuf fills a buffer
// made for the call, while SetSelTextBuf only reads the script's text.
TBindingTable EditRows() {
    // SetSelTextBuf passes c_str(), which the edit reads as a zero-terminated text, so a string
    // with a zero character inside counts only up to that character. The pointer is good for the
    // length of the call. DefaultHandler has an untyped parameter in its heading and therefore
    // uses the shared DefaultHandlerOf, made here for the edit class.
    TBindingTable rows{
        Class(&TCustomEdit::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Clear; virtual;", MakeMethodAdaptor<[](E* self) { self->Clear(); }>()),
        Method("procedure ClearSelection;", MakeMethodAdaptor<[](E* self) { self->ClearSelection(); }>()),
        Method("procedure CopyToClipboard;", MakeMethodAdaptor<[](E* self) { self->CopyToClipboard(); }>()),
        Method("procedure CutToClipboard;", MakeMethodAdaptor<[](E* self) { self->CutToClipboard(); }>()),
        Method("procedure DefaultHandler(var Message); override;", MakeMethodAdaptor<&DefaultHandlerOf<E>>()),
        Method("procedure PasteFromClipboard;", MakeMethodAdaptor<[](E* self) { self->PasteFromClipboard(); }>()),
        Method("function GetSelTextBuf(Buffer: PChar; BufSize: Integer): Integer; virtual;",
               MakeMethodAdaptor<&GetSelTextBufOf>()),
        Method("procedure SelectAll;", MakeMethodAdaptor<[](E* self) { self->SelectAll(); }>()),
        Method("procedure SetSelTextBuf(Buffer: PChar);",
               MakeMethodAdaptor<[](E* self, const std::string& text) { self->SetSelTextBuf(text.c_str()); }>()),
        Shim("function GetModified: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<E>()->Modified(); }>()),
        Shim("procedure SetModified(Value: Boolean);", MakeRoutineAdaptor<[](bool value) { ShimSelf<E>()->SetModified(value); }>()),
        Property("property Modified: Boolean read GetModified write SetModified;"),
        Shim("function GetSelLength: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<E>()->SelLength(); }>()),
        Shim("procedure SetSelLength(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<E>()->SetSelLength(value); }>()),
        Property("property SelLength: Integer read GetSelLength write SetSelLength;"),
        Shim("function GetSelStart: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<E>()->SelStart(); }>()),
        Shim("procedure SetSelStart(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<E>()->SetSelStart(value); }>()),
        Property("property SelStart: Integer read GetSelStart write SetSelStart;"),
    };
    Append(rows, Made(&TEdit::StaticClass()));
    // The memo classes add no members here; the class of their Lines is registered at the top of
    // StdCtrlsTable.
    Append(rows, Made(&TCustomMemo::StaticClass()));
    Append(rows, Made(&TMemo::StaticClass()));
    // The radio button is no edit, but it can be added here because Made opens a class of its own
    // and takes nothing from the rows before it.
    Append(rows, Made(&TRadioButton::StaticClass()));
    return rows;
}

// Two classes in one list: the members of TCustomListBox first, then TListBox with its constructor
// and a second ItemIndex.
TBindingTable ListBoxRows() {
    // ItemAtPos takes a TPoint and ItemRect returns a TRect, which works because
    // FrameworkRecords.h marks both as records. SelCount can only be read, while Selected takes an
    // index and can be written, so Selected[2] := True runs SetSelected(2, true). Items is
    // assigned through Required, as in the combo box.
    TBindingTable rows{
        Class(&TCustomListBox::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Clear;", MakeMethodAdaptor<[](LB* self) { self->Clear(); }>()),
        Method("function ItemAtPos(Pos: TPoint; Existing: Boolean): Integer;",
               MakeMethodAdaptor<[](LB* self, const TPoint& pos, bool existing) { return self->ItemAtPos(pos, existing); }>()),
        Method("function ItemRect(Index: Integer): TRect;",
               MakeMethodAdaptor<[](LB* self, std::int32_t index) { return self->ItemRect(index); }>()),
        Shim("function GetCanvas: TCanvas;", MakeRoutineAdaptor<[] { return ShimSelf<LB>()->Canvas(); }>()),
        Property("property Canvas: TCanvas read GetCanvas;"),
        Shim("function GetItems: TStrings;", MakeRoutineAdaptor<[] { return ShimSelf<LB>()->Items(); }>()),
        Shim("procedure SetItems(Value: TStrings);",
             MakeRoutineAdaptor<[](TStrings* value) { ShimSelf<LB>()->SetItems(&Required(value)); }>()),
        Property("property Items: TStrings read GetItems write SetItems;"),
        Shim("function GetItemIndex: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<LB>()->ItemIndex(); }>()),
        Shim("procedure SetItemIndex(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<LB>()->SetItemIndex(value); }>()),
        Property("property ItemIndex: Integer read GetItemIndex write SetItemIndex;"),
        Shim("function GetSelCount: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<LB>()->SelCount(); }>()),
        Property("property SelCount: Integer read GetSelCount;"),
        Shim("function GetSelected(Index: Integer): Boolean;",
             MakeRoutineAdaptor<[](std::int32_t index) { return ShimSelf<LB>()->Selected(index); }>()),
        Shim("procedure SetSelected(Index: Integer; Value: Boolean);",
             MakeRoutineAdaptor<[](std::int32_t index, bool value) { ShimSelf<LB>()->SetSelected(index, value); }>()),
        Property("property Selected[Index: Integer]: Boolean read GetSelected write SetSelected;"),
        Shim("function GetTopIndex: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<LB>()->TopIndex(); }>()),
        Shim("procedure SetTopIndex(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<LB>()->SetTopIndex(value); }>()),
        Property("property TopIndex: Integer read GetTopIndex write SetTopIndex;"),
        // The list box's own reader stands beside the writable property of its ancestor.
        Class(&TListBox::StaticClass()),
        Method(CreateHeading, Constructor()),
        Shim("function GetItemIndex: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TListBox>()->ItemIndex(); }>()),
        Property("property ItemIndex: Integer read GetItemIndex;"),
    };
    // The table ends inside TListBox, so a row appended to it would join that class and not
    // TCustomListBox.
    return rows;
}

// The scroll bar is the only control here with a method of its own; the group boxes, the labels
// and the static text are registered by their constructors alone.
TBindingTable OtherControlRows() {
    TBindingTable rows{
        Class(&TScrollBar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure SetParams(APosition, AMin, AMax: Integer);",
               MakeMethodAdaptor<[](TScrollBar* self, std::int32_t position, std::int32_t min, std::int32_t max) {
                   // The position comes before the limits, so SetParams(5, 0, 10) means position 5
                   // in a range from 0 to 10. All three are plain integers, and the compiler would
                   // not notice if they were swapped.
                   self->SetParams(position, min, max);
               }>()),
    };
    // Closes the scroll bar's rows, since each Made from here on starts another class.
    Append(rows, Made(&TCustomGroupBox::StaticClass()));
    Append(rows, Made(&TGroupBox::StaticClass()));
    Append(rows, Made(&TCustomLabel::StaticClass()));
    Append(rows, Made(&TLabel::StaticClass()));
    // Its ancestor arrives with it, unnamed by the table.
    Append(rows, Made(&TStaticText::StaticClass()));
    return rows;
}

// Builds the unit in two parts, divided by the Namespace row: four string list classes at the top
// level, then the controls.
TBindingTable StdCtrlsTable() {
    // The string list classes are registered without members or a constructor, so scripts get such
    // objects from a control and not by creating them. Moving one of them below the Namespace row
    // would put its name inside StdCtrls.
    TBindingTable table{Class(&TMemoStrings::StaticClass()), Class(&TListBoxStrings::StaticClass()),
                        Class(&TComboBoxStrings::StaticClass()), Class(&TCustomComboBoxStrings::StaticClass()),
                        Namespace("StdCtrls")};
    // The tables from here on each begin with a Class row and end with their own last class, so
    // none of them depends on the one before it.
    Append(table, ButtonRows());
    Append(table, ComboBoxRows());
    Append(table, EditRows());
    Append(table, ListBoxRows());
    Append(table, OtherControlRows());
    return table;
}

// Holds the function that builds the table, so the rows are made when the function is called and
// not by this line.
TBindingUnit StdCtrls("StdCtrls", &StdCtrlsTable);

}  // namespace
}  // namespace stdctrls_unit

// The unit's only name outside the namespace. Like any const at namespace scope it would stay
// private to this file without an extern declaration seen earlier.
TBindingUnit* const StdCtrlsUnit = &stdctrls_unit::StdCtrls;
