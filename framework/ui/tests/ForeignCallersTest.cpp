/*
 * Pins what code outside the framework relies on: odd CN_NOTIFY messages, menu bars taken off a
 * window, painting into a supplied device context, direct calls to control members, and fixed
 * message numbers, class names and window properties. Tests build a form, act on it through raw
 * Windows calls or the testkit, and compare what the framework did. TMessageCounter watches a
 * control by standing in front of its WindowProc, small log structs collect events, and
 * MemoryContext with DcState lets pixels and context state be compared. Message counters are made
 * after their form, so they go while the control still exists.
 */
#include "framework/ui/tests/UiTest.h"

#include <atomic>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/HeaderControl.h"
#include "framework/ui/ListView.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RangeControls.h"
#include "framework/ui/ShortCuts.h"
#include "framework/ui/TabControl.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/TreeView.h"
#include "framework/ui/testkit/DialogAnswerer.h"

namespace {

// Counts one message on its way through a control's WindowProc, passing everything on.
class TMessageCounter : public TObject {
public:
    // Saves the present handler before putting its own in its place, since Layer and the
    // destructor both depend on it. The counter must die before its control, because the
    // destructor writes to it, and two counters on one control must go in reverse order of making,
    // or the wrong handler is put back.
    TMessageCounter(TControl* control, UINT msg) : FControl(control), FMsg(msg) {
        FSaved = control->WindowProc;
        control->WindowProc = TWndMethod::Of<&TMessageCounter::Layer>(this);
    }
    ~TMessageCounter() override { FControl->WindowProc = FSaved; }
    int Count = 0;

private:
    void Layer(TMessage& message) {
        if (message.Msg == FMsg) ++Count;
        FSaved(message);
    }
    TControl* FControl;
    UINT FMsg;
    TWndMethod FSaved;
};

struct ExceptionRecorder : TObject {
    std::vector<std::string> Messages;
    void Record(TObject*, const std::exception& e) { Messages.push_back(e.what()); }
};

struct ClickCounter : TObject {
    int Clicks = 0;
    void Click(TObject*) { ++Clicks; }
};

class ForeignCallersTest : public UiTest {
protected:
    std::unique_ptr<TForm> NewForm(int width = 320, int height = 240) {
        auto form = MakeForm<TForm>();
        form->SetBounds(40, 40, width, height);
        form->SetColor(clTeal);
        return form;
    }
};

// Other parties send CN_NOTIFY with an lParam that is no notification header (a number that
// tells a theme's end of activation). Forms and every control that reads reflected
// notifications answer it by default, reading nothing at that address.
TEST_F(ForeignCallersTest, NotificationWithoutAHeaderIsLeftToDefaultProcessing) {
    ExceptionRecorder recorder;
    Application->OnException.Bind<&ExceptionRecorder::Record>(&recorder);
    auto form = NewForm(480, 320);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(0, 0, 100, 50);
    auto* pages = new TPageControl(form.get());
    pages->SetParent(form.get());
    pages->SetBounds(100, 0, 200, 120);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetPageControl(pages);
    auto* tabs = new TTabControl(form.get());
    auto* header = new THeaderControl(form.get());
    auto* list = new TListView(form.get());
    auto* tree = new TTreeView(form.get());
    auto* upDown = new TUpDown(form.get());
    auto* toolBar = new TToolBar(form.get());
    int top = 130;
    for (TWinControl* c : std::initializer_list<TWinControl*>{tabs, header, list, tree, upDown, toolBar}) {
        c->SetParent(form.get());
        c->SetBounds(0, top, 120, 24);
        top += 26;
    }
    ShowAndSettle(form.get());
    for (TWinControl* c : std::initializer_list<TWinControl*>{form.get(), panel, pages, sheet, tabs, header, list,
                                                             tree, upDown, toolBar}) {
        SCOPED_TRACE(c->ClassName());
        // The number stands where a pointer is expected, so reading it as a header would fault.
        // Each control gets it twice, through its window and through Perform, which bypasses the
        // window; a null header must be answered with 0 as well.
        EXPECT_EQ(SendMessageA(c->Handle(), CN_NOTIFY, 0, 16802), 0);
        EXPECT_EQ(c->Perform(CN_NOTIFY, 0, 16802), 0);
        EXPECT_EQ(c->Perform(CN_NOTIFY, 0, 0), 0);
    }
    testkit::PumpUntilIdle();
    EXPECT_TRUE(recorder.Messages.empty());
    // A real notification still reaches its control: clicking a tab changes the page.
    auto* second = new TTabSheet(form.get());
    second->SetPageControl(pages);
    testkit::PumpUntilIdle();
    RECT tab{};
    // Index 1 is the tab of the page just added. Its rectangle comes from the tab window itself,
    // so the click at its centre holds whatever font or theme sets the tab's size.
    SendMessageA(pages->Handle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
    testkit::Click(pages, {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2});
    testkit::PumpUntilIdle();
    EXPECT_EQ(pages->ActivePage(), second);
}

// Another party (a painted menu bar) has taken the form's menu bar off its window. Every change
// of the main menu tells the form, whose default handling puts the bar back; nothing else puts
// it back, and the menu's shortcuts work while it is off.
TEST_F(ForeignCallersTest, MainMenuChangedWhileDetachedTellsTheForm) {
    auto form = NewForm();
    auto* menu = new TMainMenu(form.get());
    auto* file = new TMenuItem(form.get());
    file->SetCaption("&File");
    menu->Items()->Add(file);
    auto* open = new TMenuItem(form.get());
    open->SetCaption("&Open");
    open->SetShortCut(ShortCut('K', {TShiftStateFlag::ssCtrl}));
    ClickCounter opened;
    open->OnClick.Bind<&ClickCounter::Click>(&opened);
    file->Add(open);
    form->SetMenu(menu);
    ShowAndSettle(form.get());
    ASSERT_EQ(GetMenu(form->Handle()), menu->Handle());

    TMessageCounter changes(form.get(), CM_MENUCHANGED);
    struct Change {
        const char* What;
        std::function<void()> Do;
        // Top-level items the native menu should have after the step: File and the new item make
        // 2, hiding takes the new one out of the native bar although it stays in Items, and
        // removing it then still leaves 1.
        int Items;
    };
    auto* recent = new TMenuItem(form.get());
    recent->SetCaption("&Recent");
    const Change cases[] = {
        {"added", [&] { menu->Items()->Add(recent); }, 2},
        {"renamed", [&] { recent->SetCaption("&History"); }, 2},
        {"hidden", [&] { recent->SetVisible(false); }, 1},
        {"removed", [&] { menu->Items()->Remove(recent); }, 1},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.What);
        // Taken off before each step, so a bar found on the window afterwards was put back by that
        // step and is not left over from an earlier one.
        SetMenu(form->Handle(), nullptr);
        const int before = changes.Count;
        c.Do();
        testkit::PumpUntilIdle();
        EXPECT_GT(changes.Count, before);
        EXPECT_EQ(GetMenu(form->Handle()), menu->Handle());
        EXPECT_EQ(GetMenuItemCount(menu->Handle()), c.Items);
    }
    delete recent;

    SetMenu(form->Handle(), nullptr);
    form->SetFocus();
    testkit::PumpUntilIdle();
    testkit::PressKey('K', false, true);
    testkit::PumpUntilIdle();
    EXPECT_EQ(opened.Clicks, 1) << "the shortcut works with the bar off the window";
    form->Invalidate();
    testkit::PumpUntilIdle();
    EXPECT_EQ(GetMenu(form->Handle()), nullptr) << "the framework left the bar off";
}

// A 32-bit bitmap in a memory context, filled white.
struct MemoryContext {
    MemoryContext(int width, int height) : Width(width) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes the bitmap top-down, so row 0 is the top one, and at 32 bits a
        // row needs no padding. Both let At find a pixel as y * Width + x.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateDIBSection(Dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&Bits), nullptr, 0);
        Old = SelectObject(Dc, Bitmap);
        PatBlt(Dc, 0, 0, width, height, WHITENESS);
    }
    ~MemoryContext() {
        SelectObject(Dc, Old);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
    }
    std::uint32_t At(int x, int y) const {
        // GDI may still hold drawing calls in its batch, so it is flushed before the memory is
        // read directly. The mask drops the unused top byte and leaves 0xRRGGBB, so red reads
        // 0xFF0000, the reverse of a COLORREF's order.
        GdiFlush();
        return Bits[y * Width + x] & 0xFFFFFF;
    }
    int Width;
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ Old = nullptr;
    std::uint32_t* Bits = nullptr;
};

// The pixels of `image` inside `r`, as an image of their own.
testkit::Image Cut(const testkit::Image& image, const TRect& r) {
    testkit::Image part;
    part.Width = r.Width();
    part.Height = r.Height();
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) part.Pixels.push_back(image.At(x, y));
    return part;
}

// A snapshot of what the owner of a device context expects to find unchanged. Objects are compared
// by handle, so a pen swapped for an identical one counts as a change; the clip is compared by its
// bounding box in logical coordinates.
struct DcState {
    POINT Origin{};
    RECT Clip{};
    HGDIOBJ Pen = nullptr, Brush = nullptr, Font = nullptr;
    COLORREF TextColor = 0, BkColor = 0;
    int BkMode = 0, Rop = 0;
    explicit DcState(HDC dc) {
        GetViewportOrgEx(dc, &Origin);
        GetClipBox(dc, &Clip);
        Pen = GetCurrentObject(dc, OBJ_PEN);
        Brush = GetCurrentObject(dc, OBJ_BRUSH);
        Font = GetCurrentObject(dc, OBJ_FONT);
        TextColor = GetTextColor(dc);
        BkColor = GetBkColor(dc);
        BkMode = GetBkMode(dc);
        Rop = GetROP2(dc);
    }
    bool operator==(const DcState& o) const {
        return Origin.x == o.Origin.x && Origin.y == o.Origin.y && EqualRect(&Clip, &o.Clip) && Pen == o.Pen &&
               Brush == o.Brush && Font == o.Font && TextColor == o.TextColor && BkColor == o.BkColor &&
               BkMode == o.BkMode && Rop == o.Rop;
    }
};

// A parent painted into a memory device context whose origin is moved and whose drawing is
// clipped: what it shows on the screen appears there shifted and cut exactly, the context is
// handed back as it came, and the window's own invalid area is left for its own painting.
TEST_F(ForeignCallersTest, ParentPaintsIntoAGivenContextAtItsOriginAndClip) {
    auto form = NewForm(420, 300);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(10, 10, 120, 90);
    panel->SetCaption("");
    panel->SetColor(clYellow);
    auto* group = new TGroupBox(form.get());
    group->SetBounds(140, 10, 120, 90);
    group->SetCaption("");
    auto* pages = new TPageControl(form.get());
    pages->SetBounds(10, 110, 250, 150);
    auto* sheet = new TTabSheet(form.get());
    sheet->SetColor(clFuchsia);
    for (TWinControl* c : std::initializer_list<TWinControl*>{panel, group, pages}) c->SetParent(form.get());
    sheet->SetPageControl(pages);
    pages->SetActivePage(sheet);
    auto* bare = NewForm(160, 120).release();
    std::unique_ptr<TForm> bareOwner(bare);
    for (TWinControl* parent : std::initializer_list<TWinControl*>{panel, group, sheet, bare}) {
        auto* shape = new TTestShape(form.get());
        // Each parent gets a child without a window of its own, so its painting has to include
        // such children as well as its own face.
        shape->SetBounds(12, 18, 40, 30);
        shape->SetColor(clRed);
        shape->SetParent(parent);
    }
    ShowAndSettle(form.get());
    ShowAndSettle(bare);

    for (TWinControl* parent : std::initializer_list<TWinControl*>{panel, group, sheet, bare}) {
        SCOPED_TRACE(parent->ClassName());
        parent->Repaint();
        testkit::PumpUntilIdle();
        const testkit::Image shown = testkit::CaptureWindow(parent->Handle());
        // The bitmap exceeds the parent by twice the origin of 30 and 20, which leaves a margin on
        // every side where stray drawing would show.
        const int width = shown.Width + 60, height = shown.Height + 40;
        MemoryContext memory(width, height);
        HDC dc = memory.Dc;
        // The origin is moved before the clip is set, as IntersectClipRect takes logical
        // coordinates: the clip's left edge 8 then falls on device x 38 and its top 6 on device y
        // 26.
        SetViewportOrgEx(dc, 30, 20, nullptr);
        const TRect clip{8, 6, shown.Width - 14, shown.Height - 9};  // in the parent's coordinates
        IntersectClipRect(dc, clip.Left, clip.Top, clip.Right, clip.Bottom);
        const DcState before(dc);

        // Makes the window owe a paint of its own. A handler that went through BeginPaint despite
        // the given context would validate that area, and the check of the update rectangle would
        // fail.
        InvalidateRect(parent->Handle(), nullptr, FALSE);
        SendMessageA(parent->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        SendMessageA(parent->Handle(), WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_TRUE(DcState(dc) == before) << "the context is handed back as it came";
        RECT update{};
        EXPECT_TRUE(GetUpdateRect(parent->Handle(), &update, FALSE)) << "the window's own paint is still due";

        testkit::Image painted;
        painted.Width = width;
        painted.Height = height;
        for (int i = 0; i < width * height; ++i) painted.Pixels.push_back(memory.At(i % width, i / width));
        EXPECT_TRUE(testkit::RegionMatches(painted, 30 + clip.Left, 20 + clip.Top, Cut(shown, clip)))
            << "the clipped part shows shifted by the origin";
        const TRect inside{30 + clip.Left, 20 + clip.Top, 30 + clip.Right, 20 + clip.Bottom};
        // White pixels outside the clip are all the white ones less those inside it, and every
        // outside pixel must still be white. For a parent shown as 120 by 90 the bitmap is 180 by
        // 130, or 23400 pixels, and the clip 98 by 75, or 7350, so 16050 are expected.
        const int white = testkit::CountPixels(painted, {0, 0, width, height}, 0xFFFFFF) -
                          testkit::CountPixels(painted, inside, 0xFFFFFF);
        EXPECT_EQ(white, width * height - inside.Width() * inside.Height()) << "nothing is drawn outside the clip";

        testkit::PumpUntilIdle();
    }
}

struct MouseDownLog : TObject {
    std::vector<TPoint> Downs;
    void Down(TObject*, TMouseButton, TShiftState, int x, int y) { Downs.push_back({x, y}); }
};

// What a skinner calls on controls from outside: the windowless children painted from one of
// them up, a press handed to a control, and a control's canvas drawing on a context of its own.
TEST_F(ForeignCallersTest, MembersCalledFromOutsideWork) {
    auto form = NewForm();
    auto* lower = new TTestShape(form.get());
    lower->SetBounds(10, 10, 40, 40);
    lower->SetColor(clRed);
    auto* upper = new TTestShape(form.get());
    upper->SetBounds(30, 30, 40, 40);
    upper->SetColor(clBlue);
    lower->SetParent(form.get());
    upper->SetParent(form.get());
    ShowAndSettle(form.get());

    MemoryContext memory(100, 100);
    // The shapes overlap from 30 to 50, so one point is read in each alone: (20, 20) is in the
    // lower only and (50, 50) in the upper only, as the lower ends just before 50. Starting at the
    // upper leaves the lower out; starting at null paints both.
    form->PaintControls(memory.Dc, upper);
    EXPECT_EQ(memory.At(20, 20), 0xFFFFFFu) << "the lower control is below the first one painted";
    EXPECT_EQ(memory.At(50, 50), 0x0000FFu);
    form->PaintControls(memory.Dc, nullptr);
    EXPECT_EQ(memory.At(20, 20), 0xFF0000u);
    EXPECT_EQ(memory.At(50, 50), 0x0000FFu);

    MouseDownLog downs;
    upper->OnMouseDown.Bind<&MouseDownLog::Down>(&downs);
    upper->MouseDown(TMouseButton::mbLeft, {}, 5, 6);
    ASSERT_EQ(downs.Downs.size(), 1u);
    EXPECT_EQ(downs.Downs[0].X, 5);
    ClickCounter clicks;
    upper->OnClick.Bind<&ClickCounter::Click>(&clicks);
    upper->Click();
    EXPECT_EQ(clicks.Clicks, 1);

    MemoryContext other(100, 100);
    // The canvas stays locked for as long as it draws on a borrowed context. Its handle goes back
    // to null before the unlock, so it no longer refers to that context when MemoryContext deletes
    // it. The fill uses the context's own coordinates, which is why (70, 70) is read back
    // unshifted.
    TCanvas* canvas = upper->Canvas();
    canvas->Lock();
    canvas->SetHandle(other.Dc);
    canvas->Brush()->SetColor(clLime);
    canvas->FillRect({60, 60, 80, 80});
    canvas->SetHandle(nullptr);
    canvas->Unlock();
    EXPECT_EQ(other.At(70, 70), 0x00FF00u);
    testkit::PumpUntilIdle();
    Application->DoIdleWork();  // gives back the canvases' own contexts
    EXPECT_EQ(other.At(70, 70), 0x00FF00u);
}

// Numbers that other parties send and test for.
TEST_F(ForeignCallersTest, MessageNumbersStay) {
    EXPECT_EQ(CM_MENUCHANGED, 0xB015u);
    EXPECT_EQ(CM_RECREATEWND, 0xB033u);
    EXPECT_EQ(CM_MOUSEENTER, 0xB013u);
    EXPECT_EQ(CM_MOUSELEAVE, 0xB014u);
    EXPECT_EQ(CM_DIALOGCHAR, 0xB006u);
    EXPECT_EQ(CM_ENABLEDCHANGED, 0xB00Cu);
    EXPECT_EQ(CM_VISIBLECHANGED, 0xB00Bu);
    EXPECT_EQ(CM_EXIT, 0xB01Bu);
    EXPECT_EQ(CM_CHECKEDCHANGED, 0xB0D0u);
    // The CN_ numbers are a Windows message plus 0xBC00: WM_NOTIFY is 0x4E and gives 0xBC4E,
    // WM_COMMAND 0x111 gives 0xBD11 and WM_VSCROLL 0x115 gives 0xBD15.
    EXPECT_EQ(CN_NOTIFY, 0xBC4Eu);
    EXPECT_EQ(CN_COMMAND, 0xBD11u);
    EXPECT_EQ(CN_VSCROLL, 0xBD15u);
}

// The check box and the radio button tell whoever paints over them that their mark changed,
// whether the user clicked or the program set it.
TEST_F(ForeignCallersTest, CheckedStateChangesAreAnnounced) {
    auto form = NewForm();
    auto* check = new TCheckBox(form.get());
    check->SetBounds(10, 10, 120, 20);
    auto* radio = new TRadioButton(form.get());
    radio->SetBounds(10, 40, 120, 20);
    check->SetParent(form.get());
    radio->SetParent(form.get());
    ShowAndSettle(form.get());
    // Attached after the form is shown, so nothing sent while the windows are made is counted.
    // From there the counts must grow by exactly one for each change, by click or by SetChecked.
    TMessageCounter checks(check, CM_CHECKEDCHANGED), radios(radio, CM_CHECKEDCHANGED);
    testkit::Click(check, {6, 10});
    testkit::PumpUntilIdle();
    ASSERT_TRUE(check->Checked());
    EXPECT_EQ(checks.Count, 1);
    check->SetChecked(false);
    EXPECT_EQ(checks.Count, 2);
    testkit::Click(radio, {6, 10});
    testkit::PumpUntilIdle();
    ASSERT_TRUE(radio->Checked());
    EXPECT_EQ(radios.Count, 1);
    radio->SetChecked(false);
    EXPECT_EQ(radios.Count, 2);
}

struct HoverLog : TObject {
    std::vector<std::string> Events;
    // The sender arrives as a plain TObject; the unchecked cast holds because the log is bound
    // only to controls, which are components.
    void Enter(TObject* sender) { Events.push_back("enter " + static_cast<TComponent*>(sender)->Name()); }
    void Leave(TObject* sender) { Events.push_back("leave " + static_cast<TComponent*>(sender)->Name()); }
};

// Moving the real mouse from a windowless control to a windowed one and off both.
TEST_F(ForeignCallersTest, MouseEnteringAndLeavingReachWindowlessControlsToo) {
    auto form = NewForm();
    auto* shape = new TTestShape(form.get());
    shape->SetName("Shape");
    shape->SetBounds(10, 10, 60, 40);
    auto* pad = new TPanel(form.get());
    pad->SetName("Pad");
    pad->SetBounds(100, 10, 60, 40);
    HoverLog log;
    for (TControl* c : std::initializer_list<TControl*>{shape, pad}) {
        c->SetParent(form.get());
        c->OnMouseEnter.Bind<&HoverLog::Enter>(&log);
        c->OnMouseLeave.Bind<&HoverLog::Leave>(&log);
    }
    ShowAndSettle(form.get());
    // Starts and ends over the bare form. (30, 30) lies in the shape, which covers 10 to 70
    // across, and (130, 30) in the pad, which covers 100 to 160. The queue is emptied after each
    // move, so one position is dealt with before the next.
    for (TPoint at : {TPoint{200, 150}, TPoint{30, 30}, TPoint{130, 30}, TPoint{200, 150}}) {
        testkit::MoveMouse(form.get(), at);
        testkit::PumpUntilIdle();
    }
    EXPECT_EQ(log.Events, (std::vector<std::string>{"enter Shape", "leave Shape", "enter Pad", "leave Pad"}));
}

// Names by which other parties pick windows out stay as they are.
TEST_F(ForeignCallersTest, WindowClassNamesStay) {
    auto form = MakeForm<TSampleForm>();
    char name[64] = "";
    GetClassNameA(form->Handle(), name, sizeof name);
    EXPECT_STREQ(name, "TSampleForm");
    GetClassNameA(Application->Handle(), name, sizeof name);
    EXPECT_STREQ(name, "TApplication");

    std::atomic<LONG_PTR> style = 0;
    std::string dialogClass;
    // ShowMessage does not return until its dialog is closed, so the answerer has to be waiting
    // beforehand. It notes the class and style first and presses OK last, while the dialog still
    // exists.
    testkit::DialogAnswerer answerer([&](HWND dialog) {
        char text[64] = "";
        GetClassNameA(dialog, text, sizeof text);
        dialogClass = text;
        style = GetWindowLongPtrA(dialog, GWL_STYLE);
        testkit::PressButton(IDOK)(dialog);
    });
    ShowMessage("classes");
    EXPECT_EQ(dialogClass, "#32770");
    // A style of 0 would pass the flag test below without ever having been read, so it is ruled
    // out first.
    EXPECT_NE(style.load(), 0);
    EXPECT_EQ(style.load() & DS_SETFOREGROUND, 0) << "shown as a message box, not as a foreground dialog";
}

// The window property by which the framework finds a window's control.
TEST_F(ForeignCallersTest, ControlsAreFoundByTheirNamedWindowProperty) {
    // The name holds the module's address in 16 hex digits and the thread's id in 8, so it differs
    // between modules and threads. With the 10 letters in front it takes 34 characters and a
    // terminator.
    char expected[48];
    snprintf(expected, sizeof expected, "ControlOfs%016llX%08lX",
             static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr))),
             static_cast<unsigned long>(GetCurrentThreadId()));
    EXPECT_EQ(ControlPropertyName(), expected);
    char atomName[64] = "";
    GlobalGetAtomNameA(ControlAtom(), atomName, sizeof atomName);
    EXPECT_STREQ(atomName, expected);
    auto form = NewForm();
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    // The property holds the object's address as a TWinControl, so the panel is converted to that
    // base before it becomes a handle. Whoever reads the property back has to use the same type.
    EXPECT_EQ(GetPropA(panel->Handle(), expected), static_cast<HANDLE>(static_cast<TWinControl*>(panel)));
    EXPECT_EQ(FindControl(panel->Handle()), panel);
}

}  // namespace
