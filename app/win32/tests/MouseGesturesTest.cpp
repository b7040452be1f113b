// Mouse gestures drawn with the real right button on a page editor, and the gesture editor drawn
// into: strokes run their bound commands, a right click opens the tab menu at the pointer.
#include "app/win32/tests/MainWindowTest.h"

#include <string>
#include <vector>

#include "app/win32/CanvasArea.h"
#include "app/win32/GestureArrows.h"
#include "editor/win32/Editor.h"
#include "framework/core/Color.h"
#include "framework/platform/Files.h"
#include "framework/ui/Application.h"
#include "framework/ui/Image.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/testkit/DialogAnswerer.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/Region.h"

namespace {

// A stroke from (100, 40) through steps of 25 pixels: 2 down, 6 right, 8 up, 4 left.
std::vector<TPoint> Stroke(const std::string& steps) {
    // Each step starts from the point before it, and Y grows downwards. "26" gives (100, 40),
    // (100, 65), (125, 65).
    std::vector<TPoint> points{{100, 40}};
    for (const char step : steps) {
        TPoint p = points.back();
        p.X += step == '6' ? 25 : step == '4' ? -25 : 0;
        p.Y += step == '2' ? 25 : step == '8' ? -25 : 0;
        points.push_back(p);
    }
    return points;
}

// The screen rectangle of the popup menu that was open, read by a timer that then closes it.
RECT OpenMenuRect{};
// Tells a menu that was really seen from a rectangle nobody filled in. It outlives a test, so it
// is reset before use.
bool MenuOpened = false;

// Fires once, while the menu's own modal loop is running. "#32768" is the window class Windows
// gives its popup menus, and `EndMenu` closes the menu so that the click that opened it can
// return.
void CALLBACK ReadAndCloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (HWND menu = FindWindowA("#32768", nullptr); menu && IsWindowVisible(menu)) {
        MenuOpened = true;
        GetWindowRect(menu, &OpenMenuRect);
    }
    EndMenu();
}

class MouseGestures : public MainWindowTest {
protected:
    TEditor* editor = nullptr;

    // Bindings from a hand-written settings file, as the program reads them at start.
    void StartWithBindings(const std::string& gestures) {
        // The base `SetUp` deletes the settings file and `Start` reads it, so it has to be written
        // between the two. Each binding is a pair of lines with the same number: `Gesture0` holds
        // the directions, `GesItem0` the component to run.
        platform::WriteFileSafely(SettingsFileName(Application->ExeName()), "[GESTURE]\r\n" + gestures);
        Start();
        SetForegroundWindow(Form->Handle());
        editor = ActiveEditor();
        ASSERT_NE(editor, nullptr);
    }
    void Draw(const std::string& steps) { testkit::DragThrough(editor, Stroke(steps), TMouseButton::mbRight); }
};

TEST_F(MouseGestures, StrokesRunTheCommandsTheSettingsFileBinds) {
    StartWithBindings("Gesture0=26\r\nGesItem0=acNewPage\r\nGesture1=6\r\nGesItem1=acAllSelect\r\n");
    editor->Lines()->SetTextStr("abc\r\ndef");
    Draw("222666");  // down three steps, then right three: 26
    EXPECT_EQ(Form->Gesture.Text, "26");
    EXPECT_EQ(Form->PageCount, 2);
    // The stroke opened a second page. `editor` still points to the first one and has to be
    // fetched again, or the next strokes would be drawn on the page behind.
    editor = ActiveEditor();
    editor->Lines()->SetTextStr("xyz");
    // Steps in one direction count as a single stroke, so "66" is read as 6, which is bound to
    // acAllSelect.
    Draw("66");
    EXPECT_EQ(editor->GetSelText(), "xyz");
    Draw("88");  // bound to nothing
    EXPECT_EQ(Form->PageCount, 2);
}

TEST_F(MouseGestures, OnlyAnActionOrAMenuItemRuns) {
    StartWithBindings("");
    editor->Lines()->SetTextStr("a\r\nb");
    // Rows put straight into the list, with the component name first and the gesture code last:
    // one names a menu item, one a component that cannot be run, and one nothing on the form.
    Form->ProcessList[5][0] = {"mnSetSiori3", "", 44};
    Form->ProcessList[5][1] = {"PMenu1", "", 22};
    Form->ProcessList[5][2] = {"acNoSuchAction", "", 88};
    EXPECT_TRUE(Form->ExecuteGesture(44));
    // The return value alone would not show that the command ran; the mark `rm3` on the first row
    // does.
    EXPECT_TRUE(editor->GetListRowMarks(0).Contains(rm3));
    EXPECT_FALSE(Form->ExecuteGesture(22));
    EXPECT_FALSE(Form->ExecuteGesture(88));
    // Code 0 stands for "no gesture", as clearing leaves it, so it must not run anything.
    EXPECT_FALSE(Form->ExecuteGesture(0));
}

TEST_F(MouseGestures, ARightClickWithoutAStrokeOpensTheTabMenuAtThePointer) {
    StartWithBindings("");
    MenuOpened = false;
    // Started before the click, because the open menu keeps control until it is closed. The 300 ms
    // leave it time to appear.
    SetTimer(nullptr, 0, 300, &ReadAndCloseMenu);
    testkit::Click(editor, {100, 40}, TMouseButton::mbRight);
    testkit::PumpUntilIdle();
    ASSERT_TRUE(MenuOpened);
    const TPoint pointer = editor->ClientToScreen({100, 40});
    // The menu's top left corner has to lie within two pixels of the clicked point, both in screen
    // coordinates.
    EXPECT_LE(std::abs(OpenMenuRect.left - pointer.X), 2);
    EXPECT_LE(std::abs(OpenMenuRect.top - pointer.Y), 2);
    EXPECT_EQ(editor->PopupMenu(), Form->PDummy);
}

// Tests the form in which a gesture is drawn to bind it. `Form->GestureEditRow` carries the code
// in and out: the editor shows it as arrows when it opens, and OK writes the new code back.
// `GestureChanged` tells whether there was a change.
class GestureEditor : public MouseGestures {
protected:
    void SetUp() override {
        MouseGestures::SetUp();
        StartWithBindings("");
        // Made once and shared by the tests that follow, so `Edit` has to reset `GestureChanged`
        // and set the row before each showing.
        if (!CanvasArea) CanvasArea = TCustomForm::Create<TCanvasArea>(Application);
    }
    // Opens the editor on a row as the settings dialog does, and answers it with `act` run from
    // the form's own message loop.
    void Edit(int code, const std::function<void()>& act) {
        Form->GestureEditRow = {"acOpen", "", code};
        CanvasArea->GestureChanged = false;
        CanvasArea->Show();
        // The arrows are read from the screen, so the form has to be painted before `act` looks at
        // it.
        testkit::PumpUntilIdle();
        act();
        testkit::PumpUntilIdle();
    }
    void DrawOnEditor(const std::string& steps) {
        std::vector<TPoint> points = Stroke(steps);
        testkit::DragThrough(CanvasArea, points, TMouseButton::mbRight);
    }
    // Which arrow each picture shows, read from the screen: the Tag of the button whose glyph
    // it shows, '0' for none.
    std::string Arrows() {
        testkit::PumpUntilIdle();
        // One capture serves all eight pictures. Each is compared with the glyphs of all eight
        // buttons, and a picture that matches none keeps '0', so code 62 reads as "62000000".
        const testkit::Image shown = testkit::CaptureWindow(CanvasArea->Handle());
        std::string arrows;
        for (int i = 1; i <= 8; ++i) {
            auto* picture = dynamic_cast<TImage*>(CanvasArea->FindComponent("gesPic" + std::to_string(i)));
            // Taken through screen coordinates because a picture's own coordinates are relative to
            // itself, while the capture is searched in those of the form.
            const TPoint at = CanvasArea->ScreenToClient(picture->ClientToScreen({0, 0}));
            char digit = '0';
            for (int b = 1; b <= 8; ++b) {
                auto* button = dynamic_cast<TRgnBtn*>(CanvasArea->FindComponent("rb" + std::to_string(b)));
                if (testkit::RegionMatches(shown, at.X, at.Y, GlyphImage(button->Glyph1(), picture->Parent()->Color()), 8))
                    digit = static_cast<char>('0' + button->Tag());
            }
            arrows += digit;
        }
        return arrows;
    }
    // The glyph as a picture box shows it: its key colour (the corner pixel's) lets the box's
    // background through.
    static testkit::Image GlyphImage(TBitmap* glyph, TColor background) {
        testkit::Image image{glyph->Width(), glyph->Height(), {}};
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, glyph->Handle());
        // The key is the bottom left pixel, hence row `Height - 1`. It is read from the bitmap and
        // not fixed, so each glyph may have its own.
        const COLORREF key = GetPixel(dc, 0, image.Height - 1);
        // Row by row from the top, the order in which the picture's pixels are appended.
        for (int y = 0; y < image.Height; ++y)
            for (int x = 0; x < image.Width; ++x) {
                const COLORREF pixel = GetPixel(dc, x, y);
                image.Pixels.push_back(testkit::Rgb(pixel == key ? ColorToRGB(background) : static_cast<TColor>(pixel)));
            }
        // The glyph still belongs to its button. It has to be released from the device context
        // before that is deleted, as a bitmap can be selected into only one at a time.
        SelectObject(dc, old);
        DeleteDC(dc);
        return image;
    }
};

TEST_F(GestureEditor, ADrawnStrokeShowsItsArrowsAndOkBindsIt) {
    // OK looks for the code among the rows of `ProcessListEdit`, so the list has to be filled
    // before the editor is used.
    Form->ProcessListEdit = Form->ProcessList;
    Edit(0, [&] {
        EXPECT_EQ(Arrows(), "00000000");
        DrawOnEditor("2266");
        EXPECT_EQ(CanvasArea->Capture.Text, "26");
        EXPECT_EQ(Arrows(), "26000000");
        testkit::Image after = testkit::CaptureWindow(CanvasArea->Handle());
        // The stroke "2266" runs from (100, 40) down to (100, 90) and right to (150, 90). The
        // rectangle takes in all of it with ten pixels to spare, so a single black pixel means a
        // trace is left.
        EXPECT_EQ(testkit::CountPixels(after, {90, 30, 160, 100}, testkit::Rgb(clBlack)), 0) << "the stroke was not wiped on release";
        CanvasArea->btnOkClick(CanvasArea);
    });
    EXPECT_TRUE(CanvasArea->GestureChanged);
    EXPECT_EQ(Form->GestureEditRow.GestureCode, 26);
    EXPECT_FALSE(CanvasArea->Visible());
}

TEST_F(GestureEditor, OkKeepsAnUnchangedCodeAndClearUnbinds) {
    // Pressing OK on code 62 without drawing has to leave `GestureChanged` false, while clearing
    // it to 0 is a real change and has to be reported.
    Edit(62, [&] {
        EXPECT_EQ(Arrows(), "62000000");
        CanvasArea->btnOkClick(CanvasArea);
    });
    EXPECT_FALSE(CanvasArea->GestureChanged);
    EXPECT_EQ(Form->GestureEditRow.GestureCode, 62);
    Edit(62, [&] {
        CanvasArea->btnClearClick(CanvasArea);
        EXPECT_EQ(Arrows(), "00000000");
        CanvasArea->btnOkClick(CanvasArea);
    });
    EXPECT_TRUE(CanvasArea->GestureChanged);
    EXPECT_EQ(Form->GestureEditRow.GestureCode, 0);
}

TEST_F(GestureEditor, ATakenOrLongStrokeIsRefusedAndTheEditorStaysOpen) {
    Form->ProcessListEdit = Form->ProcessList;
    // The row being edited names acOpen, so 26 now belongs to a different command and must be
    // refused.
    Form->ProcessListEdit[2][0].GestureCode = 26;  // acFind
    // In the second case the 18 steps come in pairs and shrink to 246824682, nine directions, one
    // more than the eight pictures can show. In the first message the literal is split before "F"
    // and "B" because a hex escape would otherwise take these letters as further digits.
    const struct {
        const char* steps;
        const char* message;
    } cases[] = {
        {"2266", "\x82\xb1\x82\xcc\x83W\x83" "F\x83X\x83`\x83\x83\x82\xcd\x91\xbc\x82\xcc\x8f\x88\x97\x9d\x82\xc5\x8eg\x97p"
                 "\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7\x81" "B"},
        {"224466882244668822", "ERROR"},  // nine directions
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        Edit(0, [&] {
            DrawOnEditor(c.steps);
            // Created only after the stroke is drawn and before OK, so the texts it collects come
            // from the refusal alone.
            testkit::MessageBoxAnswerer answerer(IDOK);
            CanvasArea->btnOkClick(CanvasArea);
            texts = answerer.Texts();
        });
        EXPECT_EQ(texts, std::vector<std::string>{c.message}) << c.steps;
        // A refusal leaves the form open and the row at 0, so the user can draw again.
        // `Button2Click` then leaves `GestureChanged` false.
        EXPECT_TRUE(CanvasArea->Visible()) << c.steps;
        EXPECT_EQ(Form->GestureEditRow.GestureCode, 0) << c.steps;
        CanvasArea->Button2Click(CanvasArea);
        EXPECT_FALSE(CanvasArea->GestureChanged);
    }
}

}  // namespace
