/*
 * Checks smaller controls and the helpers around them against the real window system: class
 * ancestry, native styles, painted pixels, dragging, menus and text selections. Tests that use a
 * form parent their controls to it and call ShowAndSettle before they read windows or pixels or
 * simulate the mouse. The form is named as owner of the components made with new, so the tests
 * delete none of them. Events are caught by small local sinks that point to a counter or log in
 * the test body.
 */
#include "framework/ui/tests/UiTest.h"

#include <vector>

#include "framework/core/Color.h"
#include "framework/core/ListErrors.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/ButtonFace.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ControlBar.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Header.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItemStack.h"
#include "framework/ui/Notebook.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/StaticText.h"

namespace {

using ExtraControlsTest = UiTest;

TEST_F(ExtraControlsTest, ClassesSitUnderTheirAncestors) {
    const struct {
        TClass Class;
        const char* Parent;
    } cases[] = {
        {&TCheckBox::StaticClass(), "TCustomCheckBox"},       {&TLabel::StaticClass(), "TCustomLabel"},
        {&TCustomLabel::StaticClass(), "TGraphicControl"},    {&TStaticText::StaticClass(), "TCustomStaticText"},
        {&TCustomStaticText::StaticClass(), "TWinControl"},   {&TCustomListBox::StaticClass(), "TWinControl"},
        {&TCustomComboBox::StaticClass(), "TWinControl"},     {&TCustomGroupBox::StaticClass(), "TCustomControl"},
        {&TNotebook::StaticClass(), "TCustomControl"},        {&TPage::StaticClass(), "TCustomControl"},
        {&THeader::StaticClass(), "TCustomControl"},          {&TCustomControlBar::StaticClass(), "TCustomControl"},
        {&TControlBar::StaticClass(), "TCustomControlBar"},   {&TPopupList::StaticClass(), "TList"},
        {&TMenuItemStack::StaticClass(), "TStack"},           {&TMemoStrings::StaticClass(), "TStrings"},
        {&TListBoxStrings::StaticClass(), "TStrings"},        {&TCustomComboBoxStrings::StaticClass(), "TStrings"},
        {&TComboBoxStrings::StaticClass(), "TCustomComboBoxStrings"},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.Class->Parent->Name, c.Parent) << c.Class->Name;
}

TEST_F(ExtraControlsTest, StaticTextAndGroupBoxAreSystemWindows) {
    auto form = MakeForm<TForm>();
    auto* text = new TStaticText(form.get());
    text->SetParent(form.get());
    text->SetCaption("&Name");
    text->SetBorderStyle(TStaticBorderStyle::sbsSunken);
    auto* group = new TGroupBox(form.get());
    group->SetParent(form.get());
    group->SetBounds(10, 40, 120, 80);
    group->SetCaption("Group");
    ShowAndSettle(form.get());
    EXPECT_EQ(testkit::WindowText(text->Handle()), "&Name");
    EXPECT_TRUE(GetWindowLongA(text->Handle(), GWL_STYLE) & SS_SUNKEN);
    // The system still draws the group's frame: its left edge is not the form's colour.
    const testkit::Image shot = testkit::CaptureWindow(form->Handle());
    // A strip 3 pixels wide and 40 tall, 120 in all, on the group's left edge and clear of its
    // corners. Fewer than 120 may have the form's colour, so one differing pixel is enough and no
    // exact frame colour is assumed.
    const TRect edge{group->Left(), group->Top() + 20, group->Left() + 3, group->Top() + 60};
    EXPECT_LT(testkit::CountPixels(shot, edge, testkit::Rgb(form->Color())), edge.Width() * edge.Height());
}

TEST_F(ExtraControlsTest, NotebookHandlesNeededMakesTheHiddenPagesWindows) {
    auto form = MakeForm<TForm>();
    auto* book = new TNotebook(form.get());
    book->SetParent(form.get());
    book->Pages()->Add("one");
    book->Pages()->Add("two");
    ShowAndSettle(form.get());
    // This check has to come before the call: showing the form leaves page 1 without a window, so
    // the window found afterwards is the call's doing.
    EXPECT_FALSE(book->PageObjects(1)->HandleAllocated());
    NotebookHandlesNeeded(book);
    EXPECT_TRUE(book->PageObjects(1)->HandleAllocated());
    NotebookHandlesNeeded(nullptr);
}

TEST_F(ExtraControlsTest, DraggingAHeaderDividerChangesTheSectionWidth) {
    auto form = MakeForm<TForm>();
    auto* header = new THeader(form.get());
    header->SetParent(form.get());
    header->SetBounds(0, 0, 300, 24);
    header->Sections()->Add("Name");
    header->Sections()->Add("Size");
    header->SetSectionWidth(0, 80);
    std::vector<std::pair<int, int>> sized;
    struct TSink : TObject {
        std::vector<std::pair<int, int>>* Log;
        void Sized(TObject*, int section, int width) { Log->push_back({section, width}); }
    } sink;
    sink.Log = &sized;
    header->OnSized.Bind<&TSink::Sized>(&sink);
    ShowAndSettle(form.get());
    // Section 0 spans x 0 to 80, so the press at 80 lands on its divider. Moving 50 pixels right
    // makes the width 80 + 50 = 130, which is also what the event reports.
    testkit::Drag(header, {80, 10}, {130, 10});
    ASSERT_TRUE(testkit::PumpUntil([&] { return !sized.empty(); }));
    EXPECT_EQ(header->SectionWidth(0), 130);
    EXPECT_EQ(sized.front(), std::make_pair(0, 130));
    // The neighbour is pushed along, not shrunk: it keeps 75, the width it had without this test
    // setting one.
    EXPECT_EQ(header->SectionWidth(1), 75);
    EXPECT_THROW(header->SectionWidth(2), EStringListError);
    EXPECT_THROW(header->SetSectionWidth(-1, 5), EStringListError);
}

TEST_F(ExtraControlsTest, ControlBarBandsStickAndMoveByTheirGrabbers) {
    auto form = MakeForm<TForm>();
    auto* bar = new TControlBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(0, 0, 300, 60);
    auto* first = new TEdit(form.get());
    first->SetBounds(20, 2, 80, 20);
    // Each edit is placed before it joins the bar, so the bar starts from those positions: the
    // first covers x 20 to 100 while the second asks for 40.
    first->SetParent(bar);
    auto* second = new TEdit(form.get());
    second->SetBounds(40, 2, 80, 20);  // overlaps the first band
    second->SetParent(bar);
    int moves = 0;
    struct TSink : TObject {
        int* Moves;
        void Moved(TObject*, TControl*, TRect&) { ++*Moves; }
    } sink;
    sink.Moves = &moves;
    bar->OnBandMove.Bind<&TSink::Moved>(&sink);
    ShowAndSettle(form.get());
    EXPECT_GE(bar->BandRect(second).Left, bar->BandRect(first).Right) << "bands of a row do not overlap";
    EXPECT_EQ(first->Top(), second->Top());
    // The second band's grabber dragged down into the next row.
    const TRect band = bar->BandRect(second);
    // The press is 4 pixels inside the band's left edge, on the grabber and not on the edit. The
    // release is 60 pixels further left and exactly one RowSize lower, which puts the band in the
    // next row.
    testkit::Drag(bar, {band.Left + 4, band.Top + 8}, {band.Left + 4 - 60, band.Top + 8 + bar->RowSize()});
    ASSERT_TRUE(testkit::PumpUntil([&] { return moves > 0; }));
    EXPECT_EQ(second->Top(), first->Top() + bar->RowSize());
    bar->FlipChildren(false);
    EXPECT_GT(first->Left(), 150) << "the first band now sits at the right";
}

TEST_F(ExtraControlsTest, ButtonFaceIsFramedRaisedOrPressed) {
    TBitmap bitmap;
    bitmap.SetWidth(20);
    bitmap.SetHeight(20);
    TCanvas* canvas = bitmap.Canvas();
    // A one pixel frame and a bevel of 2 take 3 from each side, so 0 + 3 and 20 - 3 give {3, 3,
    // 17, 17}.
    const TRect up = DrawButtonFace(canvas, {0, 0, 20, 20}, 2, TButtonStyle::bsNew, true, false, false);
    EXPECT_EQ(up, (TRect{3, 3, 17, 17}));
    EXPECT_EQ(canvas->Pixels(0, 0), ColorToRGB(clBtnFace)) << "a rounded corner";
    EXPECT_EQ(canvas->Pixels(5, 0), ColorToRGB(clWindowFrame));
    EXPECT_EQ(canvas->Pixels(1, 5), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(canvas->Pixels(18, 5), ColorToRGB(clBtnShadow));
    // Drawn over the first face, so the pixels checked below must really change. The pressed
    // content area is the raised one moved one pixel right and down, and without rounding the
    // corner takes the frame colour.
    const TRect down = DrawButtonFace(canvas, {0, 0, 20, 20}, 2, TButtonStyle::bsNew, false, true, true);
    EXPECT_EQ(down, (TRect{4, 4, 18, 18}));
    EXPECT_EQ(canvas->Pixels(0, 0), ColorToRGB(clWindowFrame));
    EXPECT_EQ(canvas->Pixels(2, 5), ColorToRGB(clBtnShadow));
}

TEST_F(ExtraControlsTest, MenuHotkeysShortcutsAndMerging) {
    auto form = MakeForm<TForm>();
    auto* menu = new TMainMenu(form.get());
    // Appends an item to a menu's top level. The form owns the item whichever menu holds it, so
    // merging moves items without changing who deletes them.
    auto item = [&](TMenu* owner, const char* caption, int group) {
        auto* i = new TMenuItem(form.get());
        i->SetCaption(caption);
        i->SetGroupIndex(group);
        owner->Items()->Add(i);
        return i;
    };
    TMenuItem* file = item(menu, "&File", 0);
    TMenuItem* fold = item(menu, "Fold", 0);
    TMenuItem* help = item(menu, "&Help", 9);
    EXPECT_TRUE(menu->Items()->RethinkHotkeys());
    EXPECT_EQ(fold->Caption(), "F&old") << "F is taken by File";
    EXPECT_FALSE(menu->Items()->RethinkHotkeys());

    auto* other = new TMainMenu(form.get());
    TMenuItem* edit = item(other, "&Edit", 0);
    TMenuItem* tools = item(other, "&Tools", 5);
    // Merging goes by group index. Edit shares group 0 with File and takes its place, while Tools
    // has group 5, which falls between 0 and 9, so it lands directly before Help.
    menu->Merge(other);
    EXPECT_EQ(other->Items()->Count(), 0);
    EXPECT_FALSE(file->Visible()) << "the other menu's group 0 replaces this one's";
    EXPECT_EQ(menu->Items()->IndexOf(tools), menu->Items()->IndexOf(help) - 1);
    EXPECT_EQ(edit->GetParentMenu(), menu);
    menu->Unmerge(other);
    EXPECT_TRUE(file->Visible());
    EXPECT_EQ(other->Items()->IndexOf(edit), 0);
    EXPECT_EQ(other->Items()->IndexOf(tools), 1);
    EXPECT_EQ(menu->Items()->Count(), 3);

    int clicks = 0;
    struct TSink : TObject {
        int* Clicks;
        void Click(TObject*) { ++*Clicks; }
    } sink;
    sink.Clicks = &clicks;
    fold->SetShortCut(ShortCut('K', {}));
    fold->OnClick.Bind<&TSink::Click>(&sink);
    // The key is handed over as a bare message, with no focus involved. IsShortCut both finds the
    // item and clicks it, so one true result means one click.
    TMessage key{WM_KEYDOWN, 'K', 0, 0};
    EXPECT_TRUE(menu->IsShortCut(key));
    EXPECT_EQ(clicks, 1);

    TMenuItemStack stack;
    stack.Push(file);
    stack.Push(fold);
    // ClearItem takes out an entry that is not on top, so Pop gives Fold and then, with the stack
    // empty, null.
    stack.ClearItem(file);
    EXPECT_EQ(stack.Pop(), fold);
    EXPECT_EQ(stack.Pop(), nullptr);
}

TEST_F(ExtraControlsTest, PopupMenusJoinThePopupList) {
    const int before = PopupList()->Count();
    {
        TPopupMenu popup(nullptr);
        EXPECT_EQ(PopupList()->Count(), before + 1);
        EXPECT_NE(PopupList()->Window(), nullptr);
    }
    EXPECT_EQ(PopupList()->Count(), before);
}

TEST_F(ExtraControlsTest, ComboAndEditSelectionsAndBitButtonKinds) {
    auto form = MakeForm<TForm>();
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetTop(40);
    auto* button = new TBitBtn(form.get());
    button->SetParent(form.get());
    button->SetTop(80);
    ShowAndSettle(form.get());
    EXPECT_EQ(combo->Items()->ClassName(), "TComboBoxStrings");
    TListBox list(nullptr);
    EXPECT_EQ(list.Items()->ClassName(), "TListBoxStrings");
    TMemo memo(nullptr);
    EXPECT_EQ(memo.Lines()->ClassName(), "TMemoStrings");
    combo->SetText("abcdef");
    combo->SetSelStart(1);
    combo->SetSelLength(3);
    // Positions count from 0: start 1 and length 3 in abcdef cover bcd, and writing X over them
    // leaves aXef.
    EXPECT_EQ(combo->SelText(), "bcd");
    combo->SetSelText("X");
    EXPECT_EQ(combo->Text(), "aXef");
    combo->SetCharCase(TEditCharCase::ecUpperCase);
    EXPECT_TRUE(GetWindowLongA(combo->Handle(), GWL_STYLE) & CBS_UPPERCASE);

    edit->SetText("hello");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    // Room for two characters and the terminator, so the selected ell is cut to el and the result
    // is 2. Reading leaves the selection alone: the replacement below takes out all three letters,
    // giving h + EL + o.
    char buffer[3];
    EXPECT_EQ(edit->GetSelTextBuf(buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "el");
    edit->SetSelTextBuf("EL");
    EXPECT_EQ(edit->Text(), "hELo");

    button->SetKind(TBitBtnKind::bkCancel);
    EXPECT_EQ(button->Caption(), "Cancel");
    EXPECT_EQ(button->ModalResult(), mrCancel);
    EXPECT_TRUE(button->Cancel());
}

}  // namespace
