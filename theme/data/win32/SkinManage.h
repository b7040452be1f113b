#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "theme/data/SkinActionQueue.h"
#include "theme/data/SkinRules.h"

class TControl;
class TFormSkinner;
class TMenuSkinner;
class TSkinData;
class TSkinManage;
class TTimer;
class TBitmap;

// The creation hook of one further GUI thread.
class TSkinThread {
public:
    HHOOK Hook = nullptr;
    DWORD ThreadId = 0;
};

// What the main manager shares with the sub-managers of library modules.
struct TSkinLists {
    std::vector<TFormSkinner*> SkinForms;
    std::vector<TMenuSkinner*> SkinMenus;
    std::vector<TSkinData*> SkinDatas;  // in registration order
    std::vector<std::unique_ptr<TSkinThread>> Threads;
};

// The process's theme manager: it knows every theme component, decides window by window and
// popup menu by popup menu whether and with which component to theme it, keeps their skinners,
// watches windows come, activate and go through a creation hook, and runs the one pending action
// from its timer.
class TSkinManage : public TObject, public TSkinActionQueue {
    TESS_CLASS(TSkinManage)
public:
    explicit TSkinManage(bool isSubManager);
    ~TSkinManage() override;

    void InstallHook();
    void InstallThread(DWORD threadId);
    void UnInstallThread(DWORD threadId);
    void AddSkinData(TSkinData* component);
    void RemoveSkinData(TSkinData* component);
    void AssignData(TSkinManage* host);

    bool AddForm(HWND window);
    bool AddMenu(HWND window);
    TFormSkinner* FindSkinForm(HWND window) const;
    bool FindSkinMenu(HWND window) const;
    void FindSkindata(TSkinData*& component, HWND window) const;
    TControl* FindTForm(HWND window) const;
    void ActiveForm(TControl* form);
    bool NestedForm(HWND window) const;
    bool OnBeforeSkin(HWND window, const std::string& className);

    bool DeleteForm(HWND window);
    void DeleteForm2(HWND window);
    void DeleteDeleted();
    void DeleteForm3();
    void DeleteAllForms();
    void DeleteSubForm(HINSTANCE instance);
    void DeleteAllMenus();
    void DeleteAllSub();
    void DeleteSub(TSkinManage* subManager);
    bool DeleteMenu(HWND window);
    void SetPopMenu();
    void SetHMenu(HMENU menu);
    TBitmap* GetMenuBg(HMENU menu) const;
    void FindPopupMenu(HMENU menu);
    void UpdateSkinMenu(HWND) {}
    void DeleteSysbtn();
    void SetMDIMax(bool value);
    void SetMDIMax2(bool value);
    void SetCaption();
    int GetMDIChildNum() const;
    bool initsb(HWND) { return false; }
    bool Uninitsb(HWND) { return false; }
    bool IsDllForm(HWND window) const;
    void WndProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Performs the pending action.
    void OnTimer(TObject* sender);

    // Skinners and components leave the lists themselves when they are freed.
    void ForgetSkinner(TFormSkinner* skinner);
    void ForgetMenu(TMenuSkinner* skinner);

    HHOOK CBTHook = nullptr;
    std::vector<TFormSkinner*>* SkinForms = nullptr;
    std::vector<TMenuSkinner*>* SkinMenus = nullptr;
    std::vector<TSkinData*>* SkinDatas = nullptr;
    std::vector<std::unique_ptr<TSkinThread>>* Threads = nullptr;
    bool Force = false;
    int MenuKind = 0;
    bool FrameworkMenu = false;
    bool MDIMaximized = false;
    HWND MDIClientWindow = nullptr;
    TControl* MDIFrameForm = nullptr;
    TSkinData* MainSkinData = nullptr;
    HINSTANCE Instance = nullptr;
    HWND ReskinWindow = nullptr;
    TSkinManage* Host = nullptr;

    TTimer* Timer() const { return FTimer.get(); }

protected:
    void TimerChanged() override;

private:
    TSkinWindowInfo WindowInfo(HWND window, TControl* form) const;
    bool SkinDataAllows(TSkinData* component) const;
    void GiveBack(TFormSkinner* skinner);
    void ApplyMDIMax(bool value);
    void RunOnlyThisFormAction(TSkinData* component);
    void RunAction(TSkinData* component);
    std::vector<TSkinManage*>& SubManagerList();

    std::unique_ptr<TSkinLists> FOwnLists;  // the main manager's
    std::unique_ptr<TTimer> FTimer;
};

// The process's manager, made by the first theme component that finishes loading.
extern TSkinManage* SkinManager;
// This module, and the window property and message named after it and the GUI thread.
extern HINSTANCE myinstance;
extern std::string PropName;
extern UINT RM_GetObjectInstance;
// The system's version as GetVersion gives it, read when the creation hook is installed.
extern DWORD WinVersion;
// The "already themed?" question and the take-over completion a new skinner's window is posted.
inline constexpr UINT SkinIsSkinnedMessage = 0x3523;
inline constexpr UINT CN_SkinActive = 0x3503;
inline constexpr UINT SkinReskinMessage = 0x3508;

// The creation hooks: the GUI thread's, a further thread's, and two kept but never installed.
LRESULT CALLBACK SkinHookCBT(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SkinHookCBT2(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SkinHookCallback(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SkinHookCallRet(int code, WPARAM wParam, LPARAM lParam);

// The manager's unit start: the module, the property name, its atom and message.
void StartSkinManagerUnit();
// The unit's end: frees the manager, which gives every window of this module back.
void FinishSkinManagerUnit();
