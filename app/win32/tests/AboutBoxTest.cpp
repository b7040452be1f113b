// The about box: F1 shows it beside the main window with the user and the version of the
// program, the browser's buttons and the link go through a recorder instead of a browser.
#include "app/win32/tests/MainWindowTest.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "app/win32/AboutAddresses.h"
#include "app/win32/AboutBox.h"
#include "app/win32/FileVersion.h"
#include "framework/platform/Files.h"
#include "framework/ui/Application.h"
#include "framework/ui/Label.h"
#include "framework/ui/testkit/GuiTestKit.h"

namespace {

// Turns each request to the browser or the shell into a line of text, in the order made. The list
// belongs to the test and is held by reference, because the recorder itself is handed over to the
// box.
class TRecordingBrowsing : public TAboutBrowsing {
public:
    explicit TRecordingBrowsing(std::vector<std::string>& calls) : FCalls(calls) {}
    void Navigate(const std::string& address) override { FCalls.push_back("navigate " + address); }
    void GoBack() override { FCalls.push_back("back"); }
    void GoForward() override { FCalls.push_back("forward"); }
    void OpenInShell(const std::string& address) override { FCalls.push_back("open " + address); }

private:
    std::vector<std::string>& FCalls;
};

class AboutBox : public MainWindowTest {
protected:
    // The settings file is written before Start so that the program reads 9.9.9 from it, a version
    // that cannot be mistaken for the program's own 1.0.0. The box is made only when there is
    // none, so it may carry over from an earlier test; each test therefore sets its own Browsing
    // before pressing F1.
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!frmAbort) frmAbort = TCustomForm::Create<TfrmAbort>(Application);
        platform::WriteFileSafely(SettingsFileName(Application->ExeName()), "[VERSION]\r\nvar=9.9.9\r\n");
        Start();
        SetForegroundWindow(Form->Handle());
        testkit::PumpUntilIdle();
    }
    void TearDown() override {
        // The box is closed before the base class takes down the main window it was shown beside.
        frmAbort->Close();
        MainWindowTest::TearDown();
    }
    void PressF1() {
        testkit::PressKey(VK_F1);
        testkit::PumpUntilIdle();
    }
};

TEST_F(AboutBox, F1ShowsTheUserAndTheVersionOfTheProgramEachTime) {
    std::vector<std::string> calls;
    frmAbort->Browsing = std::make_unique<TRecordingBrowsing>(calls);
    EXPECT_EQ(frmAbort->lblVer->Caption(), "9.9.9");  // from the settings file until the box is shown
    // Shown twice because the box must fill itself and navigate at every showing, not only the
    // first: the recorder holds one call after the first round and two after the second.
    for (int showing = 1; showing <= 2; ++showing) {
        PressF1();
        ASSERT_TRUE(frmAbort->Visible()) << showing;
        // A modal box would have disabled the main window.
        EXPECT_TRUE(IsWindowEnabled(Form->Handle())) << "shown modeless";
        const char* user = std::getenv("USERNAME");
        // Stops here when the variable is missing, as the caption cannot be compared with a null
        // pointer.
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(frmAbort->lblUser->Caption(), user);
        EXPECT_EQ(frmAbort->lblVer->Caption(), "1.0.0");
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(showing));
        frmAbort->Close();
        testkit::PumpUntilIdle();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("navigate ") + ManualAddress, std::string("navigate ") + ManualAddress}));
}

TEST_F(AboutBox, ButtonsAndLinkReachTheBrowserAndTheShell) {
    std::vector<std::string> calls;
    frmAbort->Browsing = std::make_unique<TRecordingBrowsing>(calls);
    PressF1();
    // Showing the box has already recorded a navigation to the manual; cleared, so that the list
    // below holds the clicks alone.
    calls.clear();
    // Clicked in this order to match the expected list: Button2 goes back, Button3 forward, and
    // Button1 returns to the manual.
    for (const char* button : {"Button2", "Button3", "Button1"}) {
        auto* control = dynamic_cast<TControl*>(frmAbort->FindComponent(button));
        testkit::Click(control, {5, 5});
    }
    testkit::Click(frmAbort->Label4, {5, 5});
    EXPECT_EQ(calls, (std::vector<std::string>{"back", "forward", std::string("navigate ") + ManualAddress,
                                               std::string("open ") + ProductAddress}));
    EXPECT_EQ(frmAbort->Label4->Caption(), std::string("URL\x81\x46") + ProductAddress);
    testkit::Click(dynamic_cast<TControl*>(frmAbort->FindComponent("btnOk")), {5, 5});
    EXPECT_FALSE(frmAbort->Visible());
}

TEST_F(AboutBox, WithoutABrowserTheUserAndVersionStillShow) {
    // The real browsing class, given a null browser: opening the box must still get as far as
    // filling in both labels.
    frmAbort->Browsing = std::make_unique<TSystemAboutBrowsing>(nullptr);
    PressF1();
    EXPECT_TRUE(frmAbort->Visible());
    EXPECT_EQ(frmAbort->lblVer->Caption(), "1.0.0");
    EXPECT_FALSE(frmAbort->lblUser->Caption().empty());
}

TEST(FileVersion, TheBuiltProgramCarriesItsVersionAndOtherFilesNone) {
    EXPECT_EQ(FileVersionText(TESS_PROGRAM), "1.0.0");
    // The environment is tested for null before a string is made of it. This file stands for one
    // that has no version, the next path for one that does not exist; both must give an empty
    // text.
    const std::string settings = std::string(std::getenv("WINDIR") ? std::getenv("WINDIR") : "C:\\windows") + "\\win.ini";
    EXPECT_EQ(FileVersionText(settings), "");
    EXPECT_EQ(FileVersionText("C:\\no such folder\\none.exe"), "");
}

}  // namespace
