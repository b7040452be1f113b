// Right-to-left layout of controls: the mode, what follows from it, and mirrored children.
#include "framework/ui/Control.h"
#include "framework/ui/WinControl.h"

void TControl::SetBiDiMode(TBiDiMode value) {
    // An explicit mode ends following the parent, even if the value stays the same.
    FParentBiDiMode = false;
    if (value == FBiDiMode) return;
    FBiDiMode = value;
    Perform(CM_BIDIMODECHANGED, 0, 0);
}

void TControl::SetParentBiDiMode(bool value) {
    if (value == FParentBiDiMode) return;
    FParentBiDiMode = value;
    if (value && FParent && !ComponentState().Contains(TComponentStateFlag::csReading))
        Perform(CM_PARENTBIDIMODECHANGED, 0, 0);
}

void TControl::CMParentBiDiModeChanged(TMessage&) {
    if (!FParentBiDiMode || !FParent) return;
    SetBiDiMode(FParent->BiDiMode());
    // SetBiDiMode has just cleared the flag; without this the control would follow its parent only
    // once.
    FParentBiDiMode = true;
}

int TControl::DrawTextBiDiModeFlagsReadingOnly() const { return UseRightToLeftReading() ? DT_RTLREADING : 0; }

int TControl::DrawTextBiDiModeFlags(int flags) const {
    int result = flags;
    if (UseRightToLeftAlignment()) {
        // DT_LEFT is 0, so left alignment is the lack of both other flags: 0 becomes DT_RIGHT,
        // DT_RIGHT is removed, and DT_CENTER stays.
        if ((result & DT_RIGHT) == DT_RIGHT) result &= ~DT_RIGHT;
        else if ((result & DT_CENTER) != DT_CENTER) result |= DT_RIGHT;
    }
    return result | DrawTextBiDiModeFlagsReadingOnly();
}

void ChangeBiDiModeAlignment(TAlignment& alignment) {
    if (alignment == TAlignment::taLeftJustify) alignment = TAlignment::taRightJustify;
    else if (alignment == TAlignment::taRightJustify) alignment = TAlignment::taLeftJustify;
}

DWORD TWinControl::BiDiExStyle() const {
    DWORD style = 0;
    if (UseRightToLeftReading()) style |= WS_EX_RTLREADING;
    if (UseRightToLeftScrollBar()) style |= WS_EX_LEFTSCROLLBAR;
    if (UseRightToLeftAlignment()) style |= WS_EX_RIGHT;
    return style;
}

// The window takes the new reading order in place, so whatever holds its handle keeps it.
void TWinControl::CMBiDiModeChanged(TMessage&) {
    if (FHandle) {
        constexpr LONG_PTR bidiStyles = WS_EX_RTLREADING | WS_EX_LEFTSCROLLBAR | WS_EX_RIGHT;
        const LONG_PTR style = GetWindowLongPtrA(FHandle, GWL_EXSTYLE);
        // The three bits are cleared first so that those the new mode lacks go away.
        SetWindowLongPtrA(FHandle, GWL_EXSTYLE, (style & ~bidiStyles) | static_cast<LONG_PTR>(BiDiExStyle()));
        // Windows caches frame data, so the changed style takes full effect only with
        // SWP_FRAMECHANGED; the other flags keep size, place, order and activation as they are.
        SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    Invalidate();
    // Children that follow this control take its mode in CMParentBiDiModeChanged, and a windowed
    // child whose mode changed passes it on the same way.
    NotifyChildren(CM_PARENTBIDIMODECHANGED);
}

// Each child takes the mirror place across the client area; left and right alignment and
// anchors swap with it.
void TWinControl::FlipChildren(bool allLevels) {
    if (FControls.empty()) return;
    const int width = ClientWidth();
    // Alignment is held off until all children are flipped, so that no half-mirrored layout runs
    // in between.
    DisableAlign();
    for (TControl* child : FControls) {
        if (child->Align() == TAlign::alLeft) child->SetAlign(TAlign::alRight);
        else if (child->Align() == TAlign::alRight) child->SetAlign(TAlign::alLeft);
        TAnchors anchors = child->Anchors();
        const bool left = anchors.Contains(TAnchorKind::akLeft), right = anchors.Contains(TAnchorKind::akRight);
        // With both sides anchored, or neither, the mirror image is the same.
        if (left != right) {
            if (left) anchors = anchors - TAnchors{TAnchorKind::akLeft} + TAnchors{TAnchorKind::akRight};
            else anchors = anchors - TAnchors{TAnchorKind::akRight} + TAnchors{TAnchorKind::akLeft};
            child->SetAnchors(anchors);
        }
        // In a client area 200 wide, a child at 10 and 50 wide goes to 200 - 10 - 50 = 140.
        child->SetLeft(width - child->Left() - child->Width());
        if (auto* win = dynamic_cast<TWinControl*>(child); win && allLevels) win->FlipChildren(true);
    }
    EnableAlign();
}
