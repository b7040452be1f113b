// Find and replace on a real page of the main window, with their dialogs driven by keys and their
// message boxes answered.
#include "app/win32/SearchTexts.h"
#include "app/win32/tests/SearchFixture.h"
#include "framework/ui/testkit/DialogAnswerer.h"

namespace {

// abc ABC ａｂｃ abcd
const std::string Letters = "abc ABC \x82\x81\x82\x82\x82\x83 abcd";

TEST_F(Search, FindsDownAndUpUnderEachOption) {
    Start();
    // Starts are byte offsets: abc at 0, ABC at 4, the full-width letters at 8 and abcd at 15, as
    // the full-width word takes six bytes. Komoji drops the match at 4, Zenkaku the one at 8 and
    // Word the one at 15, where abc is part of a longer word.
    const struct {
        TFindBoxes boxes;
        std::vector<int> starts;
    } cases[] = {
        {{}, {0, 4, 8, 15}},
        {{.Komoji = true}, {0, 8, 15}},
        {{.Zenkaku = true}, {0, 4, 15}},
        {{.Word = true}, {0, 4, 8}},
        {{.Komoji = true, .Zenkaku = true}, {0, 15}},
    };
    for (const auto& c : cases) {
        SetText(Letters);
        Form->FindFromDialog("abc", c.boxes, true);
        std::vector<int> down{ActiveEditor()->GetSelStart()};
        // A search that finds nothing more leaves the selection in place, so an unchanged start
        // ends the loop.
        for (;;) {
            Form->acNextFindExecute(Form);
            if (ActiveEditor()->GetSelStart() == down.back()) break;
            down.push_back(ActiveEditor()->GetSelStart());
            // Three full-width letters of two bytes each make 6; the other matches are 3 long.
            EXPECT_EQ(ActiveEditor()->GetSelLength(), down.back() == 8 ? 6 : 3);
        }
        EXPECT_EQ(down, c.starts);
        // Going up begins at the last match, where going down ended, so the list must be the
        // expected starts reversed.
        std::vector<int> up{down.back()};
        for (;;) {
            Form->acBackFindExecute(Form);
            if (ActiveEditor()->GetSelStart() == up.back()) break;
            up.push_back(ActiveEditor()->GetSelStart());
        }
        EXPECT_EQ(up, std::vector<int>(c.starts.rbegin(), c.starts.rend()));
    }
    // Nothing found: the selection stays.
    SetText("xyz");
    Form->FindFromDialog("abc", {}, true);
    EXPECT_EQ(ActiveEditor()->GetSelLength(), 0);
}

TEST_F(Search, TheFindDialogByKeysThenF3AndShiftF3) {
    Start();
    SetText("one abc two ABC three abc");
    Focus();
    // Emptied so that a count of 1 after both rounds shows the second search added no duplicate.
    FindForm->cmbFind->Items()->Clear();
    for (int round = 0; round < 2; ++round) {
        // Registered before the action that opens the dialog, so the keys are ready when it shows.
        WhenWindowShows("TFindForm", [](HWND) {
            testkit::TypeText("abc");
            testkit::PressKey(VK_RETURN);
        });
        Form->acFindExecute(Form);
        testkit::PumpUntilIdle(200);
        EXPECT_FALSE(FindForm->Visible());
        EXPECT_EQ(FindForm->cmbFind->Items()->Count(), 1);  // the same text is remembered once
        ActiveEditor()->SetSelStart(0);
    }
    // The dialog starts with the selected text; Escape closes it.
    ActiveEditor()->SetSelStart(8);
    // Bytes 8 to 10 of the text are "two". The three matches used below start at 4, 12 and 22; the
    // one at 12 is in capitals and found because no option is set.
    ActiveEditor()->SetSelLength(3);
    WhenWindowShows("TFindForm", [](HWND) { testkit::PressKey(VK_ESCAPE); });
    Form->acFindExecute(Form);
    EXPECT_EQ(FindForm->cmbFind->Text(), "two");
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 8);
    ActiveEditor()->SetSelStart(0);
    Form->FindFromDialog("abc", {}, true);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 4);
    Focus();
    testkit::PressKey(VK_F3);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 12);
    testkit::PressKey(VK_F3);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 22);
    // The second argument holds Shift, which turns the search round: from 22 back to 12.
    testkit::PressKey(VK_F3, true);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 12);
}

TEST_F(Search, ReplaceAllFromTheStartOfTheText) {
    Start();
    // In the third case the two-byte ｂ gives way to a one-byte c, so four bytes become three. Its
    // result is written as two literals because c is a hex digit and would otherwise be read as
    // part of the escape before it.
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* result;
        std::string told;
    } cases[] = {
        {"x x x", "x", "y", "y y y", std::string("3") + ReplacedCountSuffix},
        {"x x", "x", "xx", "xx xx", std::string("2") + ReplacedCountSuffix},  // not found again
        {"\x82\x81\x82\x82", "b", "c", "\x82\x81" "c", std::string("1") + ReplacedCountSuffix},  // ａｂ: the whole ｂ goes
        {"abc", "x", "y", "abc", ReplaceNothingFound},
    };
    SetBoxes(*FormReplace, {});
    for (const auto& c : cases) {
        SetText(c.text);
        ActiveEditor()->SetSelStart(2);  // the search begins at the start all the same
        // Yes to the question, then OK to the box that tells the count or that nothing was found.
        testkit::MessageBoxAnswerer answers({IDYES, IDOK});
        Replace(c.find, c.replacement, "btnReplaceAll");
        EXPECT_EQ(Text(), c.result);
        EXPECT_EQ(answers.Texts(), (std::vector<std::string>{ReplaceAllQuestion, c.told}));
    }
    SetText("x x");
    // After No the text must be untouched.
    testkit::MessageBoxAnswerer refuse(IDNO);
    Replace("x", "y", "btnReplaceAll");
    EXPECT_EQ(Text(), "x x");
}

TEST_F(Search, ReplaceOneByOneAsksInThePlatformsBox) {
    Start();
    SetBoxes(*FormReplace, {});
    SetText("x x x x");
    {
        // No passes over the first x, Yes replaces the second and Cancel stops at the third, so
        // the fourth is not asked about. OK closes the closing message.
        testkit::MessageBoxAnswerer answers({IDNO, IDYES, IDCANCEL, IDOK});
        Replace("x", "y", "btnUp");
        EXPECT_EQ(Text(), "x y x x");
        const std::vector<std::string> texts = answers.Texts();
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0], ReplaceQuestion);
        EXPECT_EQ(answers.Captions()[0], ReplaceQuestionCaption);
        EXPECT_EQ(texts[3], ReplaceFinished);
    }
    {
        // The text now holds a single y. Refusing it ends with the nothing-found message, although
        // there was a match, because nothing was replaced.
        testkit::MessageBoxAnswerer answers({IDNO, IDNO, IDNO, IDOK});
        Replace("y", "z", "btnUp");
        EXPECT_EQ(answers.Texts().back(), ReplaceNothingFound);
    }
}

// Each match asked about is in view, painted, and not under the replace dialog.
TEST_F(Search, OneByOneShowsEachMatchClearOfTheReplaceDialog) {
    Start();
    SetBoxes(*FormReplace, {});
    std::string text;
    // The matches lie on rows 12, 150 and 290, far enough apart that the editor has to scroll
    // between them.
    for (int i = 0; i < 300; ++i) text += i == 12 || i == 150 || i == 290 ? "target\r\n" : "line\r\n";
    SetText(text);
    ActiveEditor()->SetTopRow(0);
    // Shown before the replacing starts, so that its place on the screen can be measured for the
    // comparison below.
    FormReplace->Show();
    testkit::PumpUntilIdle(100);
    RECT dialog{};
    GetWindowRect(FormReplace->Handle(), &dialog);
    TEditor* editor = ActiveEditor();
    std::vector<int> rows;
    std::vector<bool> clear;
    testkit::DialogAnswerer answerer([&](HWND box) {
        // The closing message has no No button, which tells it from the question about a match; it
        // gets OK and records no row.
        if (!GetDlgItem(box, IDNO)) return testkit::PressButton(IDOK)(box);  // nothing was replaced
        RECT page{};
        GetWindowRect(editor->Handle(), &page);
        const int row = editor->Row(), top = editor->TopRow(), height = editor->RowHeight();
        // Screen position of the row's upper edge: with row 150 and top row 140 it lies ten row
        // heights below the top margin.
        const int y = page.top + editor->TopMargin() + (row - top) * height;
        rows.push_back(row);
        // The row must be within the visible ones and end above the dialog or begin below it.
        // Sideways distance is not considered, so a match beside the dialog counts as covered.
        clear.push_back(row >= top && row < top + editor->VisibleRowCount() && (y + height <= dialog.top || y >= dialog.bottom));
        testkit::PressButton(IDNO)(box);
    });
    Replace("target", "x", "btnUp");
    EXPECT_EQ(rows, (std::vector<int>{12, 150, 290}));
    EXPECT_EQ(clear, (std::vector<bool>{true, true, true}));
}

}  // namespace
