// The button-like skinner classes as control discovery finds them by kind.
#include "theme/controls/win32/ButtonSkinners.h"
#include "theme/controls/win32/CheckSkinners.h"
#include "theme/controls/win32/ContainerSkinners.h"
#include "theme/controls/win32/ControlSkinners.h"
#include "theme/controls/win32/MediaPlayerSkinner.h"
#include "theme/controls/win32/StatusBarSkinner.h"

namespace {

// Gives each skinner class a plain function with the signature the registry takes; the choice is
// not needed where the class alone decides what is made.
template <class Skinner>
TSkinControl* Make(TComponent* owner, const TSkinnerChoice&) {
    return new Skinner(owner);
}

// A bit button of a kind that names its picture property draws that picture as its glyph.
TSkinControl* MakeBitButton(TComponent* owner, const TSkinnerChoice& choice) {
    auto* skinner = new TSkinBitButton(owner);
    // An empty name leaves TSkinBitButton::DrawControl on the control's Glyph and Images instead
    // of a picture property.
    skinner->FPictureProp = choice.GlyphProperty;
    return skinner;
}

void AttachSpeedButton(TSkinControl* skinner, const TSkinnerAttach& attach) {
    // A skinner of another class is left untouched. A speed button has no window, so it is set up
    // with the form, theme data and canvas passed here.
    if (auto* speed = dynamic_cast<TSkinSpeedButton*>(skinner))
        speed->InitGraphicControl(attach.SkinForm, attach.SkinData, attach.Canvas);
}

}  // namespace

void RegisterButtonSkinners() {
    RegisterControlSkinner(TSkinnerKind::skButton, {&Make<TSkinButton>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skCheckBox, {&Make<TSkinCheckBox>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skRadioButton, {&Make<TSkinRadioButton>, nullptr});
    // Not the Make template, which would drop the choice's GlyphProperty.
    RegisterControlSkinner(TSkinnerKind::skBitButton, {&MakeBitButton, nullptr});
    RegisterControlSkinner(TSkinnerKind::skMenuButton, {&Make<TSkinMenuButton>, nullptr});
    // The one entry with an attach step; the others pass null for it.
    RegisterControlSkinner(TSkinnerKind::skSpeedButton, {&Make<TSkinSpeedButton>, &AttachSpeedButton});
    RegisterControlSkinner(TSkinnerKind::skStatusBar, {&Make<TSkinStatusBar>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skGroupBox, {&Make<TSkinGroupBox>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skBox, {&Make<TSkinBox>, nullptr});
    RegisterControlSkinner(TSkinnerKind::skMP, {&Make<TSkinMP>, nullptr});
}
