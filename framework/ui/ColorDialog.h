#pragma once
#include <memory>

#include "framework/core/Color.h"
#include "framework/core/Set.h"
#include "framework/core/StringList.h"
#include "framework/ui/CommonDialog.h"

enum class TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
using TColorDialogOptions = TSet<TColorDialogOption>;

namespace TypeInfos {
extern const TTypeInfo ColorDialogOption, ColorDialogOptions;
}

// The system's colour dialog: it starts at Color and puts the chosen colour there. The sixteen
// custom colours are kept in CustomColors as "ColorA=RRGGBB" … "ColorP=…" (hexadecimal of the
// system's colour value); a missing entry is white.
class TColorDialog : public TCommonDialog {
    TESS_CLASS(TColorDialog)
public:
    explicit TColorDialog(TComponent* owner);
    ~TColorDialog() override;

    bool Execute() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    TStrings* CustomColors() const { return FCustomColors.get(); }
    void SetCustomColors(TStrings* value) { FCustomColors->Assign(value); }
    TColorDialogOptions Options() const { return FOptions; }
    void SetOptions(TColorDialogOptions value) { FOptions = value; }

private:
    TColor FColor = clBlack;
    std::unique_ptr<TStringList> FCustomColors;
    TColorDialogOptions FOptions;
};
