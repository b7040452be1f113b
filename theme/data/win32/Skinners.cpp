#include "theme/data/win32/Skinners.h"

#include "theme/data/win32/SkinManage.h"

namespace {
TSkinnerFactory* TheFactory = nullptr;
}  // namespace

const TClassInfo& TFormSkinner::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFormSkinner>("TFormSkinner", &TComponent::StaticClass());
    return info;
}

TFormSkinner::~TFormSkinner() {
    if (SkinManager) SkinManager->ForgetSkinner(this);
}

TMenuSkinner::~TMenuSkinner() {
    if (SkinManager) SkinManager->ForgetMenu(this);
}

void SetSkinnerFactory(TSkinnerFactory* factory) { TheFactory = factory; }

TSkinnerFactory* SkinnerFactory() { return TheFactory; }
