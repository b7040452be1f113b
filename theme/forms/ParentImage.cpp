/*
 * Lets a control show its parent's surface behind it by having the parent erase and paint into the
 * control's device context.
 */
#include "theme/forms/ParentImage.h"

#include "framework/ui/Control.h"
#include "framework/ui/WinControl.h"
#include "theme/forms/PaintJournal.h"

void DrawParentImage(TControl* control, HDC dc, bool /*unused*/) {
    if (!control || !control->Parent()) return;
    const int left = control->Left(), top = control->Top();
    TPaintScope scope({"DrawParentImage", nullptr, 0, 0, Bounds(left, top, control->Width(), control->Height()), false});
    const int saved = SaveDC(dc);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    // The parent paints from its own origin, so the origin moves back by the control's position.
    // For a control at (30, 10), the parent's point (30, 10) lands on the control's corner, and
    // the clip rectangle needs the same offset.
    SetViewportOrgEx(dc, origin.x - left, origin.y - top, nullptr);
    const TRect client = control->ClientRect();
    IntersectClipRect(dc, client.Left + left, client.Top + top, client.Right + left, client.Bottom + top);
    try {
        TWinControl* parent = control->Parent();
        parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    } catch (...) {
        RestoreDC(dc, saved);
        // While a form is designed a parent that cannot paint is passed over.
        if (control->ComponentState().Contains(TComponentStateFlag::csDesigning)) return;
        throw;
    }
    RestoreDC(dc, saved);
}
