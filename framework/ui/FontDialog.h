#pragma once
#include <memory>

#include "framework/core/GraphicsObjects.h"
#include "framework/core/Set.h"
#include "framework/ui/CommonDialog.h"

enum class TFontDialogOption {
    fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel, fdNoOEMFonts,
    fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp, fdWysiwyg, fdLimitSize,
    fdScalableOnly, fdApplyButton
};
using TFontDialogOptions = TSet<TFontDialogOption>;
enum class TFontDialogDevice { fdScreen, fdPrinter, fdBoth };

namespace TypeInfos {
extern const TTypeInfo FontDialogOption, FontDialogOptions, FontDialogDevice;
}

// The system's font dialog: it starts at Font and puts the chosen face, size, style, character
// set and (with fdEffects) colour there. MinFontSize and MaxFontSize bound the sizes under
// fdLimitSize. Printer fonts are offered only when a printer is installed.
class TFontDialog : public TCommonDialog {
    TESS_CLASS(TFontDialog)
public:
    explicit TFontDialog(TComponent* owner);
    ~TFontDialog() override;

    bool Execute() override;

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value) { FFont->Assign(value); }
    TFontDialogDevice Device() const { return FDevice; }
    void SetDevice(TFontDialogDevice value) { FDevice = value; }
    int MinFontSize() const { return FMinFontSize; }
    void SetMinFontSize(int value) { FMinFontSize = value; }
    int MaxFontSize() const { return FMaxFontSize; }
    void SetMaxFontSize(int value) { FMaxFontSize = value; }
    TFontDialogOptions Options() const { return FOptions; }
    void SetOptions(TFontDialogOptions value) { FOptions = value; }

private:
    std::unique_ptr<TFont> FFont;
    TFontDialogDevice FDevice = TFontDialogDevice::fdScreen;
    int FMinFontSize = 0;
    int FMaxFontSize = 0;
    TFontDialogOptions FOptions{TFontDialogOption::fdEffects};
};
