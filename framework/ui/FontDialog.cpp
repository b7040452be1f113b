/*
 * Shows the system's font dialog for a TFont. Execute converts the font to a LOGFONTA, lets the
 * dialog edit that copy, and writes it back only when the user accepts, so cancelling leaves the
 * font as it was. Options are translated by position in a flag table, while the device decides
 * which fonts are listed.
 */
#include "framework/ui/FontDialog.h"

#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include "framework/core/Properties.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/Printer.h"

namespace {

constexpr const char* FontDialogOptionNames[] = {
    "fdAnsiOnly", "fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist", "fdNoFaceSel",
    "fdNoOEMFonts", "fdNoSimulations", "fdNoSizeSel", "fdNoStyleSel", "fdNoVectorFonts", "fdShowHelp",
    "fdWysiwyg", "fdLimitSize", "fdScalableOnly", "fdApplyButton"};
constexpr const char* FontDialogDeviceNames[] = {"fdScreen", "fdPrinter", "fdBoth"};
// Indexed by the ordinal of TFontDialogOption, so both must keep the same order. CF_NOOEMFONTS and
// CF_NOVECTORFONTS are the same bit, so either option has the effect of both.
constexpr DWORD OptionFlags[] = {
    CF_SCRIPTSONLY, CF_TTONLY,       CF_EFFECTS,        CF_FIXEDPITCHONLY, CF_FORCEFONTEXIST, CF_NOFACESEL,
    CF_NOOEMFONTS, CF_NOSIMULATIONS, CF_NOSIZESEL, CF_NOSTYLESEL, CF_NOVECTORFONTS,
    CF_SHOWHELP,     CF_WYSIWYG,      CF_LIMITSIZE,      CF_SCALABLEONLY,   CF_APPLY};

// A temporary font handle is created so that the system itself fills in the structure. The handle
// is deleted here because only the description is needed.
LOGFONTA LogFontOf(const TFont& font) {
    LOGFONTA logFont{};
    HFONT handle = CreateFontHandle(font);
    GetObjectA(handle, sizeof logFont, &logFont);
    DeleteObject(handle);
    return logFont;
}

// Replaces the whole style, so a style missing from logFont is removed from the font.
void AssignLogFont(TFont& font, const LOGFONTA& logFont, COLORREF color, bool withColor) {
    font.SetName(logFont.lfFaceName);
    font.SetHeight(logFont.lfHeight);
    font.SetCharset(logFont.lfCharSet);
    TFontStyles style;
    // The weight is reduced to bold or not: 900 becomes bold, while 600 falls below FW_BOLD (700)
    // and becomes regular.
    if (logFont.lfWeight >= FW_BOLD) style.Include(TFontStyle::fsBold);
    if (logFont.lfItalic) style.Include(TFontStyle::fsItalic);
    if (logFont.lfUnderline) style.Include(TFontStyle::fsUnderline);
    if (logFont.lfStrikeOut) style.Include(TFontStyle::fsStrikeOut);
    font.SetStyle(style);
    if (withColor) font.SetColor(static_cast<TColor>(color));
}

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo FontDialogOption = EnumTypeInfo("TFontDialogOption", FontDialogOptionNames);
constexpr TTypeInfo FontDialogOptions = SetTypeInfo("TFontDialogOptions", FontDialogOption);
constexpr TTypeInfo FontDialogDevice = EnumTypeInfo("TFontDialogDevice", FontDialogDeviceNames);
}  // namespace TypeInfos

const TClassInfo& TFontDialog::StaticClass() {
    // The default given for Options is the same set that FOptions starts with, and the zeros match
    // the initial device and size limits.
    static const TPropInfo props[] = {
        Property<&TFontDialog::Device, &TFontDialog::SetDevice>("Device", TypeInfos::FontDialogDevice, 0),
        Property<&TFontDialog::Font, &TFontDialog::SetFont>("Font", TypeInfos::Font),
        Property<&TFontDialog::MaxFontSize, &TFontDialog::SetMaxFontSize>("MaxFontSize", TypeInfos::Integer, 0),
        Property<&TFontDialog::MinFontSize, &TFontDialog::SetMinFontSize>("MinFontSize", TypeInfos::Integer, 0),
        Property<&TFontDialog::Options, &TFontDialog::SetOptions>(
            "Options", TypeInfos::FontDialogOptions,
            static_cast<std::int64_t>(TFontDialogOptions{TFontDialogOption::fdEffects}.Mask())),
    };
    static const TClassInfo info = ClassInfoOf<TFontDialog>("TFontDialog", &TCommonDialog::StaticClass(), props);
    return info;
}

TFontDialog::TFontDialog(TComponent* owner) : TCommonDialog(owner), FFont(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

bool TFontDialog::Execute() {
    LOGFONTA logFont = LogFontOf(*FFont);
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.lpLogFont = &logFont;
    // A TColor may name a system colour, while the dialog needs actual RGB values.
    dialog.rgbColors = static_cast<COLORREF>(ColorToRGB(FFont->Color()));
    // Makes the dialog start from logFont; without this flag it would ignore the font passed in.
    dialog.Flags = CF_INITTOLOGFONTSTRUCT;
    for (int i = 0; i < static_cast<int>(std::size(OptionFlags)); ++i)
        if (FOptions.Contains(static_cast<TFontDialogOption>(i))) dialog.Flags |= OptionFlags[i];
    // The printer is asked for only when its fonts are wanted. Without a handle, fdPrinter and
    // fdBoth both fall back to screen fonts.
    HDC printer = FDevice != TFontDialogDevice::fdScreen ? Printer()->Handle() : nullptr;
    if (printer) {
        dialog.hDC = printer;
        dialog.Flags |= FDevice == TFontDialogDevice::fdPrinter ? CF_PRINTERFONTS : CF_BOTH;
    } else {
        dialog.Flags |= CF_SCREENFONTS;
    }
    // The loop above has already set CF_LIMITSIZE for this option, and the dialog reads the two
    // sizes only with that flag.
    if (FOptions.Contains(TFontDialogOption::fdLimitSize)) {
        dialog.nSizeMin = FMinFontSize;
        dialog.nSizeMax = FMaxFontSize;
    }
    // The owner window is known only inside RunModal, so it is filled in just before the call.
    const bool accepted = RunModal([&](HWND owner) {
        dialog.hwndOwner = owner;
        return ChooseFontA(&dialog) != FALSE;
    });
    if (!accepted) return false;
    // Without fdEffects the dialog offers no colour choice, so the font's own colour is kept,
    // including a system colour that ColorToRGB would have turned into a fixed one.
    AssignLogFont(*FFont, logFont, dialog.rgbColors, FOptions.Contains(TFontDialogOption::fdEffects));
    return true;
}
