#include "theme/controls/win32/FieldSkinners.h"

#include "theme/controls/win32/ControlSkinners.h"
#include "theme/controls/win32/SkinComBox.h"
#include "theme/controls/win32/SkinEdit.h"
#include "theme/controls/win32/SkinProgress.h"
#include "theme/controls/win32/SkinTrackBar.h"
#include "theme/controls/win32/SkinUpDown.h"

namespace {
template <class Skinner>
TSkinControl* Make(TComponent* owner, const TSkinnerChoice&) {
    return new Skinner(owner);
}
}  // namespace

void RegisterFieldSkinners() {
    using enum TSkinnerKind;
    RegisterControlSkinner(skEdit, {&Make<TSkinEdit>, nullptr});
    RegisterControlSkinner(skComBox, {&Make<TSkinComBox>, nullptr});
    RegisterControlSkinner(skUpDown, {&Make<TSkinUpDown>, nullptr});
    RegisterControlSkinner(skProgress, {&Make<TSkinProgress>, nullptr});
    RegisterControlSkinner(skTrackBar, {&Make<TSkinTrackBar>, nullptr});
}
