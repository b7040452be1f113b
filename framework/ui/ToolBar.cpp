/*
 * Presents TToolButton objects as the buttons of the system's toolbar control. FButtons holds them
 * in the order shown; RecreateButtons rebuilds the control from that list, UpdateButton refreshes
 * one button, and both finish with UpdateButtonBounds, which copies the control's layout back into
 * the objects. Clicks come back as CN_COMMAND, drop-downs and custom drawing as CN_NOTIFY, and the
 * number from a button's Command ties such a message to its object. Properties that are window
 * styles recreate the window, and CreateWnd then fills it again.
 */
#include "framework/ui/ToolBar.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/CommonControls.h"
#include "framework/ui/ImageList.h"
#include "framework/core/Collection.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ToolBarDockObject.h"
#include "framework/ui/ToolButton.h"

namespace {

// Builds the complete state for adding a button as well as for updating it. A visible, enabled
// check button that is down gives TBSTATE_ENABLED | TBSTATE_CHECKED; another style that is down
// gives TBSTATE_PRESSED instead of the checked bit.
BYTE ButtonState(const TToolButton* button) {
    BYTE state = 0;
    if (button->Enabled()) state |= TBSTATE_ENABLED;
    if (button->Down()) state |= button->Style() == TToolButtonStyle::tbsCheck ? TBSTATE_CHECKED : TBSTATE_PRESSED;
    if (!button->Visible()) state |= TBSTATE_HIDDEN;
    if (button->Wrap()) state |= TBSTATE_WRAP;
    if (button->Indeterminate()) state |= TBSTATE_INDETERMINATE;
    if (button->Marked()) state |= TBSTATE_MARKED;
    return state;
}

// Both kinds become a BTNS_SEP gap in the control, with neither image nor caption.
bool IsSeparator(const TToolButton* button) {
    return button->Style() == TToolButtonStyle::tbsSeparator || button->Style() == TToolButtonStyle::tbsDivider;
}

}  // namespace

const TClassInfo& TToolBar::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TToolBar::ButtonHeight, &TToolBar::SetButtonHeight>("ButtonHeight", TypeInfos::Integer, 22),
        Property<&TToolBar::ButtonWidth, &TToolBar::SetButtonWidth>("ButtonWidth", TypeInfos::Integer, 23),
        Property<&TToolBar::Caption, &TToolBar::SetCaption>("Caption", TypeInfos::String),
        Property<&TToolBar::Flat, &TToolBar::SetFlat>("Flat", TypeInfos::Boolean, 0),
        Property<&TToolBar::Images, &TToolBar::SetImages>("Images", TypeInfos::ImageListRef),
        Property<&TToolBar::Indent, &TToolBar::SetIndent>("Indent", TypeInfos::Integer, 0),
        Property<&TToolBar::List, &TToolBar::SetList>("List", TypeInfos::Boolean, 0),
        Property<&TToolBar::ShowCaptions, &TToolBar::SetShowCaptions>("ShowCaptions", TypeInfos::Boolean, 0),
        Property<&TToolBar::Wrapable, &TToolBar::SetWrapable>("Wrapable", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TToolBar>("TToolBar", &TToolWindow::StaticClass(), props);
    return info;
}

TToolBar::TToolBar(TComponent* owner) : TToolWindow(owner), FCanvas(std::make_unique<TCanvas>()) {
    // No mouse capture of its own: the system control presses its buttons.
    FControlStyle = {TControlStyleFlag::csAcceptsControls, TControlStyleFlag::csClickEvents,
                     TControlStyleFlag::csSetCaption, TControlStyleFlag::csDoubleClicks};
    SetBounds(0, 0, 150, 29);
    SetAlign(TAlign::alTop);
}

TToolBar::~TToolBar() {
    Destroying();
    // With the list empty, a RemoveButton that arrives during the rest of the destruction finds
    // nothing and returns.
    FButtons.clear();
}

void TToolBar::CreateParams(TCreateParams& params) {
    // The toolbar's window class has to be registered before CreateSubClass can build on it.
    InitCommonControlClasses(ICC_BAR_CLASSES);
    TWinControl::CreateParams(params);
    CreateSubClass(params, TOOLBARCLASSNAMEA);
    // Keeps the control from placing and sizing itself at its parent's edge, which would work
    // against the bounds and alignment set on this object.
    params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (FFlat) params.Style |= TBSTYLE_FLAT | TBSTYLE_TRANSPARENT;
    if (FList) params.Style |= TBSTYLE_LIST;
    if (FWrapable) params.Style |= TBSTYLE_WRAPABLE;
}

void TToolBar::CreateWnd() {
    TWinControl::CreateWnd();
    // Must come before the first button is added: the control learns from the size which layout of
    // TBBUTTON it is given.
    SendMessageA(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Has the control draw a separate arrow beside BTNS_DROPDOWN buttons.
    SendMessageA(Handle(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    // A new window has no buttons. This also brings in whatever was added or changed while there
    // was no window.
    RecreateButtons();
}

void TToolBar::WndProc(TMessage& message) {
    // Mouse messages are the system control's, which presses the button under the mouse; they
    // are not handed to the buttons as they would be to graphic controls.
    if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
        TControl::WndProc(message);
        return;
    }
    TWinControl::WndProc(message);
    // The system control lays its buttons out again on its own (a new font, before painting).
    if (message.Msg == WM_SETFONT || message.Msg == WM_PAINT) UpdateButtonBounds();
}

void TToolBar::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TToolBar> table[] = {
        {WM_PAINT, &TToolBar::PassToSystem},
        {WM_ERASEBKGND, &TToolBar::PassToSystem},
        {WM_SIZE, &TToolBar::WMSize},
        {CN_COMMAND, &TToolBar::CNCommand},
        {CN_NOTIFY, &TToolBar::CNNotify},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}

void TToolBar::WMSize(TMessage& message) {
    // The inherited handling goes first, so the bounds are read after the control has dealt with
    // its new size.
    TWinControl::Dispatch(message);
    UpdateButtonBounds();
}

void TToolBar::AddButton(TToolButton* button) {
    // A button already in the list is left where it is; a new one goes to the end.
    if (std::find(FButtons.begin(), FButtons.end(), button) != FButtons.end()) return;
    FButtons.push_back(button);
    RecreateButtons();
}

void TToolBar::RemoveButton(TToolButton* button) {
    if (std::find(FButtons.begin(), FButtons.end(), button) == FButtons.end()) return;
    std::erase(FButtons, button);
    RecreateButtons();
}

void TToolBar::RecreateButtons() {
    // Without a window there is nothing to fill, and CreateWnd calls this again once there is one.
    if (!HandleAllocated() || ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    HWND window = Handle();
    while (SendMessageA(window, TB_BUTTONCOUNT, 0, 0) > 0) SendMessageA(window, TB_DELETEBUTTON, 0, 0);
    // A null list takes the images away from the control.
    SendMessageA(window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImages ? FImages->Handle() : nullptr));
    if (FImages) SendMessageA(window, TB_SETBITMAPSIZE, 0, MAKELPARAM(FImages->Width(), FImages->Height()));
    SendMessageA(window, TB_SETINDENT, static_cast<WPARAM>(FIndent), 0);
    // Zero text rows hide the captions.
    SendMessageA(window, TB_SETMAXTEXTROWS, FShowCaptions ? 1 : 0, 0);
    for (TToolButton* button : FButtons) {
        // info.iString points into this string, so it has to live until TB_ADDBUTTONSA has been
        // sent.
        const std::string caption = button->Caption();
        TBBUTTON info{};
        info.idCommand = button->Command();
        info.dwData = reinterpret_cast<DWORD_PTR>(button);
        info.fsState = ButtonState(button);
        if (IsSeparator(button)) {
            info.fsStyle = BTNS_SEP;
            // For a separator the control reads iBitmap as the width of the gap, here 8 pixels.
            info.iBitmap = 8;
        } else {
            switch (button->Style()) {
                case TToolButtonStyle::tbsCheck: info.fsStyle = BTNS_CHECK; break;
                case TToolButtonStyle::tbsDropDown: info.fsStyle = BTNS_DROPDOWN; break;
                default: info.fsStyle = BTNS_BUTTON; break;
            }
            // Together with BTNS_CHECK this makes neighbouring buttons exclude one another:
            // checking one releases the others.
            if (button->Grouped()) info.fsStyle |= BTNS_GROUP;
            // A negative index, or a bar without an image list, shows no image.
            info.iBitmap = FImages && button->ImageIndex() >= 0 ? button->ImageIndex() : I_IMAGENONE;
            info.iString = FShowCaptions && !caption.empty() ? reinterpret_cast<INT_PTR>(caption.c_str()) : -1;
        }
        SendMessageA(window, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&info));
    }
    SendMessageA(window, TB_SETBUTTONSIZE, 0, MAKELPARAM(FButtonWidth, FButtonHeight));
    UpdateButtonBounds();
    Invalidate();
}

void TToolBar::UpdateButton(TToolButton* button) {
    if (!HandleAllocated()) return;
    HWND window = Handle();
    const WPARAM command = static_cast<WPARAM>(button->Command());
    // TB_SETSTATE replaces the whole state, so all the bits are sent and not just the changed one.
    SendMessageA(window, TB_SETSTATE, command, MAKELPARAM(ButtonState(button), 0));
    // A separator's iBitmap is its width, so no image index may be written over it.
    if (!IsSeparator(button)) {
        SendMessageA(window, TB_CHANGEBITMAP, command,
                     MAKELPARAM(FImages && button->ImageIndex() >= 0 ? button->ImageIndex() : I_IMAGENONE, 0));
        if (FShowCaptions) {
            // pszText is not const, hence a copy of the caption that can be written to.
            std::string caption = button->Caption();
            TBBUTTONINFOA info{};
            info.cbSize = sizeof info;
            info.dwMask = TBIF_TEXT;
            info.pszText = caption.data();
            SendMessageA(window, TB_SETBUTTONINFOA, command, reinterpret_cast<LPARAM>(&info));
        }
    }
    // A new caption or a hidden button can move its neighbours, so the bounds of the whole bar are
    // read again.
    UpdateButtonBounds();
}

// The buttons' bounds are where the system control put them, so the mouse and the hints find
// them.
void TToolBar::UpdateButtonBounds() {
    // The flag turns away a nested call, should moving a button lead back here.
    if (!HandleAllocated() || FUpdatingBounds) return;
    FUpdatingBounds = true;
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        // TB_GETITEMRECT goes by position, which fits because RecreateButtons adds the buttons in
        // list order. It fails for a hidden button, which then keeps its last bounds. A rectangle
        // from 23,0 to 46,22 becomes left 23, top 0, width 23, height 22.
        RECT r{};
        if (SendMessageA(Handle(), TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r)))
            FButtons[i]->TControl::SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    FUpdatingBounds = false;
}

int TToolBar::RowCount() {
    // Before there is a window the bar counts as one row.
    if (!HandleAllocated()) return 1;
    return static_cast<int>(SendMessageA(Handle(), TB_GETROWS, 0, 0));
}

void TToolBar::CNCommand(TMessage& message) {
    const int command = LOWORD(message.WParam);
    // Walks a copy, because the click handler may add or remove buttons and so change FButtons.
    for (TToolButton* button : std::vector<TToolButton*>(FButtons)) {
        if (button->Command() != command) continue;
        // The system control has checked or released check buttons (and the others of a group).
        for (TToolButton* b : FButtons)
            if (b->Style() == TToolButtonStyle::tbsCheck)
                b->FDown = SendMessageA(Handle(), TB_ISBUTTONCHECKED, b->Command(), 0) != 0;
        // Comes after the FDown fields are refreshed, so a handler already sees the new checked
        // states. The loop ends right after it and does not touch the button again.
        button->Click();
        break;
    }
    message.Result = 0;
}

namespace {
// Translates the system's state bits one by one: CDIS_SELECTED | CDIS_HOT gives {cdsSelected,
// cdsHot}. Bits without a counterpart here are dropped.
TCustomDrawState CustomDrawStateOf(UINT state) {
    TCustomDrawState result;
    if (state & CDIS_SELECTED) result.Include(TCustomDrawStateFlag::cdsSelected);
    if (state & CDIS_GRAYED) result.Include(TCustomDrawStateFlag::cdsGrayed);
    if (state & CDIS_DISABLED) result.Include(TCustomDrawStateFlag::cdsDisabled);
    if (state & CDIS_CHECKED) result.Include(TCustomDrawStateFlag::cdsChecked);
    if (state & CDIS_FOCUS) result.Include(TCustomDrawStateFlag::cdsFocused);
    if (state & CDIS_DEFAULT) result.Include(TCustomDrawStateFlag::cdsDefault);
    if (state & CDIS_HOT) result.Include(TCustomDrawStateFlag::cdsHot);
    return result;
}
}  // namespace

// The system asks before it paints the bar, and (when asked to) before each button; a handler
// that changes the font colour has the system draw the caption in it.
LRESULT TToolBar::CustomDraw(LPARAM notify) {
    NMTBCUSTOMDRAW& draw = *reinterpret_cast<NMTBCUSTOMDRAW*>(notify);
    NMCUSTOMDRAW& nm = draw.nmcd;
    if (nm.dwDrawStage != CDDS_PREPAINT && nm.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    // The canvas borrows the system's device context for this one notification, and both ways out
    // below detach it again.
    FCanvas->SetHandle(nm.hdc);
    FCanvas->Font()->Assign(Font());
    // Remembered to tell afterwards whether the handler chose another font colour.
    const TColor colour = FCanvas->Font()->Color();
    bool defaultDraw = true;
    LRESULT result = CDRF_DODEFAULT;
    try {
        if (nm.dwDrawStage == CDDS_PREPAINT) {
            if (OnCustomDraw) OnCustomDraw(this, TRect::From(nm.rc), defaultDraw);
            // Without this flag the control sends no CDDS_ITEMPREPAINT, and the branch below would
            // not run.
            if (OnCustomDrawButton) result |= CDRF_NOTIFYITEMDRAW;
        } else {
            // In the item stage dwItemSpec holds the button's command number, not its position.
            auto found = std::find_if(FButtons.begin(), FButtons.end(),
                                      [&](TToolButton* b) { return static_cast<DWORD_PTR>(b->Command()) == nm.dwItemSpec; });
            if (found != FButtons.end() && OnCustomDrawButton)
                OnCustomDrawButton(this, *found, CustomDrawStateOf(nm.uItemState), defaultDraw);
            if (FCanvas->Font()->Color() != colour) {
                draw.clrText = static_cast<COLORREF>(ColorToRGB(FCanvas->Font()->Color()));
                result |= CDRF_NEWFONT;
            }
        }
    } catch (...) {
        FCanvas->SetHandle(nullptr);
        throw;
    }
    FCanvas->SetHandle(nullptr);
    // A handler that clears defaultDraw has done the painting itself, so the system is told to
    // leave its own out.
    if (!defaultDraw) result |= CDRF_SKIPDEFAULT;
    return result;
}

void TToolBar::CNNotify(TMessage& message) {
    const auto* header = reinterpret_cast<const NMHDR*>(message.LParam);
    // With no drawing handler assigned, the notification falls through to DefaultHandler like the
    // others.
    if (header->code == NM_CUSTOMDRAW && (OnCustomDraw || OnCustomDrawButton)) {
        message.Result = CustomDraw(message.LParam);
        return;
    }
    if (header->code != TBN_DROPDOWN) {
        DefaultHandler(message);
        return;
    }
    const auto* notify = reinterpret_cast<const NMTOOLBARA*>(message.LParam);
    // TrackMenu answers true once it has shown a menu, and the loop then stops at once, without
    // going on through a list that the menu's handlers may have changed.
    for (TToolButton* button : FButtons)
        if (button->Command() == notify->iItem && TrackMenu(button)) break;
    message.Result = TBDDRET_DEFAULT;
}

TToolButton* TToolBar::Buttons(int index) const {
    if (index < 0 || index >= ButtonCount()) RaiseListIndexError(index);
    return FButtons[static_cast<std::size_t>(index)];
}

void TToolBar::DoStartDock(TDragObject*& dragObject) {
    TToolWindow::DoStartDock(dragObject);
    // An object supplied by the inherited method or its handler takes precedence.
    if (dragObject) return;
    // The bar owns the dock object and the caller gets a plain pointer to it. The next drag that
    // comes this far replaces and frees it.
    FDockObject = std::make_unique<TToolBarDockObject>(this);
    dragObject = FDockObject.get();
}

bool TToolBar::TrackMenu(TToolButton* button) {
    // False means that no menu was shown, and CNNotify goes on looking.
    if (!button || !button->DropdownMenu() || button->ToolBar() != this) return false;
    RECT r{};
    // TB_GETRECT takes the command number, unlike TB_GETITEMRECT, which takes a position.
    SendMessageA(Handle(), TB_GETRECT, static_cast<WPARAM>(button->Command()), reinterpret_cast<LPARAM>(&r));
    // The menu opens at the button's lower left corner, turned into screen coordinates because
    // Popup is given those.
    POINT p{r.left, r.bottom};
    ::ClientToScreen(Handle(), &p);
    // Set before Popup, so that handlers run by the menu can find the button it belongs to.
    button->DropdownMenu()->SetPopupComponent(button);
    button->DropdownMenu()->Popup(p.x, p.y);
    return true;
}

void TToolBar::SetImages(TImageList* images) {
    if (images == FImages) return;
    // The bar does not own the image list. It asks to be told when the list is freed and withdraws
    // that request from the old one.
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = images;
    if (images) images->FreeNotification(this);
    RecreateButtons();
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) {
        // Cleared before the rebuild, since RecreateButtons would otherwise ask the departing list
        // for its handle and size.
        FImages = nullptr;
        RecreateButtons();
    }
}

// The size is sent to the control at the end of RecreateButtons, so no new window is needed.
void TToolBar::SetButtonWidth(int value) {
    if (value == FButtonWidth) return;
    FButtonWidth = value;
    RecreateButtons();
}

void TToolBar::SetButtonHeight(int value) {
    if (value == FButtonHeight) return;
    FButtonHeight = value;
    RecreateButtons();
}

void TToolBar::SetShowCaptions(bool value) {
    if (value == FShowCaptions) return;
    FShowCaptions = value;
    RecreateButtons();
}

// Flat, like List and Wrapable, becomes a window style in CreateParams, so a change needs a new
// window and not just new buttons.
void TToolBar::SetFlat(bool value) {
    if (value == FFlat) return;
    FFlat = value;
    RecreateWnd();
}

void TToolBar::SetList(bool value) {
    if (value == FList) return;
    FList = value;
    RecreateWnd();
}

void TToolBar::SetWrapable(bool value) {
    if (value == FWrapable) return;
    FWrapable = value;
    RecreateWnd();
}

// The indent is a message that RecreateButtons sends, so the window can stay.
void TToolBar::SetIndent(int value) {
    if (value == FIndent) return;
    FIndent = value;
    RecreateButtons();
}
