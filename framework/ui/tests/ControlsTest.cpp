/*
 * Exercises the framework's controls on real windows, comparing what a control's properties say
 * with what the Windows messages report about the same window. Tests of the stored form look its
 * controls up by name, act on them through setters or simulated mouse and keys, and read the order
 * of events from the form's log. Others put controls on a bare form to check that items and
 * selection come through sorting, style changes and the creation of a window. Where messages are
 * pumped after an input, the checks that follow rely on its effects having arrived.
 */
#include "framework/ui/tests/UiTest.h"

#include <cstring>
#include <functional>

#include "framework/core/Color.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/FileListBox.h"
#include "framework/ui/Gauge.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/Image.h"
#include "framework/ui/ListView.h"
#include "framework/ui/Notebook.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/ScrollBox.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/Splitter.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/WebBrowser.h"
#include "framework/ui/tests/ControlsForm.h"

namespace {

class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The test framework makes a new fixture object for each test, so a function static is
        // what keeps the registration to one per run.
        static bool registered = false;
        if (!registered) RegisterControlsForm();
        registered = true;
    }
};

TEST_F(ControlsTest, StoredDescriptionReadsTheStandardControls) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* label = form->Find<TLabel>("NameLabel");
    auto* edit = form->Find<TEdit>("NameEdit");
    auto* memo = form->Find<TMemo>("NotesMemo");
    auto* combo = form->Find<TComboBox>("CodeCombo");
    auto* list = form->Find<TListBox>("SizeList");
    auto* group = form->Find<TRadioGroup>("KindGroup");
    auto* wrap = form->Find<TCheckBox>("WrapCheck");
    auto* eight = form->Find<TRadioButton>("EightRadio");
    // Everything below dereferences these pointers, so a missing name or a wrong type has to end
    // the test here.
    ASSERT_TRUE(label && edit && memo && combo && list && group && wrap && eight);
    EXPECT_EQ(label->FocusControl(), edit);
    EXPECT_EQ(testkit::WindowText(edit->Handle()), "edit text");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "\x82\x51\x8d\x73\x96\xda");  // ２行目
    EXPECT_EQ(testkit::WindowText(memo->Handle()), "first line\r\n\x82\x51\x8d\x73\x96\xda");
    // Text ends each line with a break, the last one included, whereas the window's own text above
    // has none after its last line.
    EXPECT_EQ(memo->Lines()->Text(), "first line\r\n\x82\x51\x8d\x73\x96\xda\r\n");
    EXPECT_EQ(combo->Items()->Count(), 4);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "02 SJIS");
    EXPECT_EQ(list->Items()->CommaText(), "8,10,12");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons(2)->Checked());
    EXPECT_FALSE(group->Buttons(0)->Checked());
    // The button's window holds a check state of its own, so it is asked separately from the
    // property.
    EXPECT_EQ(SendMessageA(group->Buttons(2)->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(wrap->Checked());
    EXPECT_EQ(SendMessageA(wrap->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(eight->Checked());
    EXPECT_TRUE(form->Log.empty()) << "reading the description raises no events";
    for (int i = 0; i < form->ComponentCount(); ++i)
        EXPECT_FALSE(form->Components(i)->Name().empty()) << "the radio group's buttons are its own, not the form's";
}

// What a list's selected index becomes when items come and go, before its window exists and
// with it: the forms rely on the selection following its item.
TEST_F(ControlsTest, SelectionFollowsItsItemAsItemsChange) {
    // Each change starts from "a,b,c" with index 1 selected, and Expected is where "b" stands
    // afterwards, or -1 when it is gone.
    struct Case {
        const char* Name;
        std::function<void(TStrings*)> Change;
        int Expected;
    };
    // Inserting at 0 gives x,a,b,c and moves "b" to 2, while deleting 0 gives b,c and moves it to
    // 0. Deleting "b" itself leaves nothing selected instead of passing the selection to a
    // neighbour. Exchanging 0 and 2 gives c,b,a, where "b" has not moved.
    const Case cases[] = {
        {"insert before", [](TStrings* s) { s->Insert(0, "x"); }, 2},
        {"insert after", [](TStrings* s) { s->Insert(2, "x"); }, 1},
        {"add", [](TStrings* s) { s->Add("x"); }, 1},
        {"delete before", [](TStrings* s) { s->Delete(0); }, 0},
        {"delete selected", [](TStrings* s) { s->Delete(1); }, -1},
        {"delete after", [](TStrings* s) { s->Delete(2); }, 1},
        {"clear", [](TStrings* s) { s->Clear(); }, -1},
        {"exchange", [](TStrings* s) { s->Exchange(0, 2); }, 1},
    };
    auto form = MakeForm<TForm>();
    for (bool live : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (live ? " (window)" : " (no window)"));
            // Built anew for each case, and declared after the form so that they are destroyed
            // while their owner still exists.
            TListBox list(form.get());
            TComboBox combo(form.get());
            combo.SetStyle(TComboBoxStyle::csDropDownList);
            list.SetParent(form.get());
            combo.SetParent(form.get());
            if (live) {
                list.HandleNeeded();
                combo.HandleNeeded();
            }
            for (TStrings* items : {list.Items(), combo.Items()}) items->SetCommaText("a,b,c");
            list.SetItemIndex(1);
            combo.SetItemIndex(1);
            c.Change(list.Items());
            c.Change(combo.Items());
            EXPECT_EQ(list.ItemIndex(), c.Expected) << "list box";
            EXPECT_EQ(combo.ItemIndex(), c.Expected) << "combo box";
            // Confirms that the case ran in the mode its trace names: without a window, no call
            // above may have created one.
            EXPECT_EQ(list.HandleAllocated(), live);
        }
    }
}

TEST_F(ControlsTest, SortedListsKeepObjectsWithTheirItemsAcrossWindows) {
    auto form = MakeForm<TForm>();
    TListBox list(form.get());
    list.SetParent(form.get());
    // Named for the sorted order of their items: alpha, bravo, charlie. The list is given their
    // addresses, and the checks compare those.
    TObject one, two, three;
    list.Items()->AddObject("charlie", &three);
    list.Items()->AddObject("alpha", &one);
    list.SetItemIndex(0);  // charlie
    list.SetSorted(true);
    EXPECT_EQ(list.Items()->CommaText(), "alpha,charlie");
    EXPECT_EQ(list.ItemIndex(), 1) << "the selection stays with its item when sorting";
    ShowAndSettle(form.get());
    ASSERT_TRUE(list.HandleAllocated());
    // This insertion goes to a list that now has a window. "bravo" lands between the other two, so
    // charlie's index moves from 1 to 2.
    list.Items()->AddObject("bravo", &two);
    EXPECT_EQ(list.Items()->CommaText(), "alpha,bravo,charlie");
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(list.Items()->Objects(0), &one);
    EXPECT_EQ(list.Items()->Objects(1), &two);
    EXPECT_EQ(list.Items()->Objects(2), &three);
    EXPECT_EQ(list.Items()->IndexOfObject(&two), 1);
    // A property that remakes the window keeps the items, their objects and the selection.
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    EXPECT_EQ(list.Items()->CommaText(), "alpha,bravo,charlie");
    EXPECT_EQ(list.Items()->Objects(2), &three);
    EXPECT_EQ(list.ItemIndex(), 2);
    // With sorting off, Insert keeps the position it is given: "zulu" stays at 0 and charlie moves
    // from 2 to 3.
    list.SetSorted(false);
    list.Items()->Insert(0, "zulu");
    EXPECT_EQ(list.Items()->Strings(0), "zulu");
    EXPECT_EQ(list.ItemIndex(), 3);
}

// The system asks an owner-drawn list to draw the focus of the item the keyboard just selected:
// the item keeps its text under the focus frame.
TEST_F(ControlsTest, AnOwnerDrawnListShowsTheTextOfTheItemTheKeyboardSelects) {
    auto form = MakeForm<TForm>();
    TListBox list(form.get());
    list.SetParent(form.get());
    list.SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    list.SetBounds(8, 8, 160, 100);
    list.Items()->SetCommaText("WWWWWW,MMMMMM,HHHHHH");
    ShowAndSettle(form.get());
    SetForegroundWindow(form->Handle());
    list.SetFocus();
    // Sets the starting point, so that the one Down key has to lead to item 1.
    list.SetItemIndex(0);
    testkit::PumpUntilIdle(100);
    testkit::PressKey(VK_DOWN);
    testkit::PumpUntilIdle(100);
    // The pixels are only worth counting if the key really moved the selection, hence an assertion
    // that stops the test.
    ASSERT_EQ(list.ItemIndex(), 1);
    const testkit::Image shown = testkit::CaptureWindow(list.Handle());
    const TRect item = list.ItemRect(1);
    const std::uint32_t text = testkit::Rgb(ColorToRGB(clHighlightText));
    int textPixels = 0;
    // The outermost pixel on each side of the item is skipped, which keeps a focus frame drawn
    // there out of the count, and the loop also stops at the edge of the captured image. Only
    // exact matches of the highlight text colour add to the sum.
    for (int y = item.Top + 1; y < item.Bottom - 1 && y < shown.Height; ++y)
        for (int x = item.Left + 1; x < item.Right - 1 && x < shown.Width; ++x) textPixels += shown.At(x, y) == text;
    EXPECT_GT(textPixels, 10);
}

TEST_F(ControlsTest, MultiSelectListReportsEachSelectedItem) {
    auto form = MakeForm<TForm>();
    TListBox list(form.get());
    list.SetParent(form.get());
    list.Items()->SetCommaText("a,b,c,d");
    list.SetMultiSelect(true);
    ShowAndSettle(form.get());
    list.SetSelected(1, true);
    list.SetSelected(3, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(3));
    EXPECT_FALSE(list.Selected(2));
    list.SetExtendedSelect(false);  // a new window
    // A single index cannot describe this selection, so the new window has to be given both 1 and
    // 3 again.
    EXPECT_TRUE(list.Selected(1));
    EXPECT_TRUE(list.Selected(3));
    EXPECT_EQ(list.SelCount(), 2);
}

TEST_F(ControlsTest, ComboTextAndDropDown) {
    auto form = MakeForm<TControlsForm>();
    auto* combo = form->Find<TComboBox>("CodeCombo");
    // The text is chosen before the form is shown, and the check after showing proves that the
    // choice carries over into the visible window.
    combo->SetComboText("03 JIS");
    EXPECT_EQ(combo->ItemIndex(), 2);
    ShowAndSettle(form.get());
    EXPECT_EQ(combo->Text(), "03 JIS");
    // Text that matches no item clears the selection instead of being kept as free text, so the
    // combo reads as empty.
    combo->SetComboText("no such item");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    // Choosing an item the way the user does raises OnChange with the item in place.
    combo->SetItemIndex(0);
    combo->SetFocus();
    testkit::PressKey(VK_DOWN);
    testkit::PumpUntilIdle();
    EXPECT_EQ(combo->ItemIndex(), 1);
    // The single entry comes from the key press: the calls to SetComboText and SetItemIndex above
    // raised no event.
    EXPECT_EQ(form->Log, std::vector<std::string>{"code"});
    const int closedHeight = combo->Height();
    combo->SetDroppedDown(true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(combo->DroppedDown());
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the structure's size is filled in first.
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo->Handle(), &info);
    RECT listRect;
    GetWindowRect(info.hwndList, &listRect);
    const int itemHeight = combo->ItemHeight();
    // With items 16 pixels high, for example, the list must measure from 64 to 88 pixels: room for
    // four rows at least, and for five rows plus 8 pixels at most.
    EXPECT_GE(listRect.bottom - listRect.top, itemHeight * 4) << "all four items fit in five rows";
    EXPECT_LE(listRect.bottom - listRect.top, itemHeight * 5 + 8);
    combo->SetDroppedDown(false);
    // Height describes the closed box, so opening and closing the list must not alter it.
    EXPECT_EQ(combo->Height(), closedHeight);
}

// The windows a realignment of the form moves or sizes, counted by their position changes.
HWND CountedWindow = nullptr;
int PositionChanges = 0;
// A hook procedure takes no user data, so the window to watch and the count live in the two
// variables above. Windows calls it before a message sent on the hooked thread reaches its window
// procedure. A negative code has to be passed on without being looked at, and every call goes on
// to the next hook.
LRESULT CALLBACK CountPositionChanges(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent->hwnd == CountedWindow && sent->message == WM_WINDOWPOSCHANGED) ++PositionChanges;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(ControlsTest, AComboBoxTheFormLeavesInPlaceIsNotResizedAndKeepsItsListHeight) {
    auto form = MakeForm<TControlsForm>();
    auto* combo = form->Find<TComboBox>("CodeCombo");
    ShowAndSettle(form.get());
    // The target and the count are set before the hook goes in, so nothing from an earlier use is
    // counted.
    CountedWindow = combo->Handle();
    PositionChanges = 0;
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CountPositionChanges, nullptr, GetCurrentThreadId());
    // Growing and shrinking by one realigns the form twice and ends at the original height.
    // Together with setting the combo's own bounds again, that makes three chances for a needless
    // move, and none may reach the window.
    form->SetHeight(form->Height() + 1);
    form->SetHeight(form->Height() - 1);
    combo->SetBounds(combo->Left(), combo->Top(), combo->Width(), combo->Height());
    // Removed before the real move below, which would otherwise be counted.
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(PositionChanges, 0);
    // Moved, the box still opens a list of all its items.
    combo->SetBounds(combo->Left() + 4, combo->Top(), combo->Width() + 10, combo->Height());
    combo->SetDroppedDown(true);
    testkit::PumpUntilIdle();
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(combo->Handle(), &info);
    RECT listRect;
    GetWindowRect(info.hwndList, &listRect);
    EXPECT_GE(listRect.bottom - listRect.top, combo->ItemHeight() * 4);
    combo->SetDroppedDown(false);
}

TEST_F(ControlsTest, ButtonSetsTheFormsModalResultBeforeItsOnClick) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* ok = form->Find<TButton>("OkButton");
    // The handler copies the form's modal result as it runs, so finding mrOk in that copy proves
    // the button set the result first.
    testkit::Click(ok, {10, 10});
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, std::vector<std::string>{"ok"});
    EXPECT_EQ(form->ResultSeenByClick, mrOk);
    EXPECT_EQ(form->ModalResult(), mrOk);

    // Escape reaches the Cancel button inside the panel; Enter the default button.
    form->SetModalResult(mrNone);
    // The focus sits in an edit, so neither key goes straight to a button and the form has to find
    // the right one.
    form->Find<TEdit>("NameEdit")->SetFocus();
    testkit::PressKey(VK_ESCAPE);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->ResultSeenByClick, mrCancel);
    testkit::PressKey(VK_RETURN);
    testkit::PumpUntilIdle();
    // The first "ok" is the mouse click, "close" is Escape and the second "ok" is Enter. The final
    // result is the one set last.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"ok", "close", "ok"}));
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(ControlsTest, ModalDialogClosesWithTheResultOfItsButton) {
    auto form = MakeForm<TControlsForm>();
    auto* close = form->Find<TButton>("CloseButton");
    // ShowModal does not return until the dialog closes, so the click has to come from a second
    // thread.
    std::thread user([&] {
        // Waits up to 200 times 20 ms, about four seconds. While the button has no window yet,
        // IsWindowVisible gets a null handle and answers false, so the wait goes on.
        for (int i = 0; i < 200 && !IsWindowVisible(close->HandleAllocated() ? close->Handle() : nullptr); ++i)
            Sleep(20);
        if (!close->HandleAllocated()) {
            // Ends the modal loop, so the test fails here instead of waiting for ever.
            ADD_FAILURE() << "the dialog's Close button never showed";
            if (form->HandleAllocated()) PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
            return;
        }
        Sleep(100);
        // Posted rather than sent: the message waits in the queue of the thread that owns the
        // button and is handled by the dialog's modal loop.
        PostMessageA(close->Handle(), BM_CLICK, 0, 0);
    });
    const int result = form->ShowModal();
    // The thread uses this function's locals by reference, so it must end before they go out of
    // scope.
    user.join();
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(form->Log, std::vector<std::string>{"close"});
}

TEST_F(ControlsTest, CheckBoxesAndRadioButtonsActAsGroups) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* wrap = form->Find<TCheckBox>("WrapCheck");
    auto* inner = form->Find<TCheckBox>("GroupCheck");
    auto* eight = form->Find<TRadioButton>("EightRadio");
    auto* ten = form->Find<TRadioButton>("TenRadio");
    auto* group = form->Find<TRadioGroup>("KindGroup");

    // The box is checked in the stored description, so the first click unchecks it.
    testkit::Click(wrap, {6, 8});
    testkit::PumpUntilIdle();
    EXPECT_FALSE(wrap->Checked());
    EXPECT_EQ(SendMessageA(wrap->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    wrap->SetChecked(true);
    EXPECT_EQ(form->Log, (std::vector<std::string>{"wrap", "wrap"})) << "both the click and the setter raise OnClick";

    // A grey state is only reached when allowed: unchecked, checked, grey, unchecked.
    std::vector<TCheckBoxState> states;
    for (int i = 0; i < 3; ++i) {
        testkit::Click(inner, {6, 8});
        testkit::PumpUntilIdle();
        states.push_back(inner->State());
    }
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{TCheckBoxState::cbChecked, TCheckBoxState::cbGrayed,
                                                   TCheckBoxState::cbUnchecked}));

    testkit::Click(ten, {6, 8});
    testkit::PumpUntilIdle();
    EXPECT_TRUE(ten->Checked());
    EXPECT_FALSE(eight->Checked()) << "radio buttons of one parent exclude each other";
    EXPECT_EQ(SendMessageA(eight->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(group->Buttons(2)->Checked()) << "the radio group's buttons are a group of their own";

    // The clicks and setters above left entries of their own, and only the radio group's events
    // are compared next.
    form->Log.clear();
    testkit::Click(group->Buttons(0), {6, 6});
    testkit::PumpUntilIdle();
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_FALSE(group->Buttons(2)->Checked());
    // Selecting by code raises the group's event just as the click did, which accounts for the
    // second "kind".
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_EQ(form->Log, (std::vector<std::string>{"kind", "kind"}));
    form->Find<TListBox>("SizeList")->SetFocus();
    testkit::PressKey(VK_TAB);
    EXPECT_TRUE(group->Buttons(1)->Focused()) << "Tab enters the group at its checked button";
    group->Items()->Delete(2);
    // The new item takes the place of the deleted one at index 2 with a button of its own, while
    // the selection at 1 is untouched.
    group->Items()->Add("Pascal");
    EXPECT_EQ(group->Buttons(2)->Caption(), "Pascal");
    EXPECT_EQ(group->ItemIndex(), 1);
}

TEST_F(ControlsTest, LabelAcceleratorFocusesItsControl) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    // Puts the focus somewhere else first, so that finding it in the edit afterwards is due to the
    // key.
    form->Find<TButton>("OkButton")->SetFocus();
    // The last flag stands for Alt. Alt+N must lead to the label's FocusControl, which the
    // description sets to NameEdit.
    testkit::PressKey('N', false, false, true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Find<TEdit>("NameEdit")->Focused());
}

// Asks the tab window itself for the text, so it shows what the user sees and not what the sheet's
// caption says. The buffer starts zeroed, so it reads as an empty string if nothing is written to
// it.
std::string TabText(TCustomTabControl* tabs, int index) {
    char text[64] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tabs->Handle(), TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return text;
}

// Counts the tabs in the window, which leaves out sheets whose tabs are hidden, unlike PageCount.
int TabCount(TCustomTabControl* tabs) { return static_cast<int>(SendMessageA(tabs->Handle(), TCM_GETITEMCOUNT, 0, 0)); }
// The window answers -1 when no tab is selected.
int ShownTab(TCustomTabControl* tabs) { return static_cast<int>(SendMessageA(tabs->Handle(), TCM_GETCURSEL, 0, 0)); }

// Clicks the middle of the tab as the window lays it out: a tab from 60 to 100 is hit at 80. This
// takes the user's route, raising the events that setting ActivePage leaves out.
void ClickTab(TCustomTabControl* tabs, int index) {
    RECT r{};
    SendMessageA(tabs->Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    testkit::Click(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    testkit::PumpUntilIdle();
}

// Sheets whose tabs are hidden still count among the pages; moving a sheet by PageIndex moves
// its tab, and the active sheet keeps its tab selected.
TEST_F(ControlsTest, PageControlCountsHiddenSheetsAndMovesSheetsByPageIndex) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* pages = form->Find<TPageControl>("Pages");
    auto* tree = form->Find<TTabSheet>("TreeSheet");
    auto* list = form->Find<TTabSheet>("ListSheet");
    auto* hidden = form->Find<TTabSheet>("HiddenSheet");
    auto* misc = form->Find<TTabSheet>("MiscSheet");
    EXPECT_EQ(pages->PageCount(), 4);
    EXPECT_EQ(TabCount(pages), 3);
    EXPECT_EQ(pages->ActivePage(), list);
    EXPECT_EQ(ShownTab(pages), 1);
    EXPECT_EQ(hidden->TabIndex(), -1);
    EXPECT_EQ(misc->TabIndex(), 2);
    // PageOfTab goes from a tab back to its sheet. It is not the same as indexing the pages, since
    // hidden sheets have a page index but no tab.
    EXPECT_EQ(pages->PageOfTab(2), misc);
    EXPECT_TRUE(list->Visible());
    EXPECT_FALSE(tree->Visible() || hidden->Visible() || misc->Visible()) << "one sheet shows at a time";
    EXPECT_TRUE(IsWindowVisible(form->Find<TListView>("Report")->Handle()));

    // The order becomes misc, tree, list, hidden, which moves list from 1 to 2 without changing
    // which sheet is active.
    misc->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), misc);
    EXPECT_EQ(list->PageIndex(), 2);
    EXPECT_EQ(TabText(pages, 0), "Misc");
    EXPECT_EQ(pages->ActivePage(), list);
    EXPECT_EQ(ShownTab(pages), 2) << "the active sheet's tab moved with the order";

    hidden->SetTabVisible(true);
    EXPECT_EQ(TabCount(pages), 4);
    EXPECT_EQ(TabText(pages, 3), "Hidden");
    hidden->SetTabVisible(false);
    pages->SetActivePage(hidden);  // a sheet without a tab can still be shown
    EXPECT_TRUE(hidden->Visible());
    // The window cannot mark a tab for this sheet, so it must show none as selected instead of
    // leaving the old one marked.
    EXPECT_EQ(ShownTab(pages), -1);
    EXPECT_TRUE(form->Log.empty()) << "setting ActivePage raises no events";

    pages->SetActivePage(list);
    form->AllowPageChange = false;
    ClickTab(pages, 1);  // the tree's tab
    EXPECT_EQ(pages->ActivePage(), list);
    // The refused click must also leave the window on the old tab, or the marked tab and the
    // visible sheet would disagree.
    EXPECT_EQ(ShownTab(pages), 2);
    form->AllowPageChange = true;
    ClickTab(pages, 1);
    EXPECT_EQ(pages->ActivePage(), tree);
    EXPECT_TRUE(IsWindowVisible(form->Find<TTreeView>("Tree")->Handle()));
    EXPECT_FALSE(list->Visible());
    // The refused click logged only "changing", the allowed one both words.
    EXPECT_EQ(form->Log, (std::vector<std::string>{"changing", "changing", "change"}));

    // Ctrl+Tab steps to the next sheet with a tab, passing the hidden one, and asks first.
    form->Log.clear();
    form->Find<TTreeView>("Tree")->SetFocus();
    testkit::PressKey(VK_TAB, false, true);
    EXPECT_EQ(pages->ActivePage(), list);
    testkit::PressKey(VK_TAB, false, true);
    // Starting at tree, the steps go to list, then past the hidden sheet at the end and round to
    // misc at the front.
    EXPECT_EQ(pages->ActivePage(), misc) << "after the last tab comes the first";
    // With Shift as well, the step goes backwards from misc, again passing the hidden sheet, to
    // list.
    testkit::PressKey(VK_TAB, true, true);
    EXPECT_EQ(pages->ActivePage(), list);
    EXPECT_EQ(form->Log, (std::vector<std::string>{"changing", "change", "changing", "change", "changing", "change"}));

    delete tree;
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), list);
    // Deleting the active sheet leaves none active and picks no neighbour. Two pages remain, misc
    // and the hidden one, hence a single tab.
    delete list;
    EXPECT_EQ(pages->ActivePage(), nullptr);
    EXPECT_EQ(TabCount(pages), 1);
}

TEST_F(ControlsTest, CommonControlsReadTheirItemsFromTheDescription) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* tree = form->Find<TTreeView>("Tree");
    ASSERT_EQ(tree->Items()->Count(), 5);
    // The tree's own Item counts nodes of every level in order, while a node's Item counts its
    // children: tools is number 3 of the five, and its first child is its Item(0).
    TTreeNode* tools = tree->Items()->Item(3);
    EXPECT_EQ(tools->Level(), 0);
    EXPECT_EQ(tools->Item(0)->Level(), 1);
    EXPECT_EQ(tree->Items()->Item(2)->Parent(), tree->Items()->GetFirstNode());
    EXPECT_EQ(tree->Items()->Item(2)->Text(), "\x83\x74\x83\x48\x83\x93\x83\x67");  // フォント
    tree->SetSelected(tools->Item(0));
    EXPECT_EQ(tree->Selected(), tools->Item(0));

    auto* report = form->Find<TListView>("Report");
    ASSERT_EQ(report->Columns()->Count(), 2);
    EXPECT_EQ(report->Columns()->Items(1)->Caption(), "Size");
    ASSERT_EQ(report->Items()->Count(), 2);
    EXPECT_EQ(report->Items()->Item(1)->SubItems()->Strings(0), "3456");
    char text[32] = {};
    LVITEMA item{};
    // Column 0 is the item's caption, so the first entry of SubItems, index 0, is the window's
    // column 1.
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(report->Handle(), LVM_GETITEMTEXTA, 1, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "3456");
    report->Items()->Item(0)->SubItems()->SetStrings(0, "99");
    // The message's first argument is the row. The same structure is used again, so the text
    // buffer is overwritten with row 0's value.
    SendMessageA(report->Handle(), LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(text, "99");
    report->SetSelected(report->Items()->Item(1));
    EXPECT_EQ(report->ItemIndex(), 1);
    report->SetViewStyle(TViewStyle::vsList);  // a new window keeps the rows and the selection
    EXPECT_EQ(report->Selected(), report->Items()->Item(1));

    auto* book = form->Find<TNotebook>("Book");
    EXPECT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->ActivePage(), "\x83\x47\x83\x66\x83\x42\x83\x5e\x90\xdd\x92\xe8");  // エディタ設定
    EXPECT_TRUE(form->Find<TPage>("SecondPage")->Visible());
    EXPECT_FALSE(form->Find<TPage>("FirstPage")->Visible());
    book->SetActivePage("First");
    EXPECT_EQ(book->PageIndex(), 0);
    book->Pages()->Add("Third");
    EXPECT_EQ(book->PageCount(), 3);

    auto* tabs = form->Find<TTabControl>("Tabs");
    EXPECT_EQ(TabCount(tabs), 2);
    EXPECT_EQ(ShownTab(tabs), 1);
    auto* header = form->Find<THeaderControl>("Header");
    EXPECT_EQ(SendMessageA(header->Handle(), HDM_GETITEMCOUNT, 0, 0), 2);
    // Section 1 begins at 120, where section 0 ends.
    EXPECT_EQ(header->Sections()->Items(1)->Left(), 120);

    auto* upDown = form->Find<TUpDown>("CountUpDown");
    EXPECT_EQ(upDown->Position(), 4);
    // The edit shows the up-down's position without any call from the test.
    EXPECT_EQ(form->Find<TEdit>("CountEdit")->Text(), "4");
    upDown->SetPosition(20);
    EXPECT_EQ(upDown->Position(), 12) << "kept within Max";
    EXPECT_EQ(form->Find<TProgressBar>("Progress")->Position(), 60);
    EXPECT_EQ(form->Find<TTrackBar>("Slider")->Position(), 3);
    // A position the window took without a scroll message survives a new window.
    auto* slider = form->Find<TTrackBar>("Slider");
    SendMessageA(slider->Handle(), TBM_SETPOS, TRUE, 7);
    // The description gave 3 and the window alone was told 7, so the control must read the
    // position back before the old window goes, or 3 would return.
    slider->RecreateWnd();
    EXPECT_EQ(slider->Position(), 7);
    EXPECT_EQ(form->Find<TGauge>("Meter")->PercentDone(), 40);

    auto* rich = form->Find<TRichEdit>("Rich");
    ASSERT_EQ(rich->Lines()->Count(), 2);
    EXPECT_EQ(rich->Lines()->Strings(1), "\x83\x76\x83\x8c\x81\x5b\x83\x93\x83\x65\x83\x4c\x83\x58\x83\x67");

    auto* files = form->Find<TFileListBox>("Files");
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    // The module name is a full path; the text after its last backslash is the bare file name.
    const std::string programName = std::strrchr(program, '\\') + 1;
    // Holds only while the list shows the directory the test program was started from.
    EXPECT_GE(files->Items()->IndexOf(programName), 0) << "the program itself matches *.exe";
    for (int i = 0; i < files->Items()->Count(); ++i) {
        const std::string name = files->Items()->Strings(i);
        // Takes the last four characters; a name shorter than that would make substr throw. The
        // comparison is case-sensitive.
        const std::string ext = name.substr(name.size() - 4);
        EXPECT_TRUE(ext == ".exe" || ext == ".png") << name;
    }
    // A new mask must take effect at once, with no separate call to refresh the list.
    files->SetMask("*.nothing");
    EXPECT_EQ(files->Items()->Count(), 0);

    // Without a browser engine the host reports why instead of failing the form.
    auto* browser = form->Find<TCppWebBrowser>("Browser");
    // What is checked here depends on the machine: with an engine present, the test only finds the
    // control and asks whether it is available.
    if (!browser->Available()) {
        EXPECT_FALSE(browser->FailureReason().empty());
        EXPECT_THROW(browser->Navigate("about:blank"), Exception);
        std::printf("web browser not available here: %s\n", browser->FailureReason().c_str());
    }
}

TEST_F(ControlsTest, SpeedButtonsOfAGroupLetEachOtherUp) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* bold = form->Find<TSpeedButton>("BoldButton");
    auto* italic = form->Find<TSpeedButton>("ItalicButton");
    EXPECT_TRUE(bold->Down());
    testkit::Click(italic, {10, 10});
    EXPECT_TRUE(italic->Down());
    EXPECT_FALSE(bold->Down());
    testkit::Click(italic, {10, 10});
    EXPECT_TRUE(italic->Down()) << "without AllowAllUp one stays down";
    italic->SetAllowAllUp(true);
    testkit::Click(italic, {10, 10});
    EXPECT_FALSE(italic->Down());
}

TEST_F(ControlsTest, SpinButtonReportsEachArrow) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    // The spin button sits on a sheet that is not shown at first, so its page has to be opened
    // before it can be clicked. Setting ActivePage raises no events, so the log holds the spin
    // clicks alone.
    form->Find<TPageControl>("Pages")->SetActivePage(form->Find<TTabSheet>("MiscSheet"));
    testkit::PumpUntilIdle();
    auto* spin = form->Find<TSpinButton>("TabSpin");
    // A click at y 5 lands on the upper arrow and one at y 20 on the lower.
    testkit::Click(spin, {10, 5});
    testkit::Click(spin, {10, 20});
    testkit::Click(spin, {10, 5});
    EXPECT_EQ(form->Log, (std::vector<std::string>{"up", "down", "up"}));
}

TEST_F(ControlsTest, SplitterAndScrollBoxMoveTheirControls) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* left = form->Find<TPanel>("LeftPart");
    auto* memo = form->Find<TMemo>("RightMemo");
    // The drag runs from x 2 to x 32, so the panel grows by 30, from 80 to 110.
    testkit::Drag(form->Find<TSplitter>("Bar"), {2, 50}, {32, 50});
    testkit::PumpUntilIdle();
    EXPECT_EQ(left->Width(), 110);
    EXPECT_EQ(memo->Left(), 1 + 110 + 4) << "the client-aligned neighbour gave way";

    auto* box = form->Find<TScrollBox>("Scroller");
    auto* farLabel = form->Find<TLabel>("FarLabel");
    // Only the range is asked for, so only nMin and nMax are filled in.
    SCROLLINFO info{sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(box->Handle(), SB_VERT, &info);
    EXPECT_GE(info.nMax, 150);
    box->ScrollTo({0, 30});
    // Scrolling moves the controls themselves: scrolled down by 30, a label at 150 has its Top at
    // 120.
    EXPECT_EQ(farLabel->Top(), 120);
    EXPECT_EQ(box->ScrollPos().Y, 30);
    // A target far beyond the end is cut back until the label's lower edge meets the bottom of the
    // client area.
    box->ScrollTo({0, 1000});
    EXPECT_EQ(farLabel->Top() + farLabel->Height(), box->ClientHeight()) << "no further than the last control";
}

// The whole form, for a person to look at; a few pixels catch controls that do not paint and
// pictures that were not read from the description.
TEST_F(ControlsTest, FormWithEveryControlIsShownAndPhotographed) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    form->Repaint();
    testkit::PumpUntilIdle();
    const auto image = testkit::CaptureWindow(form->Handle());
    testkit::WritePng("controls-form.png", image);

    // BoundsRect is relative to the control's parent, so it fits the form's picture only for
    // controls placed directly on the form.
    auto at = [](TControl* c) { return c->BoundsRect(); };
    const TRect gauge = at(form->Find<TGauge>("Meter"));
    const int navy = testkit::CountPixels(image, gauge, testkit::Rgb(clNavy));
    // The filled part is 40 percent of the width inside a one-pixel border, times the inner
    // height. A gauge of 102 by 22 would give 40 times 20, or 800 pixels, with a tolerance of 22
    // times 8, or 176: eight full columns.
    EXPECT_NEAR(navy, (gauge.Width() - 2) * 40 / 100 * (gauge.Height() - 2), gauge.Height() * 8) << "40 percent filled";
    EXPECT_GT(testkit::CountPixels(image, at(form->Find<TShape>("Circle")), testkit::Rgb(clYellow)), 600);
    // An exact count: all 1200 pixels of the 40 by 30 control must have the picture's colour, so a
    // single unpainted row fails.
    EXPECT_EQ(testkit::CountPixels(image, at(form->Find<TImage>("Picture")), testkit::Rgb(clTeal)), 40 * 30)
        << "the picture stretched over the whole control";
    const TRect glyphButton = at(form->Find<TBitBtn>("GlyphButton"));
    EXPECT_EQ(testkit::CountPixels(image, glyphButton, testkit::Rgb(clGreen)), 100);
    EXPECT_EQ(testkit::CountPixels(image, glyphButton, testkit::Rgb(clFuchsia)), 0) << "the glyph is transparent";
}

}  // namespace
