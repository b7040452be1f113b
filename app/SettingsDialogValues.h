#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/SettingsFile.h"
#include "framework/core/Color.h"

class TFont;
class TEditorCaret;
class TEditorLeftbar;
class TEditorMarks;
class TEditorRuler;
class TEditorViewInfo;

// The option objects of an editor property set that the settings dialog reads and applies; the
// set's own base colour is read and written by its owner.
struct TEditorSettingsParts {
    TFont* Font = nullptr;
    TEditorCaret* Caret = nullptr;
    TEditorRuler* Ruler = nullptr;
    TEditorLeftbar* Leftbar = nullptr;
    TEditorMarks* Marks = nullptr;
    TEditorViewInfo* View = nullptr;
};

// What the dialog's controls hold when it applies: the texts of its edits and code lists as
// shown, the state of its check and radio buttons.
struct TSettingsControls {
    std::string FontSize;   // edtFontSize
    std::string FontName;   // edtFont
    std::string TabWidth;   // edtTab
    bool Ruler = false;     // cbRula
    bool Ruler8 = false;    // rbRula8
    bool Ruler10 = false;   // rbRula10
    bool Leftbar = false;   // cbLeftBar
    bool RowNumber = false; // cbRowLine
    bool AutoIndent = false;
    bool FreeCursor = false;
    bool RetMark = false;   // cbReturn
    bool EofMark = false;   // cbEof
    bool Underline = false; // cbUnderLine
    // cmbReadCharCode, cmbWriteCharCode, cmbReadLineCode, cmbWriteLineCode.
    std::array<std::string, 4> CodeEntries;
};

// A colour pair as the set holds it.
struct TColorPair {
    TColor BkColor = clNone;
    TColor Color = clNone;
};

// The colours of the set being edited, taken when the dialog opens; no control of the dialog
// changes them, and applying writes them back with every token background made the base colour.
struct TRememberedColors {
    TColor Base = clWindow;
    TColor Ank = clNone;
    TColorPair Ruler, Leftbar, Select;
    // Comment, DBCS, Int, Str, Symbol, Reserve, Url, Mail: their foregrounds.
    std::array<TColor, 8> Tokens{};
    TColor RetMark = clNone;
    TColor EofMark = clNone;
};

TRememberedColors RememberColors(const TEditorSettingsParts& parts, TColor base);

// The number a code list's entry begins with ("03 JIS" is 3); 1 when its first two characters
// are not one.
int CodeOfEntry(const std::string& entry);

// Moves the controls' values into the parts and the code settings; the caller sets the set's
// base colour to `colors.Base`.
void ApplySettings(const TSettingsControls& controls, const TRememberedColors& colors, const TEditorSettingsParts& parts,
                   TCodeSettings& codes);

// The theme chosen on the dialog's theme page.
struct TThemeChoice {
    bool UseSkinFile = false;
    std::string SkinFileName;
    // The ticked theme file did not exist: the user is told and the built-in theme is used.
    bool Missing = false;
};
// `chosen` is the full path of the file chosen in the list, empty when none is; with none chosen
// the file in use stays, so confirming the dialog does not lose the user's theme.
TThemeChoice ChooseTheme(bool ticked, const std::string& chosen, const std::string& inUse,
                         const std::function<bool(const std::string&)>& fileExists);

// The tab width the spin button gives from the shown text, stepping through the widths the
// caret keeps (2, 4, 6, 8); nothing at the bound.
std::optional<int> NextTabWidth(const std::string& shown, bool up);
