#include "framework/ui/UiClasses.h"

#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/CustomControl.h"
#include "framework/ui/Form.h"
#include "framework/ui/Icon.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/Metafile.h"
#include "framework/ui/Picture.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/Timer.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"

namespace {
void RegisterCommandClasses() {
    RegisterClasses({&TMenuItem::StaticClass(), &TMenu::StaticClass(), &TMainMenu::StaticClass(),
                     &TPopupMenu::StaticClass(), &TBasicAction::StaticClass(), &TContainedAction::StaticClass(),
                     &TCustomAction::StaticClass(), &TAction::StaticClass(), &TCustomActionList::StaticClass(),
                     &TActionList::StaticClass(), &TToolBar::StaticClass(), &TToolButton::StaticClass(),
                     &TStatusBar::StaticClass()});
}
}  // namespace

void RegisterUserInterfaceClasses() {
    RegisterClasses({&TControl::StaticClass(), &TWinControl::StaticClass(), &TCustomControl::StaticClass(),
                     &TGraphicControl::StaticClass(), &TCustomForm::StaticClass(), &TForm::StaticClass(),
                     &TBitmap::StaticClass(), &TIcon::StaticClass(), &TMetafile::StaticClass(),
                     &TImageList::StaticClass(), &TTimer::StaticClass()});
    RegisterCommandClasses();
    RegisterStandardPictureFormats();
}
