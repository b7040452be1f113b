/*
 * Fills the discovery table with the skinners of the field-like controls. Each entry pairs a kind
 * with a function that creates the skinner, and discovery later calls that function with the owner
 * and its choice. RegisterFieldSkinners has to run before the first lookup of these kinds, which
 * would otherwise find an empty entry.
 */
#include "theme/controls/win32/FieldSkinners.h"

#include "theme/controls/win32/ControlSkinners.h"
#include "theme/controls/win32/SkinComBox.h"
#include "theme/controls/win32/SkinContainers.h"
#include "theme/controls/win32/SkinDateTime.h"
#include "theme/controls/win32/SkinEdit.h"
#include "theme/controls/win32/SkinObjImage.h"
#include "theme/controls/win32/SkinProgress.h"
#include "theme/controls/win32/SkinTab.h"
#include "theme/controls/win32/SkinTab31.h"
#include "theme/controls/win32/SkinTrackBar.h"
#include "theme/controls/win32/SkinUpDown.h"

namespace {
// Serves the skinners that need nothing from the choice; its address gives each class a plain
// function pointer for the table.
template <class Skinner>
TSkinControl* Make(TComponent* owner, const TSkinnerChoice&) {
    return new Skinner(owner);
}

// One class draws several kinds of image, so the choice's ImageKind is stored before the skinner
// is handed out to be attached.
TSkinControl* MakeObjImage(TComponent* owner, const TSkinnerChoice& choice) {
    auto* skinner = new TSkinObjImage(owner);
    skinner->FImageKind = choice.ImageKind;
    return skinner;
}

// Here the choice's Mode carries the page kind.
TSkinControl* MakeAdvPage(TComponent* owner, const TSkinnerChoice& choice) {
    auto* skinner = new TSkinAdvPage(owner);
    skinner->FPageKind = choice.Mode;
    return skinner;
}
}  // namespace

// The null second member means these kinds have no attach function of their own.
void RegisterFieldSkinners() {
    using enum TSkinnerKind;
    RegisterControlSkinner(skEdit, {&Make<TSkinEdit>, nullptr});
    RegisterControlSkinner(skComBox, {&Make<TSkinComBox>, nullptr});
    RegisterControlSkinner(skUpDown, {&Make<TSkinUpDown>, nullptr});
    RegisterControlSkinner(skProgress, {&Make<TSkinProgress>, nullptr});
    RegisterControlSkinner(skTrackBar, {&Make<TSkinTrackBar>, nullptr});
    RegisterControlSkinner(skDateTime, {&Make<TSkinDateTime>, nullptr});
    RegisterControlSkinner(skTab, {&Make<TSkinTab>, nullptr});
    RegisterControlSkinner(skTab31, {&Make<TSkinTab31>, nullptr});
    RegisterControlSkinner(skTabBtn, {&Make<TSkinTabBtn>, nullptr});
    RegisterControlSkinner(skTabSheet, {&Make<TSkinTabSheet>, nullptr});
    RegisterControlSkinner(skBoxH, {&Make<TSkinBoxH>, nullptr});
    RegisterControlSkinner(skSizer, {&Make<TSkinSizer>, nullptr});
    RegisterControlSkinner(skObjImage, {&MakeObjImage, nullptr});
    RegisterControlSkinner(skAdvPage, {&MakeAdvPage, nullptr});
}
