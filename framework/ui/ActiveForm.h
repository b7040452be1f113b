#pragma once
#include "framework/ui/Form.h"

// The border an active form draws around itself inside the window that holds it.
enum class TActiveFormBorderStyle { afbNone, afbSingle, afbSunken, afbRaised };

namespace TypeInfos {
extern const TTypeInfo ActiveFormBorderStyle;
}

// A form meant to be embedded in another program's window. It has no caption or frame of its
// own, only the border AxBorderStyle gives it, and it keeps the navigation keys of its children
// to itself instead of leaving them to the window that holds it.
class TCustomActiveForm : public TCustomForm {
    TESS_CLASS(TCustomActiveForm)
public:
    explicit TCustomActiveForm(TComponent* owner);

    TActiveFormBorderStyle AxBorderStyle() const { return FAxBorderStyle; }
    void SetAxBorderStyle(TActiveFormBorderStyle style);
    // Tab and the arrow keys move between the form's own controls.
    bool WantChildKey(TControl* child, TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    bool HasDescription() const override;

private:
    TActiveFormBorderStyle FAxBorderStyle = TActiveFormBorderStyle::afbSingle;
};
