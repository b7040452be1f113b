/*
 * Decides which skinner steps a control or window gets, as plain data computed from facts and
 * theme settings, so that the caller can carry them out on real objects. A framework control is
 * first looked up in the theme's foreign-class list, then among the excluded classes, then in a
 * built-in table where the first matching row wins. Plain windows take a separate path that looks
 * only at class name and style bits. The disable-tag test is a separate function that the control
 * decision does not call, so a caller has to apply it beforehand. No state is kept between calls.
 */
#include "theme/forms/DiscoveryRules.h"

#include <algorithm>
#include <array>

namespace {

using enum TSkinnerKind;
using enum TDiscoveryAction;
using enum TSkinControlType;

// Maps only ASCII letters, so the result does not depend on the locale and bytes above 127 pass
// unchanged. 'A' (65) becomes 'a' (97).
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : char(c); });
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : char(c); });
    return out;
}

TSkinnerChoice Skinner(TSkinnerKind kind, bool changeColor = false, TSkinnerInit init = TSkinnerInit::siInit) {
    TSkinnerChoice choice;
    choice.Kind = kind;
    choice.ChangeColor = changeColor;
    choice.Init = init;
    return choice;
}

// The choice arrives by value, so the caller's own copy keeps its mode.
TSkinnerChoice WithMode(TSkinnerChoice choice, int mode) {
    choice.Mode = mode;
    return choice;
}

TSkinnerChoice ObjImage(int imageKind) {
    TSkinnerChoice choice = Skinner(skObjImage, true);
    choice.ImageKind = imageKind;
    return choice;
}

TDiscoveryStep Attach(TSkinnerChoice choice) { return {daAttach, std::move(choice)}; }
TDiscoveryStep EachChild(TSkinnerChoice choice) { return {daAttachEachChild, std::move(choice)}; }
TDiscoveryStep Do(TDiscoveryAction action) { return {action}; }
TDiscoveryStep SetProperty(std::string name, std::string value) { return {daSetProperty, {}, std::move(name), std::move(value)}; }

// Marks the decision as a table match even when there are no steps. A matched row without steps
// differs from drNoRow: it ends the search and leaves the control alone on purpose.
TDiscoveryDecision Row(int row, std::vector<TDiscoveryStep> steps = {}) {
    TDiscoveryDecision decision;
    decision.Rule = TDiscoveryRule::drTable;
    decision.Row = row;
    decision.Steps = std::move(steps);
    return decision;
}

// The comparison is exact, so the listed names must be written in upper case to match.
bool NameIsOneOf(const std::string& upperName, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), upperName) != names.end();
}

// The built-in table of framework classes and well-known foreign ones, first matching row first.
TDiscoveryDecision DecideByTable(const TControlFacts& c, const TDiscoveryTheme& t) {
    // Two tests are used below: Is() also matches descendants, while named() matches just the
    // class itself. Most rows also require the theme to cover the kind. When it doesn't, the
    // search goes on, so a TCustomRadioGroup with radio buttons off but panels on reaches row 18
    // through its TCustomGroupBox ancestor. Moving a row can therefore change what descendants
    // get.
    const std::string name = c.UpperClassName();
    auto named = [&](std::initializer_list<std::string_view> names) { return NameIsOneOf(name, names); };

    if (c.Is("TCustomTabControl") && t.TabTheme()) {
        if (!c.Is("TPageControl")) return Row(1, {Attach(WithMode(Skinner(skTab), 2))});
        // A page control without a Style property has tabs only.
        const std::string style = c.PropertyText("Style");
        // A missing property reads as an empty string, which counts as tabs here. Any other style,
        // such as tsButtons, gets skTabBtn.
        return Row(1, {Attach(Skinner(style.empty() || style == "tsTabs" ? skTab : skTabBtn))});
    }
    if (c.Is("TToolButton") && t.FrameSkinned) return Row(2, {Do(daToolButtonMenu)});
    if (c.Is("TCoolBar") && t.Has(xcToolbar)) return Row(3, {Do(daCoolBarColours)});
    if (named({"TTABSET"}) && t.TabTheme()) return Row(4, {Attach(Skinner(skTab31))});
    if (c.Is("TTabSheet") && t.TabTheme()) return Row(5, {Attach(Skinner(skTabSheet))});
    if (named({"TTABBEDNOTEBOOK"}) && t.TabTheme()) return Row(6, {Attach(Skinner(skTab))});
    if (named({"TMVCPANEL"})) return Row(7, {Do(daInitChildCtrl)});
    if (c.Is("THeaderControl") && t.Has(xcPanel)) return Row(8, {Attach(Skinner(skHeader))});
    if (c.Is("TCustomCheckBox") && t.Has(xcCheckBox)) return Row(9, {Attach(Skinner(skCheckBox))});
    if (c.Is("TTrackBar") && t.Has(xcTrackBar)) return Row(10, {Attach(Skinner(skTrackBar))});
    if (named({"TUPDOWN", "TSPINBUTTON"}) && t.Has(xcSpin)) return Row(11, {Attach(Skinner(skUpDown))});
    if (named({"TMEDIAPLAYER"}) && t.Has(xcButton)) return Row(12, {Attach(Skinner(skMP))});
    // Stands before the group box row because a radio group also descends from TCustomGroupBox and
    // would otherwise lose the skinners for its children.
    if (c.Is("TCustomRadioGroup") && t.Has(xcRadioButton))
        return Row(13, {EachChild(Skinner(skRadioButton)), Attach(Skinner(skGroupBox, true))});
    // Has to precede the TCustomPanel row, since a navigator is a panel descendant and would
    // otherwise have its children go through ordinary discovery.
    if (named({"TDBNAVIGATOR"}) && t.Has(xcPanel)) return Row(14, {Attach(Skinner(skBox, true)), Do(daAddCompChildren)});
    if (named({"TRZDBCHECKBOX", "TRZCHECKBOX"}) && t.Has(xcCheckBox)) return Row(15, {Attach(ObjImage(1))});
    if (named({"TRZRADIOBUTTON", "TRZDBRADIOBUTTON"}) && t.Has(xcRadioButton)) return Row(16, {Attach(ObjImage(2))});
    if (named({"TCXDBCHECKBOX", "TCXCHECKBOX"}) && t.Has(xcCheckBox)) return Row(17, {Attach(ObjImage(3))});
    // The children go through discovery before the box itself is skinned, as the steps run in
    // order.
    if (c.Is("TCustomGroupBox") && t.Has(xcPanel)) return Row(18, {Do(daInitChildCtrl), Attach(Skinner(skGroupBox))});
    if (c.Is("TRadioButton") && t.Has(xcRadioButton)) return Row(19, {Attach(Skinner(skRadioButton))});
    if (c.Is("TToolBar") && t.Has(xcToolbar))
        return Row(20, {SetProperty("Flat", "True"), Do(daToolBarDraw), Attach(Skinner(skBox))});
    if (c.Is("TStatusBar") && t.Has(xcStatusBar)) return Row(21, {Attach(Skinner(skStatusBar))});
    if (c.Is("TProgressBar") && t.Has(xcProgress)) return Row(22, {Attach(Skinner(skProgress))});
    if (c.Is("TScrollBar") && t.Has(xcScrollbar))
        return Row(23, {Attach(Skinner(skScControl, false, TSkinnerInit::siInitScrollbar))});
    if (named({"TTNTCOMBOBOX"}) && t.Has(xcCombo)) return Row(24, {Attach(Skinner(skComBox))});
    if (c.Is("TCustomComboBox") && t.Has(xcCombo)) return Row(25, {Attach(Skinner(skComBox))});
    if (c.Is("TDateTimePicker") && t.Has(xcEdit)) {
        // Either property is enough: a time picker gets the edit skinner even if its DateMode is
        // not dmUpDown.
        const bool upDown = c.PropertyText("DateMode") == "dmUpDown" || c.PropertyText("Kind") == "dtkTime";
        return Row(26, {Attach(Skinner(upDown ? skEdit : skDateTime))});
    }
    // Matches the exact class only. A descendant of TRichEdit goes on to the TCustomMemo row,
    // which uses the default init instead of siInitScrollbar.
    if (named({"TRICHEDIT"}) && t.Has(xcScrollbar))
        return Row(27, {Attach(Skinner(skScrollbar, false, TSkinnerInit::siInitScrollbar))});
    if (named({"TWWDBRICHEDIT", "TDXDBMEMO"}) && t.Has(xcScrollbar)) return Row(28, {Attach(Skinner(skScrollbar))});
    // Returns the row even when bit buttons are switched off. Falling through would let the
    // TButton row skin the control by way of its ancestry.
    if (c.Is("TBitBtn")) return t.Has(xcBitBtn) ? Row(29, {Attach(Skinner(skBitButton))}) : Row(29);
    if (c.Is("TSpeedButton") && t.Has(xcSpeedButton))
        return Row(30, {Attach(Skinner(skSpeedButton, false, TSkinnerInit::siInitGraphicControl))});
    if (c.Is("TCustomPanel") && t.Has(xcPanel)) return Row(31, {Do(daInitChildCtrl), Attach(Skinner(skBox, true))});
    if (named({"TDXTREELIST", "TDXDBTREELIST", "TDXDBGRID"}) && t.Has(xcScrollbar))
        return Row(32, {Attach(Skinner(skScrollbar))});
    if (c.Is("TCustomListView") && t.Has(xcScrollbar))
        return Row(33, {Attach(Skinner(skListView, false, TSkinnerInit::siInitScrollbar))});
    // Tested before TCustomEdit, an ancestor of memos. With scroll bars off and edits on, a memo
    // passes this row and ends at row 38 with the edit skinner.
    if (c.Is("TCustomMemo") && t.Has(xcScrollbar)) return Row(34, {Attach(Skinner(skScrollbar))});
    if (c.Is("TCustomGrid") && t.Has(xcScrollbar)) return Row(35, {Attach(Skinner(skScrollbar))});
    // Can match by window style alone, so a class unknown to the table is caught here if it has a
    // scroll bar. For the same reason an edit with a scroll bar in its style gets skScrollbar and
    // not the skEdit of row 38.
    if (IsScrollControl(c) && t.Has(xcScrollbar)) return Row(36, {Attach(Skinner(skScrollbar))});
    if (c.Is("TButton") && t.Has(xcButton)) return Row(37, {Attach(Skinner(skButton))});
    if (c.Is("TCustomEdit") && t.Has(xcEdit)) return Row(38, {Attach(Skinner(skEdit))});
    if (named({"TDCEDIT", "TDCDBEDIT"})) {
        // Integers come as decimal text, hence the string comparison. Any other button count, or a
        // kind switched off, still ends at row 39 with no steps.
        const std::string buttons = c.PropertyText("NumButtons");
        if (buttons == "1" && t.Has(xcCombo)) return Row(39, {Attach(Skinner(skComBox))});
        if (buttons == "0" && t.Has(xcEdit)) return Row(39, {Attach(Skinner(skEdit, false, TSkinnerInit::siInithwnd))});
        return Row(39);
    }
    if (c.Is("TCustomFrame")) return Row(40, {Do(daInitControlA)});
    if (c.Is("TCustomForm")) return Row(41, {Attach(Skinner(skBox, true)), Do(daInitControlA)});
    // The default decision has rule drNoRow and row 0, which tells "nothing matched" apart from a
    // row without steps.
    return {};
}

// The group kinds of the foreign-class list: each child a radio button (or check box), then the
// group's own box.
std::vector<TDiscoveryStep> GroupSteps(const TControlFacts& c, bool radio, bool withBox) {
    std::vector<TDiscoveryStep> steps;
    // Looks for TRZ anywhere in the upper-cased name. For example, TRzRadioGroup gives its
    // children ObjImage(2), while other radio groups give theirs skRadioButton.
    const bool rz = c.UpperClassName().find("TRZ") != std::string::npos;
    steps.push_back(EachChild(rz ? ObjImage(radio ? 2 : 1) : Skinner(radio ? skRadioButton : skCheckBox)));
    if (withBox) steps.push_back(Attach(Skinner(skGroupBox, true)));
    return steps;
}

}  // namespace

bool TControlFacts::Is(std::string_view className) const {
    // Case matters here, unlike in the name lists, which are compared in upper case.
    return std::find(Ancestry.begin(), Ancestry.end(), className) != Ancestry.end();
}

std::string TControlFacts::UpperClassName() const { return Upper(ClassName); }

// Counts only steps that attach to the control itself. For the radio group row it skips the
// each-child step and returns skGroupBox, not skRadioButton.
TSkinnerKind TDiscoveryDecision::Kind() const {
    for (const TDiscoveryStep& step : Steps)
        if (step.Action == daAttach) return step.Choice.Kind;
    return skNone;
}

bool IsDisabled(const TControlFacts& control, const TDiscoveryTheme& theme) { return control.Tag == theme.DisableTag; }

// A substring test without regard to case, so derived names such as TMyRadioGroup match too.
bool PassesTagToChildren(std::string_view className) {
    const std::string lower = Lower(className);
    return lower.find("radiogroup") != std::string::npos || lower.find("checkgroup") != std::string::npos;
}

TDiscoveryDecision DisabledDecision(const TControlFacts&) {
    TDiscoveryDecision decision;
    decision.Rule = TDiscoveryRule::drDisabled;
    decision.Steps.push_back(Do(daDisableControl));
    return decision;
}

std::optional<std::string> Find3rdKind(std::string_view className, const std::vector<std::string>& skin3rd) {
    // Including the equals sign makes the prefix test cover the whole class name: "tmyedit=" does
    // not match a line for TMyEditEx.
    const std::string key = Lower(className) + "=";
    for (const std::string& line : skin3rd) {
        const std::string lower = Lower(line);
        if (lower.compare(0, key.size(), key) != 0) continue;
        // The first matching line wins. "TMyEdit=Edit" yields "edit", and a line ending at the
        // equals sign yields an empty kind, which is still a match. Spaces are not trimmed, so
        // they become part of the kind.
        return lower.substr(key.size(), 50);
    }
    return std::nullopt;
}

TSkinnerChoice DoSkinEditChoice(const TControlFacts& control, const TDiscoveryTheme& theme) {
    if (!theme.Has(xcEdit) || !control.HasBorder) return {};
    return Skinner(skEdit);
}

// Expects the kind in lower case, as Find3rdKind returns it. The rule is drForeign even if no step
// is added, and DecideControl returns that result without trying the table.
TDiscoveryDecision DecideForeign(const TControlFacts& c, std::string_view kind, const TDiscoveryTheme& t) {
    TDiscoveryDecision decision;
    decision.Rule = TDiscoveryRule::drForeign;
    decision.ForeignKind = std::string(kind);
    auto& steps = decision.Steps;
    auto attach = [&](TSkinnerChoice choice) { steps.push_back(Attach(std::move(choice))); };

    if (kind == "combobox") {
        if (t.Has(xcCombo)) attach(Skinner(skComBox));
    } else if (kind == "edit") {
        if (TSkinnerChoice edit = DoSkinEditChoice(c, t); edit.Kind != skNone) attach(edit);
    } else if (kind == "radiobutton") {
        if (t.Has(xcRadioButton)) attach(Skinner(skRadioButton));
    } else if (kind == "panel") {
        // The property is set before the skinner is attached; assigning the braced list replaces
        // the steps, which are still empty here.
        if (t.Has(xcPanel)) steps = {SetProperty("Transparent", "True"), Attach(Skinner(skBox, true))};
    } else if (kind == "trackbar") {
        if (t.Has(xcButton)) steps = {SetProperty("Transparent", "True"), Attach(Skinner(skTrackBar))};
    } else if (kind == "button") {
        if (t.Has(xcButton)) attach(Skinner(skButton));
    } else if (kind == "datetimepicker") {
        if (t.Has(xcCombo)) attach(Skinner(skDateTime));
    } else if (kind == "mediaplayer") {
        if (t.Has(xcButton)) attach(Skinner(skMP));
    } else if (kind == "bitbtn") {
        // Only the class TcxButton itself can become a menu button here; descendants with the same
        // Kind value get skBitButton.
        const bool dropDown = Lower(c.ClassName) == "tcxbutton" && c.PropertyText("Kind") == "cxbkDropDownButton";
        if (t.Has(xcButton)) attach(Skinner(dropDown ? skMenuButton : skBitButton));
    } else if (kind == "pngbitbtn") {
        if (t.Has(xcButton)) {
            TSkinnerChoice choice = Skinner(skBitButton);
            choice.GlyphProperty = "PngImage";
            attach(choice);
        }
    } else if (kind == "menubtn") {
        if (t.Has(xcButton)) attach(Skinner(skMenuButton));
    } else if (kind == "speedbutton") {
        if (t.Has(xcSpeedButton)) attach(Skinner(skSpeedButton, false, TSkinnerInit::siInitGraphicControl));
    } else if (kind == "tab") {
        if (t.TabTheme()) attach(Skinner(skTab));
    } else if (kind == "progress") {
        if (t.Has(xcProgress)) attach(Skinner(skProgress));
    } else if (kind == "scrollbar") {
        // The control is skinned first and its children are discovered afterwards, the reverse of
        // the table's group box and panel rows.
        if (t.Has(xcScrollbar))
            steps = {Attach(Skinner(skScrollbar, false, TSkinnerInit::siInitScrollbar)), Do(daInitChildCtrl)};
    } else if (kind == "singlescrollbar") {
        if (t.Has(xcScrollbar)) attach(WithMode(Skinner(skScrollbar, false, TSkinnerInit::siInitScrollbar), 1));
    } else if (kind == "embedscrollbar") {
        // Attaches nothing to the control itself, so Kind() returns skNone. EmbeddedScrollChoice
        // picks the skinner for each child.
        if (t.Has(xcScrollbar)) steps.push_back(Do(daEmbedScrollbars));
    } else if (kind == "container") {
        steps.push_back(Do(daInitChildCtrl));
    } else if (kind == "groupbox") {
        if (t.Has(xcGroupBox)) attach(Skinner(skGroupBox, true));
    } else if (kind == "advpagecontrol") {
        if (t.Has(xcTab)) attach(WithMode(Skinner(skAdvPage, true), 4));
    } else if (kind == "radiogroup") {
        // Group boxes must be covered for anything to happen. Radio buttons then decide whether
        // the children are skinned along with the box.
        if (t.Has(xcGroupBox)) {
            if (t.Has(xcRadioButton)) steps = GroupSteps(c, true, true);
            else attach(Skinner(skGroupBox, true));
        }
    } else if (kind == "checkgroup") {
        if (t.Has(xcPanel)) {
            if (t.Has(xcRadioButton)) steps = GroupSteps(c, false, t.Has(xcGroupBox));
            else if (t.Has(xcGroupBox)) attach(Skinner(skGroupBox, true));
        }
    } else if (kind == "checkbox") {
        if (t.Has(xcCheckBox)) attach(Skinner(skCheckBox));
    }
    // "nil", an unknown kind and a kind switched off leave the control alone.
    return decision;
}

TDiscoveryDecision DecideControl(const TControlFacts& control, const TDiscoveryTheme& theme) {
    const std::string name = control.UpperClassName();
    // The theme's list comes first, so a line there overrides both the exclusions and the table.
    // Mapping a class to "nil" thus keeps the table from skinning it.
    if (std::optional<std::string> kind = Find3rdKind(name, theme.Skin3rd)) return DecideForeign(control, *kind, theme);
    if (NameIsOneOf(name, {"TDBCOMBOBOXEH", "TFRDESIGNERPAGE", "TFRPBOX"})) {
        TDiscoveryDecision decision;
        decision.Rule = TDiscoveryRule::drExcluded;
        return decision;
    }
    return DecideByTable(control, theme);
}

bool IsScrollControl(const TControlFacts& c) {
    // Style bits count only for window controls; other controls can match by ancestry alone.
    if (c.IsWinControl && (c.Style & (StyleVScroll | StyleHScroll))) return true;
    return c.Is("TListBox") || c.Is("TMemo") || c.Is("TCustomListBox") || c.Is("TCustomTreeView") || c.Is("TScrollBox");
}

TSkinnerChoice EmbeddedScrollChoice(const TControlFacts& child) {
    // Tested first so that a real scroll bar gets its own skinner even if its style would make it
    // pass as a scrolling control. The theme is not consulted here, because DecideForeign already
    // requires xcScrollbar before it emits the embed step.
    if (child.Is("TScrollBar")) return Skinner(skScControl);
    if (IsScrollControl(child)) return Skinner(skScrollbar);
    return {};
}

// Row numbers here are separate from those of DecideByTable although both use drTable: row 5 is a
// combo box window here but a tab sheet there.
TDiscoveryDecision DecideWindow(std::string_view className, std::uint32_t style, const TDiscoveryTheme& t) {
    const std::string name = Lower(className.substr(0, 100));
    auto row = [](int number, std::vector<TDiscoveryStep> steps = {}) { return Row(number, std::move(steps)); };
    auto hwnd = [](TSkinnerKind kind) { return Skinner(kind, false, TSkinnerInit::siInithwnd); };
    // A kind that is switched off still yields its row, without steps, so the window counts as
    // recognised.
    auto attachIf = [&](int number, bool on, TSkinnerKind kind) {
        return on ? row(number, {Attach(hwnd(kind))}) : row(number);
    };
    // An owner-drawn button has all the 0xB bits set. Without this test its low bits would equal 3
    // and it would be taken for a check box in row 2.
    const bool noOwnerDraw = (style & 0xB) != 0xB;

    if (name == "button" && noOwnerDraw) {
        // The order of these tests matters because the button types share bits. Type 7 contains
        // the bits of the check box and radio button tests below, so it is taken out first and
        // left alone.
        if ((style & 7) == 7 || (style & 0x80)) return row(1);
        // Types 2, 3, 5 and 6 end here. Type 5 also has bit 4 set and would be taken for a radio
        // button if the next test ran first.
        if ((style & 3) == 3 || (style & 2) || (style & 5) == 5) return attachIf(2, t.Has(xcCheckBox), skCheckBox);
        // Types 4 and 9 remain for this test. Types such as 0 and 1 match none of the tests and
        // become push buttons in row 4.
        if ((style & 9) == 9 || (style & 4)) return attachIf(3, t.Has(xcRadioButton), skRadioButton);
        return attachIf(4, t.Has(xcButton), skButton);
    }
    // If the low two style bits equal 1, no later row names this class and the window ends as
    // drNoRow.
    if (name == "combobox" && t.Has(xcCombo) && (style & 3) != 1) return row(5, {Attach(hwnd(skComBox))});
    // The skinner goes to the first child window, because the extended combo box is a wrapper
    // around an ordinary one.
    if (name == "comboboxex32" && t.Has(xcCombo)) return row(6, {{daAttachFirstChild, hwnd(skComBox)}});
    if (name == "scrollbar" && !(style & 0x00010000)) return row(7, {Attach(hwnd(skSizer))});
    if (name == "systreeview32") return row(8);
    // The dialog's child windows are handled before the dialog itself gets its skinner.
    if (name == "#32770" && !(style & 0x00010000)) return row(9, {Do(daInitHwndControls), Attach(hwnd(skBoxH))});
    // These are framework classes met as plain windows. Their children are still discovered, but
    // the panel gets only the face colour and no skinner.
    if (name == "tpanel" || name == "ttntpanel.unicodeclass" || name == "ttntsilentpaintpanel.unicodeclass")
        return row(10, {Do(daInitHwndControls), Do(daFaceColour)});
    if (name == "tcheckbox" && t.Has(xcCheckBox)) return row(11, {Attach(hwnd(skCheckBox))});
    if (name == "tcombobox" && t.Has(xcCombo)) return row(12, {Attach(hwnd(skComBox))});
    if (name == "tbutton" && t.Has(xcButton)) return row(13, {Attach(hwnd(skButton))});
    if (name == "tprogressbar") return row(14, {Attach(hwnd(skProgress))});
    if (name == "tsilentpaintpanel") return row(15, {Do(daFaceColour)});
    if (name == "systabcontrol32" && t.Has(xcTab) && !(style & 0x2000)) return row(16, {Attach(hwnd(skTab))});
    if (name == "toolbarwindow32") return row(17, {Attach(hwnd(skBoxH))});
    if (name == "edit" && t.Has(xcEdit)) return row(18, {Attach(hwnd(skEdit))});
    return {};
}
