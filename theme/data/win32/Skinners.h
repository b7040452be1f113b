#pragma once
#include "framework/ui/WinApi.h"

#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "theme/data/SkinFormKinds.h"

class TBitmap;
class TControl;
class TSkinControl;
class TSkinData;
class TWinControl;

// What the theme manager asks of the skinner of one window. The window skinners proper plug in
// through a TSkinnerFactory; tests plug in recording ones. A skinner belongs to the form it themes
// (none for a plain window) and leaves the manager's list when it is freed, however that happens.
class TFormSkinner : public TComponent {
    TESS_CLASS(TFormSkinner)
public:
    explicit TFormSkinner(TComponent* owner) : TComponent(owner) {}
    ~TFormSkinner() override;

    HWND WindowHandle = nullptr;
    HINSTANCE Manager = nullptr;  // the module of the manager that made it
    std::string WindowName;       // the window's class
    TSkinData* SkinData = nullptr;
    TControl* Form = nullptr;     // the framework form it themes, none for a plain window
    int SkinState = 0;            // 4 while given back, 6 when its window is gone
    TSkinFormStyle FormStyle = TSkinFormStyle::sfsNormal;
    TSkinWindowState WindowState = TSkinWindowState::swsNormal;
    bool RegionOwned = false;     // the window wears a region the skinner made
    // The skinners of the window's controls, each once; they join and leave as they take their
    // controls over and are freed.
    std::vector<TSkinControl*> ControlList;
    // Adds the skinner unless it is there; answers whether it was.
    bool AddControlList(TSkinControl* skinner);
    // Removes the skinner (the last entry that is it).
    void DeleteControl(TSkinControl* skinner);

    // Taking the window over, for a framework form or a plain window (a dialog).
    virtual void InitTform(TSkinData* skinData, TControl* form) = 0;
    virtual void InitDlg(TSkinData* skinData) = 0;
    // Giving the window back: as the manager's removal does it, and when every window goes.
    virtual void UnSubclass() = 0;
    virtual void UnSubclass3() = 0;
    virtual void RePaint() = 0;
    // The window's region and caption buttons, as MDI children switch between maximized and not.
    virtual void Cropwindow() = 0;
    virtual void Uncropwindow() = 0;
    virtual void EnableSysbtn(bool on) = 0;
    virtual void Refresh() = 0;
    // A new theme: forget the caption buttons, read the component again, draw anew.
    virtual void DeleteSysbtn() = 0;
    virtual void InitSkinData() = 0;
    virtual void SkinChange() = 0;
    // A size grip scroll bar made inside the window.
    virtual void AddControlh(HWND control) = 0;
    // What the theme component asks of the skinner of a form: take a nested form in (with the
    // spy that ties it to this skinner), discover controls again under a control (the form for
    // none), read the form's menus again, rebuild the painted menu bar's buttons, forget the
    // skinner of a graphic control.
    virtual void InitNestform(TWinControl* nested) = 0;
    virtual void InitControls(TControl* control) = 0;
    virtual void InitPopMenu() = 0;
    virtual void UpdataBtn() = 0;
    virtual void DeleteGraphicControl(TControl* control) = 0;
};

// What the theme manager asks of the skinner of one popup-menu window.
class TMenuSkinner {
public:
    virtual ~TMenuSkinner();
    TMenuSkinner() = default;
    TMenuSkinner(const TMenuSkinner&) = delete;
    TMenuSkinner& operator=(const TMenuSkinner&) = delete;

    HWND WindowHandle = nullptr;
    HMENU MenuHandle = nullptr;
    bool FrameworkMenu = false;  // the menu is one of the framework's own

    virtual void InitSkin(HWND window, TSkinData* skinData, int kind) = 0;
    virtual void UnSubClass() = 0;
    virtual TBitmap* Background() const { return nullptr; }
};

// Makes the manager's skinners.
class TSkinnerFactory {
public:
    virtual ~TSkinnerFactory() = default;
    virtual TFormSkinner* CreateFormSkinner(TComponent* owner) = 0;
    virtual TMenuSkinner* CreateMenuSkinner() = 0;
};

// The factory the manager uses; null leaves every window unthemed. The caller keeps it alive.
void SetSkinnerFactory(TSkinnerFactory* factory);
TSkinnerFactory* SkinnerFactory();
