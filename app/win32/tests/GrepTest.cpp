// Grep over a folder tree into a page of its own, stopping it from the wait window, and the tag
// jump from a hit to its file and line.
#include <algorithm>
#include <filesystem>

#include "app/win32/SearchTexts.h"
#include "app/win32/tests/SearchFixture.h"

namespace {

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
        EXPECT_EQ(ActiveEditor()->Hint(), FFolder.string() + "\\");
        EXPECT_EQ(Form->GrepResultSlot, Form->ActiveSlot());
        EXPECT_FALSE(WaitForm->Visible());
    }
    CloseHandle(locked);

    // Nothing to search, or a pattern the engine refuses: no page; only the refusal is told.
    const int pages = Form->PageCount;
    testkit::MessageBoxAnswerer answers(IDOK);
    Grep("abc", (FFolder / "missing").string(), "*.txt");
    Grep("abc", FFolder.string(), "*.none");
    Grep("(abc", FFolder.string(), "*.txt");
    EXPECT_EQ(Form->PageCount, pages);
    EXPECT_EQ(answers.Texts().size(), 1u);
}

TEST_F(Search, CancelInTheWaitWindowStopsTheGrep) {
    Start();
    for (int i = 0; i < 120; ++i) Write("f" + std::to_string(i) + ".txt", "abc\r\n");
    // Cancel pressed as soon as the wait window takes its first messages.
    Grep("abc", FFolder.string(), "*.txt", true, true, [] {
        auto* cancel = dynamic_cast<TButton*>(WaitForm->FindComponent("btnCancel"));
        PostMessageA(cancel->Handle(), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 0);
    EXPECT_FALSE(WaitForm->Visible());
    // The next grep starts afresh.
    Grep("abc", FFolder.string(), "f1?.txt");
    EXPECT_EQ(ActiveEditor()->Lines()->Count(), 10);
}

TEST_F(Search, F10OnAHitOpensTheFileAtItsLine) {
    Start();
    std::filesystem::create_directories(FFolder / "sub");
    const std::string b = Write("sub\\b.txt", "abc\r\n2\r\n3\r\n4\r\nabc\r\n");
    Grep("abc", FFolder.string(), "*.txt");
    const std::vector<std::string> lines = Lines();
    const auto hit = std::find(lines.begin(), lines.end(), "sub\\b.txt(5)  :abc");
    ASSERT_NE(hit, lines.end());
    ActiveEditor()->SetRowCol(static_cast<int>(hit - lines.begin()), 3);
    Focus();
    testkit::PressKey(VK_F10);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(Form->ActiveInfo().Path, b);
    EXPECT_EQ(ActiveEditor()->Row(), 4);

    // A line naming no file there, and an empty line.
    SetText("missing.txt(2)\r\n\r\n");
    testkit::MessageBoxAnswerer answers(IDOK);
    Form->acTagJumpExecute(Form);
    ActiveEditor()->SetRowCol(1, 0);
    Form->acTagJumpExecute(Form);
    EXPECT_EQ(answers.Texts(), (std::vector<std::string>{TagFileMissing, InvalidFileName}));
}

}  // namespace
