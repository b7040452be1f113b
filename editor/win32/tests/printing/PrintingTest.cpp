// Printing under the real system: pages laid out into metafiles and played back into bitmaps,
// printing through a recording spooler that offers papers, Cancel pressed during a layout, and
// the preview form driven like a user would.
#include <gtest/gtest.h>

#include "framework/ui/WinApi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/CursorNames.h"
#include "editor/StringsPrinter.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/FountainColor.h"
#include "editor/win32/EditorStartup.h"
#include "editor/win32/MetaFileList.h"
#include "editor/win32/StringsPrinterPreview.h"
#include "editor/win32/StringsPrinterProgress.h"
#include "framework/core/StringList.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/Printer.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScrollBox.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

using testkit::Image;

// A spooler with one printer, "Recorder", whose driver offers two papers and whose device
// context is a memory context drawing into a bitmap of the screen's size, so that what was
// printed can be looked at. With no printers it is a machine without any.
class PaperSpooler : public TPrintSpooler {
public:
    // The vector of calls is borrowed, so it must outlive the spooler; the fixture's Calls does,
    // since TearDown deletes the printer before the fixture's members go.
    explicit PaperSpooler(bool withPrinter, std::vector<std::string>* calls) : FWithPrinter(withPrinter), FCalls(calls) {}
    ~PaperSpooler() override {
        // A bitmap cannot be deleted while it is selected into a context, so the bitmaps are kept
        // until here, by when DeleteDeviceContext must have run for each context.
        for (HBITMAP bitmap : FBitmaps) DeleteObject(bitmap);
    }

    std::vector<TPrinterDevice> Printers() override {
        if (!FWithPrinter) return {};
        return {{"Recorder", "recorder", "FILE:"}};
    }
    std::string DefaultPrinter() override { return FWithPrinter ? "Recorder" : ""; }
    std::vector<char> DefaultDeviceMode(const TPrinterDevice&) override {
        std::vector<char> bytes(sizeof(DEVMODEA));
        auto* mode = reinterpret_cast<DEVMODEA*>(bytes.data());
        mode->dmSize = sizeof(DEVMODEA);
        mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE;
        mode->dmOrientation = DMORIENT_PORTRAIT;
        // This is the second code that DriverCapabilities lists, so the default paper is "Screen
        // Paper" with the size in sizes[1].
        mode->dmPaperSize = 256;
        return bytes;
    }
    // A memory context with a bitmap of the screen's size, so that a page can be looked at.
    HDC CreateDeviceContext(const TPrinterDevice&, const DEVMODEA*) override {
        HDC screen = GetDC(nullptr);
        FWidth = GetDeviceCaps(screen, HORZRES);
        FHeight = GetDeviceCaps(screen, VERTRES);
        // The bitmap is made compatible with the screen rather than with the new memory context,
        // which starts out monochrome and would give a monochrome bitmap.
        FBitmaps.push_back(CreateCompatibleBitmap(screen, FWidth, FHeight));
        HDC dc = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        SelectObject(dc, FBitmaps.back());
        return dc;
    }
    void DeleteDeviceContext(HDC dc) override { DeleteDC(dc); }
    int DriverCapabilities(const TPrinterDevice&, WORD capability, void* output, const DEVMODEA*) override {
        FCalls->push_back("DriverCapabilities " + std::to_string(capability));
        // A null output only asks for the number of entries. The caller must then bring room for
        // two of them: two WORDs, two names of 64 characters or two POINTs.
        if (!output) return 2;
        if (capability == DC_PAPERS) {
            const WORD codes[] = {9, 256};
            memcpy(output, codes, sizeof codes);
        } else if (capability == DC_PAPERNAMES) {
            char* names = static_cast<char*>(output);
            // Each name takes a fixed field of 64 characters, so two fill 128 bytes and the second
            // starts at offset 64.
            memset(names, 0, 128);
            strcpy(names, "A4");
            strcpy(names + 64, "Screen Paper");
        } else if (capability == DC_PAPERSIZE) {
            POINT* sizes = static_cast<POINT*>(output);
            // Sizes are in tenths of a millimetre: 2100 by 2970 is 210 by 297 mm. The 40 added
            // below is therefore the 4 mm strip.
            sizes[0] = {2100, 2970};
            // The screen's size, plus 4 mm of unprintable strip each way.
            HDC screen = GetDC(nullptr);
            sizes[1] = {GetDeviceCaps(screen, HORZSIZE) * 10 + 40, GetDeviceCaps(screen, VERTSIZE) * 10 + 40};
            ReleaseDC(nullptr, screen);
        }
        return 2;
    }
    bool StartDocument(HDC, const std::string& title) override { return Record("StartDoc " + title); }
    bool StartPage(HDC dc) override {
        // The count rises before the comparison, so the first page is 1 and a RefusedPage of 0
        // never matches. It is not reset between documents: a second job on the same spooler
        // counts on.
        if (++FPagesStarted == RefusedPage) {
            Record("StartPage refused");
            return false;
        }
        // The job's pages share one bitmap, so without the white fill the previous page would show
        // through.
        RECT all{0, 0, FWidth, FHeight};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        return Record("StartPage");
    }
    bool EndPage(HDC dc) override {
        // The copy is taken before the next StartPage wipes the bitmap; each page replaces the one
        // before it.
        FSheet = Capture(dc);
        return Record("EndPage");
    }
    bool EndDoc(HDC) override { return Record("EndDoc"); }
    bool AbortDoc(HDC) override { return Record("AbortDoc"); }

    // The last printed sheet.
    const Image& Sheet() const { return FSheet; }
    // The page whose start the spooler refuses, counted from 1; 0 for none.
    int RefusedPage = 0;

private:
    Image Capture(HDC dc) const {
        Image image;
        image.Width = FWidth;
        image.Height = FHeight;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = FWidth;
        // A negative height makes the rows run from the top down, so Pixels[0] is the top left
        // corner and row y starts at y * Width.
        info.bmiHeader.biHeight = -FHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP copy = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC copyDC = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(copyDC, copy);
        BitBlt(copyDC, 0, 0, FWidth, FHeight, dc, 0, 0, SRCCOPY);
        // GDI may batch its drawing; the flush makes sure the blit has reached the section before
        // its bits are read directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        image.Pixels.assign(pixels, pixels + static_cast<std::size_t>(FWidth) * FHeight);
        // The fourth byte of a 32-bit pixel carries no colour and may hold anything, so it is
        // cleared to let whole images be compared with ==.
        for (auto& pixel : image.Pixels) pixel &= 0xFFFFFF;
        SelectObject(copyDC, old);
        DeleteDC(copyDC);
        DeleteObject(copy);
        return image;
    }
    bool Record(const std::string& call) {
        FCalls->push_back(call);
        return true;
    }
    bool FWithPrinter;
    std::vector<std::string>* FCalls;
    std::vector<HBITMAP> FBitmaps;
    Image FSheet;
    int FPagesStarted = 0;
    int FWidth = 0;
    int FHeight = 0;
};

// A metafile played into a white 32-bit bitmap of its own size.
Image Played(TMetafile* page) {
    Image image;
    image.Width = page->Width();
    image.Height = page->Height();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.Width;
    info.bmiHeader.biHeight = -image.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, image.Width, image.Height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // The target rectangle has the metafile's own pixel size, so the page is played at a scale of
    // one to one.
    PlayEnhMetaFile(dc, page->Handle(), &all);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    image.Pixels.assign(pixels, pixels + static_cast<std::size_t>(image.Width) * image.Height);
    // The same masking as in PaperSpooler::Capture, which lets a played page be compared directly
    // with a printed sheet.
    for (auto& pixel : image.Pixels) pixel &= 0xFFFFFF;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return image;
}

int Count(const Image& image, const TRect& rect, TColor color) {
    return testkit::CountPixels(image, rect, testkit::Rgb(color));
}

// Puts a TPrinter with a PaperSpooler in place of the program's global printer for the length of a
// test. Its member Printer is the strings printer under test and hides the global function, which
// the tests reach as ::Printer(). Colours tell the parts of a page apart: reserved words are blue,
// the header and line numbers red, other text black.
class Printing : public ::testing::Test {
protected:
    void SetUp() override {
        testkit::StartFramework();
        InitEditorUtilities();
        Printer.SetPlatform(CreateStringsPrinterPlatform());
        // Each test starts without a printer, whatever the machine has installed; a test that
        // prints calls UsePrinter(true) itself.
        UsePrinter(false);
        Fountain.Reserve()->SetColor(clBlue);
        Fountain.Reserve()->SetStyle({});
        Printer.SetFountain(&Fountain);
        Printer.SetHeaderColor(clRed);
        Printer.SetHeader("%p");
        Printer.SetHeaderAlign(TStringsPrinterHeaderAlign::haLeft);
        Printer.SetLineNumber(true);
        Printer.SetMarginLeft(10);
        Printer.SetMarginTop(10);
        Printer.Font()->SetName("MS Gothic");
        Printer.Font()->SetSize(20);
        Printer.Font()->SetColor(clBlack);
    }
    void TearDown() override {
        // SetPrinter hands back the printer it replaces, here the fixture's own. Deleting it also
        // destroys its spooler, so Spooler dangles from here on.
        delete SetPrinter(FOldPrinter);
    }
    // The first call, made in SetUp, keeps the program's own printer for TearDown to put back.
    // Later calls delete the printer they replace, which is one of the fixture's, and leave
    // Spooler pointing at the new one.
    void UsePrinter(bool withPrinter) {
        auto spooler = std::make_unique<PaperSpooler>(withPrinter, &Calls);
        // The plain pointer has to be taken before the move empties the unique_ptr; the TPrinter
        // owns the spooler afterwards.
        Spooler = spooler.get();
        TPrinter* old = SetPrinter(new TPrinter(std::move(spooler)));
        // A flag tells the first call from later ones, so a null old printer would also count as
        // saved.
        if (FSaved) {
            delete old;
        } else {
            FOldPrinter = old;
            FSaved = true;
        }
    }
    void AddLines(int count) {
        for (int i = 0; i < count; ++i) Lines.Add("int value" + std::to_string(i) + " = " + std::to_string(i) + ";");
    }

    std::vector<std::string> Calls;
    PaperSpooler* Spooler = nullptr;
    TCppFountain Fountain{nullptr};
    TStringsPrinter Printer{nullptr};
    TStringList Lines;

private:
    TPrinter* FOldPrinter = nullptr;
    bool FSaved = false;
};

TEST_F(Printing, LaysOutPagesWithoutAPrinterAtTheScreensResolution) {
    AddLines(3);
    TMetafilePages pages;
    ASSERT_TRUE(Printer.DivideStringsToMetaFiles(&Lines, pages, "layout"));
    ASSERT_EQ(pages.Count(), 1);
    HDC screen = GetDC(nullptr);
    const int perInch = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    TMetafile* page = pages.List().GetMetaFile(0);
    // The paper is 210 by 297 mm, turned into dots and rounded. At 96 dots an inch, 210 * 96 /
    // 25.4 is 793.7, giving 794, and the height comes to 1123.
    EXPECT_EQ(page->Width(), static_cast<int>(210 * perInch / 25.4 + 0.5));
    EXPECT_EQ(page->Height(), static_cast<int>(297 * perInch / 25.4 + 0.5));

    const Image image = Played(page);
    testkit::WritePng("print-page.png", image);
    const int margin = static_cast<int>(10 * perInch / 25.4 + 0.5);
    const int lineHeight = 27;  // 20 points at 96 dots an inch, with leading: about
    // The header "1" in red above the first row, the line numbers in red at the left, "int" in blue.
    EXPECT_GT(Count(image, {margin, margin, margin + 40, margin + lineHeight}, clRed), 10);
    // The body is taken to start a line and a half below the margin: at 96 dots an inch the margin
    // is 38 and 27 * 3 / 2 is 40 in integers, so body is 78.
    const int body = margin + lineHeight * 3 / 2;
    EXPECT_GT(Count(image, {margin, body, margin + 60, body + 3 * lineHeight}, clRed), 30);
    EXPECT_GT(Count(image, {margin + 40, body, margin + 140, body + lineHeight}, clBlue), 20);
    // Blue only on the rows of the body.
    EXPECT_EQ(Count(image, {0, 0, image.Width, image.Height}, clBlue),
              Count(image, {margin, margin + lineHeight, image.Width / 2, margin + 5 * lineHeight}, clBlue));
}

TEST_F(Printing, PrintsTheChosenPagesThroughTheSpoolerWithTheDriversPapers) {
    UsePrinter(true);
    EXPECT_EQ(Printer.PrinterInfo()->GetPaperName(), "Screen Paper");
    EXPECT_EQ(Printer.PrinterInfo()->GetPrinterName(), "Recorder");
    // The driver's paper is 4 mm larger than the printable page each way.
    const TPageRect strips = Printer.PaperOffset();
    EXPECT_NEAR(strips.Left + strips.Right, Printer.PrinterDot(4), 3);
    EXPECT_NEAR(strips.Top + strips.Bottom, Printer.PrinterDot(4), 3);
    EXPECT_LE(strips.Left - strips.Right, 1);
    AddLines(200);  // more than three pages of the screen's height
    // Pages up to 3 that are even leave only page 2, so the job below holds a single StartPage and
    // EndPage.
    Printer.SetRangeOption(TStringsPrinterRangeOption::roLimited);
    Printer.SetLastPage(3);
    Printer.SetPageOption(TStringsPrinterPageOption::poEven);
    Calls.clear();
    ASSERT_TRUE(Printer.PrintStrings(&Lines));
    std::vector<std::string> job;
    // The questions about papers are dropped, since how often they are asked does not matter here;
    // rfind with position 0 tests whether the call starts with the word.
    for (const std::string& call : Calls)
        if (call.rfind("DriverCapabilities", 0) != 0) job.push_back(call);
    EXPECT_EQ(job, (std::vector<std::string>{"StartDoc TStringsPrinter", "StartPage", "EndPage", "EndDoc"}));
    // The sheet shows the second page: its header "2" in red at the top margin, less the strip.
    const Image& sheet = Spooler->Sheet();
    testkit::WritePng("print-sheet.png", sheet);
    // The margin counts from the paper's edge but the sheet starts where the printable area does,
    // hence the strip is taken off. The value serves as the left bound too, as both margins are 10
    // mm.
    const int top = Printer.PrinterDot(10) - strips.Top;
    EXPECT_GT(Count(sheet, {top - 2, top - 2, top + 40, top + 30}, clRed), 10);
    EXPECT_GT(Count(sheet, {0, 0, sheet.Width, sheet.Height}, clBlue), 100);
    // The page is stretched onto the sheet at its own size from the sheet's corner: the second
    // page of the same layout, played alone, matches the sheet pixel for pixel.
    TMetafilePages pages;
    ASSERT_TRUE(Printer.DivideStringsToMetaFiles(&Lines, pages, "layout"));
    // Index 1 is the second page: the layout holds the pages from the first on, although the range
    // set above still chooses only page 2 for printing.
    const Image page = Played(pages.List().GetMetaFile(1));
    ASSERT_EQ(page.Width, sheet.Width);
    ASSERT_EQ(page.Height, sheet.Height);
    EXPECT_TRUE(page.Pixels == sheet.Pixels);
}

TEST_F(Printing, ProgressShowsTheCaptionAndThePercentage) {
    std::unique_ptr<TFormStringsPrinterProgress> form(TFormStringsPrinterProgress::Execute(&Printer, "layout"));
    EXPECT_EQ(form->Caption(), "TStringsPrinter");
    EXPECT_EQ(form->Label1->Caption(), "layout");
    EXPECT_EQ(form->ProgressBar1->Position(), 0);
    const struct {
        // A maximum of 0 counts as done, and the percentage is rounded with halves going up: 2 of
        // 3 is 66.7 and shows 67, 1 of 200 is 0.5 and shows 1.
        int Maximum, Position, Percent;
    } cases[] = {{0, 0, 100}, {1, 1, 100}, {4, 1, 25}, {3, 2, 67}, {200, 1, 1}};
    for (const auto& c : cases) {
        form->Progress("row", c.Maximum, c.Position);
        EXPECT_EQ(form->ProgressBar1->Position(), c.Percent) << c.Position << " of " << c.Maximum;
    }
    EXPECT_EQ(form->Label1->Caption(), "row");
    EXPECT_FALSE(form->Cancelled());
}

TEST_F(Printing, APageTheSpoolerRefusesEndsTheJobWithAnError) {
    UsePrinter(true);
    AddLines(100);
    // This has to follow UsePrinter, which makes a new spooler with RefusedPage at 0.
    Spooler->RefusedPage = 2;
    Calls.clear();
    EXPECT_THROW(Printer.PrintStrings(&Lines), EPrinter);
    EXPECT_FALSE(::Printer()->Printing());
    std::vector<std::string> job;
    for (const std::string& call : Calls)
        if (call.rfind("DriverCapabilities", 0) != 0) job.push_back(call);
    // The refused page gets no EndPage, and the document ends with AbortDoc instead of EndDoc.
    EXPECT_EQ(job, (std::vector<std::string>{"StartDoc TStringsPrinter", "StartPage", "EndPage", "StartPage refused",
                                             "AbortDoc"}));
}

// Presses the progress window's Cancel button once it shows.
void CALLBACK PressCancel(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND progress = testkit::FindTopWindow("TStringsPrinter");
    HWND cancel = progress ? testkit::FindChildByText(progress, "Cancel") : nullptr;
    // The window may not be up yet; the timer is left running and the next tick looks again.
    if (!cancel) return;
    // The timer goes before the click, so that messages handled during the click cannot bring a
    // second press.
    KillTimer(nullptr, timer);
    SendMessageA(cancel, BM_CLICK, 0, 0);
}

TEST_F(Printing, CancelDuringALongLayoutPrintsNothing) {
    UsePrinter(true);
    // Enough lines that the layout is still running when the timer first fires after 100 ms.
    AddLines(20000);
    Calls.clear();
    // A timer without a window calls back only while this thread dispatches messages, so Cancel
    // can be pressed only because the layout lets messages through. The returned id is needed to
    // stop it, as the id passed in is ignored.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &PressCancel);
    EXPECT_FALSE(Printer.PrintStrings(&Lines));
    // Stops the timer if the window never showed; after PressCancel has stopped it, this call
    // merely fails.
    KillTimer(nullptr, timer);
    // Neither StartDoc nor StartPage may appear: a cancelled layout never reaches the spooler's
    // document.
    for (const std::string& call : Calls) EXPECT_EQ(call.rfind("Start", 0), std::string::npos) << call;
    EXPECT_EQ(testkit::FindTopWindow("TStringsPrinter"), nullptr);
}

void CALLBACK ClosePreview(HWND, UINT, UINT_PTR timer, DWORD) {
    if (HWND preview = testkit::FindTopWindow("Preview")) {
        KillTimer(nullptr, timer);
        // The message is posted, not sent, so the form closes from its own message loop after this
        // callback has returned.
        PostMessageA(preview, WM_CLOSE, 0, 0);
    }
}

TEST_F(Printing, PreviewShowsModallyUntilClosed) {
    AddLines(10);
    // The timer must be set before PreviewStrings, which returns only when the form closes; the
    // form's modal loop is what delivers the ticks.
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, &ClosePreview);
    EXPECT_TRUE(Printer.PreviewStrings(&Lines));
    KillTimer(nullptr, timer);
    EXPECT_EQ(testkit::FindTopWindow("Preview"), nullptr);
}

// Adds a shown preview form over three laid-out pages to the Printing fixture. The form is given
// pointers to the strings printer and the page list, so both have to outlive it.
class Preview : public Printing {
protected:
    void SetUp() override {
        Printing::SetUp();
        AddLines(100);  // three pages
        // A failed ASSERT leaves SetUp early with Form still null; the test body is then skipped,
        // but TearDown runs and copes with the null.
        ASSERT_TRUE(Printer.DivideStringsToMetaFiles(&Lines, Pages, "layout"));
        ASSERT_EQ(Pages.Count(), 3);
        Form.reset(TFormStringsPrinterPreview::Make(&Printer, &Pages.List()));
        Form->Show();
        testkit::PumpUntilIdle();
    }
    void TearDown() override {
        // The form goes first, while the pages and the global printer it was made with still
        // exist.
        Form.reset();
        Printing::TearDown();
    }
    void Press(int button) {
        // Buttons are numbered from 1 here but from 0 in the array: Press(3) clicks
        // SpeedButtons[2].
        testkit::Click(Form->SpeedButtons[button - 1], {5, 5});
        testkit::PumpUntilIdle();
    }
    std::vector<bool> PageButtons() const {
        std::vector<bool> enabled;
        for (int i = 0; i < 4; ++i) enabled.push_back(Form->SpeedButtons[i]->Enabled());
        return enabled;
    }

    TMetafilePages Pages;
    std::unique_ptr<TFormStringsPrinterPreview> Form;
};

TEST_F(Preview, PageButtonsFollowThePage) {
    // Each number is right-aligned in three places, hence the two spaces before a single digit.
    EXPECT_EQ(Form->Label1->Caption(), "  1 /   3");
    EXPECT_EQ(PageButtons(), (std::vector<bool>{false, false, true, true}));
    Press(3);
    EXPECT_EQ(Form->Label1->Caption(), "  2 /   3");
    EXPECT_EQ(PageButtons(), (std::vector<bool>{true, true, true, true}));
    Press(4);
    EXPECT_EQ(Form->Label1->Caption(), "  3 /   3");
    EXPECT_EQ(PageButtons(), (std::vector<bool>{true, true, false, false}));
    Press(2);
    // MetaFileIndex counts from 0, so going back from page 3 to page 2 gives 1.
    EXPECT_EQ(Form->MetaFileIndex(), 1);
    Press(1);
    EXPECT_EQ(Form->MetaFileIndex(), 0);
}

TEST_F(Preview, SizesThePageForEachModeAndCentresIt) {
    const TMetafile* page = Pages.List().GetMetaFile(0);
    EXPECT_EQ(Form->Image1->Width(), page->Width());  // no printer: the paper at the screen's resolution
    EXPECT_EQ(Form->Image1->Height(), page->Height());
    const int vscroll = GetSystemMetrics(SM_CXVSCROLL);
    const int hscroll = GetSystemMetrics(SM_CYHSCROLL);
    // The window first takes the page's width and five sixths of the screen's height.
    EXPECT_EQ(Form->Width(), std::min(GetSystemMetrics(SM_CXSCREEN), page->Width() + vscroll + 16));
    // The division comes first and truncates: a screen 1000 high gives 166 * 5 = 830, not 833.
    EXPECT_EQ(Form->Height(), GetSystemMetrics(SM_CYSCREEN) / 6 * 5);

    Press(6);
    EXPECT_EQ(Form->PreviewMode(), TPreviewMode::pmWidth);
    // The scroll bar's width is taken off whether or not the bar is showing.
    const int width = Form->ScrollBox1->ClientWidth() - vscroll;
    EXPECT_EQ(Form->Image1->Width(), width);
    // The height keeps the page's proportions: a width of 600 for a page of 794 by 1123 gives 848.
    // The tolerance of 1 allows for rounding.
    EXPECT_NEAR(Form->Image1->Height(), width * page->Height() / page->Width(), 1);
    // A resize centres the page again without fitting it anew.
    Form->SetBounds(Form->Left(), Form->Top(), Form->Width() + 100, Form->Height());
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->Image1->Width(), width);
    // A scroll bar that comes or goes changes the client width by vscroll and so moves the centre
    // by half of that, which the tolerance covers.
    EXPECT_NEAR(Form->Image1->Left(), (Form->ScrollBox1->ClientWidth() - width) / 2, vscroll / 2 + 1);

    Press(5);
    const int height = Form->ScrollBox1->ClientHeight() - hscroll;
    EXPECT_EQ(Form->Image1->Height(), height);
    EXPECT_NEAR(Form->Image1->Width(), height * page->Width() / page->Height(), 1);
    EXPECT_NEAR(Form->Image1->Left(), (Form->ScrollBox1->ClientWidth() - Form->Image1->Width()) / 2, vscroll / 2 + 1);
    EXPECT_NEAR(Form->Image1->Top(), (Form->ScrollBox1->ClientHeight() - Form->Image1->Height()) / 2, 1);

    const Image shot = testkit::CaptureWindowWithFrame(Form->Handle());
    testkit::WritePng("print-preview.png", shot);

    // A window too small for any page still shows one pixel of it.
    Form->SetBounds(Form->Left(), Form->Top(), 120, 60);
    testkit::PumpUntilIdle();
    // The mode is chosen again because a resize alone does not refit the page. In so low a window
    // the client height less the scroll bar can fall to zero or below.
    Press(5);
    EXPECT_GE(Form->Image1->Height(), 1);
    EXPECT_GE(Form->Image1->Width(), 1);
}

TEST_F(Preview, TheHandDragsAndTheWheelScrollsALargePage) {
    Press(7);
    // Without a page taller than the box there would be nothing to scroll and the drags below
    // would prove nothing.
    ASSERT_GT(Form->Image1->Height(), Form->ScrollBox1->ClientHeight());
    testkit::MoveMouse(Form->Image1, {100, 300});
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->Image1->Cursor(), crOpenHand);
    EXPECT_NE(Screen->Cursors(crOpenHand), nullptr);
    // The page follows the hand: dragging from 300 up to 200 scrolls down by 100.
    testkit::Drag(Form->Image1, {100, 300}, {100, 200});
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->ScrollBox1->ScrollPos().Y, 100);
    // A positive turn scrolls up by the delta itself: 100 - 40 leaves 60.
    testkit::Wheel(Form->Image1, {100, 100}, 40);
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->ScrollBox1->ScrollPos().Y, 60);

    // Fitted to the width, a portrait page only scrolls up and down.
    Press(6);
    testkit::Drag(Form->Image1, {100, 300}, {60, 200});
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->ScrollBox1->ScrollPos().X, 0);
    // The drag again covers 100, and the result is 100 rather than 160, so changing the mode took
    // the position back to the top.
    EXPECT_EQ(Form->ScrollBox1->ScrollPos().Y, 100);

    Press(5);  // fitted to the height: the default cursor
    // The whole page fits now, so there is nothing to drag and no hand is shown.
    testkit::MoveMouse(Form->Image1, {10, 10});
    testkit::PumpUntilIdle();
    EXPECT_EQ(Form->Image1->Cursor(), crDefault);
}

}  // namespace
