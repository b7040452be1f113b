#pragma once
#include <array>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"
#include "widgets/ColorSpaces.h"

// The colour picker as a component: Execute shows a new picker form modally and, on OK, takes
// back the chosen colour, the palette cells the user changed and the axis last used.
class TColorPickerDialog : public TComponent {
    TESS_CLASS(TColorPickerDialog)
public:
    explicit TColorPickerDialog(TComponent* owner);

    bool Execute();
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TColorSwitch ColorSwitch() const { return FColorSwitch; }
    void SetColorSwitch(TColorSwitch value) { FColorSwitch = value; }
    TColor GetTemporaryPalette(int index) const;
    void SetTemporaryPalette(int index, TColor value);

private:
    std::string FTitle;
    TColor FColor = 0;
    TColorSwitch FColorSwitch = TColorSwitch::csHue;
    std::array<TColor, 28> FPalette{};
};
