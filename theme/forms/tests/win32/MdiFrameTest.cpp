// A plain Win32 MDI frame and its children under the theme: the client window's procedure taken
// over and given back, children keeping their client areas, maximized children and the frame
// redraw they ask the client for.
#include "theme/forms/tests/win32/ThemedWindowKit.h"

namespace {

using namespace themedkit;

// The client handle sits in a static shared by all windows of this class, so a second frame would
// overwrite the first one's. DefFrameProcA needs it with each message and gets null for those that
// come before WM_CREATE.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static HWND client = nullptr;
    if (message == WM_CREATE) {
        // No window menu is named, so the client has none to list its children in; their ids count
        // up from 1000.
        CLIENTCREATESTRUCT create{nullptr, 1000};
        client = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, window,
                                 nullptr, myinstance, &create);
        return 0;
    }
    return DefFrameProcA(window, client, message, wParam, lParam);
}

// Counts the frame's non-client repaints, as the theme asks for them through the client.
int FrameRedraws = 0;
// Must hold the replaced procedure before CountingFrame is installed, since that forwards every
// message to it.
WNDPROC FrameBelow = nullptr;
LRESULT CALLBACK CountingFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCPAINT) ++FrameRedraws;
    return CallWindowProcA(FrameBelow, window, message, wParam, lParam);
}

class MdiFrameTest : public ThemedWindowTest {
protected:
    void SetUp() override {
        ThemedWindowTest::SetUp();
        // A class name can be registered once per process, so the static initializer does it for
        // the first test and later tests reuse its result.
        static const bool registered = [] {
            WNDCLASSA frame{};
            frame.lpfnWndProc = FrameProcedure;
            frame.hInstance = myinstance;
            frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
            frame.lpszClassName = "TessThemedMdiFrame";
            WNDCLASSA child{};
            child.lpfnWndProc = DefMDIChildProcA;
            child.hInstance = myinstance;
            child.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            child.lpszClassName = "TessThemedMdiChild";
            return RegisterClassA(&frame) && RegisterClassA(&child);
        }();
        ASSERT_TRUE(registered);
        // The windows are made with the theme off so that ClientProcedure records the procedure
        // the client had before any takeover. The tests compare against it, so the theme must not
        // come back on before it is read.
        SkinManager->Enabled = false;
        Frame = CreateWindowExA(0, "TessThemedMdiFrame", "MDI frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 200, 80,
                                480, 360, nullptr, nullptr, myinstance, nullptr);
        // The frame creates its client while handling WM_CREATE, so it already exists when
        // CreateWindowExA returns.
        Client = FindWindowExA(Frame, nullptr, "MDICLIENT", nullptr);
        ClientProcedure = GetWindowLongPtrA(Client, GWLP_WNDPROC);
        SkinManager->Enabled = true;
    }
    void TearDown() override {
        // Destroying the frame takes the client and any remaining children with it, while the base
        // fixture is still set up.
        if (IsWindow(Frame)) DestroyWindow(Frame);
        ThemedWindowTest::TearDown();
    }
    // Children are created by the client on WM_MDICREATE. Place, outer size (220 by 150) and style
    // are fixed, so the client areas of two children can be compared directly.
    HWND NewChild(const char* title) {
        MDICREATESTRUCTA child{};
        child.szClass = "TessThemedMdiChild";
        child.szTitle = title;
        child.hOwner = myinstance;
        child.x = 10;
        child.y = 10;
        child.cx = 220;
        child.cy = 150;
        child.style = WS_VISIBLE | WS_OVERLAPPEDWINDOW;
        return reinterpret_cast<HWND>(SendMessageA(Client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
    }

    HWND Frame = nullptr, Client = nullptr;
    LONG_PTR ClientProcedure = 0;
};

TEST_F(MdiFrameTest, TheFrameTakesItsClientOverAndChildrenKeepTheirClientAreas) {
    Activate(Frame);
    TDovUrurForm* frame = SkinnerOf(Frame);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->FormStyle, TSkinFormStyle::sfsMDIform);
    EXPECT_EQ(frame->MDIClient, Client);
    EXPECT_NE(GetWindowLongPtrA(Client, GWLP_WNDPROC), ClientProcedure);

    // The system's client size of a child with this outer size, measured unthemed.
    SkinManager->Enabled = false;
    // It has the same outer size and style as the themed child below, so only the theme could make
    // their client areas differ. It is destroyed before the theme returns.
    HWND plain = NewChild("Plain child");
    const SIZE expected = ClientSize(plain);
    SendMessageA(Client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(plain), 0);
    SkinManager->Enabled = true;

    HWND child = NewChild("Child");
    testkit::PumpUntilIdle(300);
    TDovUrurForm* skinner = SkinnerOf(child);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->FormStyle, TSkinFormStyle::sfsMDIChild);
    EXPECT_EQ(skinner->SkinState, 1);
    EXPECT_TRUE(SameSize(ClientSize(child), expected))
        << ClientSize(child).cx << "x" << ClientSize(child).cy << " expected " << expected.cx << "x" << expected.cy;

    // The child is still open here: switching off must hand the client its old procedure back and
    // leave the child's client area as it was.
    SwitchOff();
    EXPECT_EQ(GetWindowLongPtrA(Client, GWLP_WNDPROC), ClientProcedure);
    EXPECT_TRUE(SameSize(ClientSize(child), expected));
}

TEST_F(MdiFrameTest, AMaximizedChildAsksTheClientToRedrawTheFrame) {
    Activate(Frame);
    ASSERT_NE(SkinnerOf(Frame), nullptr);
    HWND child = NewChild("Child");
    testkit::PumpUntilIdle(300);
    ASSERT_NE(SkinnerOf(child), nullptr);
    SendMessageA(Client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(child), 0);
    testkit::PumpUntilIdle(300);
    EXPECT_EQ(SkinnerOf(child)->WindowState, TSkinWindowState::swsMax);

    // The counter goes on top of whatever procedure the frame has by now, so it sees WM_NCPAINT
    // first and passes it down. It is taken off again before the steps below.
    FrameBelow = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Frame, GWLP_WNDPROC));
    SetWindowLongPtrA(Frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingFrame));
    FrameRedraws = 0;
    // No messages are pumped between this call and the check, so the repaint has to reach the
    // frame during the send. More than one is accepted.
    EXPECT_EQ(SendMessageA(Client, SkinRedrawMDIFrameMessage, 0, 0), 0);
    EXPECT_GE(FrameRedraws, 1);
    SetWindowLongPtrA(Frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FrameBelow));

    // Tiling forgets the maximized child; destroying it too.
    SkinManager->MDIMaximized = true;
    // The flag is set by hand before each of the two messages, so a false afterwards shows that
    // the message cleared it.
    SendMessageA(Client, WM_MDITILE, 0, 0);
    EXPECT_FALSE(SkinManager->MDIMaximized);
    SkinManager->MDIMaximized = true;
    SendMessageA(Client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    EXPECT_FALSE(SkinManager->MDIMaximized);
    testkit::PumpUntilIdle(200);
    // Pending messages run first and then the deleted entries are dropped; only after both is the
    // child's handle expected to find nothing.
    SkinManager->DeleteDeleted();
    EXPECT_EQ(SkinManager->FindSkinForm(child), nullptr);
}

}  // namespace
