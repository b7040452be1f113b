#include "framework/ui/tests/UiTest.h"

#include <functional>

#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/tests/ControlsForm.h"

namespace {

class ControlsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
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
    ASSERT_TRUE(label && edit && memo && combo && list && group && wrap && eight);
    EXPECT_EQ(label->FocusControl(), edit);
    EXPECT_EQ(testkit::WindowText(edit->Handle()), "edit text");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "\x83\x51\x8d\x73\x96\xda");  // ２行目
    EXPECT_EQ(testkit::WindowText(memo->Handle()), "first line\r\n\x83\x51\x8d\x73\x96\xda");
    EXPECT_EQ(combo->Items()->Count(), 4);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "02 SJIS");
    EXPECT_EQ(list->Items()->CommaText(), "8,10,12");
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Buttons(2)->Checked());
    EXPECT_FALSE(group->Buttons(0)->Checked());
    EXPECT_EQ(SendMessageA(group->Buttons(2)->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(wrap->Checked());
    EXPECT_EQ(SendMessageA(wrap->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(eight->Checked());
    EXPECT_TRUE(form->Log.empty()) << "reading the description raises no events";
    EXPECT_EQ(form->ComponentCount(), 14) << "the radio group's buttons are its own";
}

// What a list's selected index becomes when items come and go, before its window exists and
// with it: the forms rely on the selection following its item.
TEST_F(ControlsTest, SelectionFollowsItsItemAsItemsChange) {
    struct Case {
        const char* Name;
        std::function<void(TStrings*)> Change;
        int Expected;
    };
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
            EXPECT_EQ(list.HandleAllocated(), live);
        }
    }
}

TEST_F(ControlsTest, SortedListsKeepObjectsWithTheirItemsAcrossWindows) {
    auto form = MakeForm<TForm>();
    TListBox list(form.get());
    list.SetParent(form.get());
    TObject one, two, three;
    list.Items()->AddObject("charlie", &three);
    list.Items()->AddObject("alpha", &one);
    list.SetItemIndex(0);  // charlie
    list.SetSorted(true);
    EXPECT_EQ(list.Items()->CommaText(), "alpha,charlie");
    EXPECT_EQ(list.ItemIndex(), 1) << "the selection stays with its item when sorting";
    ShowAndSettle(form.get());
    ASSERT_TRUE(list.HandleAllocated());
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
    list.SetSorted(false);
    list.Items()->Insert(0, "zulu");
    EXPECT_EQ(list.Items()->Strings(0), "zulu");
    EXPECT_EQ(list.ItemIndex(), 3);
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
    EXPECT_TRUE(list.Selected(1));
    EXPECT_TRUE(list.Selected(3));
    EXPECT_EQ(list.SelCount(), 2);
}

TEST_F(ControlsTest, ComboTextAndDropDown) {
    auto form = MakeForm<TControlsForm>();
    auto* combo = form->Find<TComboBox>("CodeCombo");
    combo->SetComboText("03 JIS");
    EXPECT_EQ(combo->ItemIndex(), 2);
    ShowAndSettle(form.get());
    EXPECT_EQ(combo->Text(), "03 JIS");
    combo->SetComboText("no such item");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    // Choosing an item the way the user does raises OnChange with the item in place.
    combo->SetItemIndex(0);
    combo->SetFocus();
    testkit::PressKey(VK_DOWN);
    testkit::PumpUntilIdle();
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(form->Log, std::vector<std::string>{"code"});
    const int closedHeight = combo->Height();
    combo->SetDroppedDown(true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(combo->DroppedDown());
    COMBOBOXINFO info{sizeof info};
    GetComboBoxInfo(combo->Handle(), &info);
    RECT listRect;
    GetWindowRect(info.hwndList, &listRect);
    const int itemHeight = combo->ItemHeight();
    EXPECT_GE(listRect.bottom - listRect.top, itemHeight * 4) << "all four items fit in five rows";
    EXPECT_LE(listRect.bottom - listRect.top, itemHeight * 5 + 8);
    combo->SetDroppedDown(false);
    EXPECT_EQ(combo->Height(), closedHeight);
}

TEST_F(ControlsTest, ButtonSetsTheFormsModalResultBeforeItsOnClick) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    auto* ok = form->Find<TButton>("OkButton");
    testkit::Click(ok, {10, 10});
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, std::vector<std::string>{"ok"});
    EXPECT_EQ(form->ResultSeenByClick, mrOk);
    EXPECT_EQ(form->ModalResult(), mrOk);

    // Escape reaches the Cancel button inside the panel; Enter the default button.
    form->SetModalResult(mrNone);
    form->Find<TEdit>("NameEdit")->SetFocus();
    testkit::PressKey(VK_ESCAPE);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->ResultSeenByClick, mrCancel);
    testkit::PressKey(VK_RETURN);
    testkit::PumpUntilIdle();
    EXPECT_EQ(form->Log, (std::vector<std::string>{"ok", "close", "ok"}));
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(ControlsTest, ModalDialogClosesWithTheResultOfItsButton) {
    auto form = MakeForm<TControlsForm>();
    auto* close = form->Find<TButton>("CloseButton");
    std::thread user([&] {
        for (int i = 0; i < 200 && !IsWindowVisible(close->HandleAllocated() ? close->Handle() : nullptr); ++i)
            Sleep(20);
        Sleep(100);
        RECT r;
        GetWindowRect(close->Handle(), &r);
        testkit::ClickAtScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    });
    const int result = form->ShowModal();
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

    form->Log.clear();
    testkit::Click(group->Buttons(0), {6, 6});
    testkit::PumpUntilIdle();
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_FALSE(group->Buttons(2)->Checked());
    group->SetItemIndex(1);
    EXPECT_TRUE(group->Buttons(1)->Checked());
    EXPECT_EQ(form->Log, (std::vector<std::string>{"kind", "kind"}));
    group->Items()->Delete(2);
    group->Items()->Add("Pascal");
    EXPECT_EQ(group->Buttons(2)->Caption(), "Pascal");
    EXPECT_EQ(group->ItemIndex(), 1);
}

TEST_F(ControlsTest, LabelAcceleratorFocusesItsControl) {
    auto form = MakeForm<TControlsForm>();
    ShowAndSettle(form.get());
    form->Find<TButton>("OkButton")->SetFocus();
    testkit::PressKey('N', false, false, true);
    testkit::PumpUntilIdle();
    EXPECT_TRUE(form->Find<TEdit>("NameEdit")->Focused());
}

}  // namespace
