// Which windows and popup menus the theme manager themes, and with which component.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/core/Properties.h"
#include "theme/data/SkinControlList.h"
#include "theme/data/SkinRules.h"
#include "theme/data/SkinSettings.h"

namespace {

// Builds a window that the add-form filters accept: it has a form and belongs to the own module,
// and the other fields keep their defaults. Each case then changes only the fields it is about.
TSkinWindowInfo Form(const char* className) {
    TSkinWindowInfo w;
    w.ClassName = className;
    w.HasForm = true;
    w.OwnModule = true;
    return w;
}

// Each row sets off one filter from an otherwise accepted window, so an unexpected result points
// at that filter. None means the window may be themed.
TEST(SkinRules, AddFormFiltersRefuseInTheirOrder) {
    struct Case {
        const char* Name;
        TSkinWindowInfo Window;
        // Force lifts the Nested refusal, as the two child rows show, but not the Skinned one: a
        // window that has a skinner is refused even when forced.
        bool Force;
        TSkinRefusal Expected;
    };
    // Takes the window by value, so the change is made to a copy and the shared form stays plain
    // for the rows that follow.
    auto with = [](TSkinWindowInfo w, auto&& change) { change(w); return w; };
    const TSkinWindowInfo form = Form("TForm1");
    const Case cases[] = {
        {"plain form", form, false, TSkinRefusal::None},
        {"answers themed", with(form, [](auto& w) { w.AnswersSkinned = true; }), false, TSkinRefusal::Skinned},
        {"has a skinner", with(form, [](auto& w) { w.HasSkinner = true; }), true, TSkinRefusal::Skinned},
        {"child of a form", with(form, [](auto& w) { w.Style = SkinWsChild; w.ParentClassName = "TForm1"; }), false,
         TSkinRefusal::Nested},
        {"child forced", with(form, [](auto& w) { w.Style = SkinWsChild; w.ParentClassName = "TForm1"; }), true,
         TSkinRefusal::None},
        {"child of an MDI client", with(form, [](auto& w) { w.Style = SkinWsChild; w.ParentClassName = "MDIClient"; }),
         false, TSkinRefusal::None},
        {"MDI child", with(form, [](auto& w) { w.Style = SkinWsChild; w.ExStyle = SkinWsExMdiChild; w.ParentClassName = "x"; }),
         false, TSkinRefusal::None},
        {"another module's window", with(form, [](auto& w) { w.HasForm = false; w.OwnModule = false; }), false,
         TSkinRefusal::ForeignWindow},
        {"system dialog of any module", with(Form("#32770"), [](auto& w) { w.HasForm = false; w.OwnModule = false; }),
         false, TSkinRefusal::None},
        {"own plain window", with(Form("Plain"), [](auto& w) { w.HasForm = false; }), false, TSkinRefusal::None},
        {"empty rectangle", with(form, [](auto& w) { w.HasArea = false; }), false, TSkinRefusal::NoArea},
        {"empty MDI child", with(form, [](auto& w) { w.HasArea = false; w.ExStyle = SkinWsExMdiChild; }), false,
         TSkinRefusal::None},
        {"Tag 99", with(form, [](auto& w) { w.FormTag = 99; }), false, TSkinRefusal::TaggedOut},
        {"Tag 98", with(form, [](auto& w) { w.FormTag = 98; }), false, TSkinRefusal::None},
        {"popup edit window", Form("TcxPopupEditPopupWindowX"), false, TSkinRefusal::PopupEditWindow},
        {"application window", Form("TApplication"), false, TSkinRefusal::ApplicationWindow},
        {"class compared exactly", Form("tapplication"), false, TSkinRefusal::None},
    };
    // The row's name goes into the failure message. EXPECT_EQ lets the loop go on, so one run
    // reports every row that is wrong.
    for (const Case& c : cases) EXPECT_EQ(AddFormFilter(c.Window, c.Force), c.Expected) << c.Name;
}

// BeforeSkinAllows judges a window by class, style and the manager's options; FormSkinAllows
// judges a class name by the control kinds chosen in the component.
TEST(SkinRules, TheManagerAndTheComponentHaveTheirSayBeforeTheming) {
    const TSkinOptions none;
    const TSkinOptions preview{TSkinOption::xoPreview};
    TSkinWindowInfo dialog = Form("#32770");
    EXPECT_TRUE(BeforeSkinAllows(dialog, none));
    dialog.Style = SkinDsSetForeground;
    // The options include xoPreview here, so the refusal can only come from the
    // SkinDsSetForeground style.
    EXPECT_FALSE(BeforeSkinAllows(dialog, preview));
    EXPECT_TRUE(BeforeSkinAllows(Form("TPrintForm"), none));
    EXPECT_FALSE(BeforeSkinAllows(Form("TPrintPreviewForm"), none));
    // Together with the row above, this shows that "preview" is found anywhere in the class name
    // and without regard to case. "TPrintForm" lacks the word and passes; xoPreview lets such
    // windows through.
    EXPECT_FALSE(BeforeSkinAllows(Form("TPREVIEW"), none));
    EXPECT_TRUE(BeforeSkinAllows(Form("TPrintPreviewForm"), preview));

    const TSkinControlTypes report{TSkinControlType::xcFastReport};
    EXPECT_FALSE(FormSkinAllows("SysMonthCal32", {}));
    // Unlike the preview test, these names are compared exactly: another spelling of a refused
    // class is allowed. TfrDesigner is refused only while xcFastReport is among the kinds.
    EXPECT_TRUE(FormSkinAllows("sysmonthcal32", {}));
    EXPECT_TRUE(FormSkinAllows("TfrDesigner", {}));
    EXPECT_FALSE(FormSkinAllows("TfrDesigner", report));
    EXPECT_TRUE(FormSkinAllows("TFrDesigner", report));
}

// ChooseSkinData returns a position in the list, not a component. The order tried is the window's
// own component, then the type that suits the class, then the first one registered.
TEST(SkinRules, TheComponentOfAWindowIsChosenByFormTypeAndOwner) {
    using enum TSkinFormType;
    // Listed in order of registration, as type and owner window. Each type stands twice so that
    // the last match can be told from the first: window 0x20 must give 5, not 2, and a plain form
    // 4, not 1.
    const std::vector<TSkinDataChoice> components = {
        {sfDialog, 0}, {sfMainform, 0x10}, {sfOnlyThisForm, 0x20}, {sfDialog, 0}, {sfMainform, 0}, {sfOnlyThisForm, 0x20},
    };
    struct Case {
        std::uintptr_t Window;
        const char* ClassName;
        int Expected;
    } cases[] = {
        {0x20, "TSkinForm", 5},     // its own form's component, the last one registered
        {0x20, "#32770", 5},        // even for a dialog class
        {0x30, "#32770", 3},        // dialogs: the last sfDialog one
        {0x30, "TMessageForm", 3},
        {0x30, "TForm1", 4},        // else the last sfMainform one
        {0, "TForm1", 4},           // a component without an owner window matches no window 0
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseSkinData(components, c.Window, c.ClassName), c.Expected) << c.ClassName;

    // No component here owns window 0x40 and none is an sfMainform. A plain form therefore falls
    // back to position 0, although that component was made for window 0x20 alone.
    const std::vector<TSkinDataChoice> onlyForms = {{sfOnlyThisForm, 0x20}, {sfDialog, 0}, {sfDLL, 0}};
    EXPECT_EQ(ChooseSkinData(onlyForms, 0x40, "TForm1"), 0);  // the first registered
    EXPECT_EQ(ChooseSkinData(onlyForms, 0x40, "#32770"), 1);
    const std::vector<TSkinDataChoice> mainOnly = {{sfMainform, 0}};
    // A dialog still gets a component when no sfDialog one is registered.
    EXPECT_EQ(ChooseSkinData(mainOnly, 0x40, "#32770"), 0);
    // With nothing registered the result is -1, so a caller must check it before using it as an
    // index.
    EXPECT_EQ(ChooseSkinData({}, 0x40, "TForm1"), -1);
}

// For each kind, one row holds an accepted control type alone and another holds the types that
// must not count, so a mix-up between kinds fails one of the two.
TEST(SkinRules, PopupMenusAreThemedByTheKindBeingOpened) {
    using enum TSkinControlType;
    struct Case {
        // 0 goes with xcPopupMenu, 2 with xcSystemMenu, and 1 with either xcMainMenu or
        // xcMenuItem; one of those two is enough.
        int Kind;
        TSkinControlTypes Controls;
        bool Expected;
    } cases[] = {
        {0, {xcPopupMenu}, true},  {0, {xcMainMenu, xcMenuItem, xcSystemMenu}, false},
        {1, {xcMainMenu}, true},   {1, {xcMenuItem}, true},   {1, {xcPopupMenu, xcSystemMenu}, false},
        {2, {xcSystemMenu}, true}, {2, {xcPopupMenu, xcMainMenu, xcMenuItem}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(MenuKindAllows(c.Kind, c.Controls), c.Expected) << c.Kind;
    EXPECT_TRUE(MenuKindAllows(0, DefaultSkinControls()));
    EXPECT_TRUE(MenuKindAllows(2, DefaultSkinControls()));
}

TEST(SkinSettings, NewComponentsThemeEveryKindButMenuItemsAndReportControls) {
    using enum TSkinControlType;
    const TSkinControlTypes controls = DefaultSkinControls();
    // The loop runs over the numeric values up to xcFastReport, so a kind declared after it would
    // not be visited here.
    for (int kind = 0; kind <= static_cast<int>(xcFastReport); ++kind) {
        const auto k = static_cast<TSkinControlType>(kind);
        EXPECT_EQ(controls.Contains(k), k != xcMenuItem && k != xcFastReport) << kind;
    }
    // Covers what the loop cannot reach: no bit from 22 upwards may be set.
    EXPECT_EQ(controls.Mask() >> 22, 0u);
    // 0x3FF is bits 0 to 9, so exactly the ten lowest container kinds are in the set.
    EXPECT_EQ(AllWinContainers().Mask(), 0x3FFu);
}

// The order of the rows matters because a lookup stops at the first row whose class name matches.
TEST(SkinSettings, TheForeignControlRowsKeepTheirOrderAndTheirThreeRepeats) {
    const auto rows = DefaultSkin3rdRows();
    // Fatal on a mismatch, since front, back and rows[1] below need the rows to be there.
    ASSERT_EQ(rows.size(), 124u);
    EXPECT_STREQ(rows.front(), "TCategoryButtons=scrollbar");
    EXPECT_STREQ(rows[1], "TPngBitBtn=pngbitbtn");
    EXPECT_STREQ(rows.back(), "trmtoolbaraddintools=panel");
    std::map<std::string, int> seen;
    // Whole rows are counted with their case, so two rows for one class that differ in spelling or
    // in value are not repeats.
    for (const char* row : rows) ++seen[row];
    std::vector<std::string> repeated;
    // The map yields its keys in sorted order, so the expected list below must be sorted too,
    // whatever the order of the rows.
    for (const auto& [row, count] : seen)
        if (count > 1) repeated.push_back(row + "*" + std::to_string(count));
    EXPECT_EQ(repeated, (std::vector<std::string>{"TDBCheckboxEh=Checkbox*2", "TLMDFontSizeCombobox=combobox*2",
                                                  "TWWDBCombobox=Combobox*2"}));
    // Matched without regard to case, first row first: both group box rows give Groupbox.
    auto first = [&](const char* cls) {
        for (const char* row : rows) {
            const std::string r = row;
            // In "TPngBitBtn=pngbitbtn" the sign is at 10: the ten characters before it are the
            // class name, and the text from 11 on is the component kind.
            if (LowerClassName(r.substr(0, r.find('='))) == LowerClassName(cls)) return r.substr(r.find('=') + 1);
        }
        return std::string();
    };
    EXPECT_EQ(first("TLMDGROUPBOX"), "Groupbox");
    // The lookup relies on this. Without the sign, find gives npos, npos + 1 wraps to 0, and the
    // whole row would come back as its own value.
    for (const char* row : rows) EXPECT_NE(std::string(row).find('='), std::string::npos) << row;
}

// The caller keeps its list: a row added to it after SetEdit must not show up in the control list.
TEST(SkinSettings, AControlListCopiesTheListsItIsGiven) {
    TSkinControlList list;
    TStringList given;
    given.Add("TMyEdit");
    list.SetEdit(&given);
    given.Add("later");
    ASSERT_EQ(list.Edit()->Count(), 1);
    EXPECT_EQ(list.Edit()->Strings(0), "TMyEdit");
    // The lists must also be found as properties under these exact names; renaming one breaks the
    // lookup by name.
    for (const char* name : {"Edit", "Checkbox", "Radiobutton", "Combobox"}) EXPECT_NE(GetPropInfo(&list, name), nullptr) << name;
}

}  // namespace
