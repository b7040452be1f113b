// The text printer component: its properties, its printer information and its page layout,
// recorded at the drawing interface on a fixed-advance surface.
#include <gtest/gtest.h>

#include "editor/PrintModes.h"
#include "editor/StringsPrinter.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/FountainColor.h"
#include "editor/tests/PrintRecorder.h"
#include "editor/tests/TempFolder.h"
#include "framework/core/StringList.h"

namespace {

using Align = TStringsPrinterHeaderAlign;
using Range = TStringsPrinterRangeOption;
using PageOption = TStringsPrinterPageOption;
using Mode = TStringsPrinterPrintMode;

// A printer of 254 dots an inch (ten a millimetre) with a paper of 104 x 54 mm, of which the
// printable page is 1000 x 500 dots, 20 dots in from every edge. Rows are 20 dots high and every
// byte 10 dots wide.
class PrinterTest : public ::testing::Test {
protected:
    // At 254 dots an inch the paper is 1040 x 540 dots, so a page of 1000 x 500 leaves 20 at each
    // edge. Paper has to equal the number of an entry in Papers for that entry to be used. A new
    // printer starts in pmColorToken; pmBW draws a row as one piece of text, which is easier to
    // count.
    PrinterTest() {
        Device().Index = 0;
        Device().Name = "Recorder";
        Device().Paper = 256;
        Device().Papers = {{"Test", 104, 54, 256}};
        Device().PrinterDpi = 254;
        Device().Width = 1000;
        Device().Height = 500;
        Printer.SetPrintMode(Mode::pmBW);
    }
    TRecordingPrintPlatform::TDevice& Device() { return Platform.Printer; }

    // Adds to what Lines already holds; a test that lays out twice has to clear Lines itself.
    void SetLines(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) Lines.Add(line);
    }
    void AddLines(int count, const std::string& prefix = "L") {
        for (int i = 0; i < count; ++i) Lines.Add(prefix + std::to_string(i));
    }
    // Runs the layout without printing and leaves the result in Pages, which is not cleared here.
    // The checks are EXPECTs, so the caller goes on even after a failed layout.
    TRecordedPages& Layout() {
        EXPECT_TRUE(Printer.DivideStringsToMetaFiles(&Lines, Pages, "caption"));
        EXPECT_TRUE(Pages.Ended);
        return Pages;
    }
    // Copies the operations of one kind in the order they were recorded. The page counts from 0
    // and must exist. Each call returns a new vector, so a reference into an unnamed result would
    // dangle.
    std::vector<TPrintOp> Ops(int page, TPrintOp::Kind kind) {
        std::vector<TPrintOp> ops;
        for (const TPrintOp& op : Pages.Pages[static_cast<std::size_t>(page)]->Ops)
            if (op.Op == kind) ops.push_back(op);
        return ops;
    }

    TStringsPrinter Printer{nullptr};
    // Printer has to be declared before Platform, because this initializer passes it to
    // UseRecordingPlatform and members are built in the order of declaration.
    TRecordingPrintPlatform& Platform = UseRecordingPlatform(Printer);
    TStringList Lines;
    TRecordedPages Pages;
};

// The tab width ends up even and between 2 and 8: 5 becomes 4, 7 becomes 6, 1 rises to 2 and 9
// falls to 8. The other setters move a value to the nearest end of its range, such as 101 to 100.
// LastLine starts at 0, yet its setter turns -5 into 1.
TEST(StringsPrinterProperties, ConstructionValuesAndClamps) {
    TStringsPrinter p(nullptr);
    EXPECT_EQ(p.BkColor(), clWhite);
    EXPECT_EQ(p.ColumnCount(), 1);
    EXPECT_EQ(p.ColumnSpace(), 4);
    EXPECT_EQ(p.FirstLineNumber(), 1);
    EXPECT_EQ(p.FirstPageNumber(), 1);
    EXPECT_EQ(p.HeaderColor(), clBlack);
    EXPECT_EQ(p.LastLine(), 0);
    EXPECT_EQ(p.LastPage(), 999999);
    EXPECT_EQ(p.PrintMode(), Mode::pmColorToken);
    EXPECT_TRUE(p.WordBreak());
    EXPECT_EQ(p.TabSpaceCount(), 8);
    EXPECT_EQ(p.Fountain(), nullptr);

    struct Case {
        void (TStringsPrinter::*Set)(int);
        int (TStringsPrinter::*Get)() const;
        int Value;
        int Stored;
    } cases[] = {
        {&TStringsPrinter::SetTabSpaceCount, &TStringsPrinter::TabSpaceCount, 5, 4},
        {&TStringsPrinter::SetTabSpaceCount, &TStringsPrinter::TabSpaceCount, 1, 2},
        {&TStringsPrinter::SetTabSpaceCount, &TStringsPrinter::TabSpaceCount, 9, 8},
        {&TStringsPrinter::SetTabSpaceCount, &TStringsPrinter::TabSpaceCount, 7, 6},
        {&TStringsPrinter::SetColumnCount, &TStringsPrinter::ColumnCount, 0, 1},
        {&TStringsPrinter::SetColumnCount, &TStringsPrinter::ColumnCount, 4, 3},
        {&TStringsPrinter::SetColumnSpace, &TStringsPrinter::ColumnSpace, 101, 100},
        {&TStringsPrinter::SetMarginLeft, &TStringsPrinter::MarginLeft, -1, 0},
        {&TStringsPrinter::SetMarginLine, &TStringsPrinter::MarginLine, 150, 100},
        {&TStringsPrinter::SetFirstLineNumber, &TStringsPrinter::FirstLineNumber, 0, 1},
        {&TStringsPrinter::SetFirstPageNumber, &TStringsPrinter::FirstPageNumber, 1000000, 999999},
        {&TStringsPrinter::SetLastLine, &TStringsPrinter::LastLine, -5, 1},
        {&TStringsPrinter::SetStartPage, &TStringsPrinter::StartPage, 0, 1},
    };
    for (const Case& c : cases) {
        (p.*c.Set)(c.Value);
        EXPECT_EQ((p.*c.Get)(), c.Stored) << c.Value;
    }
}

// Assign copies the font's values into the copy's own font object, but the fountain is shared:
// both printers point at the one owned by the test.
TEST(StringsPrinterProperties, AssignCopiesEverythingAndTheFountainIsForgottenWhenFreed) {
    auto fountain = std::make_unique<TCppFountain>(nullptr);
    TStringsPrinter source(nullptr);
    source.SetHeader("%p");
    source.SetHeaderAlign(Align::haCenter);
    source.SetColumnCount(3);
    source.SetMarginTop(12);
    source.SetTabSpaceCount(4);
    source.SetPrintMode(Mode::pmThreeColor);
    source.Font()->SetName("Courier");
    source.SetFountain(fountain.get());
    TStringsPrinter copy(nullptr);
    copy.Assign(&source);
    EXPECT_EQ(copy.Header(), "%p");
    EXPECT_EQ(copy.HeaderAlign(), Align::haCenter);
    EXPECT_EQ(copy.ColumnCount(), 3);
    EXPECT_EQ(copy.MarginTop(), 12);
    EXPECT_EQ(copy.TabSpaceCount(), 4);
    EXPECT_EQ(copy.PrintMode(), Mode::pmThreeColor);
    EXPECT_EQ(copy.Font()->Name(), "Courier");
    EXPECT_NE(copy.Font(), source.Font());
    EXPECT_EQ(copy.Fountain(), fountain.get());
    // Freed while both printers still point at it; the copy must hear of this as well as the
    // source, or it would keep a dangling pointer.
    fountain.reset();
    EXPECT_EQ(source.Fountain(), nullptr);
    EXPECT_EQ(copy.Fountain(), nullptr);
}

class StringsPrinterStore : public TempFolderTest {};

TEST_F(StringsPrinterStore, PropertiesGoThroughTheSettingsFile) {
    TStringsPrinter stored(nullptr);
    stored.SetFooter("%F - %p");
    stored.SetFooterAlign(Align::haRight);
    stored.SetLineNumber(true);
    stored.SetTabSpaceCount(2);
    stored.SetPageOption(PageOption::poEven);
    stored.SetMarginBottom(25);
    const std::string path = Path("print.ini");
    stored.WriteIni(path, "PRINT", "SPRINT");
    TStringsPrinter read(nullptr);
    read.ReadIni(path, "PRINT", "SPRINT");
    EXPECT_EQ(read.Footer(), "%F - %p");
    EXPECT_EQ(read.FooterAlign(), Align::haRight);
    EXPECT_TRUE(read.LineNumber());
    EXPECT_EQ(read.TabSpaceCount(), 2);
    EXPECT_EQ(read.PageOption(), PageOption::poEven);
    EXPECT_EQ(read.MarginBottom(), 25);
}

// With no printer to ask, measures fall back to 96 dots an inch, so 25.4 mm are 96 dots and the
// ratio is 1; the paper is A4 and the unprintable strips are zero.
TEST(StringsPrinterInfo, AnswersWithoutAPrinter) {
    TStringsPrinter p(nullptr);
    TStringsPrinterInfo& info = *p.PrinterInfo();
    EXPECT_EQ(info.GetPaperIndex(), 9);
    EXPECT_EQ(info.GetPaperName(), "DMPAPER_A4");
    EXPECT_EQ(info.GetPaperSize(), (TPaperSize{210, 297}));
    EXPECT_EQ(info.GetPrinterName(), "\x95\x73\x96\xbe");
    EXPECT_DOUBLE_EQ(p.Ratio(), 1.0);
    EXPECT_EQ(p.PrinterDot(25.4), 96);
    EXPECT_EQ(p.PaperOffset(), TPageRect{});
}

// The list is read at the first question and kept: three questions cost one read. A changed paper
// number does not cause another read, while a changed printer index does.
TEST_F(PrinterTest, PaperListComesFromTheDriverOncePerPrinter) {
    Device().Papers = {{"Letter", 216, 279, 1}, {"Test", 104, 54, 256}, {"Postcard", 100, 148, 43}};
    TStringsPrinterInfo& info = *Printer.PrinterInfo();
    EXPECT_EQ(info.GetPaperName(), "Test");
    EXPECT_EQ(info.GetPaperSize(), (TPaperSize{104, 54}));
    EXPECT_EQ(info.GetPrinterName(), "Recorder");
    EXPECT_EQ(Device().PaperReads, 1);
    Device().Paper = 12;  // not offered by the driver: the system's table answers
    EXPECT_EQ(info.GetPaperName(), "DMPAPER_B4");
    EXPECT_EQ(info.GetPaperSize(), (TPaperSize{250, 354}));
    EXPECT_EQ(Device().PaperReads, 1);

    // A second printer whose driver fails after one entry: Letter is kept, while Postcard, number
    // 43, is lost, so its name comes from the system's table.
    Device().Index = 1;
    Device().FailAfterPapers = 1;
    Device().Paper = 43;
    EXPECT_EQ(info.GetPaperName(), "DMPAPER_JAPANESE_POSTCARD");
    EXPECT_EQ(Device().PaperReads, 2);
    ASSERT_EQ(info.PaperList().Count(), 1);
    EXPECT_EQ(info.PaperList().GetPaperItem(0).Name, "Letter");
    EXPECT_THROW(info.PaperList().GetPaperItem(1), EListError);
}

// A strip is half of what the page leaves of the paper: (1040 - 1000) / 2 = 20. In landscape the
// paper's sides are swapped to 540 x 1040, which again gives 20 with a page of 500 x 1000.
TEST_F(PrinterTest, UnprintableStripsAndRatio) {
    EXPECT_EQ(Printer.PaperOffset(), (TPageRect{20, 20, 20, 20}));
    EXPECT_DOUBLE_EQ(Printer.Ratio(), 96.0 / 254);
    EXPECT_EQ(Printer.PrinterDot(4), 40);
    Device().IsLandscape = true;
    Device().Width = 500;
    Device().Height = 1000;
    EXPECT_EQ(Printer.PaperOffset(), (TPageRect{20, 20, 20, 20}));
    // A page wider than the turned paper would give (540 - 1030) / 2, a negative strip; left and
    // right are held at 0, and top and bottom keep their 20.
    Device().Width = 1030;
    EXPECT_EQ(Printer.PaperOffset(), (TPageRect{0, 20, 0, 20}));
}

// 500 / 20 gives 25 rows a column, so two columns take 50 of the 60 lines and the second page gets
// ten.
TEST_F(PrinterTest, ColumnsFillBeforeANewPageStarts) {
    Printer.SetColumnCount(2);
    Printer.SetMarginLeft(1);  // inside the unprintable strip: the body starts at the page's edge
    Printer.SetMarginTop(1);
    AddLines(60);
    Layout();
    ASSERT_EQ(Pages.Count(), 2);
    const std::vector<TPrintOp> first = Ops(0, TPrintOp::Text);
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(first[0].Str, "L0");
    EXPECT_EQ(first[0].X, 0);
    EXPECT_EQ(first[0].Y, 0);
    EXPECT_EQ(first[24].Y, 480);
    // 4 mm between the columns: (1000 - 40) / 2 = 480 dots of text each.
    EXPECT_EQ(first[25].X, 520);
    EXPECT_EQ(first[25].Y, 0);
    EXPECT_EQ(first[25].Rect, (TPageRect{520, 0, 1000, 500}));
    const std::vector<TPrintOp> second = Ops(1, TPrintOp::Text);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second[0].Str, "L50");
    EXPECT_EQ(second[0].X, 0);
    EXPECT_EQ(Ops(1, TPrintOp::Fill).front().Rect, (TPageRect{0, 0, 1000, 500}));
}

// The 250 bytes of the second line wrap into rows of 97, 97 and 56 at heights 20, 40 and 60. They
// share one number, at 20, and the third line's number comes at 80.
TEST_F(PrinterTest, LineNumbersGoOnTheFirstRowOfEachSourceLine) {
    Printer.SetLineNumber(true);
    SetLines({"first", std::string(250, 'x'), "last"});
    Layout();
    const std::vector<TPrintOp> numbers = Ops(0, TPrintOp::Band);
    ASSERT_EQ(numbers.size(), 3u);
    const int ys[] = {0, 20, 80};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i].Str, std::to_string(i + 1) + ":");
        EXPECT_EQ(numbers[i].Rect, (TPageRect{0, ys[i], 30, ys[i] + 20}));
        EXPECT_EQ(numbers[i].Align, TPrintTextAlign::Right);
    }
    const std::vector<TPrintOp> rows = Ops(0, TPrintOp::Text);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1].Str, std::string(97, 'x'));  // (1000 - 3 digit cells) / 10 dots
    EXPECT_EQ(rows[3].Str, std::string(56, 'x'));
    EXPECT_EQ(rows[1].X, 30);
}

// Lines b and c are the second and third of the source, yet are numbered 10 and 11: counting
// starts at the first printed line. Skipped lines take no room, so b lands at the top.
TEST_F(PrinterTest, LineRangePrintsOnlyItsLinesAndNumbersThemFromTheFirstNumber) {
    Printer.SetLineNumber(true);
    Printer.SetLineRangeOption(Range::roLimited);
    Printer.SetStartLine(2);
    Printer.SetLastLine(3);
    Printer.SetFirstLineNumber(10);
    SetLines({"a", "b", "c", "d"});
    Layout();
    EXPECT_EQ(Pages.Texts(0), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(Pages.Texts(0, TPrintOp::Band), (std::vector<std::string>{"10:", "11:"}));
    EXPECT_EQ(Ops(0, TPrintOp::Text)[0].Y, 0);
}

// The 60 lines make three pages, of 23, 23 and 14. Printed holds the indexes 1 and 2 of the second
// and third page, while the bands hold their numbers, which start at 1 with the first printed
// page. The progress count shows that all 60 lines are still laid out.
TEST_F(PrinterTest, PageRangeNumbersItsPagesFromTheFirstPrintedOne) {
    Printer.SetHeader("%p");
    Printer.SetHeaderAlign(Align::haLeft);
    Printer.SetRangeOption(Range::roLimited);
    Printer.SetStartPage(2);
    Printer.SetLastPage(3);
    AddLines(60);  // 23 rows a page below a header of 30 dots
    ASSERT_TRUE(Printer.PrintStrings(&Lines));
    EXPECT_EQ(Platform.PrintJobs, 1);
    EXPECT_EQ(Platform.Printed, (std::vector<int>{1, 2}));
    EXPECT_EQ(Platform.PrintedBands, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Platform.ProgressReports, 60);
}

// %p counts on from FirstPageNumber, so the second page reads 8; %F gives the file name without
// its folder and %f the full path. Each strip takes 30 dots, and the text begins right under the
// header.
TEST_F(PrinterTest, HeaderAndFooterStripsTakeTheirPlaceOnEveryPage) {
    Printer.SetHeader("%p of %F");
    Printer.SetHeaderAlign(Align::haCenter);
    Printer.SetFooter("%f");
    Printer.SetFooterAlign(Align::haRight);
    Printer.SetFileName("C:\\docs\\a.txt");
    Printer.SetFirstPageNumber(7);
    AddLines(30);  // (500 - 2 x 30) / 20 = 22 rows a page
    Layout();
    ASSERT_EQ(Pages.Count(), 2);
    const std::vector<TPrintOp> bands = Ops(1, TPrintOp::Band);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].Str, "8 of a.txt");
    EXPECT_EQ(bands[0].Rect, (TPageRect{0, 0, 1000, 30}));
    EXPECT_EQ(bands[0].Align, TPrintTextAlign::Center);
    EXPECT_EQ(bands[1].Str, "C:\\docs\\a.txt");
    EXPECT_EQ(bands[1].Rect, (TPageRect{0, 470, 1000, 500}));
    EXPECT_EQ(Ops(0, TPrintOp::Text).size(), 22u);
    EXPECT_EQ(Ops(0, TPrintOp::Text).front().Y, 30);
}

// Results are page indexes from 0, while parity goes by the printed number. Starting at 2, three
// pages are numbered 2, 3 and 4, so poOdd picks index 1. In a range of 2 to 4 numbering begins at
// index 1, so poOdd picks 1 and 3. A last page beyond the end is cut to what exists.
TEST(StringsPrinterPages, ChosenByRangeAndParity) {
    struct Case {
        int Count;
        Range RangeOption;
        int StartPage;
        int LastPage;
        int FirstPage;
        PageOption Option;
        std::vector<int> Printed;
    } cases[] = {
        {3, Range::roWhole, 1, 999999, 1, PageOption::poBoth, {0, 1, 2}},
        {3, Range::roWhole, 1, 999999, 1, PageOption::poEven, {1}},
        {3, Range::roWhole, 1, 999999, 1, PageOption::poOdd, {0, 2}},
        {3, Range::roWhole, 1, 999999, 2, PageOption::poOdd, {1}},
        {5, Range::roLimited, 2, 4, 1, PageOption::poBoth, {1, 2, 3}},
        {5, Range::roLimited, 2, 4, 1, PageOption::poOdd, {1, 3}},
        {5, Range::roLimited, 3, 9, 1, PageOption::poBoth, {2, 3, 4}},
        {5, Range::roLimited, 3, 9, 1, PageOption::poEven, {3}},
        {3, Range::roLimited, 1, 1, 1, PageOption::poBoth, {0}},
        {0, Range::roWhole, 1, 999999, 1, PageOption::poBoth, {}},
    };
    for (const Case& c : cases) {
        TStringsPrinter p(nullptr);
        p.SetRangeOption(c.RangeOption);
        p.SetStartPage(c.StartPage);
        p.SetLastPage(c.LastPage);
        p.SetFirstPageNumber(c.FirstPage);
        p.SetPageOption(c.Option);
        EXPECT_EQ(p.PagesToPrint(c.Count), c.Printed) << c.Count << " " << c.StartPage << " " << c.FirstPage;
    }
}

TEST_F(PrinterTest, EvenPagesOfThreePrintOnlyTheSecond) {
    Printer.SetPageOption(PageOption::poEven);
    AddLines(60);  // 25 rows a page
    ASSERT_TRUE(Printer.PrintStrings(&Lines));
    EXPECT_EQ(Platform.Printed, (std::vector<int>{1}));
}

// The cancel comes long before the 100 lines are through. Printing, preview and the bare layout
// all return false; no job or preview is started, and Pages ends up empty, without a partial
// result.
TEST_F(PrinterTest, CancelStopsTheLayoutAndPrintsNothing) {
    Platform.CancelAfter = 3;
    AddLines(100);
    EXPECT_FALSE(Printer.PrintStrings(&Lines));
    EXPECT_FALSE(Printer.PreviewStrings(&Lines));
    EXPECT_EQ(Platform.PrintJobs, 0);
    EXPECT_EQ(Platform.Previews, 0);
    Platform.ProgressReports = 0;
    EXPECT_FALSE(Printer.DivideStringsToMetaFiles(&Lines, Pages, "caption"));
    EXPECT_EQ(Pages.Count(), 0);
}

// 60 mm and 50 mm make 110, more than the paper's 104. No page is made and no job started, and
// each of the two calls reports the error once.
TEST_F(PrinterTest, MarginsThatLeaveNoRoomForTextAreRefused) {
    Printer.SetMarginLeft(60);
    Printer.SetMarginRight(50);
    AddLines(3);
    EXPECT_FALSE(Printer.PrintStrings(&Lines));
    EXPECT_FALSE(Printer.DivideStringsToMetaFiles(&Lines, Pages, "caption"));
    EXPECT_EQ(Pages.Count(), 0);
    EXPECT_EQ(Platform.PrintJobs, 0);
    ASSERT_EQ(Platform.Errors.size(), 2u);
    EXPECT_EQ(Platform.Errors[0], "The margins leave no room for text.");
}

// A C fountain whose reserved words are red on yellow and bold, identifiers keep the page's
// background, strings are blue and comments green.
class PrintModeTest : public PrinterTest {
protected:
    // Identifiers exercise the fallbacks: clNone as the colour gives way to the printer font's
    // navy, and a background equal to the page's is recorded as clNone. PageColor is not white, so
    // a mode that ignores it can be told apart.
    PrintModeTest() {
        Fountain.Reserve()->SetColor(clRed);
        Fountain.Reserve()->SetBkColor(clYellow);
        Fountain.Reserve()->SetStyle(TFontStyles{TFontStyle::fsBold});
        Fountain.Ank()->SetColor(clNone);
        Fountain.Ank()->SetBkColor(PageColor);
        Fountain.Ank()->SetStyle({});
        Fountain.Str()->SetColor(clBlue);
        Fountain.Str()->SetBkColor(clNone);
        Fountain.Comment()->SetColor(clGreen);
        Printer.SetFountain(&Fountain);
        Printer.SetBkColor(PageColor);
        Printer.Font()->SetColor(clNavy);
        Printer.SetHeaderColor(clMaroon);
        Printer.SetHeader("H");
        Printer.SetHeaderAlign(Align::haLeft);
    }
    // Finds the first text on page 0 that equals `text` as a whole; the reference points into
    // Pages. A missing token adds a failure and yields an empty operation, so the caller's further
    // checks can run.
    const TPrintOp& Token(const std::string& text) {
        for (const TPrintOp& op : Pages.Pages[0]->Ops)
            if (op.Op == TPrintOp::Text && op.Str == text) return op;
        ADD_FAILURE() << "no token " << text;
        static const TPrintOp none;
        return none;
    }

    static constexpr TColor PageColor = 0xE0E0E0;
    // Destroyed before Printer, which belongs to the base class, so the printer must drop its
    // pointer when the fountain goes.
    TCppFountain Fountain{nullptr};
};

// pmBW and pmThreeColor leave the fountain aside and draw the row as one text, so their Name
// column stays empty; pmBWFontStyle takes only the fountain's styles, and pmColorToken its colours
// too.
TEST_F(PrintModeTest, EachModeDrawsItsColours) {
    const TFontStyles bold{TFontStyle::fsBold};
    struct Case {
        Mode PrintMode;
        TColor Page;
        TColor Header;
        TColor HeaderBk;
        TTokenPaint Reserved;  // "int"
        TTokenPaint Name;      // "x"
    } cases[] = {
        {Mode::pmBW, clWhite, clBlack, clWhite, {clBlack, clNone, {}}, {}},
        {Mode::pmThreeColor, PageColor, clMaroon, PageColor, {clNavy, clNone, {}}, {}},
        {Mode::pmBWFontStyle, clWhite, clBlack, clWhite, {clBlack, clNone, bold}, {clBlack, clNone, {}}},
        {Mode::pmColorToken, PageColor, clMaroon, PageColor, {clRed, clYellow, bold}, {clNavy, clNone, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.PrintMode));
        Printer.SetPrintMode(c.PrintMode);
        // Lines and Pages are kept from one round to the next; without this the second mode would
        // lay out two lines.
        Lines.Clear();
        SetLines({"int x;"});
        Pages.Clear();
        Layout();
        const TPrintOp& fill = Pages.Pages[0]->Ops.front();
        EXPECT_EQ(fill.Color, c.Page);
        const TPrintOp header = Ops(0, TPrintOp::Band).front();
        EXPECT_EQ(header.Color, c.Header);
        EXPECT_EQ(header.Bk, c.HeaderBk);
        const bool tokens = c.PrintMode == Mode::pmBWFontStyle || c.PrintMode == Mode::pmColorToken;
        const TPrintOp& reserved = Token(tokens ? "int" : "int x;");
        EXPECT_EQ((TTokenPaint{reserved.Color, reserved.Bk, reserved.Style}), c.Reserved);
        if (!tokens) continue;
        const TPrintOp& name = Token("x");
        EXPECT_EQ((TTokenPaint{name.Color, name.Bk, name.Style}), c.Name);
        EXPECT_EQ(name.X, 40);
    }
}

// Twelve bytes a row split the literal after g, and the second row holds only its closing quote,
// so the blue has to carry over from the start of the token. Word break is off so that the cut
// falls at exactly twelve bytes.
TEST_F(PrintModeTest, ATokenAcrossAWrapIsColouredAlikeOnBothRows) {
    Printer.SetPrintMode(Mode::pmColorToken);
    Printer.SetWordBreak(false);
    Printer.SetMarginRight(90);  // 120 dots: 12 bytes a row
    SetLines({"s = \"abcdefghijklmnop\"; // note"});
    Layout();
    EXPECT_EQ(Token("\"abcdefg").Color, clBlue);
    EXPECT_EQ(Token("hijklmnop\"").Color, clBlue);
    EXPECT_EQ(Token("hijklmnop\"").X, 0);
    EXPECT_EQ(Token("// note").Color, clGreen);
}

}  // namespace
