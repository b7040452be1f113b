#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "theme/forms/NCObjects.h"

class TBitmap;
class TCanvas;
class TDovUrurForm;
class TMenu;
class TMenuItem;
class TSkinData;

// One item of the painted menu bar: its caption, whether it can be chosen, the submenu it opens
// and the command it posts.
class TMenuBtn : public TNCObject {
public:
    explicit TMenuBtn(TDovUrurForm* owner) : TNCObject(owner) {}
    void Draw() override { draw(); }
    void draw();

    TMenuItem* LinkedItem = nullptr;
    TSkinData* SkinData = nullptr;
    int Index = 0;
    std::wstring Caption;
    bool ItemEnabled = true;
    HMENU SubMenu = nullptr;
    UINT Command = 0;
};

// The menu bar a themed window wears inside its frame instead of the system's: one button per
// top-level item of the window's menu (which is taken off the window), laid out and painted from
// the theme.
class TDovUrurMenu : public TComponent {
    TESS_CLASS(TDovUrurMenu)
public:
    explicit TDovUrurMenu(TComponent* owner);
    ~TDovUrurMenu() override;

    // Rebuilding the buttons: from the window's menu (framework items preferred), from it with
    // the Win32 texts preferred (after the MDI frame's menu changed), and from the framework menu.
    void UpdataBtn();
    void UpdataBtn1();
    void UpdataBtn2(HMENU menu);
    void UpdataBtn3();
    // Lays the bar out and paints it into the window DC at R (window coordinates).
    void DrawMenu(HDC dc, const RECT& r);
    // Lays the bar out for the current window size without painting.
    void SetMenuRect();
    // The item under a point in window coordinates whose caption is not empty.
    TMenuBtn* FindBtn(POINT windowPoint) const;
    void MouseMove(POINT windowPoint);

    std::vector<std::unique_ptr<TMenuBtn>> BarItems;
    TMenu* Menu = nullptr;
    RECT MenuBarRect{};
    TSkinData* SkinData = nullptr;
    TDovUrurForm* SkinForm = nullptr;
    std::unique_ptr<TBitmap> BarBitmap;
    int ButtonCount = 0;
    bool Painting = false;
    HMENU MenuHandle = nullptr;

    // Where the first item starts, from the bar's left (or, right to left, its right) edge.
    int StartOffset(int barWidth) const;
    // Sets the bar's font and caption colour on a canvas.
    void PrepareFont(TCanvas* canvas, bool enabled) const;
    // The width of a caption on the bar: its text width + 10, 0 for an empty text.
    static int ItemWidth(TCanvas* canvas, const std::wstring& caption);

private:
    using TButtons = std::vector<std::unique_ptr<TMenuBtn>>;
    void Layout(TCanvas* canvas, const RECT& r, bool paint);
    TMenuBtn* AddButton(TButtons& buttons, int index);
    TButtons FromFrameworkItems();
    TButtons ButtonsOf(HMENU menu, bool adoptEvery);
    void Detach();
    void AdoptFrameworkItem(TMenuBtn* button);
};

// The caption of a window, wide, and in the system code page.
std::wstring GetFormCaption(HWND window);
std::string GetFormCaptionA(HWND window);
std::string GetFormText(HWND window);
// A popup copy of a menu (submenus shared, not copied), and the removal of such a copy.
HMENU CopyHMenu(HMENU menu);
void DeleteHMenu(HMENU menu);
// Activates the MDI child whose caption is the sender item's caption without its "&".
void SelectMDIform(TObject* sender);

// What the message-filter hook of an open menu-bar item knows; one bar tracks at a time, and the
// hook is installed only while its submenu is open.
struct TMenuTrackState {
    HHOOK MenuHook = nullptr;
    TDovUrurForm* TrackedForm = nullptr;
    TMenuItem* TrackedItem = nullptr;
    int TrackedIndex = -1;
    bool Switching = false;
    bool FirstKeyPosted = false;
    POINT LastMousePoint{};
};
TMenuTrackState& MenuTrack();
