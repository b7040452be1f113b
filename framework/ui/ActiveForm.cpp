/*
 * Builds a form without a frame of its own whose border comes from window styles, and claims the
 * navigation keys for its child controls. The border style is turned into style bits when the
 * window's parameters are made, so a change of it makes the window anew.
 */
#include "framework/ui/ActiveForm.h"

#include "framework/core/Properties.h"

namespace {
// The names must keep the order of TActiveFormBorderStyle.
constexpr const char* ActiveFormBorderStyleNames[] = {"afbNone", "afbSingle", "afbSunken", "afbRaised"};
}

namespace TypeInfos {
constexpr TTypeInfo ActiveFormBorderStyle = EnumTypeInfo("TActiveFormBorderStyle", ActiveFormBorderStyleNames);
}

const TClassInfo& TCustomActiveForm::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCustomActiveForm::AxBorderStyle, &TCustomActiveForm::SetAxBorderStyle>(
            "AxBorderStyle", TypeInfos::ActiveFormBorderStyle, 1),
    };
    static const TClassInfo info =
        ClassInfoOf<TCustomActiveForm>("TCustomActiveForm", &TCustomForm::StaticClass(), props);
    return info;
}

TCustomActiveForm::TCustomActiveForm(TComponent* owner) : TCustomForm(owner) {
    SetBorderStyle(TFormBorderStyle::bsNone);
}

// True for derived classes, false for an object of this very class.
bool TCustomActiveForm::HasDescription() const { return ClassType() != &TCustomActiveForm::StaticClass(); }

void TCustomActiveForm::SetAxBorderStyle(TActiveFormBorderStyle style) {
    if (style == FAxBorderStyle) return;
    FAxBorderStyle = style;
    RecreateWnd();
}

void TCustomActiveForm::CreateParams(TCreateParams& params) {
    TCustomForm::CreateParams(params);
    switch (FAxBorderStyle) {
        case TActiveFormBorderStyle::afbNone: break;
        case TActiveFormBorderStyle::afbSingle: params.Style |= WS_BORDER; break;
        case TActiveFormBorderStyle::afbSunken: params.ExStyle |= WS_EX_CLIENTEDGE; break;
        case TActiveFormBorderStyle::afbRaised: params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE; break;
    }
}

// The arrows count on WM_KEYDOWN alone, because WM_CHAR carries a character code: 0x25 is VK_LEFT
// there but the character "%" here. Tab is 9 in both and is claimed in both.
bool TCustomActiveForm::WantChildKey(TControl*, TMessage& message) {
    if (message.Msg != WM_KEYDOWN && message.Msg != WM_CHAR) return false;
    switch (message.WParam) {
        case VK_TAB:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return message.Msg == WM_KEYDOWN || message.WParam == VK_TAB;
        default:
            return false;
    }
}
