/*
 * Sends key presses and posted characters to a shown form and checks which pad or handler sees
 * each one, and in what order. The fixture gives each test a fresh form, and the pads keep what
 * reached them in lists and counters that are compared afterwards. The tests never set the focus
 * themselves and count on the first pad having it once the form is shown.
 */
#include "framework/ui/tests/UiTest.h"

namespace {

class KeyboardTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = MakeForm<TSampleForm>();
        first = form->Find<TTestPad>("FirstPad");
        second = form->Find<TTestPad>("SecondPad");
        third = form->Find<TTestPad>("ThirdPad");
        ShowAndSettle(form.get());
    }

    std::unique_ptr<TSampleForm> form;
    TTestPad* first = nullptr;
    TTestPad* second = nullptr;
    TTestPad* third = nullptr;
};

TEST_F(KeyboardTest, KeysAreReflectedToTheFocusedControlBeforeTheyAreDispatched) {
    ASSERT_TRUE(first->Focused());
    testkit::PressKey('A');
    EXPECT_EQ(first->Reflected, (std::vector<UINT>{CN_KEYDOWN, CN_CHAR, CN_KEYUP}));
    EXPECT_EQ(first->KeyDowns, std::vector<WORD>{'A'});
    EXPECT_EQ(first->Chars, "a");
}

TEST_F(KeyboardTest, AControlThatTakesAKeyAtReflectionKeepsItFromBeingDispatched) {
    first->SwallowOnReflection = VK_F5;
    testkit::PressKey(VK_F5);
    testkit::PressKey(VK_F6);
    EXPECT_EQ(first->KeyDowns, std::vector<WORD>{VK_F6});
}

TEST_F(KeyboardTest, KeyHandlersThatClearTheKeyStopTheControlsOwnHandling) {
    // 'B' is a key code, so only the key down of B is lost and its character still arrives. 'c' is
    // a character, so C is still recorded as a key down.
    form->SuppressKey = 'B';
    form->SuppressChar = 'c';
    testkit::TypeText("abcd");
    EXPECT_EQ(first->KeyDowns, (std::vector<WORD>{'A', 'C', 'D'}));
    EXPECT_EQ(first->Chars, "abd");
}

TEST_F(KeyboardTest, DoubleByteCharactersArriveAsLeadAndTrailBytes) {
    // The literal is split before the a because a hex escape would swallow it as another digit.
    // Two double-byte characters and one single byte make the five CN_CHAR counted below.
    const std::string text = "\x93\xfa\x96\x7b" "a";  // 日本a
    testkit::PostChars(first->Handle(), text);
    EXPECT_EQ(first->Chars, text);
    EXPECT_EQ(std::count(first->Reflected.begin(), first->Reflected.end(), CN_CHAR), 5);
}

TEST_F(KeyboardTest, TabMovesTheFocusInTabOrderAndSkipsControlsWithoutTabStop) {
    std::vector<TWinControl*> order;
    form->GetTabOrderList(order);
    std::vector<TWinControl*> pads;
    for (TWinControl* c : order)
        if (dynamic_cast<TTestPad*>(c)) pads.push_back(c);
    // The corner pad is in the list although it has no tab stop, so the skipping happens when Tab
    // is handled.
    EXPECT_EQ(pads, (std::vector<TWinControl*>{first, second, third, form->Find<TTestPad>("CornerPad")}));

    testkit::PressKey(VK_TAB);
    EXPECT_TRUE(second->Focused());
    testkit::PressKey(VK_TAB);
    EXPECT_TRUE(third->Focused());
    testkit::PressKey(VK_TAB);
    EXPECT_TRUE(first->Focused()) << "the corner pad has no tab stop";
    testkit::PressKey(VK_TAB, true);
    EXPECT_TRUE(third->Focused());
    EXPECT_EQ(form->ActiveControl(), third);
    // The focus goes first, second, third, first, third: the first pad is left by the first Tab
    // and by the Shift+Tab.
    EXPECT_EQ(first->Exits, 2);
    EXPECT_EQ(third->Enters, 2);
    EXPECT_TRUE(first->Reflected.size() >= 1) << "the tab went to the focused control first";
}

TEST_F(KeyboardTest, KeyPreviewGivesTheFormTheKeysFirst) {
    WORD seenByForm = 0;
    struct Handler : TObject {
        WORD* Seen;
        void KeyDown(TObject*, WORD& key, TShiftState) {
            *Seen = key;
            key = 0;
        }
    } handler;
    handler.Seen = &seenByForm;
    form->OnKeyDown.Bind<&Handler::KeyDown>(&handler);
    testkit::PressKey('Q');
    EXPECT_EQ(seenByForm, 0) << "without KeyPreview the form does not see its controls' keys";
    form->SetKeyPreview(true);
    testkit::PressKey('Q');
    EXPECT_EQ(seenByForm, 'Q');
    // The first Q reached the pad while the preview was off, so one entry is right, not two.
    EXPECT_EQ(first->KeyDowns, std::vector<WORD>{'Q'}) << "the form took the second Q";
}

}  // namespace
