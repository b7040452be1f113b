#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Control.h"
#include "framework/ui/ToolBar.h"
#include "theme/data/win32/Skinners.h"
#include "theme/forms/CaptionLayout.h"
#include "theme/forms/MenuBar.h"
#include "theme/forms/NCObjects.h"

class TBitmap;
class TCanvas;
class TControlDiscovery;
class TCustomForm;
class TFont;
class TMenuItem;
class TPopupMenu;
class TTimer;

// The skinner of one top-level window (a framework form, a message box or a plain dialog): it
// takes the window's procedure over (and the form's WindowProc), paints the frame, caption and
// caption buttons from the theme, keeps the window's region, and gives everything back when the
// window goes or theming is switched off.
class TDovUrurForm : public TFormSkinner {
    TESS_CLASS(TDovUrurForm)
public:
    explicit TDovUrurForm(TComponent* owner);
    ~TDovUrurForm() override;

    // Take-over and give-back, as the manager asks for them.
    void InitTform(TSkinData* skinData, TControl* form) override;
    void InitDlg(TSkinData* skinData) override;
    void InitSkin(TSkinData* skinData);
    void InitSkinData() override;
    void SkinChange() override;
    void UnSubclass() override;
    void UnSubclass2();
    void UnSubclass3() override;
    void DeleteControls();
    void ResizeForm(bool keepClient);
    bool HasFrameFor(int width, int height) const;
    void LayOutAgain();
    void RePaint() override;
    void Refresh() override;
    void Cropwindow() override;
    void Uncropwindow() override;
    void EnableSysbtn(bool on) override;
    void DeleteSysbtn() override;
    void UpdateStyle(bool on);
    void KeepClient();
    static std::string GetWindowClassname(HWND window);
    // Control discovery: the skinners of the window's controls.
    void AddControlh(HWND control) override;
    void InitNestform(TWinControl* nested) override;
    void InitControls(TControl* control) override;
    void InitHwndControls(HWND window);
    void DeleteSkinDeleted();
    TControlDiscovery& Discovery() { return *FDiscovery; }
    void DeleteGraphicControl(TControl*) override {}
    // The form's popup menus drawn by the theme again, and the painted menu bar rebuilt.
    void InitPopMenu() override;
    void UpdataBtn() override;

    // The painted menu bar: opening an item's submenu and moving between the items while one is
    // open, by mouse and keyboard.
    bool CheckMenu(TMenuBtn* button);
    void ClickButton(TMenuBtn* button);
    void MenuSelect(TMessage& message);
    TMenuBtn* FindButtonFromAccel(unsigned key);
    void CancelMenu();
    void CMDialogChar(TMessage& message);
    bool MDIButtonsInBar() const;
    int MDIButtonsLeft() const;
    void DrawMDIButtonsInBar(HDC dc, const RECT& bar);
    void ForgetBarItems();

    // Owner-drawn menu items in the theme's colours and pictures: the handlers framework items
    // get, and the window messages of Win32 items.
    void InitMainMenu(TControl* control, bool on);
    void InitPopMenu(TControl* control, bool on);
    void InitToolbarMenu(TMenuItem* item, bool on);
    void MeasureItem(TObject* sender, TCanvas* canvas, int& width, int& height);
    void MeasureItemPop(TObject* sender, TCanvas* canvas, int& width, int& height);
    void DrawMenuItem(TObject* sender, TCanvas* canvas, TRect r, bool selected);
    void DrawHMenuItem2(HMENU menu, TMenuItem* item, TCanvas* canvas, TRect r, bool selected);
    void DefaultMenuItem(TMenuItem* item, TCanvas* canvas, TRect r, bool selected);
    void DrawMenuCaption(TCanvas* canvas, TRect r);
    void DrawItemText(TMenuItem* item, TCanvas* canvas, TRect r, bool selected);
    void DoDrawText(TMenuItem* item, TCanvas* canvas, const std::wstring& text, RECT& r, bool selected, UINT flags);
    // Tool bars in the theme's pictures (the default drawing is left on for images and captions).
    void ToolBarDrawBackground(TToolBar* toolBar, TRect r, bool& defaultDraw);
    void ToolBarDrawButton(TToolBar* toolBar, TToolButton* button, TCustomDrawState state, bool& defaultDraw);
    void WMMEASUREITEM(TMessage& message);
    void WMMEASUREITEMH(TMessage& message);
    void WMDRAWITEM(TMessage& message);
    void WMDrawMenuitem(TMessage& message);
    void WMDrawMenuitemH(TMessage& message);

    // The window procedures.
    void WinWndProc(TMessage& message);
    void NewWndProc(TMessage& message);
    void WinMDIProc(TMessage& message);
    void Default(TMessage& message);
    void DefaultMDI(TMessage& message);

    // The window's own menus drawn by the theme: every item owner-drawn, and a Win32 item read
    // into a framework item the menu painters measure and draw.
    static void WMINITMENU(HMENU menu);
    static std::unique_ptr<TMenuItem> CreateMenuItem(HMENU menu, int position);

    // Frame painting.
    void UpdateNc(HDC dc = nullptr);
    void Drawborder(int index, const RECT& r, HDC dc);
    void DrawFLine(HDC dc);
    void DrawLine(HDC dc, const RECT& r);
    void DrawCaptionTitle(HDC dc, const TRect& r);

    // Caption buttons.
    void SetSysbtnRect();
    bool SysBtnVisible(int index);
    void DrawAllSysbtn(HDC dc, const RECT& r);
    void DrawSysbtn(TWinSysButton* button, int state);
    void DrawIcon(HDC dc, const RECT& r);
    TWinSysButton* FindBtn(POINT windowPoint);
    void SysBtnAction(int x, int y);
    void Maximize();
    void Restore();
    void Minimize();
    void MDIChildAction(WPARAM command);
    bool CheckSysmenu();
    // The system menu in the theme's drawing: a framework popup menu built from the window's.
    void PopSysmenu(POINT screenPoint);
    void CreateSysmenu2();
    void CreateSysmenu();
    void AddSysMenuitem(const std::string& caption, int tag);
    void DoSysMenu(TObject* sender);
    void DoSysMenu2(TObject* sender);
    void GetIcon();
    void OnTimer(TObject* sender);
    TNCObject* ObjectAt(POINT windowPoint);
    POINT GetWinXY(int screenX, int screenY);
    void ForgetObject(TNCObject* object);
    bool IsLiveObject(TNCObject* object) const;

    // State (names as the theme engine has always used them).
    TWndMethod OldWindowProc;
    WNDPROC OldWndProc = nullptr;
    WNDPROC WndProcInstance = nullptr;
    WNDPROC OldMDIClientProc = nullptr;
    WNDPROC MDIClientProcInstance = nullptr;
    std::unique_ptr<TFont> TitleFont;
    std::unique_ptr<TTimer> HoverTimer;
    std::wstring CaptionText;
    std::wstring PaddingText = L"  ";
    std::string WindowClass;
    bool MDIMenuFlag = false;
    bool FrameSkinned = false;
    RECT ClientRect{};
    DWORD LastClick = 0;
    int CaptionTextWidth = 0;
    UINT DoubleClickTime = 0;
    HWND OwnerWindow = nullptr;
    HICON IconHandle = nullptr;
    int IconSize = 16;
    int FrameLeft = 0, FrameTop = 0, FrameRight = 0, FrameBottom = 0;
    RECT SystemFrameSize{};
    int MenuBarHeight = 0;
    bool RightToLeft = false, IsUnicode = false, IsMessageBox = false, IsChild = false;
    HWND MDIClient = nullptr;
    HMENU MenuHandle = nullptr;
    HMENU SysMenuHandle = nullptr;
    TColor OldColor = clNone;
    LONG_PTR WindowStyle = 0;
    TNCObject* HotObject = nullptr;
    HRGN Region = nullptr;
    std::unique_ptr<TBitmap> IconBitmap, CaptionBitmap;
    std::unique_ptr<TBitmap> CaptionBack;  // the caption strip without its buttons
    std::vector<std::unique_ptr<TWinSysButton>> CaptionButtons;
    int IsActive = 1;
    TSkinFormBorder BorderStyle = TSkinFormBorder::sbsSizeable;
    TSkinFormIcons Icons;
    bool MenuTracking = false;
    HMENU TrackedPopup = nullptr;
    std::unique_ptr<TDovUrurMenu> SkinMenu;
    std::unique_ptr<TPopupMenu> SysMenu;
    RECT CaptionRect{};
    RECT WindowRect{};
    SIZE WindowSize{};
    SIZE RegionSize{};
    // The region was made after the theme change under way began: the change's resizes crop the
    // window again only at a new size.
    bool RegionOfNewTheme = false;
    // A theme change resizes a window that draws nothing meanwhile: its WM_SIZE leaves the region
    // to the crop after the last resize.
    bool CropDeferred = false;
    int RightmostButtonLeft = 0;

    // The form's framework-level form, when it is one.
    TCustomForm* FrameworkForm() const;

private:
    void Activate();
    void AfterSkin();
    bool Maximized() const { return WindowState == TSkinWindowState::swsMax; }
    bool Minimized() const { return WindowState == TSkinWindowState::swsMin; }
    bool MDIChild() const { return FormStyle == TSkinFormStyle::sfsMDIChild; }
    bool MaximizedMDIChild() const { return MDIChild() && Maximized(); }
    bool TakenOver() const { return WndProcInstance != nullptr; }
    void ReadWindowState();
    void RestoreWindowProcedures();
    void FreeRegion();
    TCaptionWindow CaptionWindow() const;
    LONG_PTR Style() const;
    void SetStyle(LONG_PTR style);
    // Stage 2 and 3 of the window procedure, and its single-message handlers.
    void FrameStage(TMessage& message);
    void PaintStage(TMessage& message);
    void WMSize(TMessage& message);
    void WMGetMinMaxInfo(TMessage& message);
    void WMCommand(TMessage& message);
    void WMSysCommand(TMessage& message);
    void WMCtlcolor(TMessage& message);
    void WMReCreateWnd(HWND window);
    void WMERASEBKGND(TMessage& message);
    void WMNCCalcSize(TMessage& message);
    void WMNCHitTest(TMessage& message);
    void WMNCPaint(TMessage& message);
    void WMNCActive(TMessage& message);
    void WMNCMouseMove(TMessage& message);
    void WMNCLButtonDown(TMessage& message);
    void WMNCLButtonUp(TMessage& message);
    void WMNCLBUTTONDBLCLK(TMessage& message);
    void WMNCRButtonUp(TMessage& message);
    void WMMenuChanged(TMessage& message);
    void WMSetText(TMessage& message);
    HRGN BorderRegion(int index, int width, int height, int x, int y);
    std::unique_ptr<TBitmap> BorderMap(int index, int w, int h);
    RECT WindowRectOrigin() const;

    TCustomForm* FForm = nullptr;
    HFONT FTitleFontHandle = nullptr;
    HICON FIconCopy = nullptr, FIconCopyOf = nullptr;
    std::unique_ptr<TMaskedPicture> FIconPicture;  // IconBitmap cut and masked, made at its first draw
    std::unique_ptr<TBitmap> FSideBorders[2];  // while the frame is painted
    std::unique_ptr<TControlDiscovery> FDiscovery;
};

// Messages of the theme engine a skinned window answers or posts.
inline constexpr UINT SkinApplyThemeMessage = 0x3401;
inline constexpr UINT SkinRepaintFrameMessage = 0x3502;
inline constexpr UINT SkinCaptionButtonMessage = 0x3514;
inline constexpr UINT SkinButtonVisibleMessage = 0x3515;
inline constexpr UINT SkinRedrawMDIFrameMessage = 0x3516;
inline constexpr UINT SkinReattachScrollbarMessage = 0x3517;
inline constexpr UINT SkinOpenMenuAtMessage = 0x3518;
inline constexpr UINT SkinPaintFrameIntoMessage = 0xBC4B;
inline constexpr UINT SkinAskFormMessage = 0xBC4D;
inline constexpr UINT SkinActivatedMessage = 0xBC4E;
inline constexpr LPARAM SkinMessageMark = 16802;
