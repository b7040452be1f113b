// Find, replace, paste with processing, grep and the tag jump on real pages of the main window,
// with their dialogs driven by keys and their message boxes answered.

#include <algorithm>
#include <filesystem>

#include "app/win32/FindForm.h"
#include "app/win32/FormReplace.h"
#include "app/win32/GrepForm.h"
#include "app/win32/PasteForm.h"
#include "app/win32/SearchTexts.h"
#include "app/win32/WaitForm.h"
#include "app/win32/tests/MainWindowTest.h"
#include "editor/win32/Editor.h"
#include "editor/EditorCaret.h"
#include "framework/core/Strings.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

class Search : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The pointers are globals, so a dialog made for one test is taken up by the next as long
        // as its pointer stays set.
        if (!FindForm) TCustomForm::Create<TFindForm>(Application);
        if (!FormReplace) TCustomForm::Create<TFormReplace>(Application);
        if (!PasteForm) TCustomForm::Create<TPasteForm>(Application);
        if (!GrepForm) TCustomForm::Create<TGrepForm>(Application);
        if (!WaitForm) TCustomForm::Create<TWaitForm>(Application);
    }
    void SetText(const std::string& text) {
        ActiveEditor()->Lines()->SetTextStr(text);
        // Flag and selection are reset after the text goes in, so each case starts on an
        // unmodified page with the caret at 0.
        ActiveEditor()->SetModified(false);
        ActiveEditor()->SetSelStart(0);
        ActiveEditor()->SetSelLength(0);
    }
    std::string Text() { return ActiveEditor()->Lines()->Text(); }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (int i = 0; i < ActiveEditor()->Lines()->Count(); ++i) lines.push_back(ActiveEditor()->Lines()->Strings(i));
        return lines;
    }
    // Runs the grep command with the dialog filled in and OK pressed; `then` watches for the
    // next window.
    void Grep(const std::string& pattern, const std::string& folder, const std::string& mask, bool showLine = true,
              bool everyMatch = true, std::function<void()> then = {}) {
        WhenWindowShows("TGrepForm", [=](HWND) {
            GrepForm->cmbSearch->SetText(pattern);
            GrepForm->cmbDir->SetText(folder);
            GrepForm->cmbFileType->SetText(mask);
            GrepForm->cbLine->SetChecked(showLine);
            GrepForm->cbFileName->SetChecked(everyMatch);
            // Runs while the grep dialog is still open, so a watcher or a posted click is in place
            // when the search begins.
            if (then) then();
            dynamic_cast<TButton*>(GrepForm->FindComponent("btnOk"))->Click();
        });
        Form->acGrepExecute(Form);
        testkit::PumpUntilIdle(200);
    }
    void Focus() {
        // Typed keys go to the window that has the keyboard, so the form comes to the front before
        // the editor takes the focus, and the pump lets both take effect.
        SetForegroundWindow(Form->Handle());
        ActiveEditor()->SetFocus();
        testkit::PumpUntilIdle(200);
    }
    static void SetBoxes(TComponent& dialog, const TFindBoxes& boxes) {
        const std::pair<const char*, bool> ticks[] = {{"cbWord", boxes.Word}, {"cbKomoji", boxes.Komoji}, {"cbCRLF", boxes.CRLF},
                                                     {"cbZenkaku", boxes.Zenkaku}, {"cbSpace", boxes.Space}};
        for (const auto& [name, ticked] : ticks) dynamic_cast<TCheckBox*>(dialog.FindComponent(name))->SetChecked(ticked);
    }
    void Replace(const std::string& find, const std::string& replacement, const char* button) {
        FormReplace->cmbFind->SetText(find);
        FormReplace->cmbReplace->SetText(replacement);
        auto* sender = dynamic_cast<TButton*>(FormReplace->FindComponent(button));
        if (std::string(button) == "btnReplaceAll") FormReplace->btnReplaceAllClick(sender);
        else FormReplace->btnUpClick(sender);
    }
};

// abc ABC ａｂｃ abcd
const std::string Letters = "abc ABC \x82\x81\x82\x82\x82\x83 abcd";

// Positions count bytes: the four candidates in Letters start at 0, 4, 8 and 15. With no box
// ticked all are found; Komoji drops the capitals at 4, Zenkaku the wide letters at 8, and Word
// the longer abcd at 15.
TEST_F(Search, FindsDownAndUpUnderEachOption) {
    Start();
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
        // A search that finds nothing more leaves the selection where it is, and that ends the
        // loop; one that wrapped round to the start would keep it going for ever.
        for (;;) {
            Form->acNextFindExecute(Form);
            if (ActiveEditor()->GetSelStart() == down.back()) break;
            down.push_back(ActiveEditor()->GetSelStart());
            // The match at 8 is three double-byte letters, so six bytes are selected for a
            // three-byte pattern.
            EXPECT_EQ(ActiveEditor()->GetSelLength(), down.back() == 8 ? 6 : 3);
        }
        EXPECT_EQ(down, c.starts);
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
    // The dialog may come from an earlier test with its remembered texts, which would upset the
    // count of 1 below.
    FindForm->cmbFind->Items()->Clear();
    for (int round = 0; round < 2; ++round) {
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
    ActiveEditor()->SetSelLength(3);
    WhenWindowShows("TFindForm", [](HWND) { testkit::PressKey(VK_ESCAPE); });
    Form->acFindExecute(Form);
    EXPECT_EQ(FindForm->cmbFind->Text(), "two");
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 8);
    ActiveEditor()->SetSelStart(0);
    // From 0 the matches lie at 4, 12 and 22: the search takes the first, F3 twice the others, and
    // Shift+F3 goes back to 12.
    Form->FindFromDialog("abc", {}, true);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 4);
    Focus();
    testkit::PressKey(VK_F3);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 12);
    testkit::PressKey(VK_F3);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 22);
    testkit::PressKey(VK_F3, true);
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(ActiveEditor()->GetSelStart(), 12);
}

TEST_F(Search, ReplaceAllFromTheStartOfTheText) {
    Start();
    // In the second case the search goes on behind each replacement, or the x's just written would
    // be found without end. In the third the wide b is two bytes and both must go, leaving the
    // wide a whole; its literal is split because a hex escape would otherwise take the c as one
    // more digit.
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
        testkit::MessageBoxAnswerer answers({IDYES, IDOK});
        Replace(c.find, c.replacement, "btnReplaceAll");
        EXPECT_EQ(Text(), c.result);
        EXPECT_EQ(answers.Texts(), (std::vector<std::string>{ReplaceAllQuestion, c.told}));
    }
    SetText("x x");
    testkit::MessageBoxAnswerer refuse(IDNO);
    Replace("x", "y", "btnReplaceAll");
    EXPECT_EQ(Text(), "x x");
}

TEST_F(Search, ReplaceOneByOneAsksInThePlatformsBox) {
    Start();
    SetBoxes(*FormReplace, {});
    SetText("x x x x");
    {
        // No leaves the first x, Yes changes the second, and Cancel at the third ends the run
        // before the fourth is asked about; the last answer closes the finishing box.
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
        testkit::MessageBoxAnswerer answers({IDNO, IDNO, IDNO, IDOK});
        Replace("y", "z", "btnUp");
        // With every offer refused nothing is replaced, and the closing box says the same as when
        // there is no match at all.
        EXPECT_EQ(answers.Texts().back(), ReplaceNothingFound);
    }
}

// Each match asked about is in view, painted, and not under the replace dialog.
TEST_F(Search, OneByOneShowsEachMatchClearOfTheReplaceDialog) {
    Start();
    SetBoxes(*FormReplace, {});
    std::string text;
    // The matches lie far apart in 300 rows, so the page has to scroll between them.
    for (int i = 0; i < 300; ++i) text += i == 12 || i == 150 || i == 290 ? "target\r\n" : "line\r\n";
    SetText(text);
    ActiveEditor()->SetTopRow(0);
    FormReplace->Show();
    testkit::PumpUntilIdle(100);
    RECT dialog{};
    GetWindowRect(FormReplace->Handle(), &dialog);
    TEditor* editor = ActiveEditor();
    std::vector<int> rows;
    std::vector<bool> clear;
    // The callback runs while the question is open, so the rows it reads are those the user would
    // see at that moment.
    testkit::DialogAnswerer answerer([&](HWND box) {
        if (!GetDlgItem(box, IDNO)) return testkit::PressButton(IDOK)(box);  // nothing was replaced
        RECT page{};
        GetWindowRect(editor->Handle(), &page);
        const int row = editor->Row(), top = editor->TopRow(), height = editor->RowHeight();
        // Screen position of the match's upper edge: ten rows below the top row at a row height of
        // 16 is 160 pixels under the top margin.
        const int y = page.top + editor->TopMargin() + (row - top) * height;
        rows.push_back(row);
        // The row must be among the visible ones and end above the dialog or begin below it. Only
        // heights are compared, so a match beside the dialog counts as covered.
        clear.push_back(row >= top && row < top + editor->VisibleRowCount() && (y + height <= dialog.top || y >= dialog.bottom));
        testkit::PressButton(IDNO)(box);
    });
    Replace("target", "x", "btnUp");
    EXPECT_EQ(rows, (std::vector<int>{12, 150, 290}));
    EXPECT_EQ(clear, (std::vector<bool>{true, true, true}));
}

TEST_F(Search, DoubleClickSelectsAUrlOrAWord) {
    Start();
    // The handler is called directly below, so that the editor has one attached at all is checked
    // here.
    EXPECT_TRUE(ActiveEditor()->OnDblClick);
    // The columns lie inside the words, not at their edges: the address spans 4 to 23, see 0 to 2,
    // and now 29 to 31.
    const struct {
        int col;
        const char* selected;
    } cases[] = {{6, "http://example.com/x"}, {1, "see"}, {30, "now"}};
    for (const auto& c : cases) {
        SetText("see http://example.com/x and now");
        ActiveEditor()->SetRowCol(0, c.col);
        Form->edtDummyDblClick(ActiveEditor());
        EXPECT_EQ(ActiveEditor()->GetSelText(), c.selected) << c.col;
    }
}

TEST_F(Search, PasteWithProcessingByTheDialogsKeys) {
    Start();
    // The first key of each list picks the processing. The wide letters expected for Z have the
    // trail bytes 0x60 to 0x62, written here as ` a b. C sorts without regard to case, since plain
    // byte order would put the capital first. The kinds that work by lines end the last line with
    // a break even where the clipboard had none.
    const struct {
        const char* clipboard;
        std::vector<WORD> keys;
        const char* pasted;
    } cases[] = {
        {"ABC", {'Z', 'V', VK_RETURN}, "\x82`\x82" "a\x82" "b"},
        {"abc", {'O', 'V', VK_RETURN}, "ABC"},
        {"b\r\na\r\nC", {'C', 'V', VK_RETURN}, "a\r\nb\r\nC\r\n"},
        {"b\r\na\r\nC", {'D', 'V', VK_RETURN}, "C\r\nb\r\na\r\n"},
        {"p\r\nq", {'I', 'V', VK_RETURN}, ">p\r\n>q\r\n"},
        {"\tx", {'S', 'V', VK_RETURN}, ""},  // the page's own tab width: below
        {"abc", {'K', VK_ESCAPE}, ""},
    };
    for (const auto& c : cases) {
        SetText("");
        Clipboard()->SetAsText(c.clipboard);
        Focus();
        WhenWindowShows("TPasteForm", [&c](HWND) {
            for (WORD key : c.keys) testkit::PressKey(key);
        });
        Form->acPaste2Execute(Form);
        // The tab stands at column 0, so it becomes a full tab width of spaces.
        const std::string tab(static_cast<std::size_t>(ActiveEditor()->Caret()->TabSpaceCount()), ' ');
        EXPECT_EQ(Text(), c.keys.front() == 'S' ? tab + "x\r\n" : c.pasted) << c.clipboard;
        EXPECT_EQ(PasteForm->cmbInyou->Enabled(), c.keys.front() == 'I') << c.clipboard;
    }
    // A letter acts while the prefix box has the focus, whatever shift is held.
    SetText("");
    WhenWindowShows("TPasteForm", [](HWND) {
        testkit::PressKey('I');
        // The prefix box is enabled only by the choice of I, so that has to take effect before the
        // box can get the focus.
        testkit::PumpUntilIdle(100);
        PasteForm->cmbInyou->SetFocus();
        testkit::PressKey('S', true);
        testkit::PressKey(VK_ESCAPE);
    });
    Form->acPaste2Execute(Form);
    EXPECT_TRUE(PasteForm->IsChecked("rbSpace"));
    EXPECT_FALSE(PasteForm->cmbInyou->Enabled());
    // The S was taken as a choice and not typed into the box.
    EXPECT_EQ(PasteForm->cmbInyou->Text(), ">");
    EXPECT_EQ(Text(), "");
}

TEST_F(Search, GrepOverAFolderTreeIntoAReadOnlyPage) {
    Start();
    std::filesystem::create_directories(FFolder / "sub");
    std::filesystem::create_directories(FFolder / "dir.txt");  // a folder named like the mask
    Write("a.txt", "x\r\ny\r\nabc\r\n");
    Write("sub\\b.txt", "abc\r\nz\r\nz\r\nz\r\nabc abc\r\n");
    Write("dir.txt\\c.txt", "ABC\r\n");
    Write("h.txt", "abc\r\n");
    SetFileAttributesA(Path("h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    Write("other.cpp", "abc\r\n");
    Write("locked.txt", "abc\r\n");
    // Share mode 0 keeps everyone else from opening the file while the handle is open; the grep
    // has to pass over it, which is why locked.txt is in neither list.
    HANDLE locked = CreateFileA(Path("locked.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    const struct {
        bool showLine, everyMatch;
        std::vector<std::string> lines;
    } cases[] = {
        {true, true, {"a.txt(3)  :abc", "dir.txt\\c.txt(1)  :ABC", "h.txt(1)  :abc", "sub\\b.txt(1)  :abc", "sub\\b.txt(5)  :abc abc"}},
        {false, false, {"a.txt(3)", "dir.txt\\c.txt(1)", "h.txt(1)", "sub\\b.txt(1)"}},
    };
    for (const auto& c : cases) {
        const int pages = Form->PageCount;
        Grep("abc", FFolder.string(), "*.txt", c.showLine, c.everyMatch);
        EXPECT_EQ(Form->PageCount, pages + 1);
        std::vector<std::string> lines = Lines();
        std::sort(lines.begin(), lines.end());  // the shell's order is its own
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(ActiveEditor()->ReadOnly());
        // The entries are relative paths; the hint keeps the folder they start from.
        EXPECT_EQ(ActiveEditor()->Hint(), FFolder.string() + "\\");
        EXPECT_EQ(Form->GrepResultSlot, Form->ActiveSlot());
        EXPECT_FALSE(WaitForm->Visible());
    }
    CloseHandle(locked);

    // Nothing to search, or a pattern the engine refuses: no page; only the refusal is told.
    const int pages = Form->PageCount;
    // One answerer spans all three greps, so the single text counted below shows that the missing
    // folder and the mask without files were passed over in silence.
    testkit::MessageBoxAnswerer answers(IDOK);
    Grep("abc", (FFolder / "missing").string(), "*.txt");
    Grep("abc", FFolder.string(), "*.none");
    Grep("(abc", FFolder.string(), "*.txt");
    EXPECT_EQ(Form->PageCount, pages);
    EXPECT_EQ(answers.Texts().size(), 1u);
}

TEST_F(Search, CancelInTheWaitWindowStopsTheGrep) {
    Start();
    // Enough files that the search is still under way when it first takes messages.
    for (int i = 0; i < 120; ++i) Write("f" + std::to_string(i) + ".txt", "abc\r\n");
    // Cancel pressed as soon as the wait window takes its first messages.
    Grep("abc", FFolder.string(), "*.txt", true, true, [] {
        auto* cancel = dynamic_cast<TButton*>(WaitForm->FindComponent("btnCancel"));
        // Posted and not sent: the click waits in the queue until the running grep takes messages,
        // whereas a sent one would be handled before the search starts.
        PostMessageA(cancel->Handle(), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 0);
    EXPECT_FALSE(WaitForm->Visible());
    // The next grep starts afresh.
    Grep("abc", FFolder.string(), "f1?.txt");
    // The mask takes f10.txt to f19.txt but neither f1.txt nor f100.txt, hence ten; a cancel still
    // in force would cut the list short.
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 10);
}

TEST_F(Search, F10OnAHitOpensTheFileAtItsLine) {
    Start();
    std::filesystem::create_directories(FFolder / "sub");
    const std::string b = Write("sub\\b.txt", "abc\r\n2\r\n3\r\n4\r\nabc\r\n");
    Grep("abc", FFolder.string(), "*.txt");
    const std::vector<std::string> lines = Lines();
    // The hit is looked up by its text because the order of the files is not fixed.
    const auto hit = std::find(lines.begin(), lines.end(), "sub\\b.txt(5)  :abc");
    ASSERT_NE(hit, lines.end());
    ActiveEditor()->SetRowCol(static_cast<int>(hit - lines.begin()), 3);
    Focus();
    testkit::PressKey(VK_F10);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Form->ActiveInfo().Path, b);
    // The list counts lines from 1 and the editor rows from 0, so the hit marked (5) is row 4.
    EXPECT_EQ(ActiveEditor()->Row(), 4);

    // A line naming no file there, and an empty line.
    SetText("missing.txt(2)\r\n\r\n");
    testkit::MessageBoxAnswerer answers(IDOK);
    Form->acTagJumpExecute(Form);
    ActiveEditor()->SetRowCol(1, 0);
    Form->acTagJumpExecute(Form);
    // The first jump starts from row 0, where a file is named but does not exist; the second from
    // the empty row 1, which holds no name. Each gets a message of its own.
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{TagFileMissing, InvalidFileName}));
}

}  // namespace
