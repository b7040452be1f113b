// How control discovery makes and attaches the scroll-bar, list-view and header skinners, and
// which skinners a themed combo box hands its lists to.
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/ComboListScrollbar.h"
#include "theme/controls/win32/ControlSkinners.h"
#include "theme/controls/win32/HeaderSkinners.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/controls/win32/SkinComBox.h"

namespace {

template <class Skinner>
TSkinControl* Make(TComponent* owner, const TSkinnerChoice&) {
    return new Skinner(owner);
}

template <class Skinner>
TSkinControl* MakeListSkinner(TComponent* owner) {
    return new Skinner(owner);
}

// These take their control over through InitScrollbar whatever way the choice names.
template <class Skinner>
void AttachScrollbar(TSkinControl* skinner, const TSkinnerAttach& attach) {
    auto* own = static_cast<Skinner*>(skinner);
    own->InitScrollbar(dynamic_cast<TWinControl*>(own->Owner()), attach.SkinData, attach.SkinForm, attach.Canvas);
}

}  // namespace

void RegisterScrollbarSkinners() {
    RegisterControlSkinner(TSkinnerKind::skScrollbar, {&Make<TSkinScrollbar>, &AttachScrollbar<TSkinScrollbar>});
    RegisterControlSkinner(TSkinnerKind::skScControl, {&Make<TSkinScControl>, &AttachScrollbar<TSkinScControl>});
    RegisterControlSkinner(TSkinnerKind::skListView, {&Make<TSkinListView>, &AttachScrollbar<TSkinListView>});
    RegisterControlSkinner(TSkinnerKind::skHeader, {&Make<TSkinHeader>, nullptr});
    RegisterComboListSkinners(&MakeListSkinner<TComboxScrollBar>, &MakeListSkinner<TSkinScrollbarH>);
}
