// The button-like skinner classes as control discovery finds them by kind.
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/CheckSkinners.h"
#include "theme/controls/win32/ContainerSkinners.h"
#include "theme/controls/win32/ControlSkinners.h"

namespace {

template <class Skinner>
TSkinControl* Make(TComponent* owner, const TSkinnerChoice&) {
    return new Skinner(owner);
}

}  // namespace

void RegisterButtonSkinners() {
    RegisterControlSkinner(TSkinnerKind::skButton, {&Make<TSkinButton>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skCheckBox, {&Make<TSkinCheckBox>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skRadioButton, {&Make<TSkinRadioButton>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skGroupBox, {&Make<TSkinGroupBox>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skBox, {&Make<TSkinBox>, nullptr});
}
