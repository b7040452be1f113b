/*
 * Wraps the picker form in a component with published properties. Execute copies the title, axis,
 * colour and palette into a new form, runs it modally, and copies the results back only after OK.
 * The form lives for one call and is released on each way out, so the component's own fields are
 * what lasts between calls.
 */
#include "widgets/win32/ColorPickerDialog.h"

#include "framework/core/Properties.h"
#include "widgets/win32/ColorPickerForm.h"

namespace {
// 色の選択
constexpr const char* DefaultTitle = "\x90""F\x82\xcc\x91I\x91\xf0";
constexpr const char* ColorSwitchNames[] = {"csHue", "csSaturation", "csBrightness", "csBlue", "csGreen", "csRed"};
constexpr TTypeInfo ColorSwitchInfo = EnumTypeInfo("TColorSwitch", ColorSwitchNames);
}  // namespace

const TClassInfo& TColorPickerDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TColorPickerDialog::ColorSwitch, &TColorPickerDialog::SetColorSwitch>("ColorSwitch", ColorSwitchInfo, 0),
        Property<&TColorPickerDialog::Color, &TColorPickerDialog::SetColor>("Color", TypeInfos::Color, 0),
        Property<&TColorPickerDialog::Title, &TColorPickerDialog::SetTitle>("Title", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TColorPickerDialog>("TColorPickerDialog", &TComponent::StaticClass(), props);
    return info;
}

TColorPickerDialog::TColorPickerDialog(TComponent* owner) : TComponent(owner), FTitle(DefaultTitle) {}

// An index outside the palette gives 0, the same as a black cell.
TColor TColorPickerDialog::GetTemporaryPalette(int index) const {
    return index >= 0 && index < PaletteSize ? FPalette[static_cast<std::size_t>(index)] : 0;
}

void TColorPickerDialog::SetTemporaryPalette(int index, TColor value) {
    if (index >= 0 && index < PaletteSize) FPalette[static_cast<std::size_t>(index)] = value;
}

// Only cells whose colour the user changed come back: the others keep what they were, system
// colours included.
bool TColorPickerDialog::Execute() {
    // The form gets this component as owner but is released here, after an exception too.
    auto* form = TCustomForm::Create<TColorPickerForm>(this);
    bool chosen = false;
    try {
        // ColorToRGB first turns system colours into plain ones, which is the form the picker
        // works in.
        for (int i = 0; i < PaletteSize; ++i) form->SetColors(i, static_cast<TBgr>(ColorToRGB(FPalette[static_cast<std::size_t>(i)])));
        form->SetCaption(FTitle);
        form->SetColorSwitch(FColorSwitch);
        // The colour must be in place before Execute, which looks for it among the palette cells.
        form->SetColors(DialogColorIndex, static_cast<TBgr>(ColorToRGB(FColor)));
        chosen = form->Execute();
        if (chosen) {
            // The last cell can come back changed without a click: when no cell holds the starting
            // colour, the form writes that colour there.
            for (int i = 0; i < PaletteSize; ++i)
                if (static_cast<TBgr>(ColorToRGB(FPalette[static_cast<std::size_t>(i)])) != form->Colors(i))
                    FPalette[static_cast<std::size_t>(i)] = static_cast<TColor>(form->Colors(i));
            if (static_cast<TBgr>(ColorToRGB(FColor)) != form->Colors(DialogColorIndex))
                FColor = static_cast<TColor>(form->Colors(DialogColorIndex));
            FColorSwitch = form->GetColorSwitch();
        }
    } catch (...) {
        form->Release();
        throw;
    }
    form->Release();
    return chosen;
}
