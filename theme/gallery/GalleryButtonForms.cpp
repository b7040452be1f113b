// The gallery's form of buttons and boxes: push, bit and speed buttons, check boxes and radio
// buttons in each state they show, with their captions on either side and read from the right,
// a group box, a panel and two status bars, one simple and one of panels with an owner-drawn one.
#include "framework/ui/Bitmap.h"
#include "framework/ui/Button.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Form.h"
#include "framework/ui/GlyphButtons.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StatusBar.h"
#include "theme/gallery/GalleryForms.h"

namespace {

// Creates a control, gives it its parent, place and caption, and returns it so that calls can be
// chained. Parent and owner are separate: a control inside a panel or group box is still owned by
// the form, and its position counts from the parent.
template <class T>
T* Put(TWinControl* parent, TComponent* owner, int left, int top, int width, int height, const char* caption) {
    auto* control = new T(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    control->SetCaption(caption);
    return control;
}

// Two 16 × 16 glyphs, up and disabled: a dark arrow on a light grey whose bottom-left pixel makes
// it transparent.
void DrawGlyphs(TBitmap* glyphs) {
    glyphs->SetSize(32, 16);
    TCanvas* canvas = glyphs->Canvas();
    canvas->Brush()->SetColor(0x00C0C0C0);
    canvas->FillRect({0, 0, 32, 16});
    for (int frame = 0; frame < 2; ++frame) {
        canvas->Brush()->SetColor(frame == 0 ? TColor(0x00804000) : clGray);
        // Draws the arrow as six columns one pixel wide, each two pixels shorter than the last. In
        // frame 0, i = 0 fills x = 4 from y = 2 to 13 and i = 5 fills x = 9 from y = 7 to 8. Frame
        // 1 is the same, 16 pixels to the right.
        for (int i = 0; i < 6; ++i) canvas->FillRect({frame * 16 + 4 + i, 2 + i, frame * 16 + 5 + i, 14 - i});
    }
}

void AddPushButtons(TForm* form) {
    Put<TButton>(form, form, 8, 8, 100, 28, "Normal");
    // The caption does not give it the focus, and nothing here does. The name lets the button be
    // found.
    Put<TButton>(form, form, 114, 8, 100, 28, "Focused")->SetName("FocusedButton");
    Put<TButton>(form, form, 220, 8, 100, 28, "Disabled")->SetEnabled(false);
    Put<TButton>(form, form, 326, 8, 100, 40, "Two||lines");
}

void AddGlyphButtons(TForm* form) {
    TBitmap glyphs;
    DrawGlyphs(&glyphs);
    const struct {
        const char* Caption;
        TButtonLayout Layout;
        bool Enabled;
    } bits[] = {{"Left", TButtonLayout::blGlyphLeft, true},
                {"Right", TButtonLayout::blGlyphRight, true},
                {"Top", TButtonLayout::blGlyphTop, true},
                {"Bottom", TButtonLayout::blGlyphBottom, true},
                {"Grey", TButtonLayout::blGlyphLeft, false}};
    int left = 8;
    for (const auto& b : bits) {
        auto* button = Put<TBitBtn>(form, form, left, 56, 80, 44, b.Caption);
        button->SetGlyph(&glyphs);
        // Splits the 32-pixel bitmap into two 16-pixel glyphs; without it the strip would count as
        // a single picture.
        button->SetNumGlyphs(2);
        button->SetLayout(b.Layout);
        button->SetEnabled(b.Enabled);
        // 80 pixels of button and 6 of gap, so the buttons start at 8, 94, 180, 266 and 352.
        left += 86;
    }
    const struct {
        const char* Caption;
        bool Flat, Down, Enabled;
    } speeds[] = {{"Up", false, false, true}, {"Flat", true, false, true}, {"Down", false, true, true},
                  {"Off", false, false, false}};
    left = 8;
    for (const auto& s : speeds) {
        auto* button = Put<TSpeedButton>(form, form, left, 108, 70, 28, s.Caption);
        // Gives the names SpeedUp, SpeedFlat, SpeedDown and SpeedOff. The captions become part of
        // component names, so a new one has to be unique and fit for a name.
        button->SetName(std::string("Speed") + s.Caption);
        button->SetGlyph(&glyphs);
        button->SetNumGlyphs(2);
        button->SetFlat(s.Flat);
        if (s.Down) {
            // The group comes before the down state, since a speed button stays down only as a
            // member of a group.
            button->SetGroupIndex(1);
            button->SetDown(true);
        }
        button->SetEnabled(s.Enabled);
        left += 76;
    }
}

void AddTicks(TForm* form) {
    const struct {
        const char* Caption;
        TCheckBoxState State;
        bool Enabled, TextLeft, RightToLeft;
    } checks[] = {{"Unchecked", TCheckBoxState::cbUnchecked, true, false, false},
                  {"Checked", TCheckBoxState::cbChecked, true, false, false},
                  {"Grayed", TCheckBoxState::cbGrayed, true, false, false},
                  {"Off", TCheckBoxState::cbUnchecked, false, false, false},
                  {"Checked off", TCheckBoxState::cbChecked, false, false, false},
                  {"Grayed off", TCheckBoxState::cbGrayed, false, false, false},
                  {"Text left", TCheckBoxState::cbChecked, true, true, false},
                  {"Right to left", TCheckBoxState::cbChecked, true, true, true}};
    for (int i = 0; i < 8; ++i) {
        const auto& c = checks[i];
        // Four boxes to a row, 120 pixels apart, with rows 24 apart. For i = 5 the column is 1 and
        // the row is 1, which gives left 128 and top 170.
        auto* check = Put<TCheckBox>(form, form, 8 + i % 4 * 120, 146 + i / 4 * 24, 112, 20, c.Caption);
        if (i == 0) check->SetName("FirstCheck");
        // Allowed before the state is set, so that cbGrayed is given to a box that accepts it.
        check->SetAllowGrayed(true);
        check->SetState(c.State);
        check->SetEnabled(c.Enabled);
        if (c.TextLeft) check->SetAlignment(TLeftRight::taLeftJustify);
        if (c.RightToLeft) check->SetBiDiMode(TBiDiMode::bdRightToLeft);
    }
    // Radio buttons of one parent exclude each other: each checked one has a box of its own.
    const struct {
        const char* Caption;
        bool Checked, Enabled, TextLeft;
    } radios[] = {{"Radio off", false, true, false}, {"Radio on", true, true, false}, {"Radio, off", false, false, false},
                  {"Radio on, off", true, false, false}, {"Radio left", true, true, true}};
    for (int i = 0; i < 5; ++i) {
        const auto& r = radios[i];
        TWinControl* parent = form;
        int left = 8 + i * 100, top = 198;
        // A checked button goes into a panel without a bevel, at 2, 2 inside it. "Radio on", i =
        // 1, gets a panel at 108, 198. The panel's 96 by 24 pixels leave room for the 92 by 20
        // button. Unchecked ones sit on the form itself.
        if (r.Checked) {
            auto* box = Put<TPanel>(form, form, left, top, 96, 24, "");
            box->SetBevelOuter(TBevelCut::bvNone);
            parent = box;
            left = top = 2;
        }
        auto* radio = Put<TRadioButton>(parent, form, left, top, 92, 20, r.Caption);
        radio->SetChecked(r.Checked);
        radio->SetEnabled(r.Enabled);
        if (r.TextLeft) radio->SetAlignment(TLeftRight::taLeftJustify);
    }
}

// The owner-drawn panel: a blue band with its text.
struct TOwnerDrawing : TObject {
    void Draw(TStatusBar* bar, TStatusPanel* panel, TRect r) {
        // The bar has one draw event for its panels, so any that is not owner-drawn is left alone
        // here.
        if (panel->Style() != TStatusPanelStyle::psOwnerDraw) return;
        bar->Canvas()->Brush()->SetColor(0x00A04000);
        bar->Canvas()->FillRect(r);
        bar->Canvas()->Font()->SetColor(clWhite);
        bar->Canvas()->TextOut(r.Left + 4, r.Top + 1, "Owner");
    }
};
// The draw event keeps a pointer to this object, so it lives at namespace scope, where it outlasts
// the function that binds it.
TOwnerDrawing OwnerDrawing;

void AddContainersAndBars(TForm* form) {
    auto* group = Put<TGroupBox>(form, form, 8, 230, 200, 70, "Group box");
    // Its parent is the group box, so 12, 24 counts from the box's corner and it moves along with
    // the box.
    Put<TCheckBox>(group, form, 12, 24, 150, 20, "Inside")->SetChecked(true);
    auto* panel = Put<TPanel>(form, form, 216, 230, 150, 70, "Panel");
    panel->SetBevelOuter(TBevelCut::bvRaised);

    auto* simple = new TStatusBar(form);
    simple->SetParent(form);
    // Simple mode shows the one text set below instead of separate panels.
    simple->SetSimplePanel(true);
    simple->SetSimpleText("A simple status bar");
    simple->SetSizeGrip(false);
    auto* panels = new TStatusBar(form);
    panels->SetParent(form);
    const struct {
        const char* Text;
        TStatusPanelBevel Bevel;
        TStatusPanelStyle Style;
        TAlignment Alignment;
    } parts[] = {{"Lowered", TStatusPanelBevel::pbLowered, TStatusPanelStyle::psText, TAlignment::taLeftJustify},
                 {"Raised", TStatusPanelBevel::pbRaised, TStatusPanelStyle::psText, TAlignment::taCenter},
                 {"", TStatusPanelBevel::pbLowered, TStatusPanelStyle::psOwnerDraw, TAlignment::taLeftJustify},
                 {"None", TStatusPanelBevel::pbNone, TStatusPanelStyle::psText, TAlignment::taRightJustify}};
    for (const auto& p : parts) {
        TStatusPanel* part = panels->Panels()->Add();
        part->SetText(p.Text);
        part->SetWidth(110);
        part->SetBevel(p.Bevel);
        part->SetStyle(p.Style);
        part->SetAlignment(p.Alignment);
    }
    panels->OnDrawPanel = TDrawPanelEvent::Of<&TOwnerDrawing::Draw>(&OwnerDrawing);
}

}  // namespace

// The form has no owner and is returned without being shown, so both showing and freeing it fall
// to the caller. The helpers place their controls at fixed heights: push buttons from 8, glyph
// buttons from 56 and 108, ticks from 146 and 198, containers from 230. A taller row must not run
// into the next.
TForm* MakeButtonsForm() {
    auto* form = new TForm(nullptr);
    form->SetName("ButtonsForm");
    form->SetCaption("Buttons");
    form->SetBounds(60, 60, 520, 380);
    AddPushButtons(form);
    AddGlyphButtons(form);
    AddTicks(form);
    AddContainersAndBars(form);
    return form;
}
