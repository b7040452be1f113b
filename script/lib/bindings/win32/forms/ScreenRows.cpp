// Monitors and the screen: the open forms, the monitors and the desktop.
#include "framework/core/Collection.h"
#include "framework/ui/DataModule.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/Form.h"
#include "framework/ui/Monitor.h"
#include "framework/ui/Screen.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace forms_rows {

namespace {

using namespace bindings;
using M = TMonitor;
using Scr = TScreen;

// An index past the forms or monitors is the framework's list index error.
int Listed(std::int32_t index, int count) {
    // Both ends are checked before the framework sees the index: with a count of 3, indexes 0 to 2
    // pass while -1 and 3 raise, and with a count of 0 even index 0 raises. This relies on
    // RaiseListIndexError not coming back, since the next line would hand the bad index on.
    if (index < 0 || index >= count) RaiseListIndexError(index);
    return index;
}

// Builds the data module's part of the table. A Method lambda receives the object as its first
// parameter, whereas a Shim lambda has just the parameters its heading declares and fetches the
// object through ShimSelf. A Property row holds no code: its text names the reader and writer
// routines, so a name changed in a Shim heading must be changed in the property text too.
TBindingTable DataModuleRows() {
    using D = TDataModule;
    // The Class row opens the group, and the method headings after it do not say which class they
    // belong to, so they must stay below it. DesignOffset and DesignSize carry a whole TPoint each
    // way; there is no separate accessor for one coordinate.
    return {
        Class(&TDataModule::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<D>()),
        Method("procedure AfterConstruction; override;", MakeMethodAdaptor<[](D* self) { self->AfterConstruction(); }>()),
        Method("procedure BeforeDestruction; override;", MakeMethodAdaptor<[](D* self) { self->BeforeDestruction(); }>()),
        Shim("function TDataModule_GetDesignOffset:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->DesignOffset(); }>()),
        Shim("procedure TDataModule_PutDesignOffset(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<D>()->SetDesignOffset(value); }>()),
        Property("property DesignOffset:TPoint read TDataModule_GetDesignOffset write TDataModule_PutDesignOffset;"),
        Shim("function TDataModule_GetDesignSize:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<D>()->DesignSize(); }>()),
        Shim("procedure TDataModule_PutDesignSize(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<D>()->SetDesignSize(value); }>()),
        Property("property DesignSize:TPoint read TDataModule_GetDesignSize write TDataModule_PutDesignSize;"),
    };
}

// The properties first, the constructor last.
TBindingTable MonitorRows() {
    // All six properties are read-only: none of the texts has a write part, and each shim returns
    // what one framework getter gives at the moment of the read. The constructor row uses
    // PlainConstructor instead of CreateWithOwner, which serves the data module and the screen.
    return {
        Class(&TMonitor::StaticClass()),
        Shim("function TMonitor_GetHandle:HMONITOR;", MakeRoutineAdaptor<[] {
                 // HMONITOR is a pointer type in the Windows headers, while the script side takes
                 // a number wrapped in TVOVHandle. Going through std::intptr_t keeps every bit in
                 // 32-bit and 64-bit builds alike; a plain 32-bit integer could cut the upper half
                 // off.
                 return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<M>()->Handle())};
             }>()),
        Property("property Handle:HMONITOR read TMonitor_GetHandle;"),
        Shim("function TMonitor_GetMonitorNum:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->MonitorNum(); }>()),
        Property("property MonitorNum:Integer read TMonitor_GetMonitorNum;"),
        Shim("function TMonitor_GetLeft:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->Left(); }>()),
        Property("property Left:Integer read TMonitor_GetLeft;"),
        Shim("function TMonitor_GetHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->Height(); }>()),
        Property("property Height:Integer read TMonitor_GetHeight;"),
        Shim("function TMonitor_GetTop:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->Top(); }>()),
        Property("property Top:Integer read TMonitor_GetTop;"),
        Shim("function TMonitor_GetWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<M>()->Width(); }>()),
        Property("property Width:Integer read TMonitor_GetWidth;"),
        Method(PlainCreateHeading, PlainConstructor()),
    };
}

// An indexed list of the screen: the framework's list index error past its end.
template <auto Count, auto Item>
auto ListedItem(std::int32_t index) {
    // Count and Item are member function pointers fixed at compile time, so each pair becomes a
    // function of its own taking one index, the form MakeRoutineAdaptor needs to take its address.
    // The two must speak of the same list: Forms paired with CustomFormCount, say, would be
    // checked against the wrong end.
    Scr* self = ShimSelf<Scr>();
    // The count is asked anew on each read, so a form opened or closed since the last one is taken
    // into account. With two forms open, Forms[1] reaches the getter with 1, while Forms[2] raises
    // in Listed, whose call is evaluated first, and the getter never runs.
    return (self->*Item)(Listed(index, (self->*Count)()));
}

// Builds the screen's part. The four lists that have a count beside them (CustomForms,
// DataModules, Monitors and Forms) are read through ListedItem and so share one range check; a new
// list with a count should be added the same way. Cursors is the indexed property that stays
// outside this scheme.
TBindingTable ScreenMemberRows() {
    // The three font setters pass the address of the reference that Required returns, so
    // SetHintFont, SetIconFont and SetMenuFont are given a pointer that is not null. Cursor and
    // Cursors differ in kind: Cursor is a TCursor that goes out through Passed and comes in
    // through Passed32, while Cursors maps an index to a Windows handle.
    return {
        Class(&TScreen::StaticClass()),
        Method(CreateOverrideHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<Scr>()),
        Method("procedure DisableAlign;", MakeMethodAdaptor<[](Scr* self) { self->DisableAlign(); }>()),
        Method("procedure EnableAlign;", MakeMethodAdaptor<[](Scr* self) { self->EnableAlign(); }>()),
        Method("procedure Realign;", MakeMethodAdaptor<[](Scr* self) { self->Realign(); }>()),
        Method("procedure ResetFonts;", MakeMethodAdaptor<[](Scr* self) { self->ResetFonts(); }>()),
        Shim("function TScreen_GetActiveControl:TWinControl;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->ActiveControl(); }>()),
        Property("property ActiveControl:TWinControl read TScreen_GetActiveControl;"),
        Shim("function TScreen_GetActiveCustomForm:TCustomForm;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->ActiveCustomForm(); }>()),
        Property("property ActiveCustomForm:TCustomForm read TScreen_GetActiveCustomForm;"),
        Shim("function TScreen_GetActiveForm:TForm;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->ActiveForm(); }>()),
        Property("property ActiveForm:TForm read TScreen_GetActiveForm;"),
        Shim("function TScreen_GetCustomFormCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->CustomFormCount(); }>()),
        Property("property CustomFormCount:Integer read TScreen_GetCustomFormCount;"),
        Shim("function TScreen_GetCustomForms(Index: Integer):TCustomForm;",
             MakeRoutineAdaptor<&ListedItem<&Scr::CustomFormCount, &Scr::CustomForms>>()),
        Property("property CustomForms[Index: Integer]:TCustomForm read TScreen_GetCustomForms;"),
        Shim("function TScreen_GetCursor:TCursor;", MakeRoutineAdaptor<[] { return Passed(ShimSelf<Scr>()->Cursor()); }>()),
        Shim("procedure TScreen_PutCursor(const Value: TCursor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<Scr>()->SetCursor(Passed32(value)); }>()),
        Property("property Cursor:TCursor read TScreen_GetCursor write TScreen_PutCursor;"),
        Shim("function TScreen_GetCursors(Index: Integer):HCURSOR;", MakeRoutineAdaptor<[](std::int32_t index) {
                 // The index goes to the screen as the script gave it, negative numbers included,
                 // because these rows have no count of cursors to check it against. The handle
                 // then leaves as a pointer-wide number, as the monitor's does.
                 return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<Scr>()->Cursors(index))};
             }>()),
        // The screen keeps the handle as given and never destroys one: a number that is no cursor
        // shows none.
        Shim("procedure TScreen_PutCursors(Index: Integer;const Value: HCURSOR);",
             MakeRoutineAdaptor<[](std::int32_t index, TVOVHandle value) {
                 // The reader's conversion run backwards: the number is brought to pointer width
                 // first, then reinterpreted as a handle. A handle read from one index and written
                 // to another therefore arrives as the same handle.
                 ShimSelf<Scr>()->SetCursors(index, reinterpret_cast<HCURSOR>(static_cast<std::intptr_t>(value.Value)));
             }>()),
        Property("property Cursors[Index: Integer]:HCURSOR read TScreen_GetCursors write TScreen_PutCursors;"),
        Shim("function TScreen_GetDataModules(Index: Integer):TDataModule;",
             MakeRoutineAdaptor<&ListedItem<&Scr::DataModuleCount, &Scr::DataModules>>()),
        Property("property DataModules[Index: Integer]:TDataModule read TScreen_GetDataModules;"),
        Shim("function TScreen_GetDataModuleCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DataModuleCount(); }>()),
        Property("property DataModuleCount:Integer read TScreen_GetDataModuleCount;"),
        Shim("function TScreen_GetMonitorCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->MonitorCount(); }>()),
        Property("property MonitorCount:Integer read TScreen_GetMonitorCount;"),
        Shim("function TScreen_GetMonitors(Index: Integer):TMonitor;",
             MakeRoutineAdaptor<&ListedItem<&Scr::MonitorCount, &Scr::Monitors>>()),
        Property("property Monitors[Index: Integer]:TMonitor read TScreen_GetMonitors;"),
        Shim("function TScreen_GetDesktopHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DesktopHeight(); }>()),
        Property("property DesktopHeight:Integer read TScreen_GetDesktopHeight;"),
        Shim("function TScreen_GetDesktopLeft:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DesktopLeft(); }>()),
        Property("property DesktopLeft:Integer read TScreen_GetDesktopLeft;"),
        Shim("function TScreen_GetDesktopTop:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DesktopTop(); }>()),
        Property("property DesktopTop:Integer read TScreen_GetDesktopTop;"),
        Shim("function TScreen_GetDesktopWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DesktopWidth(); }>()),
        Property("property DesktopWidth:Integer read TScreen_GetDesktopWidth;"),
        Shim("function TScreen_GetHintFont:TFont;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->HintFont(); }>()),
        Shim("procedure TScreen_PutHintFont(const Value: TFont);",
             MakeRoutineAdaptor<[](TFont* value) { ShimSelf<Scr>()->SetHintFont(&Required(value)); }>()),
        Property("property HintFont:TFont read TScreen_GetHintFont write TScreen_PutHintFont;"),
        Shim("function TScreen_GetIconFont:TFont;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->IconFont(); }>()),
        Shim("procedure TScreen_PutIconFont(const Value: TFont);",
             MakeRoutineAdaptor<[](TFont* value) { ShimSelf<Scr>()->SetIconFont(&Required(value)); }>()),
        Property("property IconFont:TFont read TScreen_GetIconFont write TScreen_PutIconFont;"),
        Shim("function TScreen_GetMenuFont:TFont;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->MenuFont(); }>()),
        Shim("procedure TScreen_PutMenuFont(const Value: TFont);",
             MakeRoutineAdaptor<[](TFont* value) { ShimSelf<Scr>()->SetMenuFont(&Required(value)); }>()),
        Property("property MenuFont:TFont read TScreen_GetMenuFont write TScreen_PutMenuFont;"),
        Shim("function TScreen_GetFonts:TStrings;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->Fonts(); }>()),
        Property("property Fonts:TStrings read TScreen_GetFonts;"),
        Shim("function TScreen_GetFormCount:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->FormCount(); }>()),
        Property("property FormCount:Integer read TScreen_GetFormCount;"),
        Shim("function TScreen_GetForms(Index: Integer):TForm;", MakeRoutineAdaptor<&ListedItem<&Scr::FormCount, &Scr::Forms>>()),
        Property("property Forms[Index: Integer]:TForm read TScreen_GetForms;"),
        Shim("function TScreen_GetImes:TStrings;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->Imes(); }>()),
        Property("property Imes:TStrings read TScreen_GetImes;"),
        Shim("function TScreen_GetDefaultIme:String;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->DefaultIme(); }>()),
        Property("property DefaultIme:String read TScreen_GetDefaultIme;"),
        Shim("function TScreen_GetDefaultKbLayout:HKL;", MakeRoutineAdaptor<[] {
                 // HKL is also a pointer type in Windows and takes the same way through
                 // std::intptr_t. The property has no writer, so a script can read the default
                 // layout but not set it here.
                 return TVOVHandle{reinterpret_cast<std::intptr_t>(ShimSelf<Scr>()->DefaultKbLayout())};
             }>()),
        Property("property DefaultKbLayout:HKL read TScreen_GetDefaultKbLayout;"),
        Shim("function TScreen_GetHeight:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->Height(); }>()),
        Property("property Height:Integer read TScreen_GetHeight;"),
        Shim("function TScreen_GetPixelsPerInch:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->PixelsPerInch(); }>()),
        Property("property PixelsPerInch:Integer read TScreen_GetPixelsPerInch;"),
        Shim("function TScreen_GetWidth:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<Scr>()->Width(); }>()),
        Property("property Width:Integer read TScreen_GetWidth;"),
    };
}

}  // namespace

// Joins the three parts into the one table that is reachable from outside, the builders above
// being local to this file.
TBindingTable ScreenRows() {
    TBindingTable rows = DataModuleRows();
    // The order of the parts matters to the texts: the screen's DataModules and Monitors
    // properties name TDataModule and TMonitor as their types, so the rows that declare these two
    // classes go in ahead of the screen's.
    Append(rows, MonitorRows());
    Append(rows, ScreenMemberRows());
    return rows;
}

}  // namespace forms_rows
