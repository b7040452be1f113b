/*
 * Runs the real colour picker dialog and works it from inside its own modal loop. ExecuteWith
 * parks a piece of work in Inside, starts a timer and blocks in Execute; the timer's callback
 * finds the visible form, runs the work on it, and the work closes the form by a button. Tests of
 * the field wait in Settle, capture the window and compare its pixels with what the colour
 * arithmetic gives. Inside is shared, so only one dialog can be driven at a time.
 */
#include "widgets/win32/tests/WidgetTest.h"

#include <functional>

#include "framework/ui/Screen.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "widgets/win32/ColorPickerDialog.h"
#include "widgets/win32/ColorPickerForm.h"

namespace {

// Runs `inside` on the picker form once its modal loop runs.
std::function<void(TColorPickerForm*)> Inside;

// Once a picker form shows, runs the work; a form that never comes is closed after a while.
void CALLBACK RunInside(HWND, UINT, UINT_PTR id, DWORD) {
    // Counts the ticks without a visible form. The timer is dropped on the 51st, about five
    // seconds at 100 ms each.
    static int tries = 0;
    TColorPickerForm* form = nullptr;
    for (int i = 0; !form && i < Screen->CustomFormCount(); ++i) form = dynamic_cast<TColorPickerForm*>(Screen->CustomForms(i));
    if (!form || !form->Visible()) {
        if (++tries > 50) KillTimer(nullptr, id);
        return;
    }
    tries = 0;
    // Stopped before the work runs, because the work may pump messages and another tick would then
    // come in here with Inside already empty.
    KillTimer(nullptr, id);
    // Moved to a local so that Inside is free during the work; the explicit null is needed because
    // a moved-from std::function is left in an unspecified state.
    auto work = std::move(Inside);
    Inside = nullptr;
    work(form);
    // Work that forgot to close the form would leave Execute blocked for good, so this records a
    // failure and cancels.
    if (form->ModalResult() == mrNone) {
        ADD_FAILURE() << "the picker is still open";
        form->SetModalResult(mrCancel);
    }
}

bool ExecuteWith(TColorPickerDialog& dialog, std::function<void(TColorPickerForm*)> inside) {
    // Must be set before the timer starts. The work may capture the test's locals by reference,
    // since Execute returns before they go out of scope.
    Inside = std::move(inside);
    // Without a window the system picks the timer's id and hands it to the callback, which uses it
    // to stop the timer.
    SetTimer(nullptr, 0, 100, RunInside);
    return dialog.Execute();
}

// Waits until the field's rendering is done and painted.
void Settle(TColorPickerForm* form) {
    // Bounded to 100 rounds, so a rendering that never ends shows up as a failed check and not as
    // a hang.
    for (int i = 0; i < 100 && (!form->Idle() || form->ColListPaintTimer->Enabled()); ++i) PumpHost(10);
    PumpHost(50);
}

testkit::Image FieldPicture(TColorPickerForm* form) {
    // The paint box has its pixels in its parent's window, so the parent is captured and the box's
    // square cut out at its Left and Top.
    const testkit::Image whole = testkit::CaptureWindow(form->ColorListPaintBox->Parent()->Handle());
    testkit::Image field;
    field.Width = field.Height = 256;
    const int left = form->ColorListPaintBox->Left(), top = form->ColorListPaintBox->Top();
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) field.Pixels.push_back(whole.At(left + x, top + y));
    return field;
}

std::uint32_t AsImageColor(TBgr bgr) {
    // TBgr has red in the low byte, the captured image has it in the high one: 0x00406080 becomes
    // 0x806040.
    return (static_cast<std::uint32_t>(RedOf(bgr)) << 16) | (static_cast<std::uint32_t>(GreenOf(bgr)) << 8) | BlueOf(bgr);
}

// How far the field is from the colours the arithmetic gives, at a grid away from the marker.
int FieldError(TColorPickerForm* form, TColorSwitch axis) {
    const testkit::Image field = FieldPicture(form);
    // The tags hold the values in force; the texts may be out of range or not numbers at all.
    const TCurrentColor current{PackHsb(static_cast<int>(form->UHEd->Tag()), static_cast<int>(form->USEd->Tag()),
                                        static_cast<int>(form->UBEd->Tag())),
                                PackBgr(static_cast<int>(form->RedEd->Tag()), static_cast<int>(form->GreenEd->Tag()),
                                        static_cast<int>(form->BlueEd->Tag()))};
    const TFieldPoint marker = IsHsbSwitch(axis) ? GetLightPosHSB(axis, current.Hsb, 256, 256) : GetLightPosBGR(axis, current.Bgr, 256, 256);
    int worst = 0;
    // Nine rows, 3 to 251, by nine columns, 5 to 237, sample the field without reading every
    // pixel.
    for (int y = 3; y < 256; y += 31)
        for (int x = 5; x < 256; x += 29) {
            // The marker is painted over the field, so points less than 8 pixels from it in both
            // directions are left out.
            if (std::abs(x - marker.X) < 8 && std::abs(y - marker.Y) < 8) continue;
            const std::uint32_t shown = field.At(x, y), expected = AsImageColor(GetLightColorBGR(axis, current, x, y, 256, 256));
            // Compares blue, green and red separately and keeps the largest gap: 0x806040 against
            // 0x80603C counts as 4.
            for (int shift = 0; shift < 24; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((shown >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)));
        }
    return worst;
}

class ColorPickerTest : public WidgetTest {
protected:
    void TearDown() override {
        // The forced depth is static and outlives the form, so it is reset after each test, even a
        // failed one.
        TColorPickerForm::ForceScreenBits(0);
        WidgetTest::TearDown();
    }
};

TEST_F(ColorPickerTest, ExecuteHandsBackTheColourAndOnlyThePaletteCellsTheUserChanged) {
    TColorPickerDialog dialog(nullptr);
    dialog.SetTemporaryPalette(0, clBtnFace);
    dialog.SetTemporaryPalette(3, 0x00123456);
    // Cells 3 and 10 hold the same colour on purpose, to show which of the two gets selected.
    dialog.SetTemporaryPalette(10, 0x00123456);
    dialog.SetColor(0x00123456);
    int selected = -1;
    EXPECT_FALSE(ExecuteWith(dialog, [&](TColorPickerForm* form) {
        selected = form->SelectedIndex();
        form->CancelBtn->Click();
    }));
    EXPECT_EQ(selected, 10) << "the last cell of the dialog's colour";

    dialog.SetColor(0x00ABCDEF);
    EXPECT_FALSE(ExecuteWith(dialog, [&](TColorPickerForm* form) {
        selected = form->SelectedIndex();
        // Changes the axis before cancelling, so that the csHue check below proves the change was
        // dropped.
        form->SetColorSwitch(TColorSwitch::csRed);
        form->CancelBtn->Click();
    }));
    EXPECT_EQ(selected, 27) << "a colour not in the palette goes to the last cell";
    EXPECT_EQ(dialog.GetTemporaryPalette(27), 0) << "Cancel changes nothing";
    EXPECT_EQ(dialog.ColorSwitch(), TColorSwitch::csHue);
    EXPECT_EQ(dialog.Color(), static_cast<TColor>(0x00ABCDEF));

    EXPECT_TRUE(ExecuteWith(dialog, [&](TColorPickerForm* form) {
        form->SetColorSwitch(TColorSwitch::csGreen);
        form->RedEd->SetText("1");
        form->GreenEd->SetText("2");
        form->BlueEd->SetText("3");
        WORD key = '3';
        // A single key-up on the blue edit; the expected colour is made of all three texts.
        form->ColorEdKeyUp(form->BlueEd, key, {});
        Settle(form);
        form->OKBtn->Click();
    }));
    EXPECT_EQ(dialog.Color(), static_cast<TColor>(PackBgr(1, 2, 3)));
    EXPECT_EQ(dialog.GetTemporaryPalette(27), static_cast<TColor>(PackBgr(1, 2, 3))) << "the changed cell comes back";
    EXPECT_EQ(dialog.GetTemporaryPalette(0), clBtnFace) << "an unchanged system colour stays one";
    EXPECT_EQ(dialog.ColorSwitch(), TColorSwitch::csGreen);
}

TEST_F(ColorPickerTest, TheFieldShowsTheArithmeticsColoursForEachAxis) {
    TColorPickerDialog dialog(nullptr);
    dialog.SetColor(0x00406080);
    ExecuteWith(dialog, [&](TColorPickerForm* form) {
        // csRed has to stay last: the marker check after the loop works out its position for that
        // axis.
        const TColorSwitch axes[] = {TColorSwitch::csHue,  TColorSwitch::csSaturation, TColorSwitch::csBrightness,
                                     TColorSwitch::csBlue, TColorSwitch::csGreen,      TColorSwitch::csRed};
        for (const TColorSwitch axis : axes) {
            SCOPED_TRACE(static_cast<int>(axis));
            form->SetColorSwitch(axis);
            form->ContradictPaint(TPaintRequest::prOnColorSwitchChanged);
            Settle(form);
            EXPECT_EQ(FieldError(form, axis), 0);
            testkit::WritePng("ColorField" + std::to_string(static_cast<int>(axis)) + ".png",
                              testkit::CaptureWindowWithFrame(form->Handle()));
        }
        // The marker: white over a dark colour.
        const testkit::Image field = FieldPicture(form);
        const TFieldPoint p = GetLightPosBGR(TColorSwitch::csRed, 0x00406080, 256, 256);
        EXPECT_EQ(field.At(p.X - 4, p.Y), 0xFFFFFFu);
        form->CancelBtn->Click();
    });
}

TEST_F(ColorPickerTest, PaletteClicksAndTypedValues) {
    TColorPickerDialog dialog(nullptr);
    dialog.SetColor(0x000000FF);
    ExecuteWith(dialog, [&](TColorPickerForm* form) {
        Settle(form);
        EXPECT_EQ(form->SelectedIndex(), 27);
        // Cells are 16 pixels wide, so x = 37 and y = 5 fall in column 2 of row 0, which is cell
        // 2.
        form->ColCelPaintBoxMouseDown(nullptr, TMouseButton::mbRight, {}, 16 * 2 + 5, 5);
        EXPECT_EQ(form->Colors(2), 0x000000FFu) << "a right click copies the colour";
        EXPECT_EQ(form->SelectedIndex(), 27) << "and keeps the selection";
        // x = 21 and y = 21 fall in column 1 of row 1; with seven cells to a row that is 7 + 1 =
        // 8.
        form->ColCelPaintBoxMouseDown(nullptr, TMouseButton::mbLeft, {}, 16 * 1 + 5, 16 + 5);
        EXPECT_EQ(form->SelectedIndex(), 8);
        EXPECT_EQ(form->RedEd->Text(), "0") << "the edits show the selected cell";
        form->RedEd->SetText("x");
        WORD key = 'X';
        form->ColorEdKeyUp(form->RedEd, key, {});
        EXPECT_EQ(form->Colors(8), 0u) << "not a number: nothing changes";
        form->RedEd->SetText("300");
        form->ColorEdKeyUp(form->RedEd, key, {});
        EXPECT_EQ(form->Colors(8), PackBgr(255, 0, 0)) << "kept within 0-255";
        EXPECT_EQ(form->RedEd->Text(), "300") << "the text stays as typed";
        // Pure red already has full saturation and brightness, so only the hue moves and the cell
        // turns from red to green.
        form->UHEd->SetText("120");
        form->USEd->SetText("100");
        form->UBEd->SetText("100");
        form->HSBEdKeyUp(form->UHEd, key, {});
        EXPECT_EQ(form->UHEd->Tag(), DegreesToHue(120)) << "only the edit typed in takes its text";
        EXPECT_EQ(form->Colors(8), CnvColorHSBtoBGR(PackHsb(DegreesToHue(120), 255, 255)));
        Settle(form);
        form->CancelBtn->Click();
    });
}

TEST_F(ColorPickerTest, ScreensOfOtherDepthsStillShowTheField) {
    // Pretends the screen has these depths, which sends the form through its other rendering
    // formats.
    for (const int bits : {16, 8}) {
        SCOPED_TRACE(bits);
        TColorPickerForm::ForceScreenBits(bits);
        TColorPickerDialog dialog(nullptr);
        dialog.SetColor(0x00406080);
        ExecuteWith(dialog, [&](TColorPickerForm* form) {
            form->SetColorSwitch(TColorSwitch::csGreen);
            form->ContradictPaint(TPaintRequest::prOnColorSwitchChanged);
            Settle(form);
            EXPECT_EQ(form->ScreenFormat().BitsPerPixel, bits);
            EXPECT_TRUE(form->Idle()) << "the rendering finished";
            // A 16-bit device bitmap on this 32-bit screen is not what a 16-bit screen shows, so
            // only the dithered field's colours can be compared here.
            if (bits == 8) {
                // Dithering mixes a limited set of colours, so single pixels may differ from the
                // exact colour by up to 48 in a channel.
                EXPECT_LE(FieldError(form, TColorSwitch::csGreen), 48);
            }
            form->OKBtn->Click();
        });
    }
}

}  // namespace
