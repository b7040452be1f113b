// Status bars with their panels, header controls with their sections.
#include "framework/core/BasicAction.h"
#include "framework/ui/CustomDraw.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/StatusBar.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

namespace {

// The members a bar's item shares with its right-to-left reading: panels and sections alike.
template <class Item>
TBindingTable BiDiItemRows() {
    // These rows carry no Class row of their own and their headings name no class, so the caller
    // must append them directly behind the class they are meant for. Item only gives the adaptors
    // the right type of self.
    return {
        Method(CollectionItemCreateHeading, CollectionItemConstructor()),
        Method(AssignHeading, Assign<Item>()),
        Method("procedure ParentBiDiModeChanged;", MakeMethodAdaptor<[](Item* self) { self->ParentBiDiModeChanged(); }>()),
        Method("function UseRightToLeftAlignment: Boolean;",
               MakeMethodAdaptor<[](Item* self) { return self->UseRightToLeftAlignment(); }>()),
        Method("function UseRightToLeftReading: Boolean;",
               MakeMethodAdaptor<[](Item* self) { return self->UseRightToLeftReading(); }>()),
    };
}

// Builds the rows of three related classes, the single panel, the panel collection and the status
// bar, in that order, so that a class stands in the table before the headings that mention it as a
// result or a property type.
TBindingTable StatusBarRows() {
    using S = TStatusPanels;
    // The list ends with the Class row of TStatusPanel on purpose: whatever is appended next
    // becomes a member of that class.
    TBindingTable rows{Type(TypeInfos::StatusPanelStyle), Type(TypeInfos::StatusPanelBevel),
                       Class(&TStatusPanel::StaticClass())};
    // Has to come before the next Class row, or the shared members would land on the panel
    // collection instead of the panel.
    Append(rows, BiDiItemRows<TStatusPanel>());
    // Each Class row in this block ends the member list of the class before it. Items is an
    // indexed property, so its shims take the index first and the writer takes the value after it;
    // the index goes to the collection unchanged, with no range check here. Being the default
    // property, it lets a script write Panels[0] for Panels.Items[0]. Canvas has a reader only.
    Append(rows, {
        Class(&TStatusPanels::StaticClass()),
        Method("constructor Create(StatusBar: TStatusBar);", ConstructorWith<TStatusBar*>()),
        Method("function Add: TStatusPanel;", MakeMethodAdaptor<[](S* self) { return self->Add(); }>()),
        Shim("function TStatusPanels_GetItems(Index: Integer):TStatusPanel;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Items(i); }>()),
        Shim("procedure TStatusPanels_PutItems(Index: Integer;const Value: TStatusPanel);",
             MakeRoutineAdaptor<[](std::int32_t i, TStatusPanel* value) { ShimSelf<S>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TStatusPanel read TStatusPanels_GetItems write "
                 "TStatusPanels_PutItems;default;"),
        Class(&TStatusBar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TStatusBar>()),
        Method("function ExecuteAction(Action: TBasicAction): Boolean; override;",
               MakeMethodAdaptor<[](TStatusBar* self, TBasicAction* action) { return self->ExecuteAction(action); }>()),
        Method(FlipChildrenHeading, MakeMethodAdaptor<[](TStatusBar* self, bool all) { self->FlipChildren(all); }>()),
        Shim("function TStatusBar_GetCanvas:TCanvas;", Reads<TStatusBar, &TStatusBar::Canvas>()),
        Property("property Canvas:TCanvas read TStatusBar_GetCanvas;"),
    });
    return rows;
}

// Does for header controls what StatusBarRows does for status bars: section, section collection,
// then the control, with the type rows placed between them ahead of the classes they precede.
TBindingTable HeaderRows() {
    using S = THeaderSections;
    // As with the panels, the Class row stands last so that the rows appended next belong to
    // THeaderSection.
    TBindingTable rows{Type(TypeInfos::CustomDrawTarget), Type(TypeInfos::CustomDrawStage),
                       Type(TypeInfos::HeaderSectionStyle), Class(&THeaderSection::StaticClass())};
    // The same template as for panels, instantiated again so that self is a THeaderSection in each
    // adaptor.
    Append(rows, BiDiItemRows<THeaderSection>());
    // Left and Right still belong to THeaderSection, which is why they open this block, ahead of
    // the Class row of the collection. Both have a reader and no writer, so scripts can't assign
    // them.
    Append(rows, {
        Shim("function THeaderSection_GetLeft:Integer;", Reads<THeaderSection, &THeaderSection::Left>()),
        Property("property Left:Integer read THeaderSection_GetLeft;"),
        Shim("function THeaderSection_GetRight:Integer;", Reads<THeaderSection, &THeaderSection::Right>()),
        Property("property Right:Integer read THeaderSection_GetRight;"),
        Class(&THeaderSections::StaticClass()),
        Method("constructor Create(HeaderControl: THeaderControl);", ConstructorWith<THeaderControl*>()),
        Method("function Add: THeaderSection;", MakeMethodAdaptor<[](S* self) { return self->Add(); }>()),
        Shim("function THeaderSections_GetItems(Index: Integer):THeaderSection;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Items(i); }>()),
        Shim("procedure THeaderSections_PutItems(Index: Integer;const Value: THeaderSection);",
             MakeRoutineAdaptor<[](std::int32_t i, THeaderSection* value) { ShimSelf<S>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:THeaderSection read THeaderSections_GetItems write "
                 "THeaderSections_PutItems;default;"),
        Type(TypeInfos::SectionTrackState),
        Type(TypeInfos::HeaderStyle),
        Class(&THeaderControl::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<THeaderControl>()),
        Method(FlipChildrenHeading, MakeMethodAdaptor<[](THeaderControl* self, bool all) { self->FlipChildren(all); }>()),
        Shim("function THeaderControl_GetCanvas:TCanvas;", Reads<THeaderControl, &THeaderControl::Canvas>()),
        Property("property Canvas:TCanvas read THeaderControl_GetCanvas;"),
    });
    return rows;
}

}  // namespace

// Joins both groups into the one part that the unit's table takes from here.
TBindingTable BarRows() {
    TBindingTable rows = StatusBarRows();
    // Each group starts with its own type and class rows, so no member of the header group can
    // attach to TStatusBar, the last class of the rows before it.
    Append(rows, HeaderRows());
    return rows;
}

}  // namespace comctrls_rows
