#pragma once
#include "framework/ui/WinApi.h"

#include <map>
#include <memory>
#include <string>

#include "theme/forms/DiscoveryRules.h"

class TCanvas;
class TComponent;
class TControl;
class TDovUrurForm;
class TSkinControl;
class TWinControl;

// What discovery decided for one control or window, kept for tests and diagnostics: the latest
// decision per control (or window) and the skinners it really attached.
struct TDiscoveryRecord {
    std::string ClassName;
    TDiscoveryDecision Decision;
    int Attached = 0;  // skinners made and attached for it
};

// Finds the controls of a themed window and gives each the skinner the theme covers it with:
// framework controls through what the form owns, plain child windows by their window class. The
// decisions come from DiscoveryRules; this carries them out on real controls and windows.
class TControlDiscovery {
public:
    explicit TControlDiscovery(TDovUrurForm& form);
    ~TControlDiscovery();
    TControlDiscovery(const TControlDiscovery&) = delete;
    TControlDiscovery& operator=(const TControlDiscovery&) = delete;

    // Framework controls.
    void InitControls(TControl* control);
    void InitControlA(TControl* control);
    void InitChildCtrl(TControl* control);
    void InitNestform(TWinControl* nested);
    void AddComp(TControl* control, TControl* container);
    bool Find3rdControl(const std::string& className, TControl* control);
    void DoSkinEdit(TControl* control);
    void DisableControl(TControl* control);
    bool FindSkinComp(TControl* control) const;
    static bool IsScrollControl(TComponent* component);

    // Plain child windows.
    void InitHwndControls(HWND window);
    void AddControlh(HWND window);
    TSkinControl* Lookupcontrol(HWND window) const;
    // A control with window scroll bars whose window was made again: its old skinner (the last
    // one of that window) goes, and a new one of the same kind takes the new window over.
    void ReattachScrollbar(HWND oldWindow);
    static BOOL CALLBACK EnumControl(HWND window, LPARAM discovery);

    // The canvas every control skinner is given.
    TCanvas* ControlCanvas() const { return FControlCanvas.get(); }
    // The latest decision for a control or a window, or null.
    const TDiscoveryRecord* DecisionFor(const void* controlOrWindow) const;

private:
    TDiscoveryTheme Theme() const;
    static TControlFacts FactsOf(TControl* control);
    void Record(const void* key, const std::string& className, const TDiscoveryDecision& decision);
    void Carry(const TDiscoveryDecision& decision, TControl* control);
    void CarryWindow(const TDiscoveryDecision& decision, HWND window);
    // Makes and attaches a skinner of the choice; false when none was attached.
    bool Attach(const TSkinnerChoice& choice, TControl* control);
    bool AttachWindow(const TSkinnerChoice& choice, HWND window);
    bool AttachMade(TSkinControl* skinner, const TSkinnerChoice& choice, TControl* control, HWND window);

    TDovUrurForm& FForm;
    std::unique_ptr<TCanvas> FControlCanvas;
    std::map<const void*, TDiscoveryRecord> FRecords;
};
