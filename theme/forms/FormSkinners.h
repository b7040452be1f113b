#pragma once
#include "framework/ui/Startup.h"
#include "theme/data/win32/Skinners.h"

// The skinners the theme manager makes for the windows it themes: a TDovUrurForm for every
// top-level window and a TDovUrurPopMenu for every popup-menu window.
class TDovUrurSkinnerFactory : public TSkinnerFactory {
public:
    TFormSkinner* CreateFormSkinner(TComponent* owner) override;
    TMenuSkinner* CreateMenuSkinner() override;
};

// Installs the factory (after the theme engine's own step) and takes it away at the end.
void StartFormSkinners();
void FinishFormSkinners();
inline constexpr TStartupStep FormSkinnersStep{"theme form skinners", &StartFormSkinners, &FinishFormSkinners};
