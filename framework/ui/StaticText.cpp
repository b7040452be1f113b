/*
 * Wraps the system's static control as a window that shows a caption and can pass the focus on to
 * another control. Alignment, border and accelerator display are window styles, so their setters
 * store the value and have the window recreated, and CreateParams turns the stored values into
 * style bits. The link to the focus target is kept valid through free notifications, and a dialog
 * character message uses it when the caption's accelerator matches.
 */
#include "framework/ui/StaticText.h"

#include "framework/core/Properties.h"
#include "framework/ui/Label.h"

namespace {
constexpr const char* StaticBorderStyleNames[] = {"sbsNone", "sbsSingle", "sbsSunken"};
constexpr TTypeInfo WinControlRef = ClassTypeInfo("TWinControl", &TWinControl::StaticClass);
}  // namespace
namespace TypeInfos {
constexpr TTypeInfo StaticBorderStyle = EnumTypeInfo("TStaticBorderStyle", StaticBorderStyleNames);
}

const TClassInfo& TCustomStaticText::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomStaticText::Alignment, &TCustomStaticText::SetAlignment>("Alignment", TypeInfos::Alignment, 0),
        Property<&TCustomStaticText::BorderStyle, &TCustomStaticText::SetBorderStyle>("BorderStyle",
                                                                                      TypeInfos::StaticBorderStyle, 0),
        Property<&TCustomStaticText::Caption, &TCustomStaticText::SetCaption>("Caption", TypeInfos::String),
        Property<&TCustomStaticText::FocusControl, &TCustomStaticText::SetFocusControl>("FocusControl", WinControlRef),
        Property<&TCustomStaticText::ShowAccelChar, &TCustomStaticText::SetShowAccelChar>("ShowAccelChar",
                                                                                          TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TCustomStaticText>("TCustomStaticText", &TWinControl::StaticClass(), props);
    return info;
}

const TClassInfo& TStaticText::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TStaticText>("TStaticText", &TCustomStaticText::StaticClass());
    return info;
}

TCustomStaticText::TCustomStaticText(TComponent* owner) : TWinControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csReplicatable});
    SetBounds(0, 0, 65, 17);
}

void TCustomStaticText::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, "STATIC");
    // Indexed by the numeric value of TAlignment, so the order must follow that enumeration: value
    // 1 picks SS_RIGHT and value 2 picks SS_CENTER.
    static constexpr DWORD alignments[] = {SS_LEFT, SS_RIGHT, SS_CENTER};
    params.Style |= alignments[static_cast<int>(FAlignment)];
    // SS_NOPREFIX makes the control show "&" as it is instead of underlining the next character.
    if (!FShowAccelChar) params.Style |= SS_NOPREFIX;
    if (FBorderStyle == TStaticBorderStyle::sbsSingle) params.Style |= WS_BORDER;
    if (FBorderStyle == TStaticBorderStyle::sbsSunken) params.Style |= SS_SUNKEN;
}

void TCustomStaticText::SetAlignment(TAlignment value) {
    // An unchanged value returns early, which spares the window a needless rebuild.
    if (value == FAlignment) return;
    FAlignment = value;
    RecreateWnd();
}

void TCustomStaticText::SetBorderStyle(TStaticBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomStaticText::SetFocusControl(TWinControl* value) {
    // The old target is released before the new one is registered, so setting the same control
    // again leaves it registered. Null only drops the link.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = value;
    if (value) value->FreeNotification(this);
}

void TCustomStaticText::SetShowAccelChar(bool value) {
    if (value == FShowAccelChar) return;
    FShowAccelChar = value;
    RecreateWnd();
}

void TCustomStaticText::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Without this, FFocusControl would point to a destroyed control and the next accelerator
    // would use it.
    if (operation == TOperation::opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TCustomStaticText::CMDialogChar(TMessage& message) {
    // The accelerator acts only if this control is enabled, shows accelerators and has a target
    // that can take the focus. In the other cases Result is left as it was, so the message does
    // not count as handled here.
    if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(static_cast<unsigned>(message.WParam), Caption()) &&
        FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        message.Result = 1;
    }
}

void TCustomStaticText::Dispatch(TMessage& message) {
    static constexpr TMessageEntry<TCustomStaticText> table[] = {
        {CM_DIALOGCHAR, &TCustomStaticText::CMDialogChar},
    };
    // Messages without an entry in the table go on to the inherited dispatch.
    if (!DispatchTo(this, table, message)) TWinControl::Dispatch(message);
}
