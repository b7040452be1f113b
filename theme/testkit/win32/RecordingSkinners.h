#pragma once
#include "framework/ui/WinApi.h"

#include <string>
#include <vector>

#include "theme/data/win32/Skinners.h"

// Skinners that take a window over only as far as the manager can see it (they answer the
// "already themed?" question and notice their window go) and record what they were asked. Tests
// and the gallery read back which window got which component.
struct TSkinnerRecord {
    HWND Window = nullptr;
    std::string ClassName;
    TSkinData* SkinData = nullptr;
    bool ForForm = false;  // InitTform rather than InitDlg
};

struct TMenuRecord {
    HWND Window = nullptr;
    TSkinData* SkinData = nullptr;
    int Kind = 0;
    bool FrameworkMenu = false;
};

class TRecordingFormSkinner : public TFormSkinner {
    TESS_CLASS(TRecordingFormSkinner)
public:
    explicit TRecordingFormSkinner(TComponent* owner) : TFormSkinner(owner) {}
    ~TRecordingFormSkinner() override;

    void InitTform(TSkinData* skinData, TControl* form) override;
    void InitDlg(TSkinData* skinData) override;
    void UnSubclass() override;
    void UnSubclass3() override { UnSubclass(); }
    void RePaint() override { Calls.push_back("RePaint"); }
    void Cropwindow() override { Calls.push_back("Cropwindow"); }
    void Uncropwindow() override { Calls.push_back("Uncropwindow"); }
    void EnableSysbtn(bool on) override { Calls.push_back(on ? "EnableSysbtn(on)" : "EnableSysbtn(off)"); }
    void Refresh() override { Calls.push_back("Refresh"); }
    void DeleteSysbtn() override { Calls.push_back("DeleteSysbtn"); }
    void InitSkinData() override { Calls.push_back("InitSkinData"); }
    void SkinChange() override { Calls.push_back("SkinChange"); }
    void AddControlh(HWND control) override;
    void InitNestform(TWinControl*) override { Calls.push_back("InitNestform"); }
    void InitControls(TControl*) override { Calls.push_back("InitControls"); }
    void InitPopMenu() override { Calls.push_back("InitPopMenu"); }
    void UpdataBtn() override { Calls.push_back("UpdataBtn"); }
    void DeleteGraphicControl(TControl*) override { Calls.push_back("DeleteGraphicControl"); }

    std::vector<std::string> Calls;
    std::vector<HWND> TakenIn;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void TakeOver(TSkinData* skinData);
    WNDPROC FOriginal = nullptr;
};

class TRecordingMenuSkinner : public TMenuSkinner {
public:
    void InitSkin(HWND window, TSkinData* skinData, int kind) override;
    void UnSubClass() override { GivenBack = true; }
    bool GivenBack = false;
};

// Installed for its lifetime as the manager's factory; keeps a record of every skinner it made.
class TRecordingSkinnerFactory : public TSkinnerFactory {
public:
    TRecordingSkinnerFactory();
    ~TRecordingSkinnerFactory() override;
    TFormSkinner* CreateFormSkinner(TComponent* owner) override;
    TMenuSkinner* CreateMenuSkinner() override;

    // Every skinner made, in order, kept after the skinner is gone.
    std::vector<TSkinnerRecord> Forms;
    std::vector<TMenuRecord> Menus;
    // The record of the last skinner made for the window, or null.
    const TSkinnerRecord* LastFor(HWND window) const;

private:
    friend class TRecordingFormSkinner;
    friend class TRecordingMenuSkinner;
    TSkinnerFactory* FPrevious;
};
