/*
 * Passes the class information of the menu, action, tool bar and status bar classes to
 * RegisterClasses in a single call; another class of this group is registered here only once it is
 * added to the list.
 */
#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"
#include "framework/ui/UiClasses.h"

void RegisterCommandClasses() {
    RegisterClasses({&TMenuItem::StaticClass(), &TMenu::StaticClass(), &TMainMenu::StaticClass(),
                     &TPopupMenu::StaticClass(), &TBasicAction::StaticClass(), &TContainedAction::StaticClass(),
                     &TCustomAction::StaticClass(), &TAction::StaticClass(), &TCustomActionList::StaticClass(),
                     &TActionList::StaticClass(), &TToolBar::StaticClass(), &TToolButton::StaticClass(),
                     &TStatusBar::StaticClass()});
}
