// The painted menu bar: its buttons built from the window's menu, their layout and painting.
#include "theme/forms/MenuBar.h"

#include "framework/ui/Bitmap.h"
#include "framework/ui/Form.h"
#include "framework/ui/Menu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Screen.h"
#include "framework/ui/Action.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/forms/CaptionDrawing.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FramePainters.h"
#include "theme/forms/SharedScratch.h"

namespace {

std::wstring Widened(const std::string& text) { return StrToWideStr(text); }

// The item's text as the system menu holds it (up to 80 characters).
std::wstring ItemText(HMENU menu, int position, MENUITEMINFOW& info) {
    wchar_t text[81] = L"";
    info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
    info.dwTypeData = text;
    info.cch = 80;
    // If the call fails, the caller gets an empty text and an info with zero id and no submenu, so
    // the button is still made.
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return {};
    // The text is refused here, but info stays filled, so ButtonsOf still reads the state, id and
    // submenu of such an item. Its empty caption is also what makes ButtonsOf look for a framework
    // item.
    if (info.fType & (MFT_OWNERDRAW | MFT_BITMAP | MFT_SEPARATOR)) return {};
    return text;
}

}  // namespace

const TClassInfo& TDovUrurMenu::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDovUrurMenu>("TDovUrurMenu", &TComponent::StaticClass());
    return info;
}

TDovUrurMenu::TDovUrurMenu(TComponent* owner) : TComponent(owner), BarBitmap(std::make_unique<TBitmap>()) {
    // An owner of another type leaves SkinForm null, which the rebuilding and painting methods
    // take as nothing to do.
    SkinForm = dynamic_cast<TDovUrurForm*>(owner);
}

TDovUrurMenu::~TDovUrurMenu() {
    // The form is told while BarItems still exists, since the members are destroyed after this
    // body has run.
    if (SkinForm) SkinForm->ForgetBarItems();
}

// The button goes into the list passed in, not into BarItems, so a list can be built aside. The
// returned pointer survives later growth of the vector, because the vector holds owning pointers
// and not the buttons themselves.
TMenuBtn* TDovUrurMenu::AddButton(TButtons& buttons, int index) {
    auto button = std::make_unique<TMenuBtn>(SkinForm);
    button->SkinData = SkinData;
    button->Index = index;
    button->Visible = true;
    buttons.push_back(std::move(button));
    return buttons.back().get();
}

// Finds the framework item by command id and lets it overrule what the system menu said. With no
// menu or no match the button keeps its Win32 values.
void TDovUrurMenu::AdoptFrameworkItem(TMenuBtn* button) {
    TMenuItem* item = Menu ? Menu->FindItem(button->Command, TFindItemKind::fkCommand) : nullptr;
    if (!item) return;
    // The action is updated first so that the caption and enabled state read below are the current
    // ones.
    if (TBasicAction* action = item->Action()) action->Update();
    button->Caption = Widened(item->Caption());
    button->ItemEnabled = item->Enabled();
    button->LinkedItem = item;
    button->SubMenu = item->Count() > 0 ? item->Handle() : nullptr;
}

void TDovUrurMenu::UpdataBtn() {
    if (!SkinForm) return;
    const HWND window = SkinForm->WindowHandle;
    // The handle is kept because Detach takes the menu off the window: on a later call GetMenu
    // gives null and the buttons are rebuilt from the remembered handle.
    if (HMENU menu = GetMenu(window)) MenuHandle = menu;
    if (!MenuHandle) return;
    if (TCustomForm* form = SkinForm->FrameworkForm()) {
        auto* menu = dynamic_cast<TMenu*>(form->Menu());
        // A framework form without a menu ends the rebuild here, with the old buttons untouched.
        if (!menu) return;
        Menu = menu;
    }
    // The hot object may be one of the buttons about to be destroyed, so it is let go before the
    // list is cleared.
    if (SkinForm->HotObject && dynamic_cast<TMenuBtn*>(SkinForm->HotObject)) SkinForm->HotObject = nullptr;
    BarItems.clear();
    ButtonCount = GetMenuItemCount(MenuHandle);
    // GetMenuItemCount gives -1 on failure. Then, as for an empty menu, the bar stays without
    // buttons and the menu is not taken off the window.
    if (ButtonCount <= 0) return;
    BarItems = ButtonsOf(MenuHandle, true);
    Detach();
}

// One button for each item of MENU, built aside: a framework item asked for its submenu may
// announce a menu change, which rebuilds the bar in between. Items take their framework item
// always, or only when the menu gives them no text.
TDovUrurMenu::TButtons TDovUrurMenu::ButtonsOf(HMENU menu, bool adoptEvery) {
    TButtons buttons;
    for (int i = 0; i < ButtonCount; ++i) {
        MENUITEMINFOW info{};
        const std::wstring text = ItemText(menu, i, info);
        TMenuBtn* button = AddButton(buttons, i);
        button->SubMenu = info.hSubMenu;
        button->ItemEnabled = !(info.fState & (MFS_GRAYED | MFS_DISABLED));
        button->Command = info.wID;
        button->Caption = text;
        // UpdataBtn passes true, so a matching framework item wins. UpdataBtn2 passes false, so an
        // item with a Win32 text keeps its Win32 caption, state and submenu.
        if (adoptEvery || text.empty()) AdoptFrameworkItem(button);
    }
    return buttons;
}

void TDovUrurMenu::UpdataBtn1() {
    if (!SkinForm || !Menu) return;
    if (SkinForm->HotObject && dynamic_cast<TMenuBtn*>(SkinForm->HotObject)) SkinForm->HotObject = nullptr;
    // The new list is complete before the assignment destroys the old buttons, which is why the
    // hot object is dropped first.
    BarItems = FromFrameworkItems();
    Detach();
}

void TDovUrurMenu::UpdataBtn2(HMENU menu) {
    if (!SkinForm || !menu) return;
    MenuHandle = menu;
    if (SkinForm->HotObject && dynamic_cast<TMenuBtn*>(SkinForm->HotObject)) SkinForm->HotObject = nullptr;
    BarItems.clear();
    ButtonCount = GetMenuItemCount(menu);
    BarItems = ButtonsOf(menu, false);
    // New buttons start with empty rectangles, so they are laid out at once; otherwise FindBtn
    // would find nothing until the next painting.
    SetMenuRect();
}

// Only a menu still on the window is taken off: setting none again would make the window compute
// its frame anew, in the middle of a theme change before the window has its new size.
void TDovUrurMenu::Detach() {
    if (GetMenu(SkinForm->WindowHandle)) SetMenu(SkinForm->WindowHandle, nullptr);
}

TDovUrurMenu::TButtons TDovUrurMenu::FromFrameworkItems() {
    TButtons buttons;
    TMenuItem* root = Menu->Items();
    ButtonCount = root->Count();
    for (int i = 0; i < ButtonCount; ++i) {
        TMenuItem* item = root->Items(i);
        TMenuBtn* button = AddButton(buttons, i);
        // Hidden items get a button too, so Index stays equal to the item's position in the
        // framework menu. Layout gives them an empty rectangle.
        button->Visible = item->Visible();
        button->ItemEnabled = item->Enabled();
        button->Command = item->Command();
        button->Caption = Widened(item->Caption());
        button->LinkedItem = item;
        button->SubMenu = item->Count() > 0 ? item->Handle() : nullptr;
    }
    return buttons;
}

void TDovUrurMenu::UpdataBtn3() {
    if (!SkinForm || !Menu) return;
    BarItems = FromFrameworkItems();
    // Drops a hot object of any kind, where the other rebuilds drop it only if it is a menu
    // button.
    SkinForm->HotObject = nullptr;
}

// Gives 6 without a bar picture, otherwise a distance past the picture's margin. A left margin of
// 10 starts the items at 14, but a bar narrower than 14 gets 12.
int TDovUrurMenu::StartOffset(int barWidth) const {
    const TDataSkinObject* bar = SkinData ? SkinData->MenuBar.get() : nullptr;
    if (!bar || !bar->Bitmap || bar->Bitmap->Empty()) return 6;
    const bool rtl = SkinForm && SkinForm->RightToLeft;
    const int start = rtl ? bar->Margins.Right + 8 : bar->Margins.Left + 4;
    return barWidth < start ? 12 : start;
}

// Reads SkinData without checking it, so a caller must have one set; DrawMenu and SetMenuRect
// return early when there is none.
void TDovUrurMenu::PrepareFont(TCanvas* canvas, bool enabled) const {
    if (Screen) canvas->SetFont(Screen->MenuFont());
    canvas->Font()->SetColor(SkinData->Colors[enabled ? csMenuBarText : csButtonShadow]);
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
}

int TDovUrurMenu::ItemWidth(TCanvas* canvas, const std::wstring& caption) {
    if (caption.empty()) return 0;
    RECT measured{0, 0, 0, 0};
    // DT_CALCRECT measures into the rectangle and paints nothing, so the canvas font must already
    // be set. A text 40 wide gives a cell of 50, which leaves 5 on both sides of the centred
    // caption.
    Tnt_DrawTextW(canvas->Handle(), caption, measured, DT_SINGLELINE | DT_CALCRECT | DT_NOCLIP);
    const int width = measured.right - measured.left;
    return width == 0 ? 0 : width + 10;
}

// Places every item from the start offset (right to left: from the right edge, leftwards), and
// draws their captions into the canvas (bar coordinates) when painting.
void TDovUrurMenu::Layout(TCanvas* canvas, const RECT& r, bool paint) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    const bool rtl = SkinForm->RightToLeft;
    int x = rtl ? w - StartOffset(w) : StartOffset(w);
    // The MDI buttons take up the right end of the bar, so the items start 5 to the left of them.
    // Subtracting r.left turns the window coordinate into a bar coordinate.
    if (rtl && SkinForm->MDIButtonsInBar()) x = SkinForm->MDIButtonsLeft() - r.left - 5;
    for (const auto& button : BarItems) {
        if (!button->Visible) {
            // An empty rectangle keeps a hidden item from being hit by FindBtn or painted by draw,
            // and x does not move, so no gap is left.
            button->Rect = {};
            continue;
        }
        // The font comes before the measuring, because the width depends on it.
        PrepareFont(canvas, button->ItemEnabled);
        const int width = ItemWidth(canvas, button->Caption);
        const int left = rtl ? x - width : x;
        if (paint) {
            const RECT cell{left, 0, left + width, h - 1};
            MyDrawCaption(canvas, cell, button->Caption, button->ItemEnabled, TAlignment::taCenter);
        }
        // The rectangle is in window coordinates, while the caption was drawn in bar coordinates.
        // With r.left 4, x 14 and width 50, the caption is drawn from 14 to 64, the rectangle runs
        // from 18 to 68, and the next item starts at x 64.
        button->Rect = {r.left + left, r.top, r.left + left + width, r.bottom - 1};
        x = rtl ? x - width : x + width;
    }
}

void TDovUrurMenu::DrawMenu(HDC dc, const RECT& r) {
    if (!SkinForm || !SkinData) return;
    TBitmap* bg = BG();
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (!bg || w <= 0 || h <= 0) return;
    // Set after the early returns above, so none of them can leave the flag raised.
    Painting = true;
    bg->SetSize(w, h);
    TCanvas* canvas = bg->Canvas();
    const TRect all(0, 0, w, h);
    const TDataSkinObject* bar = SkinData->MenuBar.get();
    if (bar && bar->Bitmap && !bar->Bitmap->Empty()) {
        const int frame = SkinForm->IsActive ? 1 : 2;
        if (bar->Tile == 1)
            DrawRect2(canvas->Handle(), all, bar->Bitmap.get(), bar->Margins, frame, 2, false, false, true);
        else
            DrawRectTile(canvas, all, bar->Bitmap.get(), bar->Margins, frame, 2, false, true);
    } else {
        canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        canvas->Brush()->SetColor(SkinData->Colors[csMenuBar]);
        canvas->FillRect(all);
    }
    // Stored together with BarBitmap, since TMenuBtn::draw subtracts this origin to find its place
    // in that bitmap.
    MenuBarRect = r;
    // Copied before the captions go on: draw takes the bare background from here to repaint a
    // single button without the old text showing through.
    BarBitmap->Assign(bg);
    Layout(canvas, r, true);
    SkinForm->DrawMDIButtonsInBar(canvas->Handle(), r);
    // The finished bar reaches the window in one copy, so the half-painted stages are not seen.
    BitBlt(dc, r.left, r.top, w, h, canvas->Handle(), 0, 0, SRCCOPY);
    Painting = false;
}

void TDovUrurMenu::SetMenuRect() {
    if (!SkinForm || !SkinData || BarItems.empty()) return;
    RECT window{};
    GetWindowRect(SkinForm->WindowHandle, &window);
    const int w = window.right - window.left;
    // Window coordinates start at 0, so just the window's width is needed. For a window 400 wide
    // with side frames of 4, the bar runs from 4 to 396.
    const RECT r{SkinForm->FrameLeft, SkinForm->FrameTop, w - SkinForm->FrameRight,
                 SkinForm->FrameTop + SkinForm->MenuBarHeight};
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The bitmap just supplies a canvas to measure text on; with paint false nothing is drawn into
    // it.
    TBitmap scratch;
    scratch.SetSize(1, 1);
    Layout(scratch.Canvas(), r, false);
}

// PtInRect leaves out the right and bottom edges, so a point on the border of two neighbours
// belongs to the second one.
TMenuBtn* TDovUrurMenu::FindBtn(POINT windowPoint) const {
    for (const auto& button : BarItems)
        if (PtInRect(&button->Rect, windowPoint) && !button->Caption.empty()) return button.get();
    return nullptr;
}

void TDovUrurMenu::MouseMove(POINT windowPoint) {
    if (TMenuBtn* button = FindBtn(windowPoint)) button->MouseEnter();
}

void TMenuBtn::draw() {
    TDovUrurMenu* bar = Owner->SkinMenu.get();
    // Until DrawMenu has filled BarBitmap there is no background to restore, so nothing is drawn.
    if (!bar || !SkinData || IsRectEmpty(&Rect) || bar->BarBitmap->Empty()) return;
    // The button's rectangle is in window coordinates and lies outside the client area, hence the
    // DC of the whole window.
    HDC dc = GetWindowDC(Owner->WindowHandle);
    if (!dc) return;
    const RECT& row = bar->MenuBarRect;
    const int w = Rect.right - Rect.left, h = Rect.bottom - Rect.top;
    TBitmap cell;
    cell.SetSize(w, h);
    TCanvas* canvas = cell.Canvas();
    BitBlt(canvas->Handle(), 0, 0, w, h, bar->BarBitmap->Canvas()->Handle(), Rect.left - row.left, Rect.top - row.top,
           SRCCOPY);
    if (State == 2 || State == 3) {
        canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        canvas->Brush()->SetColor(SkinData->Colors[csButtonHilight]);
        canvas->FrameRect(TRect(0, 0, w, h));
    }
    bar->PrepareFont(canvas, ItemEnabled);
    MyDrawCaption(canvas, RECT{0, 0, w, h}, Caption, ItemEnabled, TAlignment::taCenter);
    BitBlt(dc, Rect.left, Rect.top, w, h, canvas->Handle(), 0, 0, SRCCOPY);
    ReleaseDC(Owner->WindowHandle, dc);
}

std::wstring GetFormCaption(HWND window) {
    if (Win32PlatformIsUnicode) {
        const int length = GetWindowTextLengthW(window);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        // Cut to the number of characters really copied, which drops the terminator and allows for
        // a text that became shorter since its length was asked.
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
        return text;
    }
    return Widened(GetFormCaptionA(window));
}

std::string GetFormCaptionA(HWND window) {
    char text[1001] = "";
    // The 1000 includes the terminator, so a longer caption is cut to 999 characters.
    SendMessageA(window, WM_GETTEXT, 1000, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string GetFormText(HWND window) { return WideStringToStringEx(GetFormCaption(window)); }

HMENU CopyHMenu(HMENU menu) {
    HMENU copy = CreatePopupMenu();
    for (int i = 0;; ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // A position past the last item gives -1, which is what ends the loop.
        if (state == static_cast<UINT>(-1)) break;
        char text[129] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        UINT_PTR id = GetMenuItemID(menu, i);
        // AppendMenu expects the submenu's handle in place of an id when MF_POPUP is set.
        if (state & MF_POPUP) id = reinterpret_cast<UINT_PTR>(GetSubMenu(menu, i));
        // For a submenu, the high byte of the state holds its item count and must be masked off. A
        // submenu of 3 items may give 0x0310, of which 0x10 is passed on.
        AppendMenuA(copy, (state & 0xFF) | (state & MF_POPUP), id, text);
    }
    return copy;
}

void DeleteHMenu(HMENU menu) {
    // RemoveMenu detaches a submenu without destroying it. DestroyMenu on a menu still holding its
    // items would destroy the submenus shared with the original.
    while (RemoveMenu(menu, 0, MF_BYPOSITION)) {
    }
    DestroyMenu(menu);
}

void SelectMDIform(TObject* sender) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item || !SkinManager || !SkinManager->MDIClientWindow) return;
    std::string name;
    for (char c : item->Caption())
        if (c != '&') name += c;
    const HWND client = SkinManager->MDIClientWindow;
    // Asked before the activation, so that the chosen child can be shown maximized if the active
    // one was.
    BOOL maximized = FALSE;
    SendMessageA(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized));
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // The children come in Z order, so of several with the same caption the topmost is
        // activated.
        if (GetFormCaptionA(child) != name) continue;
        SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
        if (maximized) ShowWindow(child, SW_MAXIMIZE);
        return;
    }
}
