/*
 * Carries settings from the dialog's controls into an editor's option objects and the code
 * settings. RememberColors takes a snapshot of the colours, which ApplySettings later hands to
 * ApplyColors together with the same kind of parts; the part pointers are used unchecked, so each
 * must be set. Theme choice and tab stepping touch no editor object and only compute an answer
 * from their arguments.
 */
#include "app/SettingsDialogValues.h"

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/EditorFountain.h"
#include "framework/core/Conversions.h"
#include "framework/core/GraphicsObjects.h"

namespace {

// The token colours whose foreground is kept and whose background becomes the base colour, in
// the order of TRememberedColors::Tokens.
std::array<TFountainColor*, 8> TokenColors(const TEditorColors& colors) {
    // RememberColors fills Tokens and ApplyColors reads it through this one order. The comment
    // colour must stay first, because ApplyColors takes Tokens[0] for the block comment pair.
    return {colors.Comment(), colors.DBCS(), colors.Int(), colors.Str(),
            colors.Symbol(),  colors.Reserve(), colors.Url(), colors.Mail()};
}

void SetPair(TFountainColor& color, TColor bkColor, TColor foreground) {
    color.SetBkColor(bkColor);
    color.SetColor(foreground);
}

void ApplyColors(const TRememberedColors& colors, const TEditorSettingsParts& parts) {
    TEditorColors& view = *parts.View->Colors();
    SetPair(*view.Ank(), colors.Base, colors.Ank);
    parts.Ruler->SetBkColor(colors.Ruler.BkColor);
    parts.Ruler->SetColor(colors.Ruler.Color);
    parts.Leftbar->SetBkColor(colors.Leftbar.BkColor);
    parts.Leftbar->SetColor(colors.Leftbar.Color);
    const auto tokens = TokenColors(view);
    for (std::size_t i = 0; i < tokens.size(); ++i) SetPair(*tokens[i], colors.Base, colors.Tokens[i]);
    // The block comment pair follows the comment colour; a set without brackets has nothing to
    // colour.
    if (parts.View->Brackets()->Count() > 0)
        SetPair(*parts.View->Brackets()->BracketItems(0)->ItemColor(), colors.Base, colors.Tokens[0]);
    // The selection, like the ruler and left bar, keeps its own background instead of the base
    // colour.
    SetPair(*view.Select(), colors.Select.BkColor, colors.Select.Color);
    parts.Marks->RetMark()->SetColor(colors.RetMark);
    parts.Marks->EofMark()->SetColor(colors.EofMark);
}

}  // namespace

TRememberedColors RememberColors(const TEditorSettingsParts& parts, TColor base) {
    const TEditorColors& view = *parts.View->Colors();
    TRememberedColors colors;
    colors.Base = base;
    colors.Ank = view.Ank()->Color();
    colors.Ruler = {parts.Ruler->BkColor(), parts.Ruler->Color()};
    colors.Leftbar = {parts.Leftbar->BkColor(), parts.Leftbar->Color()};
    colors.Select = {view.Select()->BkColor(), view.Select()->Color()};
    const auto tokens = TokenColors(view);
    for (std::size_t i = 0; i < tokens.size(); ++i) colors.Tokens[i] = tokens[i]->Color();
    colors.RetMark = parts.Marks->RetMark()->Color();
    colors.EofMark = parts.Marks->EofMark()->Color();
    return colors;
}

// The cut at two characters keeps the entry's description out of the number; an entry shorter than
// that is taken whole.
int CodeOfEntry(const std::string& entry) { return StrToIntDef(std::string_view(entry).substr(0, 2), 1); }

void ApplySettings(const TSettingsControls& controls, const TRememberedColors& colors, const TEditorSettingsParts& parts,
                   TCodeSettings& codes) {
    parts.Font->SetSize(StrToIntDef(controls.FontSize, 10));
    parts.Font->SetName(controls.FontName);

    parts.Ruler->SetVisible(controls.Ruler);
    // With neither button set the gauge range stays as it was; with both set, 8 wins.
    if (controls.Ruler8)
        parts.Ruler->SetGaugeRange(8);
    else if (controls.Ruler10)
        parts.Ruler->SetGaugeRange(10);
    parts.Leftbar->SetVisible(controls.Leftbar);
    parts.Leftbar->SetShowNumber(controls.RowNumber);
    parts.Caret->AutoIndent = controls.AutoIndent;
    parts.Caret->FreeCaret = controls.FreeCursor;
    parts.Marks->RetMark()->SetVisible(controls.RetMark);
    parts.Marks->EofMark()->SetVisible(controls.EofMark);
    parts.Caret->SetTabSpaceCount(StrToIntDef(controls.TabWidth, 4));
    parts.Marks->Underline()->SetVisible(controls.Underline);

    ApplyColors(colors, parts);

    // The entries alternate read and write, characters first and then line ends, which is not the
    // field order of TCodeSettings.
    codes.ReadCharCode = CodeOfEntry(controls.CodeEntries[0]);
    codes.WriteCharCode = CodeOfEntry(controls.CodeEntries[1]);
    codes.ReadLineCode = CodeOfEntry(controls.CodeEntries[2]);
    codes.WriteLineCode = CodeOfEntry(controls.CodeEntries[3]);
}

TThemeChoice ChooseTheme(bool ticked, const std::string& chosen, const std::string& inUse,
                         const std::function<bool(const std::string&)>& fileExists) {
    // An unticked choice still carries the file name, and its existence is not checked.
    TThemeChoice choice{ticked, chosen.empty() ? inUse : chosen, false};
    // A ticked theme with no name at all counts as missing too, without asking fileExists.
    if (choice.UseSkinFile && !(!choice.SkinFileName.empty() && fileExists(choice.SkinFileName)))
        choice = {false, "", true};
    return choice;
}

std::optional<int> NextTabWidth(const std::string& shown, bool up) {
    // Text that is not a number counts as 4, so up gives 6 and down gives 2.
    const int n = StrToIntDef(shown, 4);
    if (up) {
        if (n >= 8) return std::nullopt;
        // Integer division goes to the next even width: 3 gives (1 + 1) * 2 = 4, and 4 gives (2 +
        // 1) * 2 = 6.
        return n < 2 ? 2 : (n / 2 + 1) * 2;
    }
    if (n <= 2) return std::nullopt;
    // Subtracting 1 first makes an even width step down too: 8 gives 7 / 2 * 2 = 6, and 5 gives 4.
    // A width above the range, such as 12, comes back to 8.
    return n > 8 ? 8 : (n - 1) / 2 * 2;
}
