#include "framework/ui/MainMenu.h"

#include "framework/core/Properties.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Screen.h"

namespace {

template <class F>
void ForEachFormShowing(const TMainMenu* menu, F act) {
    if (!Screen) return;
    for (int i = 0; i < Screen->CustomFormCount(); ++i)
        if (TCustomForm* form = Screen->CustomForms(i); form->Menu() == menu) act(form);
}
}  // namespace

const TClassInfo& TMainMenu::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TMainMenu::Images, &TMainMenu::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TMainMenu::OwnerDraw, &TMainMenu::SetOwnerDraw>("OwnerDraw", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TMainMenu>("TMainMenu", &TMenu::StaticClass(), props);
    return info;
}

TMainMenu::~TMainMenu() {
    ForEachFormShowing(this, [](TCustomForm* form) { form->SetMenu(nullptr); });
}

// Through the form's window, so that whoever took the menu bar over sees the change.
void TMainMenu::MenuChanged() {
    ForEachFormShowing(this, [](TCustomForm* form) {
        if (form->HandleAllocated()) SendMessageA(form->Handle(), CM_MENUCHANGED, 0, 0);
    });
}
