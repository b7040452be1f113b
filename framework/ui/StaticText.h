#pragma once
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

enum class TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
namespace TypeInfos {
extern const TTypeInfo StaticBorderStyle;
}

// A caption in a window of its own (the system's static control): unlike a label it can take a
// border and stays above graphic controls. An accelerator in the caption focuses FocusControl.
class TCustomStaticText : public TWinControl {
    TESS_CLASS(TCustomStaticText)
public:
    explicit TCustomStaticText(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TStaticBorderStyle value);
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    void Notification(TComponent* component, TOperation operation) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;

private:
    void CMDialogChar(TMessage& message);

    TAlignment FAlignment = TAlignment::taLeftJustify;
    TStaticBorderStyle FBorderStyle = TStaticBorderStyle::sbsNone;
    TWinControl* FFocusControl = nullptr;
    bool FShowAccelChar = true;
};

class TStaticText : public TCustomStaticText {
    TESS_CLASS(TStaticText)
public:
    explicit TStaticText(TComponent* owner) : TCustomStaticText(owner) {}
};
