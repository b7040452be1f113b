/*
 * Checks how TPrinter chooses a printer, runs a job page by page and gives up when something is
 * refused. A RecordingSpooler takes the place of the system's and writes each call into a list, so
 * the exact order of document and page calls can be compared without printing. The printer owns
 * the spooler, while the list belongs to the test. The system's own spooler is used once, to check
 * the behaviour on a machine without printers.
 */
#include "framework/ui/tests/UiTest.h"

#include <cstring>

#include "framework/ui/Canvas.h"
#include "framework/ui/Printer.h"
#include "framework/ui/tests/RecordingSpooler.h"

namespace {

class PrinterTest : public UiTest {};

// Holds what a printer with no devices must do: questions get empty or zero answers, and whatever
// needs a device throws EPrinter. It serves for both the recording and the system spooler.
void ExpectNeutral(TPrinter& printer) {
    EXPECT_EQ(printer.Printers()->Count(), 0);
    EXPECT_EQ(printer.PrinterIndex(), -1);
    EXPECT_EQ(printer.Handle(), nullptr);
    EXPECT_EQ(printer.PageWidth(), 0);
    EXPECT_EQ(printer.PageHeight(), 0);
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(printer.Aborted());
    // The outputs start with junk, so that GetPrinter is seen to clear them and not just to leave
    // them alone.
    std::string device = "x", driver = "x", port = "x";
    HGLOBAL mode = reinterpret_cast<HGLOBAL>(1);
    printer.GetPrinter(device, driver, port, mode);
    EXPECT_EQ(device + driver + port, "");
    EXPECT_EQ(mode, nullptr);
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    // The refused BeginDoc must not leave the printer marked as printing.
    EXPECT_FALSE(printer.Printing());
    EXPECT_THROW(printer.Canvas()->TextOut(0, 0, "x"), EPrinter);
    EXPECT_THROW(printer.SetOrientation(TPrinterOrientation::poLandscape), EPrinter);
    EXPECT_THROW(printer.SetPrinterIndex(0), EPrinter);
    EXPECT_THROW(printer.NewPage(), EPrinter);
}

TEST_F(PrinterTest, WithoutAPrinterEveryQueryIsNeutralAndAJobIsRefused) {
    // Declared before the printer, and so destroyed after it, because the spooler keeps writing
    // through the pointer to this list.
    std::vector<std::string> calls;
    TPrinter printer(std::make_unique<RecordingSpooler>(std::vector<TPrinterDevice>{}, "", &calls));
    ExpectNeutral(printer);
    EXPECT_EQ(calls, std::vector<std::string>{});

    // The system's spooler: this machine has no printer installed.
    TPrinter system(CreateSystemPrintSpooler());
    if (system.Printers()->Count() > 0) GTEST_SKIP() << "a printer is installed here";
    ExpectNeutral(system);
}

TEST_F(PrinterTest, AJobGoesToTheSpoolerPageByPageOnTheChosenPrinter) {
    std::vector<std::string> calls;
    TPrinter printer(std::make_unique<RecordingSpooler>(
        std::vector<TPrinterDevice>{{"Draft", "drv", "LPT1:"}, {"Laser", "drv", "USB1:"}}, "Laser", &calls));
    EXPECT_EQ(printer.Printers()->Strings(1), "Laser");
    EXPECT_EQ(printer.PrinterIndex(), 1) << "the default printer is chosen first";
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poPortrait);
    // Set before the job starts, because the orientation goes into the device context, as
    // "CreateDC Laser landscape" shows below.
    printer.SetOrientation(TPrinterOrientation::poLandscape);
    printer.SetTitle("\x8c\xa9\x90\xcf\x8f\x91");  // 見積書
    // BeginDoc opens the first page itself and EndDoc closes the last, so the single NewPage in
    // between makes two pages.
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 1);
    printer.Canvas()->TextOut(10, 10, "page 1");
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    EXPECT_THROW(printer.SetPrinterIndex(0), EPrinter) << "no other printer in the middle of a job";
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    printer.Canvas()->TextOut(10, 10, "page 2");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_GT(printer.PageWidth(), 0);
    // The refused BeginDoc and SetPrinterIndex have left no entries, so they were turned down
    // before they reached the spooler.
    EXPECT_EQ(calls, (std::vector<std::string>{"CreateDC Laser landscape", "StartDoc \x8c\xa9\x90\xcf\x8f\x91",
                                               "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc"}));
    EXPECT_THROW(printer.EndDoc(), EPrinter);

    calls.clear();
    printer.BeginDoc();
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(printer.Printing());
    // There is no second CreateDC: the device context and the title are kept from the job before.
    // An abort also goes straight to AbortDoc, without an EndPage.
    EXPECT_EQ(calls, (std::vector<std::string>{"StartDoc \x8c\xa9\x90\xcf\x8f\x91", "StartPage", "AbortDoc"}));
    printer.BeginDoc();
    EXPECT_FALSE(printer.Aborted()) << "a new job clears the abort";
    printer.EndDoc();
}

TEST_F(PrinterTest, SetPrinterChoosesAPrinterWithACopyOfTheGivenDeviceMode) {
    std::vector<std::string> calls;
    TPrinter printer(std::make_unique<RecordingSpooler>(std::vector<TPrinterDevice>{{"Laser", "drv", "USB1:"}},
                                                        "Laser", &calls));
    std::string device, driver, port;
    HGLOBAL mode = nullptr;
    printer.GetPrinter(device, driver, port, mode);
    EXPECT_EQ(device + "|" + driver + "|" + port, "Laser|drv|USB1:");
    ASSERT_NE(mode, nullptr);

    // The copy takes the size of the whole block, since a driver may keep data of its own behind
    // the DEVMODEA fields.
    HGLOBAL given = GlobalAlloc(GHND, GlobalSize(mode));
    std::memcpy(GlobalLock(given), GlobalLock(mode), GlobalSize(mode));
    GlobalUnlock(mode);
    static_cast<DEVMODEA*>(GlobalLock(given))->dmOrientation = DMORIENT_LANDSCAPE;
    GlobalUnlock(given);
    // This printer is not in the spooler's list, so it is added at the end: the count goes from 1
    // to 2 and the new index is 1.
    printer.SetPrinter("Plotter", "plot", "COM1:", given);
    EXPECT_EQ(printer.Printers()->Count(), 2);
    EXPECT_EQ(printer.PrinterIndex(), 1);
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poLandscape);
    GlobalFree(given);  // the caller's handle stays the caller's
    EXPECT_EQ(printer.Orientation(), TPrinterOrientation::poLandscape);
    printer.GetPrinter(device, driver, port, mode);
    EXPECT_EQ(device + "|" + driver + "|" + port, "Plotter|plot|COM1:");
    printer.SetPrinterIndex(-1);
    EXPECT_EQ(printer.PrinterIndex(), 0) << "-1 goes back to the default printer";
}

TEST_F(PrinterTest, APageOrJobTheSpoolerRefusesIsReportedAndTheJobGivenUp) {
    for (const std::string refused : {"EndPage", "StartPage", "EndDoc"}) {
        std::vector<std::string> calls;
        auto spooler = std::make_unique<RecordingSpooler>(std::vector<TPrinterDevice>{{"Laser", "drv", "USB1:"}}, "Laser", &calls);
        // The plain pointer is taken before the spooler moves into the printer, and it can be used
        // as long as the printer lives.
        RecordingSpooler* recording = spooler.get();
        TPrinter printer(std::move(spooler));
        printer.BeginDoc();
        // Set only after BeginDoc, which starts a page itself and would already fail when
        // "StartPage" is refused.
        recording->Refuse = refused;
        if (refused == "EndDoc") {
            EXPECT_THROW(printer.EndDoc(), EPrinter);
        } else {
            // NewPage ends the current page and then starts the next, so it meets a refusal of
            // either call.
            EXPECT_THROW(printer.NewPage(), EPrinter) << refused;
        }
        EXPECT_FALSE(printer.Printing()) << refused;
        EXPECT_TRUE(printer.Aborted()) << refused;
        EXPECT_EQ(calls.back(), "AbortDoc") << refused;
    }
}

}  // namespace
