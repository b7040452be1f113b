#include "app/GrepRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "editor/tests/RecordingView.h"
#include "framework/platform/Files.h"
#include "textlib/grep/Grep.h"

namespace {

const std::string Sep(1, platform::PathSeparator());

// a.txt (abc on line 3), sub/b.txt (abc on lines 1 and 5), c.cpp (abc, another mask), a folder
// named like a text file with a text file inside, and a hidden file.
class GrepRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A name of its own per run, so two test runs on one machine never share a folder.
        FRoot = (std::filesystem::temp_directory_path() /
                 ("tess-grep-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                  std::to_string(std::random_device{}()))).string();
        std::filesystem::remove_all(FRoot);
        for (const char* folder : {"sub", "dir.txt"}) std::filesystem::create_directories(FRoot + Sep + folder);
        Write("a.txt", "x\r\ny\r\nxabc\r\n");
        Write("sub" + Sep + "b.txt", "abc\nz\nz\nz\nabc abc\n");
        Write("c.cpp", "abc\n");
        Write("dir.txt" + Sep + "d.txt", "none\n");
        Write(".hidden.txt", "ABC\n");
    }
    void TearDown() override { std::filesystem::remove_all(FRoot); }

    void Write(const std::string& name, const std::string& bytes) { platform::WriteFileSafely(FRoot + Sep + name, bytes); }

    std::vector<std::string> Collect(const std::string& mask) { return CollectGrepFiles(WalkFileSystemFolder, FRoot, mask); }

    // Searched in turn, or by FWorkers threads ahead.
    std::vector<std::string> Run(const std::vector<std::string>& files, const TGrepListSettings& settings,
                                 const std::function<void(int, const std::string&)>& beforeFile = {}) {
        std::vector<std::string> lines;
        FCompleted = SearchGrepFiles(FGrep, files, settings, beforeFile ? beforeFile : [](int, const std::string&) {},
                                     [&lines](const std::string& line) { lines.push_back(line); }, FWorkers);
        return lines;
    }
    int FWorkers = 0;
    void UnreadableAndCancelled();

    std::string FRoot;
    TGrep FGrep;
    bool FCompleted = false;
};

TEST_F(GrepRun, CollectsMatchingFilesOnlyHiddenOnesIncluded) {
    const std::vector<std::string> expected = {FRoot + Sep + ".hidden.txt", FRoot + Sep + "a.txt",
                                               FRoot + Sep + "dir.txt" + Sep + "d.txt", FRoot + Sep + "sub" + Sep + "b.txt"};
    EXPECT_EQ(Collect("*.TXT"), expected);
    EXPECT_EQ(Collect("?.cpp"), std::vector<std::string>{FRoot + Sep + "c.cpp"});
    EXPECT_TRUE(Collect("*.none").empty());
    EXPECT_TRUE(CollectGrepFiles(WalkFileSystemFolder, FRoot + Sep + "missing", "*.*").empty());
}

TEST_F(GrepRun, HitLinesAsAskedFor) {
    FGrep.SetRegExp("abc");
    const auto files = Collect("*.txt");
    const std::string b = "sub" + Sep + "b.txt";
    const struct {
        bool showLine, everyMatch;
        std::vector<std::string> lines;
    } cases[] = {
        {true, true, {"a.txt(3)  :xabc", b + "(1)  :abc", b + "(5)  :abc abc"}},
        {true, false, {"a.txt(3)  :xabc", b + "(1)  :abc"}},
        {false, true, {"a.txt(3)", b + "(1)", b + "(5)"}},
    };
    for (const int workers : {0, 3}) {
        FWorkers = workers;
        for (const auto& c : cases) {
            EXPECT_EQ(Run(files, {FRoot, c.showLine, c.everyMatch}), c.lines) << workers << " workers";
            EXPECT_TRUE(FCompleted);
        }
    }
    // A folder given with its separator, and hits named from a folder beside them.
    EXPECT_EQ(Run(files, {FRoot + Sep, false, true}).front(), "a.txt(3)");
    EXPECT_EQ(Run({FRoot + Sep + b}, {FRoot + Sep + "dir.txt", false, true}).front(), "..\\" + b + "(1)");
}

TEST_F(GrepRun, AnUnreadableFileIsSkippedACancelEndsTheGrep) {
    for (const int workers : {0, 3}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        FWorkers = workers;
        FGrep.Cancel = false;
        UnreadableAndCancelled();
    }
}

void GrepRun::UnreadableAndCancelled() {
    Write("a.txt", "x\r\ny\r\nxabc\r\n");
    FGrep.SetRegExp("abc");
    const auto files = Collect("*.txt");
    std::filesystem::remove(FRoot + Sep + "a.txt");
    EXPECT_EQ(Run(files, {FRoot, false, false}), std::vector<std::string>{"sub" + Sep + "b.txt(1)"});
    EXPECT_TRUE(FCompleted);

    std::vector<int> seen;
    const auto lines = Run(files, {FRoot, false, true}, [&](int index, const std::string& file) {
        seen.push_back(index);
        if (file.ends_with("d.txt")) FGrep.Cancel = true;
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(FCompleted);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(FGrep.OnMatch);
}

// More files than the workers may run ahead, some unreadable: the hits come in file order, as
// a search in turn gives them, and a cancel before a file keeps exactly the hits before it.
TEST_F(GrepRun, WorkersAheadListWhatASearchInTurnLists) {
    std::mt19937 random(58);
    std::filesystem::create_directories(FRoot + Sep + "many");
    std::vector<std::string> files;
    for (int n = 0; n < 150; ++n) {
        std::string text;
        for (int line = static_cast<int>(random() % 40); line > 0; --line)
            text += random() % 4 == 0 ? "a " + std::to_string(random() % 100) + " abc\r\n" : "none\r\n";
        const std::string name = "many" + Sep + "f" + std::to_string(1000 + n) + ".txt";
        files.push_back(FRoot + Sep + name);
        if (n % 37 != 5) Write(name, text);  // the others are gone since the walk
    }
    FGrep.SetRegExp("[0-9]+ abc");
    for (const bool everyMatch : {true, false}) {
        const TGrepListSettings settings{FRoot, true, everyMatch};
        FWorkers = 0;
        const auto inTurn = Run(files, settings);
        ASSERT_TRUE(FCompleted);
        ASSERT_GT(inTurn.size(), 100u);
        FWorkers = 3;
        EXPECT_EQ(Run(files, settings), inTurn);
        EXPECT_TRUE(FCompleted);

        std::vector<std::string> cancelledInTurn, cancelledAhead;
        for (const int workers : {0, 3}) {
            FWorkers = workers;
            FGrep.Cancel = false;
            (workers == 0 ? cancelledInTurn : cancelledAhead) = Run(files, settings, [this](int index, const std::string&) {
                if (index == 100) FGrep.Cancel = true;
            });
            EXPECT_FALSE(FCompleted);
        }
        FGrep.Cancel = false;
        EXPECT_EQ(cancelledAhead, cancelledInTurn);
        EXPECT_LT(cancelledInTurn.size(), inTurn.size());
    }
}

TEST(GrepHits, LinesAndWaitLabels) {
    EXPECT_EQ(GrepHitLine("a.txt", 12, true, ""), "a.txt(12)  :");
    EXPECT_EQ(GrepHitLine("a.txt", 1, false, "text"), "a.txt(1)");
    const struct {
        std::string name, label;
    } cases[] = {
        {"abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},                         // 19
        {"abcdefghijklmnopqrst", "..abcdefghijklmnopqrst"},                     // 20
        {"C:\\g\\sub\\abcdefghijklmno.txt", "..\\abcdefghijklmno.txt"},         // 28
        {std::string(20, 'x') + "\x95\\", ".." + std::string(19, 'x') + "\x95\\"},  // characters, not bytes
    };
    for (const auto& c : cases) EXPECT_EQ(WaitFileLabel(c.name), c.label) << c.name;
}

}  // namespace

// Hit lines reach the page several at a time: the first at once, later ones once an eighth as
// many as the page holds are waiting at a file's start, the rest at the end.
TEST(GrepHitBuffer, AddsHeldLinesToThePageInFewEdits) {
    TRecordingView view;
    TTestEditor page(view);
    int edits = 0;
    TGrepHitBuffer hits([&](const std::string& text) {
        ++edits;
        page.Lines()->Add(text);
    });
    hits.FileStarts();
    EXPECT_EQ(edits, 0);
    for (int n = 0; n < 16; ++n) hits.Add("a.txt(" + std::to_string(n + 1) + ")");
    hits.FileStarts();
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(page.Lines()->Count(), 16);
    hits.Add("b.txt(1)");
    hits.FileStarts();
    EXPECT_EQ(edits, 1);  // 1 of 16 held
    hits.Add("b.txt(2)");
    hits.FileStarts();
    EXPECT_EQ(edits, 2);
    hits.Add("c.txt(1)");
    hits.Flush();
    hits.Flush();
    EXPECT_EQ(edits, 3);
    ASSERT_EQ(page.Lines()->Count(), 19);
    EXPECT_EQ(page.Lines()->Strings(0), "a.txt(1)");
    EXPECT_EQ(page.Lines()->Strings(16), "b.txt(1)");
    EXPECT_EQ(page.Lines()->Strings(18), "c.txt(1)");
}
