/*
 * Plugs the theme's form and menu skinners into the framework through one static factory,
 * installed at startup together with the field skinners.
 */
#include "theme/forms/FormSkinners.h"

#include "theme/controls/win32/FieldSkinners.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/PopupMenuSkinner.h"

namespace {
TDovUrurSkinnerFactory TheFactory;
}  // namespace

TFormSkinner* TDovUrurSkinnerFactory::CreateFormSkinner(TComponent* owner) { return new TDovUrurForm(owner); }

TMenuSkinner* TDovUrurSkinnerFactory::CreateMenuSkinner() { return new TDovUrurPopMenu(); }

void StartFormSkinners() {
    SetSkinnerFactory(&TheFactory);
    RegisterFieldSkinners();
}

void FinishFormSkinners() {
    // A factory that someone else installed meanwhile stays in place.
    if (SkinnerFactory() == &TheFactory) SetSkinnerFactory(nullptr);
}
