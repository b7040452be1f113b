#include "theme/forms/FormSkinners.h"

#include "theme/forms/DovUrurForm.h"

namespace {
TDovUrurSkinnerFactory TheFactory;
}  // namespace

TFormSkinner* TDovUrurSkinnerFactory::CreateFormSkinner(TComponent* owner) { return new TDovUrurForm(owner); }

void StartFormSkinners() { SetSkinnerFactory(&TheFactory); }

void FinishFormSkinners() {
    if (SkinnerFactory() == &TheFactory) SetSkinnerFactory(nullptr);
}
