// Combo boxes in the theme: the border and button in three styles, hot tracking over the button,
// the edit field's paints and clicks, and the lists handed to the scroll-bar skinners.
#include "theme/controls/win32/SkinComBox.h"

#include "framework/ui/ObjectInstance.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/ComboLayout.h"
#include "theme/controls/win32/LayoutRects.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/forms/FramePainters.h"

namespace {

// Themes a combo box by drawing its border and button over it and by passing its list to a skinner
// from one of the two makers below, which must be registered before Init or the list stays as it
// is. Mouse messages from the combo and its child window set bits in FMouseState and invalidate.
// The next DrawControl turns those bits, the focus and the disabled style into a frame of the
// skin's picture. It also leaves FButtonRect behind, which the hot tracking tests the mouse
// against.
TComboListSkinnerMaker DropListMaker = nullptr;
TComboListSkinnerMaker SimpleListMaker = nullptr;

// A strip mirrored as a whole holds its frames in reverse order.
int MirroredFrame(int state, int count) { return count + 1 - state; }

}  // namespace

void RegisterComboListSkinners(TComboListSkinnerMaker dropList, TComboListSkinnerMaker simpleList) {
    DropListMaker = dropList;
    SimpleListMaker = simpleList;
}

const TClassInfo& TSkinComBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinComBox>("TSkinComBox", &TSkinControl::StaticClass());
    return info;
}

TSkinComBox::~TSkinComBox() {
    // The child window must stop calling ButtonProc before this object is gone.
    GiveButtonBack();
    // A control being destroyed frees the list skinners it owns itself, the later-made first.
    const bool ownerFreesLists = FControl && FControl->ComponentState().Contains(TComponentStateFlag::csDestroying);
    if (!ownerFreesLists) delete FListScrollbar;
    FListScrollbar = nullptr;
}

// The control owns its list skinners when there is one. A combo known only by its window has no
// component, so this skinner owns them.
TComponent* TSkinComBox::ListOwner() { return FControl ? static_cast<TComponent*>(FControl) : static_cast<TComponent*>(this); }

// FComboInfo can be relied on only after a true result; the function is looked up at run time and
// may be absent.
bool TSkinComBox::ReadComboInfo() {
    auto* getInfo = OptionalUser32().GetComboBoxInfo;
    if (!getInfo) return false;
    FComboInfo = {};
    FComboInfo.cbSize = sizeof(COMBOBOXINFO);  // the record as the system defines it on x64
    return getInfo(FHandle, &FComboInfo) != FALSE;
}

void TSkinComBox::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    // The base class may decline the control, and then there is no window to read.
    if (!FInited) return;
    FStyle = GetWindowLongEx(FHandle, GWL_STYLE);
    FListScrollbar = nullptr;
    // The low two bits hold the kind: 1 is simple, 2 a drop-down, 3 a drop-down list. Only a
    // simple combo keeps FListHandle after this.
    if ((FStyle & 3) != CBS_SIMPLE) {
        SkinDropList();
        if (!FUnicode) FindBtn();
        FListHandle = nullptr;
    } else {
        AttachSimpleList();
    }
}

void TSkinComBox::Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) {
    if (FInited) return;
    TSkinControl::Inithwnd(window, skinData, canvas, skinForm);
    FStyle = GetWindowLongEx(FHandle, GWL_STYLE);
    FListScrollbar = nullptr;
    if ((FStyle & 3) != CBS_SIMPLE) {
        if (!FUnicode) FindBtn();
        FListHandle = nullptr;
    } else if (ReadComboInfo()) {
        FListHandle = FComboInfo.hwndList;
        // FStyle now describes the list, not the combo; DrawControl reads the combo's again before
        // it uses it.
        FStyle = GetWindowLongEx(FListHandle, GWL_STYLE);
    }
}

void TSkinComBox::AttachSimpleList() {
    if (!ReadComboInfo()) return;
    FListHandle = FComboInfo.hwndList;
    FStyle = GetWindowLongEx(FListHandle, GWL_STYLE);
    // Only a list that sits inside the combo as a child is skinned here, not one that pops up.
    const bool popup = (FStyle & WS_POPUP) || IsPopupWindow(FListHandle);
    if (popup || !(FStyle & WS_CHILD) || !SimpleListMaker) return;
    FListScrollbar = SimpleListMaker(ListOwner());
    FListScrollbar->Inithwnd(FListHandle, FSkinData, nullptr, FSkinForm);
}

void TSkinComBox::SkinDropList() {
    // Bit 2 is set for both drop-down kinds, 2 and 3.
    if (!(FStyle & 2) || !ReadComboInfo()) return;
    FListHandle = FComboInfo.hwndList;
    if (!DropListMaker || !FListHandle) return;
    FDropScrollbar = DropListMaker(ListOwner());
    FDropScrollbar->Inithwnd(FListHandle, FSkinData, nullptr, FSkinForm);
}

void TSkinComBox::FindBtn() {
    // The first child in z-order. In a standard drop-down combo that is the edit field, as the
    // arrow button is no window of its own; a drop-down list has no child and is left alone.
    FBtnHandle = GetTopWindow(FHandle);
    if (!FBtnHandle) return;
    FBtnInstance = MakeObjectInstance(TEvent<TMessage&>::Of<&TSkinComBox::ButtonProc>(this));
    FBtnOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(FBtnHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FBtnInstance)));
}

// FBtnInstance also marks that the child is taken, so the destructor's call after Unsubclass does
// nothing. The old procedure is put back only while ours is the installed one; otherwise a later
// subclass would be cut out.
void TSkinComBox::GiveButtonBack() {
    if (!FBtnInstance) return;
    if (IsWindow(FBtnHandle) &&
        GetWindowLongPtrA(FBtnHandle, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(FBtnInstance))
        SetWindowLongPtrA(FBtnHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FBtnOldProc));
    FreeObjectInstance(FBtnInstance);
    FBtnInstance = nullptr;
    FBtnHandle = nullptr;
}

// Walks the fields by address so that each ends up null and the destructor does not delete a list
// skinner twice. Each one gives its window back before it is deleted.
void TSkinComBox::FreeListSkinners() {
    for (TSkinControl** list : {&FListScrollbar, &FDropScrollbar}) {
        if (!*list) continue;
        (*list)->Unsubclass();
        delete *list;
        *list = nullptr;
    }
}

void TSkinComBox::Unsubclass() {
    TSkinControl::Unsubclass();
    GiveButtonBack();
    FreeListSkinners();
}

void TSkinComBox::ButtonProc(TMessage& message) {
    // The old procedure runs first, so the theme's drawing lands on top of what the child painted.
    message.Result = CallWindowProcA(FBtnOldProc, FBtnHandle, message.Msg, message.WParam, message.LParam);
    if (!FSkinOn) return;
    switch (message.Msg) {
    case WM_PAINT: PaintControl(nullptr); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetPressed(true); break;
    case WM_LBUTTONUP: SetPressed(false); break;
    default: break;
    }
}

// Bit 1 is hot and bit 2 pressed, each changed without the other: from 3, leaving the button gives
// 2, still pressed.
void TSkinComBox::SetHot(bool hot) {
    if (hot)
        FMouseState |= 1;
    else
        FMouseState &= ~1;
    Invalidate();
}

void TSkinComBox::SetPressed(bool pressed) {
    if (pressed)
        FMouseState |= 2;
    else
        FMouseState &= ~2;
    Invalidate();
}

bool TSkinComBox::BeforeProc(TMessage& message) {
    // Set until AfterProc sees the same WM_PAINT. A WM_NCPAINT raised in between must not
    // invalidate, or each paint would ask for another.
    if (message.Msg == WM_PAINT) FPainting = true;
    return TSkinControl::BeforeProc(message);
}

void TSkinComBox::AfterProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NCPAINT:
        if (!FPainting) Invalidate();
        break;
    case WM_PAINT:
        FPainting = false;
        TSkinControl::AfterProc(message);
        break;
    case WM_DRAWITEM: Invalidate(); break;
    case WM_MOUSEMOVE: {
        // The words are signed: with the mouse captured, one pixel left of the window arrives as
        // 0xFFFF and must read as -1, not 65535.
        const POINT at{static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
        const bool enabled = !(GetWindowLongEx(FHandle, GWL_STYLE) & WS_DISABLED);
        const bool inside = FButtonRect.Contains({at.x, at.y});
        // SetHot is called only when the state changes, since it invalidates and would otherwise
        // repaint on every move.
        if ((FMouseState & 1) && !inside && enabled)
            SetHot(false);
        else if (!(FMouseState & 1) && inside && enabled)
            SetHot(true);
        break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetPressed(true); break;
    case WM_LBUTTONUP: SetPressed(false); break;
    // A mouse that leaves the window straight from the button sends no further move, so the hot
    // bit is cleared here.
    case CM_MOUSELEAVE:
        if (FMouseState & 1) SetHot(false);
        break;
    case CN_COMMAND: break;
    default: TSkinControl::AfterProc(message);
    }
}

void TSkinComBox::DrawControl(HDC dc, const TRect& r) {
    if (!FSkinData || !HasPicture(FSkinData->ComboButton.get())) return;
    TDataSkinBorder& button = *FSkinData->ComboButton;
    // Read on each draw, as the combo can be enabled or disabled at any time. DrawControl1 relies
    // on both values.
    FStyle = GetWindowLongEx(FHandle, GWL_STYLE);
    FExStyle = GetWindowLongEx(FHandle, GWL_EXSTYLE);
    if (ReadComboInfo()) {
        FButtonRect = TRect::From(FComboInfo.rcButton);
        // Nothing is drawn for a combo whose button is not shown, such as a simple one.
        if (FComboInfo.stateButton & STATE_SYSTEM_INVISIBLE) return;
    }
    if (button.Style == 1) {
        DrawControl1(dc, r);
        return;
    }
    const TRect r0{0, 0, r.Width(), r.Height()};
    const HWND focus = GetFocus();
    FFocused = focus && (focus == FHandle || IsChild(FHandle, focus));
    FEnabled = !(FStyle & WS_DISABLED);
    const int state = ComboState({FFocused, (FMouseState & 2) != 0, (FMouseState & 1) != 0, !FEnabled});
    const bool left = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;

    if (button.Style == 2) {
        TDataSkinObject* whole = left ? FSkinData->SunkEdge.get() : &button;
        if (!HasPicture(whole)) return;
        // At least 1, because the count serves as a divisor for strips like this one.
        const int count = std::max(whole->Frame, 1);
        // In a mirrored strip of 4 frames, state 2 is found at 4 + 1 - 2 = 3.
        DrawRect2(dc, r0, whole->Bitmap.get(), whole->Margins, left ? MirroredFrame(state, count) : state, count, true,
                  false, false);
        return;
    }

    const int b = GetSystemMetrics(SM_CXHSCROLL);
    const TComboParts parts = ComboSideParts(ToLayout(r0), b, left);
    TDataSkinObject* sunk = FSkinData->SunkEdge.get();
    if (!HasPicture(sunk)) return;
    // Saved so that RestoreDC can undo the clipping below, which keeps the sunk edge from painting
    // over the combo's text.
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, parts.Inner.Left, parts.Inner.Top, parts.Inner.Right, parts.Inner.Bottom);
    DrawSkinMap(dc, r0, sunk, state, std::max(sunk->Frame, 1));
    const int count = std::max(button.Frame, 1);
    DrawSkinMap2(dc, ToRect(parts.Button), left ? button.Bitmap2.get() : button.Bitmap.get(),
                 left ? MirroredFrame(state, count) : state, count);
    // Replaces the system's button rectangle with the one drawn, so hot tracking follows what the
    // user sees.
    FButtonRect = ToRect(parts.Button);
    TDataSkinObject* glyph = FSkinData->ExtraImages.get();
    if (HasPicture(glyph)) {
        const int count = std::max(glyph->Frame, 1);
        // The width is that of one frame: a strip 64 wide with 4 frames gives a glyph 16 wide.
        const TLayoutRect at = CentredIn(parts.Glyph, glyph->Bitmap->Width() / count, glyph->Bitmap->Height());
        DrawSkinMap1(dc, ToRect(at), glyph->Bitmap.get(), state, count);
    }
    RestoreDC(dc, saved);
}

// To be called from DrawControl only, which has checked the button picture and read the styles.
void TSkinComBox::DrawControl1(HDC dc, const TRect& r) {
    TDataSkinBorder& button = *FSkinData->ComboButton;
    const TRect r0{0, 0, r.Width(), r.Height()};
    const HWND focus = GetFocus();
    FFocused = focus && (focus == FHandle || IsChild(FHandle, focus));
    FEnabled = !(FStyle & WS_DISABLED);
    const int state = ComboFlatState({FFocused, (FMouseState & 2) != 0, (FMouseState & 1) != 0, !FEnabled});
    const int count = std::max(button.Frame, 1);
    const int fw = button.Bitmap->Width() / count, fh = button.Bitmap->Height();
    const int s = GetSystemMetrics(SM_CYVTHUMB);
    const bool left = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
    const TComboFlatParts parts = ComboFlatParts(ToLayout(r0), fw, fh, s, left);

    // This brush belongs to the DC, so it is not deleted, unlike the shadow brush made below.
    HBRUSH brush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
    // One pixel inside the outer frame: 1,1 to 99,23 for a combo of 100 by 24.
    const RECT ring{1, 1, r0.Right - 1, r0.Bottom - 1};
    FrameRect(dc, &ring, brush);
    const RECT strip = ToRect(parts.Strip).ToRECT();
    FillRect(dc, &strip, brush);
    HBRUSH shadow = CreateSolidBrush(ColorToRGB(FSkinData->Colors[csButtonShadow]));
    const RECT outer = r0.ToRECT();
    FrameRect(dc, &outer, shadow);
    DeleteObject(shadow);
    FButtonRect = ToRect(parts.Button);
    DrawSkinMap1(dc, FButtonRect, button.Bitmap.get(), state, count);
}
