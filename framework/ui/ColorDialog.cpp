/*
 * Runs the Windows colour dialog and moves its settings between the component and a CHOOSECOLORA
 * record. Execute parses the custom colours out of their name=value strings into an array, shows
 * the dialog through RunModal, and writes the chosen colour and the sixteen slots back only when
 * it was accepted. After a cancel the component's colours stay as they were.
 */
#include "framework/ui/ColorDialog.h"

#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include <cstdio>

#include "framework/core/Properties.h"

namespace {

constexpr const char* ColorDialogOptionNames[] = {"cdFullOpen", "cdPreventFullOpen", "cdShowHelp", "cdSolidColor",
                                                  "cdAnyColor"};
// Execute uses an option's ordinal as the index here, so this table, the names above and the
// enumeration must keep one order.
constexpr DWORD OptionFlags[] = {CC_FULLOPEN, CC_PREVENTFULLOPEN, CC_SHOWHELP, CC_SOLIDCOLOR, CC_ANYCOLOR};
constexpr int CustomColorCount = 16;

std::string CustomColorName(int index) { return std::string("Color") + static_cast<char>('A' + index); }

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo ColorDialogOption = EnumTypeInfo("TColorDialogOption", ColorDialogOptionNames);
constexpr TTypeInfo ColorDialogOptions = SetTypeInfo("TColorDialogOptions", ColorDialogOption);
}  // namespace TypeInfos

const TClassInfo& TColorDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TColorDialog::Color, &TColorDialog::SetColor>("Color", TypeInfos::Color, clBlack),
        Property<&TColorDialog::CustomColors, &TColorDialog::SetCustomColors>("CustomColors", TypeInfos::Strings),
        Property<&TColorDialog::Options, &TColorDialog::SetOptions>("Options", TypeInfos::ColorDialogOptions, 0),
    };
    static const TClassInfo info = ClassInfoOf<TColorDialog>("TColorDialog", &TCommonDialog::StaticClass(), props);
    return info;
}

TColorDialog::TColorDialog(TComponent* owner) : TCommonDialog(owner), FCustomColors(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

bool TColorDialog::Execute() {
    COLORREF custom[CustomColorCount];
    for (int i = 0; i < CustomColorCount; ++i) {
        const std::string value = FCustomColors->Values(CustomColorName(i));
        unsigned parsed = 0xFFFFFF;
        // An entry that is not hexadecimal counts as white, like a missing one. The mask below
        // keeps 24 bits, so "1FF0000" is read as FF0000.
        if (!value.empty() && std::sscanf(value.c_str(), "%x", &parsed) != 1) parsed = 0xFFFFFF;
        custom[i] = parsed & 0xFFFFFF;
    }
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.rgbResult = static_cast<COLORREF>(ColorToRGB(FColor));
    // The dialog also writes edited slots into this array, which is why the loop after acceptance
    // reads it again.
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT;
    for (int i = 0; i < static_cast<int>(std::size(OptionFlags)); ++i)
        if (FOptions.Contains(static_cast<TColorDialogOption>(i))) dialog.Flags |= OptionFlags[i];
    const bool accepted = RunModal([&](HWND owner) {
        dialog.hwndOwner = owner;
        return ChooseColorA(&dialog) != FALSE;
    });
    if (!accepted) return false;
    FColor = static_cast<TColor>(dialog.rgbResult);
    FCustomColors->Clear();
    for (int i = 0; i < CustomColorCount; ++i) {
        char hex[8];
        // The digits follow COLORREF, with blue first: pure red in the first slot is kept as
        // ColorA=0000FF.
        std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(custom[i]));
        FCustomColors->Add(CustomColorName(i) + "=" + hex);
    }
    return true;
}
