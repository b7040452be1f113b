/*
 * Keeps one tool button's properties and passes each visible change to the tool bar that shows it.
 * A setter stores its value and returns early when nothing changed, then ButtonChanged asks the
 * bar to refresh that button or to hand over the whole row again. SetParent enters the button in
 * its bar's list and takes it out, and the destructor takes it out too, so the bar never keeps a
 * dead pointer. Changes of caption, enabled and visible state arrive as messages through Dispatch,
 * and an action's values through ActionChange or the action link.
 */
#include "framework/ui/ToolButton.h"

#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButtonActionLink.h"

namespace {
// The names stand in the order of the TToolButtonStyle enumerators, so position 2 is tbsDropDown;
// a new style goes into both lists at the same place.
constexpr const char* ToolButtonStyleNames[] = {"tbsButton", "tbsCheck", "tbsDropDown", "tbsSeparator", "tbsDivider"};
constexpr const char* ToolButtonStateNames[] = {"tbsChecked", "tbsPressed",  "tbsEnabled",  "tbsHidden",
                                                "tbsIndeterminate", "tbsWrap", "tbsEllipses", "tbsMarked"};
constexpr TTypeInfo PopupMenuRef = ClassTypeInfo("TPopupMenu", &TPopupMenu::StaticClass);

// Command numbers the tool-bar controls report clicks with; unique in the process so a button
// is never mistaken for another after buttons come and go.
int NextCommand() {
    static int last = 0;
    // Runs from 1 to 32767 and then starts again: 32767 % 0x7FFF is 0, plus 1 gives 1. Zero is not
    // handed out.
    last = last % 0x7FFF + 1;
    return last;
}
}  // namespace

namespace TypeInfos {
// The extern declarations in ToolButton.h give these constants external linkage; a constexpr
// object without one would be private to this file.
constexpr TTypeInfo ToolButtonStyle = EnumTypeInfo("TToolButtonStyle", ToolButtonStyleNames);
constexpr TTypeInfo ToolButtonState = EnumTypeInfo("TToolButtonState", ToolButtonStateNames);
}

const TClassInfo& TToolButton::StaticClass() {
    // The trailing numbers match the field initialisers in ToolButton.h (Style 0 is tbsButton,
    // ImageIndex -1 is no image); change both together.
    static const TPropInfo props[] = {
        Property<&TToolButton::AllowAllUp, &TToolButton::SetAllowAllUp>("AllowAllUp", TypeInfos::Boolean, 0),
        Property<&TToolButton::Caption, &TToolButton::SetCaption>("Caption", TypeInfos::String),
        Property<&TToolButton::Down, &TToolButton::SetDown>("Down", TypeInfos::Boolean, 0),
        Property<&TToolButton::DropdownMenu, &TToolButton::SetDropdownMenu>("DropdownMenu", PopupMenuRef),
        Property<&TToolButton::Grouped, &TToolButton::SetGrouped>("Grouped", TypeInfos::Boolean, 0),
        Property<&TToolButton::ImageIndex, &TToolButton::SetImageIndex>("ImageIndex", TypeInfos::Integer, -1),
        Property<&TToolButton::Indeterminate, &TToolButton::SetIndeterminate>("Indeterminate", TypeInfos::Boolean, 0),
        Property<&TToolButton::Marked, &TToolButton::SetMarked>("Marked", TypeInfos::Boolean, 0),
        Property<&TToolButton::Style, &TToolButton::SetStyle>("Style", TypeInfos::ToolButtonStyle, 0),
        Property<&TToolButton::Wrap, &TToolButton::SetWrap>("Wrap", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TToolButton>("TToolButton", &TGraphicControl::StaticClass(), props);
    return info;
}

// The command number is taken once and stays with the button when it moves to another bar. The
// size equals the tool bar's initial button width and height.
TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner), FCommand(NextCommand()) {
    FControlStyle = {TControlStyleFlag::csClickEvents, TControlStyleFlag::csSetCaption};
    SetBounds(0, 0, 23, 22);
}

TToolButton::~TToolButton() {
    if (TToolBar* bar = ToolBar()) bar->RemoveButton(this);
}

TToolBar* TToolButton::ToolBar() const { return dynamic_cast<TToolBar*>(Parent()); }

bool TToolButton::CheckMenuDropdown() { return ToolBar() && ToolBar()->TrackMenu(this); }

void CheckToolMenuDropdown(TToolButton* button) {
    if (button) button->CheckMenuDropdown();
}

// The old bar is read before the base call, since ToolBar() answers from the new parent
// afterwards. Setting the same bar again does neither step, so the button keeps its position.
void TToolButton::SetParent(TWinControl* parent) {
    TToolBar* old = ToolBar();
    TGraphicControl::SetParent(parent);
    if (old && old != ToolBar()) old->RemoveButton(this);
    if (TToolBar* bar = ToolBar(); bar && bar != old) bar->AddButton(this);
}

int TToolButton::Index() const {
    TToolBar* bar = ToolBar();
    if (!bar) return -1;
    for (int i = 0; i < bar->ButtonCount(); ++i)
        if (bar->Buttons(i) == this) return i;
    return -1;
}

// Without a tool bar there is nothing to refresh; the fields hold the values until a bar takes the
// button in.
void TToolButton::ButtonChanged(bool rebuild) {
    TToolBar* bar = ToolBar();
    if (!bar) return;
    if (rebuild) bar->RecreateButtons();
    else bar->UpdateButton(this);
}

void TToolButton::SetStyle(TToolButtonStyle style) {
    if (style == FStyle) return;
    FStyle = style;
    ButtonChanged(true);
}

void TToolButton::SetImageIndex(int index) {
    if (index == FImageIndex) return;
    FImageIndex = index;
    ButtonChanged();
}

void TToolButton::SetDown(bool value) {
    if (value == FDown) return;
    FDown = value;
    ButtonChanged();
}

void TToolButton::SetGrouped(bool value) {
    if (value == FGrouped) return;
    FGrouped = value;
    ButtonChanged(true);
}

void TToolButton::SetAllowAllUp(bool value) { FAllowAllUp = value; }

void TToolButton::SetIndeterminate(bool value) {
    if (value == FIndeterminate) return;
    FIndeterminate = value;
    ButtonChanged();
}

void TToolButton::SetMarked(bool value) {
    if (value == FMarked) return;
    FMarked = value;
    ButtonChanged();
}

void TToolButton::SetWrap(bool value) {
    if (value == FWrap) return;
    FWrap = value;
    ButtonChanged();
}

// Registers for the menu's free notification, so that Notification can clear the pointer when the
// menu is destroyed first.
void TToolButton::SetDropdownMenu(TPopupMenu* menu) {
    if (menu == FDropdownMenu) return;
    if (FDropdownMenu) FDropdownMenu->RemoveFreeNotification(this);
    FDropdownMenu = menu;
    if (menu) menu->FreeNotification(this);
}

void TToolButton::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // Clears the field directly: SetDropdownMenu would call back into a menu that is already
    // going.
    if (operation == TOperation::opRemove && component == FDropdownMenu) FDropdownMenu = nullptr;
}

std::unique_ptr<TActionLink> TToolButton::CreateActionLink() { return std::make_unique<TToolButtonActionLink>(this); }

// With checkDefaults the action fills in only what still has its initial value: a button with
// image 5 keeps it when the action has image 2, while one at -1 takes the 2.
void TToolButton::ActionChange(TBasicAction* sender, bool checkDefaults) {
    TGraphicControl::ActionChange(sender, checkDefaults);
    auto* action = dynamic_cast<TCustomAction*>(sender);
    if (!action) return;
    if (!checkDefaults || !FDown) SetDown(action->Checked());
    if (!checkDefaults || FImageIndex == -1) SetImageIndex(action->ImageIndex());
}

void TToolButton::Dispatch(TMessage& message) {
    switch (message.Msg) {
        case CM_ENABLEDCHANGED:
        case CM_VISIBLECHANGED:
        case CM_TEXTCHANGED:
            // The bar is refreshed first, and the break then lets the base class handle the
            // message as well.
            ButtonChanged();
            break;
        case WM_PAINT:
            return;  // the tool bar's control draws the button
    }
    TGraphicControl::Dispatch(message);
}
