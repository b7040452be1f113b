/*
 * Carries the behaviour common to list windows: moving items in and out as the window comes and
 * goes, holding back an index during loading, and owner drawing. Draw requests run from
 * CNDrawItem, which prepares the canvas, to PaintItem and then DrawItem. Derived classes must
 * refill the window themselves after calling CreateWnd here, since only the taking back is done in
 * this class.
 */
#include "framework/ui/ListControl.h"

int NextControlId() {
    static int next = 0x4000;
    return ++next;
}

TListControl::TListControl(TComponent* owner, std::unique_ptr<TListControlItems> items)
    : TWinControl(owner), FItems(std::move(items)),
      FCanvas(std::make_unique<TCanvas>()) {
    SetTabStop(true);
    SetParentColor(false);
}

void TListControl::CreateWnd() {
    TWinControl::CreateWnd();
    // Set before a derived CreateWnd adds items, so measure requests caused by adding them already
    // carry the new number.
    SetWindowLongPtrA(Handle(), GWLP_ID, NextControlId());
}

void TListControl::DestroyWnd() {
    // Has to precede the inherited call, because the items are read out of the living window.
    FItems->MoveFromWindow();
    TWinControl::DestroyWnd();
}

void TListControl::SetItemHeight(int value) {
    if (value <= 0 || value == FItemHeight) return;
    FItemHeight = value;
    RecreateWnd();
}

void TListControl::SetSorted(bool value) {
    if (value == Sorted()) return;
    // With a window this just records the flag; the sorting happens as the items are added to the
    // re-created window.
    FItems->SetSorted(value);
    RecreateWnd();
}

void TListControl::Loaded() {
    // The inherited call ends the loading state. Were it still set, SetItemIndex would only store
    // the index again.
    TWinControl::Loaded();
    if (FLoadedIndex >= 0) SetItemIndex(FLoadedIndex);
    FLoadedIndex = -1;
}

bool TListControl::KeepWhileLoading(int index) {
    if (!ComponentState().Contains(TComponentStateFlag::csLoading)) return false;
    FLoadedIndex = index;
    return true;
}

void TListControl::DrawItem(int index, TRect rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    FCanvas->FillRect(rect);
    if (index >= 0 && index < FItems->Count()) FCanvas->TextOut(rect.Left + 2, rect.Top, FItems->Strings(index));
}

void TListControl::PaintItem(const DRAWITEMSTRUCT& draw, TOwnerDrawState state) {
    DrawItem(static_cast<int>(draw.itemID), TRect::From(draw.rcItem), state);
}

void TListControl::CNDrawItem(TMessage& message) {
    const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const TOwnerDrawState state = OwnerDrawStateOf(draw->itemState);
    FCanvas->SetHandle(draw->hDC);
    FCanvas->SetFont(Font());
    FCanvas->Brush()->SetColor(state.Contains(TOwnerDrawStateFlag::odSelected) ? clHighlight : Color());
    if (state.Contains(TOwnerDrawStateFlag::odSelected)) FCanvas->Font()->SetColor(clHighlightText);
    try {
        PaintItem(*draw, state);
        // Drawn last, or the item's own background would cover it.
        if (state.Contains(TOwnerDrawStateFlag::odFocused)) DrawFocusRect(draw->hDC, &draw->rcItem);
    } catch (...) {
        // The device context belongs to this one message, so the canvas lets go of it on the
        // failing path as well.
        FCanvas->SetHandle(nullptr);
        throw;
    }
    FCanvas->SetHandle(nullptr);
    message.Result = 1;
}

// The system asks with no item (-1) for the height of a combo box's own field.
void TListControl::CNMeasureItem(TMessage& message) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
    // A handler that leaves the height alone thus gets the fixed item height.
    int height = FItemHeight;
    if (VariableItemHeight() && measure->itemID != static_cast<UINT>(-1))
        MeasureItem(static_cast<int>(measure->itemID), height);
    measure->itemHeight = static_cast<UINT>(height);
    message.Result = 1;
}

void TListControl::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TListControl> table[] = {
        {CN_DRAWITEM, &TListControl::CNDrawItem},
        {CN_MEASUREITEM, &TListControl::CNMeasureItem},
    };
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
