/*
 * Checks the rules that decide how a form's controls and plain windows get their skinners, without
 * creating any of them. A test describes a control as a class chain with properties and a style,
 * describes the theme by its switches, and asks for a decision. Describe turns the decision's
 * steps into a short line of text, which is compared with the expected one together with the rule
 * and row that decided. The cases follow the order of the decision: the exclusions and the theme's
 * list of foreign classes can settle a control before the built-in table is tried, and plain
 * windows have a table of their own.
 */
#include "theme/forms/DiscoveryRules.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

using enum TSkinnerKind;
using enum TSkinControlType;
using enum TDiscoveryAction;

// A control of the class chain "TClass>TParent>..." with the given published properties.
TControlFacts Facts(const std::string& chain, std::map<std::string, std::string> properties = {},
                    std::uint32_t style = 0) {
    // The chain runs from the control's own class to its ancestors and must name at least one
    // class, since the first name becomes ClassName.
    TControlFacts facts;
    std::stringstream in(chain);
    for (std::string name; std::getline(in, name, '>');) facts.Ancestry.push_back(name);
    facts.ClassName = facts.Ancestry.front();
    facts.Style = style;
    // The map is captured by value because the parameter is gone when the rules call this function
    // later. An unknown property reads as an empty string.
    facts.Property = [properties](std::string_view name) {
        auto found = properties.find(std::string(name));
        return found == properties.end() ? std::string() : found->second;
    };
    return facts;
}

// A theme in which all that the rules ask for is present, less the switches in off. A test that
// needs a missing Tabs object or a plain frame clears that flag itself.
TDiscoveryTheme Theme(TSkinControlTypes off = {}) {
    TDiscoveryTheme theme;
    theme.SkinControls = DefaultSkinControls() - off;
    theme.HasTabs = true;
    theme.FrameSkinned = true;
    return theme;
}

// The steps in short: "attach TSkinBox c1", "each TSkinRadioButton", "children", ...
std::string Describe(const TDiscoveryDecision& d) {
    // The text keeps the order of the steps, so a test also fails when the right steps come in the
    // wrong order.
    std::string out;
    for (const TDiscoveryStep& s : d.Steps) {
        if (!out.empty()) out += "; ";
        switch (s.Action) {
            case daAttach: out += "attach"; break;
            case daAttachEachChild: out += "each"; break;
            case daAttachFirstChild: out += "first"; break;
            case daEmbedScrollbars: out += "embed"; break;
            case daAddCompChildren: out += "addcomp children"; break;
            case daInitChildCtrl: out += "children"; break;
            case daInitControlA: out += "owned"; break;
            case daInitHwndControls: out += "windows"; break;
            // Written as name and value, for example "Flat:=True"; such a step has no skinner, so
            // nothing follows it.
            case daSetProperty: out += s.Name + ":=" + s.Value; break;
            case daToolButtonMenu: out += "menu"; break;
            case daCoolBarColours: out += "bands"; break;
            case daToolBarDraw: out += "customdraw"; break;
            case daFaceColour: out += "face"; break;
            case daDisableControl: out += "disable"; break;
        }
        // Mode, image kind and colour change are written only when set, and the initialisation
        // only when it is one of the three listed. An expected text without a suffix therefore
        // also checks that these were left at their defaults.
        if (s.Choice.Kind != skNone) {
            out += " " + std::string(SkinnerClassName(s.Choice.Kind));
            if (s.Choice.ChangeColor) out += " c1";
            if (s.Choice.Mode) out += " m" + std::to_string(s.Choice.Mode);
            if (s.Choice.ImageKind) out += " k" + std::to_string(s.Choice.ImageKind);
            if (s.Choice.Init == TSkinnerInit::siInitScrollbar) out += " /scrollbar";
            if (s.Choice.Init == TSkinnerInit::siInitGraphicControl) out += " /graphic";
            if (s.Choice.Init == TSkinnerInit::siInithwnd) out += " /hwnd";
            if (!s.Choice.GlyphProperty.empty()) out += " glyph=" + s.Choice.GlyphProperty;
        }
    }
    return out;
}

// Chain, expected row and expected steps are given for each case; properties and style only where
// the row looks at them.
struct TableCase {
    std::string Chain;
    int Row;
    std::string Steps;
    std::map<std::string, std::string> Properties = {};
    std::uint32_t Style = 0;
};

TEST(DiscoveryRules, EachRowOfTheTableGivesItsSkinnerWithEverySwitchOn) {
    // The order of the rows matters where a class fits more than one. TTabbedNotebook is taken by
    // row 1 when it descends from TCustomTabControl and reaches row 6 only without that ancestor;
    // TTntComboBox is taken by row 24 before the general combo box row 25. Row 26 gives the date
    // skinner only for a date with a drop-down, and the edit skinner otherwise. Row 36 also takes
    // an otherwise unknown control when its style has a scroll bar.
    const TableCase cases[] = {
        {"TPageControl>TCustomTabControl>TWinControl", 1, "attach TSkinTab"},
        {"TPageControl>TCustomTabControl>TWinControl", 1, "attach TSkinTab", {{"Style", "tsTabs"}}},
        {"TPageControl>TCustomTabControl>TWinControl", 1, "attach TSkinTabBtn", {{"Style", "tsButtons"}}},
        {"TTabControl>TCustomTabControl>TWinControl", 1, "attach TSkinTab m2"},
        {"TToolButton>TGraphicControl>TControl", 2, "menu"},
        {"TCoolBar>TToolWindow>TWinControl", 3, "bands"},
        {"TTabSet>TCustomControl>TWinControl", 4, "attach TSkinTab31"},
        {"TTabSheet>TWinControl", 5, "attach TSkinTabSheet"},
        {"TTabbedNotebook>TCustomTabControl>TWinControl", 1, "attach TSkinTab m2"},
        {"TTabbedNotebook>TWinControl", 6, "attach TSkinTab"},
        {"TMvcPanel>TWinControl", 7, "children"},
        {"THeaderControl>TWinControl", 8, "attach TSkinHeader"},
        {"TCheckBox>TCustomCheckBox>TButtonControl>TWinControl", 9, "attach TSkinCheckBox"},
        {"TTrackBar>TWinControl", 10, "attach TSkinTrackBar"},
        {"TUpDown>TCustomUpDown>TWinControl", 11, "attach TSkinUpDown"},
        {"TSpinButton>TCustomUpDown>TWinControl", 11, "attach TSkinUpDown"},
        {"TMediaPlayer>TCustomControl", 12, "attach TSkinMP"},
        {"TRadioGroup>TCustomRadioGroup>TCustomGroupBox>TWinControl", 13,
         "each TSkinRadioButton; attach TSkinGroupBox c1"},
        {"TDBNavigator>TCustomPanel>TWinControl", 14, "attach TSkinBox c1; addcomp children"},
        {"TRzCheckBox>TWinControl", 15, "attach TSkinObjImage c1 k1"},
        {"TRzDBCheckBox>TWinControl", 15, "attach TSkinObjImage c1 k1"},
        {"TRzRadioButton>TWinControl", 16, "attach TSkinObjImage c1 k2"},
        {"TcxCheckBox>TWinControl", 17, "attach TSkinObjImage c1 k3"},
        {"TcxDBCheckBox>TWinControl", 17, "attach TSkinObjImage c1 k3"},
        {"TGroupBox>TCustomGroupBox>TWinControl", 18, "children; attach TSkinGroupBox"},
        {"TRadioButton>TButtonControl>TWinControl", 19, "attach TSkinRadioButton"},
        {"TToolBar>TToolWindow>TWinControl", 20, "Flat:=True; customdraw; attach TSkinBox"},
        {"TStatusBar>TWinControl", 21, "attach TSkinStatusBar"},
        {"TProgressBar>TWinControl", 22, "attach TSkinProgress"},
        {"TScrollBar>TWinControl", 23, "attach TSkinScControl /scrollbar"},
        {"TTntComboBox>TCustomComboBox>TWinControl", 24, "attach TSkinComBox"},
        {"TComboBox>TCustomComboBox>TListControl>TWinControl", 25, "attach TSkinComBox"},
        {"TDateTimePicker>TCommonCalendar>TWinControl", 26, "attach TSkinDateTime",
         {{"DateMode", "dmComboBox"}, {"Kind", "dtkDate"}}},
        {"TDateTimePicker>TCommonCalendar>TWinControl", 26, "attach TSkinEdit",
         {{"DateMode", "dmUpDown"}, {"Kind", "dtkDate"}}},
        {"TDateTimePicker>TCommonCalendar>TWinControl", 26, "attach TSkinEdit",
         {{"DateMode", "dmComboBox"}, {"Kind", "dtkTime"}}},
        {"TRichEdit>TCustomMemo>TCustomEdit>TWinControl", 27, "attach TSkinScrollbar /scrollbar"},
        {"TwwDBRichEdit>TCustomMemo>TCustomEdit>TWinControl", 28, "attach TSkinScrollbar"},
        {"TdxDBMemo>TCustomEdit>TWinControl", 28, "attach TSkinScrollbar"},
        {"TBitBtn>TButton>TButtonControl>TWinControl", 29, "attach TSkinBitButton"},
        {"TSpeedButton>TGraphicControl>TControl", 30, "attach TSkinSpeedButton /graphic"},
        {"TPanel>TCustomPanel>TCustomControl>TWinControl", 31, "children; attach TSkinBox c1"},
        {"TdxTreeList>TWinControl", 32, "attach TSkinScrollbar"},
        {"TdxDBGrid>TWinControl", 32, "attach TSkinScrollbar"},
        {"TListView>TCustomListView>TWinControl", 33, "attach TSkinListView /scrollbar"},
        {"TMemo>TCustomMemo>TCustomEdit>TWinControl", 34, "attach TSkinScrollbar"},
        {"TStringGrid>TDrawGrid>TCustomGrid>TWinControl", 35, "attach TSkinScrollbar"},
        {"TListBox>TCustomListBox>TListControl>TWinControl", 36, "attach TSkinScrollbar"},
        {"TTreeView>TCustomTreeView>TWinControl", 36, "attach TSkinScrollbar"},
        {"TScrollBox>TWinControl", 36, "attach TSkinScrollbar"},
        {"TEditor>TCustomControl>TWinControl", 36, "attach TSkinScrollbar", {}, StyleVScroll},
        {"TEditor>TCustomControl>TWinControl", 36, "attach TSkinScrollbar", {}, StyleHScroll},
        {"TButton>TButtonControl>TWinControl", 37, "attach TSkinButton"},
        {"TEdit>TCustomEdit>TWinControl", 38, "attach TSkinEdit"},
        {"TDCEdit>TWinControl", 39, "attach TSkinComBox", {{"NumButtons", "1"}}},
        {"TDCDBEdit>TWinControl", 39, "attach TSkinEdit /hwnd", {{"NumButtons", "0"}}},
        {"TDCEdit>TWinControl", 39, "", {{"NumButtons", "2"}}},
        {"TFrame>TCustomFrame>TScrollingWinControl>TWinControl", 40, "owned"},
        {"TForm>TCustomForm>TScrollingWinControl>TWinControl", 41, "attach TSkinBox c1; owned"},
    };
    for (const TableCase& c : cases) {
        const TDiscoveryDecision d = DecideControl(Facts(c.Chain, c.Properties, c.Style), Theme());
        // The rule is checked apart from the steps, because a row can match and still do nothing:
        // TDCEdit with two buttons is decided by row 39 with no steps.
        EXPECT_EQ(d.Rule, TDiscoveryRule::drTable) << c.Chain;
        EXPECT_EQ(d.Row, c.Row) << c.Chain;
        EXPECT_EQ(Describe(d), c.Steps) << c.Chain;
    }
    // A custom control without scroll bars matches no row.
    const TDiscoveryDecision plain = DecideControl(Facts("TEditor>TCustomControl>TWinControl"), Theme());
    // The same TEditor as in row 36 of the table, but without a scroll bar style.
    EXPECT_EQ(plain.Rule, TDiscoveryRule::drNoRow);
    EXPECT_EQ(plain.Kind(), skNone);
}

TEST(DiscoveryRules, ARowWhoseSwitchIsOffLetsTheNextMatchingRowDecide) {
    // Row 0 means that no row decided. A radio group without radio buttons falls to row 18 through
    // its TCustomGroupBox ancestor, and with xcPanel off as well it reaches none. A memo without
    // scroll bars falls to the edit row 38. TBitBtn is different: its row 29 still matches with
    // its switch off, so it does not become a plain button by row 37. The form's row 41 depends on
    // no switch and stands even with all the default ones off.
    struct Case {
        std::string Chain;
        TSkinControlTypes Off;
        int Row;
        std::string Steps;
        bool HasTabs = true;
    } const cases[] = {
        // Without a Tabs object no tab skinner at all.
        {"TPageControl>TCustomTabControl>TWinControl", {}, 0, "", false},
        {"TPageControl>TCustomTabControl>TWinControl", {xcTab}, 0, ""},
        {"TTabSheet>TWinControl", {}, 0, "", false},
        {"TRadioGroup>TCustomRadioGroup>TCustomGroupBox>TWinControl", {xcRadioButton}, 18,
         "children; attach TSkinGroupBox"},
        {"TRadioGroup>TCustomRadioGroup>TCustomGroupBox>TWinControl", {xcRadioButton, xcPanel}, 0, ""},
        {"TBitBtn>TButton>TButtonControl>TWinControl", {xcBitBtn}, 29, ""},
        {"TMemo>TCustomMemo>TCustomEdit>TWinControl", {xcScrollbar}, 38, "attach TSkinEdit"},
        {"TRichEdit>TCustomMemo>TCustomEdit>TWinControl", {xcScrollbar}, 38, "attach TSkinEdit"},
        {"TComboBox>TCustomComboBox>TListControl>TWinControl", {xcCombo}, 0, ""},
        {"TDBNavigator>TCustomPanel>TWinControl", {xcPanel}, 0, ""},
        {"TToolBar>TToolWindow>TWinControl", {xcToolbar}, 0, ""},
        {"TButton>TButtonControl>TWinControl", {xcButton}, 0, ""},
        {"TEdit>TCustomEdit>TWinControl", {xcEdit}, 0, ""},
        {"TListBox>TCustomListBox>TListControl>TWinControl", {xcScrollbar}, 0, ""},
        {"TForm>TCustomForm>TScrollingWinControl>TWinControl", DefaultSkinControls(), 41, "attach TSkinBox c1; owned"},
    };
    for (const Case& c : cases) {
        // HasTabs is set apart from the switches because the tab rows need both the xcTab switch
        // and the Tabs object.
        TDiscoveryTheme theme = Theme(c.Off);
        theme.HasTabs = c.HasTabs;
        const TDiscoveryDecision d = DecideControl(Facts(c.Chain), theme);
        EXPECT_EQ(d.Row, c.Row) << c.Chain;
        EXPECT_EQ(Describe(d), c.Steps) << c.Chain;
    }
    // A tool button's menu is themed only when the form's frame is.
    TDiscoveryTheme plainFrame = Theme();
    plainFrame.FrameSkinned = false;
    EXPECT_EQ(DecideControl(Facts("TToolButton>TGraphicControl>TControl"), plainFrame).Rule, TDiscoveryRule::drNoRow);
}

TEST(DiscoveryRules, TheDisableTagStopsTheControlAndGroupsHandItToTheirChildren) {
    TDiscoveryTheme theme = Theme();
    // The tag is a value of the theme, so a control is disabled by matching it and not by any
    // fixed number; 99 below leaves the group alone.
    theme.DisableTag = 7;
    TControlFacts group = Facts("TRadioGroup>TCustomRadioGroup>TCustomGroupBox>TWinControl");
    group.Tag = 7;
    EXPECT_TRUE(IsDisabled(group, theme));
    // The decision is a single step that disables the control, with no skinner attached beside it.
    EXPECT_EQ(Describe(DisabledDecision(group)), "disable");
    group.Tag = 99;
    EXPECT_FALSE(IsDisabled(group, theme));
    // The names are compared without regard to case, and vendor prefixes are known: the Rz, cx and
    // LMD groups pass the tag on as TRadioGroup does.
    for (const char* name : {"TRadioGroup", "TRzCheckGroup", "tcxradiogroup", "TLMDDBCHECKGROUP"})
        EXPECT_TRUE(PassesTagToChildren(name)) << name;
    // A group box or panel does not hand on its tag, and neither does a single radio button.
    for (const char* name : {"TGroupBox", "TPanel", "TRadioButton"}) EXPECT_FALSE(PassesTagToChildren(name)) << name;
}

TEST(DiscoveryRules, ForeignClassesAreFoundByTheirWholeNameIgnoringCase) {
    // Each line is a class name, an equals sign and a kind. TFancyEdit appears twice in different
    // case, to show which line wins.
    const std::vector<std::string> list = {"TEditX=nil", "TFancyEdit=Edit", "TFANCYEDIT=combobox",
                                           "TLong=" + std::string(60, 'k'), "TNoKind", "TEmpty="};
    // The kind comes back in lower case: the list says "Edit", the answer is "edit".
    EXPECT_EQ(Find3rdKind("TFANCYEDIT", list), "edit");  // the first line that names it
    EXPECT_EQ(Find3rdKind("tfancyedit", list), "edit");
    EXPECT_EQ(Find3rdKind("TEdit", list), std::nullopt);  // "TEditX=" does not name TEdit
    EXPECT_EQ(Find3rdKind("TEditX", list), "nil");
    // A shorter name does not match the start of a longer one either.
    EXPECT_EQ(Find3rdKind("TFancy", list), std::nullopt);
    // A kind is cut to 50 characters.
    EXPECT_EQ(Find3rdKind("TLong", list), std::string(50, 'k'));
    // A line without an equals sign names no kind, so the class counts as not listed; "TEmpty="
    // does list its class, with an empty kind. The two answers must stay apart, because a listed
    // class no longer reaches the table.
    EXPECT_EQ(Find3rdKind("TNoKind", list), std::nullopt);
    EXPECT_EQ(Find3rdKind("TEmpty", list), "");
    // The component's built-in rows hold a class twice; the first wins.
    const std::vector<std::string> defaults(DefaultSkin3rdRows().begin(), DefaultSkin3rdRows().end());
    EXPECT_EQ(Find3rdKind("TRZCHECKGROUP", defaults), "checkgroup");
    EXPECT_EQ(Find3rdKind("TCXBUTTON", defaults), "bitbtn");
}

TEST(DiscoveryRules, AForeignKindDecidesAloneAndNeverFallsBackToTheTable) {
    TDiscoveryTheme theme = Theme();
    // One line whose kind means leave alone, one whose kind is unknown, and one valid kind that is
    // switched off further down.
    theme.Skin3rd = {"TEdit=nil", "TMemo=teapot", "TComboBox=combobox"};
    const TDiscoveryDecision nil = DecideControl(Facts("TEdit>TCustomEdit>TWinControl"), theme);
    // Without that line the table would give TEdit its edit skinner by row 38; the foreign line
    // takes the decision away from it.
    EXPECT_EQ(nil.Rule, TDiscoveryRule::drForeign);
    EXPECT_EQ(nil.ForeignKind, "nil");
    EXPECT_EQ(nil.Kind(), skNone);
    const TDiscoveryDecision unknown = DecideControl(Facts("TMemo>TCustomMemo>TCustomEdit>TWinControl"), theme);
    // An unknown kind is still the foreign rule's decision, though it yields no step.
    EXPECT_EQ(unknown.Rule, TDiscoveryRule::drForeign);
    EXPECT_TRUE(unknown.Steps.empty());
    // Switched off, the kind leaves the control alone rather than letting the table skin it.
    const TDiscoveryDecision off =
        DecideControl(Facts("TComboBox>TCustomComboBox>TListControl>TWinControl"), Theme({xcCombo}));
    // In this theme no foreign line claims the class, so the table is tried and finds no row.
    EXPECT_EQ(off.Rule, TDiscoveryRule::drNoRow);
    theme.SkinControls.Exclude(xcCombo);
    const TDiscoveryDecision offForeign = DecideControl(Facts("TComboBox>TCustomComboBox>TListControl>TWinControl"), theme);
    // With the foreign line present the outcome for the control is the same, nothing attached, but
    // the rule that decided is another one.
    EXPECT_EQ(offForeign.Rule, TDiscoveryRule::drForeign);
    EXPECT_TRUE(offForeign.Steps.empty());
    // Classes that are never themed.
    for (const char* name : {"TDBComboBoxEh", "TfrDesignerPage", "TfrPBox"})
        EXPECT_EQ(DecideControl(Facts(std::string(name) + ">TCustomComboBox"), Theme()).Rule, TDiscoveryRule::drExcluded);
}

TEST(DiscoveryRules, EachForeignKindGivesItsSkinnerUnderItsSwitch) {
    // Switch is the one whose absence must leave the kind without any step. It is not always the
    // one the kind's name suggests: the track bar and the media player hang on xcButton, the date
    // picker on xcCombo and the check group on xcPanel. Chain and Properties matter for a few
    // kinds: a TcxButton becomes a menu button by its Kind property, while another class with the
    // same property stays a bit button, and the groups of the Rz family get image skinners for
    // their children.
    struct Case {
        std::string Kind;
        std::string Steps;
        TSkinControlType Switch;
        std::string Chain = "TForeign>TWinControl";
        std::map<std::string, std::string> Properties = {};
    } const cases[] = {
        {"combobox", "attach TSkinComBox", xcCombo},
        {"radiobutton", "attach TSkinRadioButton", xcRadioButton},
        {"panel", "Transparent:=True; attach TSkinBox c1", xcPanel},
        {"trackbar", "Transparent:=True; attach TSkinTrackBar", xcButton},
        {"button", "attach TSkinButton", xcButton},
        {"datetimepicker", "attach TSkinDateTime", xcCombo},
        {"mediaplayer", "attach TSkinMP", xcButton},
        {"bitbtn", "attach TSkinBitButton", xcButton},
        {"bitbtn", "attach TSkinMenuButton", xcButton, "TcxButton>TWinControl", {{"Kind", "cxbkDropDownButton"}}},
        {"bitbtn", "attach TSkinBitButton", xcButton, "TcxButton>TWinControl", {{"Kind", "cxbkStandard"}}},
        {"bitbtn", "attach TSkinBitButton", xcButton, "TOtherButton>TWinControl", {{"Kind", "cxbkDropDownButton"}}},
        {"pngbitbtn", "attach TSkinBitButton glyph=PngImage", xcButton},
        {"menubtn", "attach TSkinMenuButton", xcButton},
        {"speedbutton", "attach TSkinSpeedButton /graphic", xcSpeedButton},
        {"tab", "attach TSkinTab", xcTab},
        {"progress", "attach TSkinProgress", xcProgress},
        {"scrollbar", "attach TSkinScrollbar /scrollbar; children", xcScrollbar},
        {"singlescrollbar", "attach TSkinScrollbar m1 /scrollbar", xcScrollbar},
        {"embedscrollbar", "embed", xcScrollbar},
        {"groupbox", "attach TSkinGroupBox c1", xcGroupBox},
        {"advpagecontrol", "attach TSkinAdvPage c1 m4", xcTab},
        {"radiogroup", "each TSkinRadioButton; attach TSkinGroupBox c1", xcGroupBox},
        {"radiogroup", "each TSkinObjImage c1 k2; attach TSkinGroupBox c1", xcGroupBox, "TRzRadioGroup>TWinControl"},
        {"checkgroup", "each TSkinCheckBox; attach TSkinGroupBox c1", xcPanel},
        {"checkgroup", "each TSkinObjImage c1 k1; attach TSkinGroupBox c1", xcPanel, "TRzCheckGroup>TWinControl"},
        {"checkbox", "attach TSkinCheckBox", xcCheckBox},
    };
    // Each case runs twice on the same control, first with the full theme and then with its one
    // switch taken out. DecideForeign is called directly, so neither the list lookup nor the
    // exclusions take part.
    for (const Case& c : cases) {
        const TControlFacts control = Facts(c.Chain, c.Properties);
        EXPECT_EQ(Describe(DecideForeign(control, c.Kind, Theme())), c.Steps) << c.Kind << " " << c.Chain;
        EXPECT_EQ(Describe(DecideForeign(control, c.Kind, Theme({c.Switch}))), "") << c.Kind << " off";
    }
    // A container attaches nothing itself and depends on none of the default switches; its
    // children are still visited.
    EXPECT_EQ(Describe(DecideForeign(Facts("TForeign"), "container", Theme(DefaultSkinControls()))), "children");
    // The kind "nil" yields no step even with all switches on.
    EXPECT_EQ(Describe(DecideForeign(Facts("TForeign"), "nil", Theme())), "");
    // The group's buttons only when radio buttons are themed; a check group's box only with group boxes.
    EXPECT_EQ(Describe(DecideForeign(Facts("TForeign"), "radiogroup", Theme({xcRadioButton}))), "attach TSkinGroupBox c1");
    // The two parts of a check group have separate switches: xcGroupBox off drops the box and
    // keeps the check boxes, whereas xcPanel off, in the table above, drops both.
    EXPECT_EQ(Describe(DecideForeign(Facts("TForeign"), "checkgroup", Theme({xcGroupBox}))), "each TSkinCheckBox");
    // A tab kind needs the theme's Tabs object.
    TDiscoveryTheme noTabs = Theme();
    // The xcTab switch is still on here, so the missing object alone stops the kind.
    noTabs.HasTabs = false;
    EXPECT_EQ(Describe(DecideForeign(Facts("TForeign"), "tab", noTabs)), "");
}

TEST(DiscoveryRules, AnEditKindIsSkinnedOnlyWithABorder) {
    // HasBorder is not set by Facts, so the first check runs on a control without a border.
    TControlFacts edit = Facts("TFancyEdit>TWinControl");
    EXPECT_EQ(Describe(DecideForeign(edit, "edit", Theme())), "");
    edit.HasBorder = true;
    EXPECT_EQ(Describe(DecideForeign(edit, "edit", Theme())), "attach TSkinEdit");
    // The border alone is not enough; the edit switch must be on too.
    EXPECT_EQ(Describe(DecideForeign(edit, "edit", Theme({xcEdit}))), "");
}

TEST(DiscoveryRules, EmbeddedScrollBarsAndScrollingControls) {
    // A scroll bar control gets a skinner for itself, while a control that owns scroll bars gets
    // the one for its bars.
    EXPECT_EQ(EmbeddedScrollChoice(Facts("TScrollBar>TWinControl")).Kind, skScControl);
    EXPECT_EQ(EmbeddedScrollChoice(Facts("TListBox>TCustomListBox")).Kind, skScrollbar);
    // No class in this chain is known as scrolling; the style bit alone decides.
    EXPECT_EQ(EmbeddedScrollChoice(Facts("TCustomThing>TWinControl", {}, StyleVScroll)).Kind, skScrollbar);
    EXPECT_EQ(EmbeddedScrollChoice(Facts("TButton>TButtonControl")).Kind, skNone);
    // The scroll style is set on purpose: a control without a window of its own does not count as
    // scrolling, whatever its style says.
    TControlFacts windowless = Facts("TShape>TGraphicControl", {}, StyleVScroll);
    windowless.IsWinControl = false;
    EXPECT_FALSE(IsScrollControl(windowless));
}

TEST(DiscoveryRules, PlainWindowsByClassNameAndStyle) {
    // Row 0 means that no row matched; a row with empty steps matched and attaches nothing, as the
    // tree view's row 8 does. For buttons the low bits of the style choose the kind, and the high
    // window bits do not disturb it: 0x50010000 with 3 is still a check box. The bit 0x80 does
    // count: it leads to row 1 although its low four bits are 0. Elsewhere one style bit can rule
    // a class out, such as 0x2000 for the tab control. Class names are compared without regard to
    // case.
    struct Case {
        const char* Class;
        std::uint32_t Style;
        int Row;
        std::string Steps;
    } const cases[] = {
        {"Button", 0x0 /*BS_PUSHBUTTON*/, 4, "attach TSkinButton /hwnd"},
        {"BUTTON", 0x1 /*BS_DEFPUSHBUTTON*/, 4, "attach TSkinButton /hwnd"},
        {"button", 0x2 /*BS_CHECKBOX*/, 2, "attach TSkinCheckBox /hwnd"},
        {"button", 0x3 /*BS_AUTOCHECKBOX*/, 2, "attach TSkinCheckBox /hwnd"},
        {"button", 0x4 /*BS_RADIOBUTTON*/, 3, "attach TSkinRadioButton /hwnd"},
        {"button", 0x5 /*BS_3STATE*/, 2, "attach TSkinCheckBox /hwnd"},
        {"button", 0x6 /*BS_AUTO3STATE*/, 2, "attach TSkinCheckBox /hwnd"},
        {"button", 0x7 /*BS_GROUPBOX*/, 1, ""},
        {"button", 0x8 /*BS_USERBUTTON*/, 4, "attach TSkinButton /hwnd"},
        {"button", 0x9 /*BS_AUTORADIOBUTTON*/, 3, "attach TSkinRadioButton /hwnd"},
        {"button", 0xB /*BS_OWNERDRAW*/, 0, ""},
        {"button", 0x80, 1, ""},
        {"button", 0x50010000 | 0x3, 2, "attach TSkinCheckBox /hwnd"},
        {"ComboBox", 0x2 /*CBS_DROPDOWN*/, 5, "attach TSkinComBox /hwnd"},
        {"combobox", 0x3 /*CBS_DROPDOWNLIST*/, 5, "attach TSkinComBox /hwnd"},
        {"combobox", 0x1 /*CBS_SIMPLE*/, 0, ""},
        {"ComboBoxEx32", 0, 6, "first TSkinComBox /hwnd"},
        {"ScrollBar", 0, 7, "attach TSkinSizer /hwnd"},
        {"ScrollBar", 0x00010000, 0, ""},
        {"SysTreeView32", 0, 8, ""},
        {"#32770", 0, 9, "windows; attach TSkinBoxH /hwnd"},
        {"#32770", 0x00010000, 0, ""},
        {"TPanel", 0, 10, "windows; face"},
        {"TTntPanel.UnicodeClass", 0, 10, "windows; face"},
        {"TTntSilentPaintPanel.UnicodeClass", 0, 10, "windows; face"},
        {"TCheckBox", 0, 11, "attach TSkinCheckBox /hwnd"},
        {"TComboBox", 0, 12, "attach TSkinComBox /hwnd"},
        {"TButton", 0, 13, "attach TSkinButton /hwnd"},
        {"TProgressBar", 0, 14, "attach TSkinProgress /hwnd"},
        {"TSilentPaintPanel", 0, 15, "face"},
        {"SysTabControl32", 0, 16, "attach TSkinTab /hwnd"},
        {"SysTabControl32", 0x2000, 0, ""},
        {"ToolbarWindow32", 0, 17, "attach TSkinBoxH /hwnd"},
        {"Edit", 0x50810080, 18, "attach TSkinEdit /hwnd"},
        {"Static", 0, 0, ""},
    };
    // The style is part of the failure message because many cases share one class name.
    for (const Case& c : cases) {
        // There are no ancestors or properties to ask for a plain window, so the class name and
        // the style are all that the rules get.
        const TDiscoveryDecision d = DecideWindow(c.Class, c.Style, Theme());
        EXPECT_EQ(d.Row, c.Row) << c.Class << " " << c.Style;
        EXPECT_EQ(Describe(d), c.Steps) << c.Class << " " << c.Style;
    }
    // A row whose switch is off matches and attaches nothing.
    EXPECT_EQ(DecideWindow("button", 9, Theme({xcRadioButton})).Row, 3);
    // Row 3 matched just above, and that match keeps the radio button from being tried as a push
    // button by row 4.
    EXPECT_EQ(Describe(DecideWindow("button", 9, Theme({xcRadioButton}))), "");
    EXPECT_EQ(Describe(DecideWindow("button", 0, Theme({xcButton}))), "");
    // Combo boxes, edits and tab controls behave differently from buttons: with the switch off
    // their row does not match at all, and since no later row takes them the result is 0.
    EXPECT_EQ(DecideWindow("combobox", 2, Theme({xcCombo})).Row, 0);
    EXPECT_EQ(DecideWindow("edit", 0, Theme({xcEdit})).Row, 0);
    EXPECT_EQ(DecideWindow("SysTabControl32", 0, Theme({xcTab})).Row, 0);
}

}  // namespace
