#pragma once
#include "framework/ui/Form.h"
#include "framework/ui/Menu.h"

// The menu bar of a form (the form's Menu).
class TMainMenu : public TMenu, public IFormMenu {
    TESS_CLASS(TMainMenu)
public:
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
    ~TMainMenu() override;

    bool IsMenuBar() const override { return true; }
    HMENU MenuHandle() override { return Handle(); }

protected:
    void MenuChanged() override;
};
