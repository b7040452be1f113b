/*
 * Draws a complete theme from a TThemeLook, which holds its colours and a few sizes.
 * TStandardBuilder fills one TThemeDescription: each of its part methods adds picture strips, the
 * settings that say how to cut them, and contrast rules naming the text that goes on them. Strip
 * lays the frames out and calls a drawing function once for each, and Face supplies the raised
 * look shared by buttons, thumbs and arrows. Build runs the parts and hands the description over.
 * ProductLook and VariantLook supply two sets of colours and sizes.
 */
#include "theme/tools/themegen/StandardTheme.h"

#include <functional>
#include <string>
#include <vector>

#include "theme/tools/themegen/Glyphs.h"

namespace {

// The states of a 5-frame strip, in frame order.
enum TState { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4, Focused = 5 };

// A strip of Frames frames of w × h, each drawn by Draw(picture, area of the frame, frame number).
TPicture Strip(int Frames, int w, int h, bool Vertical, const std::function<void(TPicture&, const TArea&, int)>& Draw) {
    // The picture starts out Magenta, the transparent colour, so whatever Draw leaves alone stays
    // transparent. Draw gets the whole strip and is clipped only at its edges: drawing sideways
    // out of a frame in a horizontal strip would land in the next frame.
    TPicture p(Vertical ? w : w * Frames, Vertical ? h * Frames : h);
    for (int n = 1; n <= Frames; ++n) Draw(p, Vertical ? TArea{0, (n - 1) * h, w, h} : TArea{(n - 1) * w, 0, w, h}, n);
    return p;
}

// Collects the theme in T while reading colours and sizes from L. The drawing lambdas capture by
// reference, which works because Strip runs them before it returns.
class TStandardBuilder {
public:
    TStandardBuilder(const char* Name, const TThemeLook& Look) : T(Name), L(Look) {}
    TThemeDescription Build();

private:
    // Frames and Vertical must repeat what the Strip call was given, since the picture itself does
    // not record how it is divided. Entry is also the name by which a contrast rule finds the
    // picture.
    void Add(const std::string& Section, const std::string& Key, const std::string& Entry, int Frames, bool Vertical,
             TPicture Picture) {
        T.AddPicture({Entry, Section, Key, Frames, Vertical, std::move(Picture)});
    }
    // The widths of the outer slices in pixels, which should cover rims and rounded corners so
    // that these lie outside the middle slice.
    void Margins(const std::string& Section, int Left, int Top, int Right, int Bottom) {
        T.Set(Section, "LeftWidth", Left);
        T.Set(Section, "TopHeight", Top);
        T.Set(Section, "RightWidth", Right);
        T.Set(Section, "BottomHeight", Bottom);
    }
    // Frames are numbered from 1 and Area is measured from the frame's own corner, so one area
    // serves all the listed frames. The areas are written out as numbers and must be changed along
    // with the frame size or the margins.
    void Rule(const std::string& What, TRgb Text, const std::string& Entry, std::vector<int> Frames, TArea Area) {
        T.AddContrastRule({What, Text, Entry, std::move(Frames), Area});
    }
    // A raised face in the given state, rounded, with its rim.
    void Face(TPicture& p, const TArea& a, int state, int radius);

    void Scheme();
    void Frame();
    void CaptionButtons();
    void PushButtons();
    void Bars();
    void Containers();
    void Combo();
    void Menus();
    void Scrollbars();
    void TrackBars();

    TPicture CaptionStrip(int width, bool active) const;

    // Filled by the part methods and moved out by Build, after which the builder is spent.
    TThemeDescription T;
    // A reference, so the look must live as long as the builder.
    const TThemeLook& L;
};

void TStandardBuilder::Face(TPicture& p, const TArea& a, int state, int radius) {
    switch (state) {
    // Dark at the top and lighter below, the reverse of the normal face, so that it looks pushed
    // in. The lower colour is 160/256 of the way to Face: a red of 150 against 234 gives 202.
    case Pressed: p.RoundRectGradient(a, radius, L.Shadow, Mix(L.Shadow, L.Face, 160), L.DkShadow); break;
    case Disabled: p.RoundRect(a, radius, L.Face, Mix(L.Shadow, L.Face, 128)); break;
    case Hot: p.RoundRectGradient(a, radius, L.AccentLight, Mix(L.AccentLight, L.Face, 128), L.Accent); break;
    case Focused:
        p.RoundRectGradient(a, radius, L.FaceLight, L.Face, L.Accent);
        // The focus ring is two pixels wide: the accent rim, then this paler line. The face is
        // then painted again inside it with its gradient fitted to the smaller height, 20 rows of
        // a 24-pixel button.
        p.Outline(a.Inset(1), Mix(L.Accent, L.FaceLight, 128));
        p.RoundRectGradient(a.Inset(2), 0, L.FaceLight, L.Face, L.FaceLight);
        break;
    // Normal comes here, and so would any value outside TState.
    default: p.RoundRectGradient(a, radius, L.FaceLight, L.Face, L.Shadow); break;
    }
}

void TStandardBuilder::Scheme() {
    T.Set("TitlebarSkin", "SkinName", L.SkinName);
    T.Set("Fonts", "FontHeight", 14);
    const char* const Colours = "Colours";
    T.SetColour(Colours, "WindowText", L.Text);
    T.SetColour(Colours, "ButtonFace", L.Face);
    T.SetColour(Colours, "Scrollbar", L.Scrollbar);
    T.SetColour(Colours, "HilightText", L.AccentText);
    T.SetColour(Colours, "Hilight", L.Accent);
    T.SetColour(Colours, "Menubar", L.MenuBar);
    T.SetColour(Colours, "Menu", L.Menu);
    T.SetColour(Colours, "MenuText", L.MenuText);
    T.SetColour(Colours, "ButtonText", L.Text);
    T.SetColour(Colours, "ButtonHilight", L.Hilight);
    T.SetColour(Colours, "Buttonlight", L.Light);
    T.SetColour(Colours, "ButtonShadow", L.Shadow);
    T.SetColour(Colours, "ButtonDkShadow", L.DkShadow);
    T.SetColour(Colours, "MenuBarText", L.MenuBarText);
    T.SetColour(Colours, "TitleTextActive", L.CaptionText);
    T.SetColour(Colours, "TitleTextNoActive", L.InactiveText);
    // The preset colours a colour picker offers, and ten custom ones.
    T.SetColour("Colour1", "color", L.Accent);
    T.SetColour("Colour2", "color", L.CaptionBottom);
    // Color0 is the accent itself and the rest grow paler. The last weight is 9 * 25 = 225 of 256,
    // so none becomes pure white; an accent red of 37 ends at 228.
    for (int i = 0; i < 10; ++i)
        T.SetColour("Customcolors", "Color" + std::to_string(i), Mix(L.Accent, 0xFFFFFF, i * 25));
}

// The whole top edge of a window, side borders included, so that the corners round across the
// pieces the frame is cut into.
TPicture TStandardBuilder::CaptionStrip(int width, bool active) const {
    TPicture p(width, L.CaptionHeight);
    const TArea all{0, 0, width, L.CaptionHeight};
    p.VerticalGradient(all, active ? L.CaptionTop : L.InactiveTop, active ? L.CaptionBottom : L.InactiveBottom);
    p.Fill({0, 0, width, 1}, L.DkShadow);
    p.Fill({0, 0, 1, L.CaptionHeight}, L.DkShadow);
    p.Fill({width - 1, 0, 1, L.CaptionHeight}, L.DkShadow);
    // A light line just below the dark top edge; it replaces the first row of the gradient that
    // would still show.
    p.Fill({0, 1, width, 1}, Mix(active ? L.CaptionTop : L.InactiveTop, 0xFFFFFF, 90));
    // Must come last, because it turns gradient and edge lines alike to Magenta. A radius of 0
    // leaves the corners square.
    p.CutTopCorners(all, L.CornerRadius);
    return p;
}

// Adds the window frame, the menu bar background and the caption text settings. Left, top and
// right pieces are cut from the same caption drawing so that they meet without a seam. With a
// border of 6 and a corner radius of 8, the curve starts in the left piece and ends in the top
// one.
void TStandardBuilder::Frame() {
    const char* const P = "Personality";
    // The caption pieces are 96 pixels wide between the borders. The sides have 24 rows below the
    // caption, of which the last 8 form the bottom slice.
    const int topWidth = 96, sideHeight = L.CaptionHeight + 24;
    const TRgb sideActive = L.CaptionBottom, sideInactive = L.InactiveBottom;
    // Left and right: the caption's ends at the top, the side below it; one frame for an active
    // window, one for an inactive one.
    for (bool left : {true, false}) {
        const std::string name = left ? "Left" : "Right";
        Add(P, name, left ? "left.bmp" : "right.bmp", 2, false, Strip(2, L.Border, sideHeight, false, [&](TPicture& p, const TArea& a, int n) {
            const TPicture caption = CaptionStrip(topWidth + 2 * L.Border, n == 1);
            // With a border of 4 the caption is 104 wide: the left piece takes columns 0 to 3, the
            // right piece 100 to 103, and the top picture below takes 4 to 99.
            p.Paste(caption.Cut({left ? 0 : topWidth + L.Border, 0, L.Border, L.CaptionHeight}), a.Left, 0);
            p.Fill({a.Left, L.CaptionHeight, a.Width, sideHeight - L.CaptionHeight}, n == 1 ? sideActive : sideInactive);
            // The dark line goes on the outer side of the border and the softer one on the inner
            // side, so the two swap places between left and right.
            p.Fill({left ? a.Left : a.Right() - 1, L.CaptionHeight, 1, sideHeight - L.CaptionHeight}, L.DkShadow);
            p.Fill({left ? a.Right() - 1 : a.Left, L.CaptionHeight, 1, sideHeight - L.CaptionHeight}, L.Shadow);
            p.Fill({a.Left, sideHeight - 1, a.Width, 1}, L.DkShadow);
        }));
        // Equal to the caption height, so the slice ends exactly where the plain side begins and
        // the caption end keeps its own slice.
        T.Set(P, name + "TopHeight", L.CaptionHeight);
        T.Set(P, name + "BotHeight", 8);
        T.Set(P, name + "Frame", 2);
        T.Set(P, name + "Stretch", 1);
        T.Set(P, name + "Trans", 1);
    }
    Add(P, "Top", "top.bmp", 2, true, Strip(2, topWidth, L.CaptionHeight, true, [&](TPicture& p, const TArea& a, int n) {
        p.Paste(CaptionStrip(topWidth + 2 * L.Border, n == 1).Cut({L.Border, 0, topWidth, L.CaptionHeight}), a.Left, a.Top);
    }));
    // For the top and bottom pieces these keys measure from the left and right, 24 pixels at each
    // end of the 96.
    T.Set(P, "TopTopHeight", 24);
    T.Set(P, "TopBotHeight", 24);
    T.Set(P, "TopFrame", 2);
    T.Set(P, "TopStretch", 1);
    T.Set(P, "TopTrans", 1);
    Add(P, "Bottom", "bottom.bmp", 2, true, Strip(2, topWidth, L.BottomBorder, true, [&](TPicture& p, const TArea& a, int n) {
        p.Fill(a, n == 1 ? sideActive : sideInactive);
        p.Fill({a.Left, a.Top, a.Width, 1}, L.Shadow);
        p.Fill({a.Left, a.Bottom() - 1, a.Width, 1}, L.DkShadow);
    }));
    T.Set(P, "BottomTopHeight", 8);
    T.Set(P, "BottomBotHeight", 8);
    T.Set(P, "BottomFrame", 2);
    T.Set(P, "BottomStretch", 1);
    T.Set(P, "BottomTrans", 1);
    // The middle slice of the caption, 96 - 48 = 48 wide, kept 3 pixels away from the lines at its
    // edges.
    const TArea captionText{24, 3, topWidth - 48, L.CaptionHeight - 6};
    Rule("TitleTextActive", L.CaptionText, "top.bmp", {1}, captionText);
    Rule("TitleTextNoActive", L.InactiveText, "top.bmp", {2}, captionText);

    // The menu bar: its background, and the look of an item under the mouse.
    const int barHeight = 20;
    Add(P, "menuBar", "menubar.bmp", 2, true, Strip(2, 32, barHeight, true, [&](TPicture& p, const TArea& a, int n) {
        p.Fill(a, L.MenuBar);
        // The bar colour is already underneath, so the pixels round the highlight are bar-coloured
        // and not Magenta.
        if (n == 2) p.RoundRect({a.Left + 1, a.Top + 1, a.Width - 2, a.Height - 2}, 3, L.AccentLight, L.Accent);
    }));
    T.Set(P, "TileMenu", 1);
    T.Set(P, "TileLeftMenu", 4);
    T.Set(P, "TileRightMenu", 4);
    Rule("MenuBarText", L.MenuBarText, "menubar.bmp", {1, 2}, {4, 3, 24, 14});

    // The caption text: its place, and a background behind it that this theme does not show.
    Add(P, "TextBack", "textback.bmp", 2, true, Strip(2, 48, 18, true, [&](TPicture& p, const TArea& a, int n) {
        p.RoundRect(a, 6, n == 1 ? L.CaptionBottom : L.InactiveBottom, n == 1 ? L.CaptionTop : L.InactiveTop);
    }));
    // Clears the system-menu button: border, 4 pixels, the 16-pixel icon and a gap of 6, which is
    // 30 for a border of 4. It repeats numbers used for Button4 in CaptionButtons, so change them
    // together.
    T.Set(P, "TextShift", L.Border + 4 + 16 + 6);
    // Centres text of the 14-pixel font height set in Scheme; a 26-pixel caption gives 6.
    T.Set(P, "TextShiftVert", (L.CaptionHeight - 14) / 2);
    // Room for three button places of 24 + 2 pixels and a gap of 6; a border of 4 gives 88. It
    // follows the button width and gap in CaptionButtons.
    T.Set(P, "TextRightClip", L.Border + 3 * 26 + 6);
    T.Set(P, "TextAlignment", 0);
    T.Set(P, "Textbackground", 0);
    T.Set(P, "TXTBackleft", 6);
    T.Set(P, "TXTBackRight", 6);
    // This section keeps the caption text colours as separate channels, besides the whole colours
    // that Scheme writes.
    T.Set(P, "ActiveTextR", RedOf(L.CaptionText));
    T.Set(P, "ActiveTextG", GreenOf(L.CaptionText));
    T.Set(P, "ActiveTextB", BlueOf(L.CaptionText));
    T.Set(P, "InActiveTextR", RedOf(L.InactiveText));
    T.Set(P, "InActiveTextG", GreenOf(L.InactiveText));
    T.Set(P, "InActiveTextB", BlueOf(L.InactiveText));
}

void TStandardBuilder::CaptionButtons() {
    const int w = 24, h = 18, gap = 2;
    // Centres the buttons: a 26-pixel caption leaves 4 rows above and below. A caption lower than
    // 18 would push them off the top.
    const int y = (L.CaptionHeight - h) / 2;
    // Frames: 1 normal, 2 pressed, 3 hot, 4 inactive window or disabled; 5 and 6 as 1.
    auto button = [&](TGlyph glyph, bool close) {
        return Strip(6, w, h, false, [&](TPicture& p, const TArea& a, int n) {
            // Close has a warning colour of its own; the other buttons lighten or darken the
            // caption colours.
            const TRgb hot = close ? L.CloseHot : Mix(L.CaptionTop, 0xFFFFFF, 70);
            const TRgb pressed = close ? Mix(L.CloseHot, 0, 60) : Mix(L.CaptionBottom, 0, 50);
            // Only frames 2 and 3 get a face. The others keep their Magenta ground, so just the
            // glyph is drawn on the caption.
            if (n == 2) p.RoundRect(a, 3, pressed, pressed);
            if (n == 3) p.RoundRect(a, 3, hot, hot);
            DrawGlyph(p, glyph, a, n == 4 ? L.InactiveGlyph : L.CaptionText);
        });
    };
    struct TButton {
        const char* Entry;
        TGlyph Glyph;
        // Maximise and restore have the same Action and Place; Visibility, 2 for one and 1 for the
        // other, is what tells them apart.
        int Action, Place, Visibility;
    };
    // Close at the right edge, then maximise and restore sharing a place, then minimise.
    const TButton buttons[] = {{"close.bmp", TGlyph::Close, 0, 0, 0},
                               {"maximize.bmp", TGlyph::Maximise, 1, 1, 2},
                               {"minimize.bmp", TGlyph::Minimise, 2, 2, 0},
                               {"restore.bmp", TGlyph::Restore, 1, 1, 1}};
    int index = 0;
    for (const auto& b : buttons) {
        // Sections are numbered in table order, Button0 to Button3. Button4 is added by hand
        // below, so a new row in the table would collide with it.
        const std::string section = "Button" + std::to_string(index++);
        Add(section, "ButtonImage", b.Entry, 6, false, button(b.Glyph, b.Action == 0));
        T.Set(section, "Action", b.Action);
        T.Set(section, "Align", 1);
        // A border of 4 gives 30 for close, 56 for maximise and restore, and 82 for minimise. The
        // button's own width is included, which is why TextRightClip, at 88, is 6 pixels beyond
        // minimise.
        T.Set(section, "Xcoord", L.Border + gap + (w + gap) * b.Place + w);
        T.Set(section, "Ycoord", y);
        T.Set(section, "Visibility", b.Visibility);
        T.Set(section, "Visibility1", 0);
        T.Set(section, "CombineOp", -1);
        T.Set(section, "frame", 6);
    }
    // The system-menu button shows the window's icon; its picture only gives it a place.
    Add("Button4", "ButtonImage", "sysicon.bmp", 1, false, Strip(1, 16, 16, false, [&](TPicture& p, const TArea& a, int) {
        DrawGlyph(p, TGlyph::Document, a, L.DkShadow);
    }));
    T.Set("Button4", "Action", 3);
    T.Set("Button4", "Align", 0);
    // The same border plus 4 from which TextShift is counted.
    T.Set("Button4", "Xcoord", L.Border + 4);
    T.Set("Button4", "Ycoord", (L.CaptionHeight - 16) / 2);
    T.Set("Button4", "Visibility", 0);
    T.Set("Button4", "Visibility1", 0);
    T.Set("Button4", "CombineOp", -1);
    T.Set("Button4", "frame", 1);

    // The buttons of a maximised MDI child in the menu bar: minimise, restore, close, four
    // states each (normal, pressed, disabled, hot).
    const TGlyph mdi[] = {TGlyph::Minimise, TGlyph::Restore, TGlyph::Close};
    Add("MDICONTROLS", "Image", "mdicontrols.bmp", 12, false, Strip(12, 16, 14, false, [&](TPicture& p, const TArea& a, int n) {
        // Twelve frames are three buttons of four states. Frame 7 gives 6 % 4 + 1 = 3, disabled,
        // and glyph 6 / 4 = 1, restore.
        const int state = (n - 1) % 4 + 1;
        // The bar colour comes first, so no frame of this strip has a transparent ground.
        p.Fill(a, L.MenuBar);
        if (state == 2) p.RoundRect(a, 2, L.Shadow, L.DkShadow);
        if (state == 4) p.RoundRect(a, 2, L.AccentLight, L.Accent);
        DrawGlyph(p, mdi[(n - 1) / 4], a.Inset(1), state == 3 ? L.Shadow : L.MenuBarText);
    }));
}

void TStandardBuilder::PushButtons() {
    const char* const B = "Buttons";
    // The frame number is passed straight on as the state, so the strip must keep the order of
    // TState.
    Add(B, "Bitmap", "button.bmp", 5, false, Strip(5, 40, 24, false, [&](TPicture& p, const TArea& a, int n) { Face(p, a, n, 4); }));
    Margins(B, 5, 5, 5, 5);
    T.Set(B, "Trans", 1);
    T.Set(B, "Tile", 0);
    T.SetColour(B, "NormalColour2", L.Text);
    T.SetColour(B, "MouseOverColour2", L.Text);
    T.SetColour(B, "PressedColour2", L.Text);
    // The area is the middle slice, 40 - 10 by 24 - 10. The disabled frame is left out.
    Rule("ButtonText", L.Text, "button.bmp", {Normal, Pressed, Hot, Focused}, {5, 5, 30, 14});
    // Check boxes and radio buttons: unchecked, checked, unchecked disabled, checked disabled.
    auto box = [&](bool radio) {
        return Strip(4, 13, 13, false, [&](TPicture& p, const TArea& a, int n) {
            // Frames 3 and 4 are the disabled pair, and the even frames are the checked ones.
            const bool disabled = n >= 3, checked = n % 2 == 0;
            const TRgb rim = disabled ? Mix(L.Shadow, L.Face, 128) : L.DkShadow;
            // Radius 6 in a 13-pixel box puts all corner centres on the middle pixel, which makes
            // a full circle.
            p.RoundRect(a, radio ? 6 : 2, disabled ? L.Face : L.Window, rim);
            if (checked) DrawGlyph(p, radio ? TGlyph::Dot : TGlyph::Check, a.Inset(1), disabled ? L.Shadow : L.Accent);
        });
    };
    Add(B, "CheckButton", "check.bmp", 4, false, box(false));
    Add(B, "RadioButton", "radio.bmp", 4, false, box(true));
    // These counts must match the strips above. The probe themes replace both when they use longer
    // strips.
    T.Set(B, "CheckButtonFrame", 4);
    T.Set(B, "RadioButtonFrame", 4);
}

void TStandardBuilder::Bars() {
    // Progress: the trough and the filled part; the chunk of a bar that is drawn in blocks.
    Add("Progress", "Bitmap", "progress.bmp", 2, false, Strip(2, 24, 14, false, [&](TPicture& p, const TArea& a, int n) {
        // The trough is flat and greyish. The filled part runs from a lightened accent to the
        // accent, and its rim is the accent mixed 60/256 towards black.
        if (n == 1) p.RoundRect(a, 3, Mix(L.Face, L.Shadow, 60), L.Shadow);
        else p.RoundRectGradient(a, 3, Mix(L.Accent, 0xFFFFFF, 90), L.Accent, Mix(L.Accent, 0, 60));
    }));
    T.Set("Progress", "Style", 0);
    Margins("Progress", 4, 3, 4, 3);
    T.Set("Progress", "Trans", 1);
    T.Set("Progress", "Tile", 0);
    Add("Progress.Chunk", "Image", "progresschunk.bmp", 1, false, Strip(1, 8, 12, false, [&](TPicture& p, const TArea& a, int) {
        p.RoundRectGradient(a, 1, Mix(L.Accent, 0xFFFFFF, 90), L.Accent, Mix(L.Accent, 0, 60));
    }));
    T.Set("Progress.Chunk", "Frame", 1);
    Margins("Progress.Chunk", 2, 2, 2, 2);
    T.Set("Progress.Chunk", "Trans", 1);

    // Status bar: the bar, a panel, the size grip.
    Add("StatusBarEdges", "Image", "statusbar.bmp", 3, false, Strip(3, 24, 20, false, [&](TPicture& p, const TArea& a, int n) {
        // Only the bar itself is shaded, with a line along its top edge.
        if (n == 1) {
            p.VerticalGradient(a, L.Face, Mix(L.Face, L.Shadow, 40));
            p.Fill({a.Left, a.Top, a.Width, 1}, L.Shadow);
        } else if (n == 2) {
            // Status-bar bevels are copied as they are, never through the transparent colour.
            p.Fill(a, L.Face);
            // RoundRect leaves the pixels beyond its corners alone; the fill before it has made
            // them Face instead of Magenta.
            p.RoundRect(a.Inset(1), 2, Mix(L.Face, L.Window, 128), Mix(L.Shadow, L.Face, 100));
        } else {
            p.Fill(a, L.Face);  // a panel without a bevel
        }
    }));
    Margins("StatusBarEdges", 3, 3, 3, 3);
    T.Set("StatusBarEdges", "Trans", 1);
    // The text area is what margins of 3 leave of a 24 × 20 frame. Frame 3 is plain Face and is
    // not listed.
    Rule("WindowText on the status bar", L.Text, "statusbar.bmp", {1, 2}, {3, 3, 18, 14});

    // Tool bars: the bar's buttons (flat until hot) and, from the caption colour, the bar itself.
    Add("ToolBars", "Image", "toolbuttons.bmp", 5, false, Strip(5, 24, 24, false, [&](TPicture& p, const TArea& a, int n) {
        // Drawing nothing leaves the frame Magenta, so the button has no face of its own in these
        // states.
        if (n == Normal || n == Disabled) return;
        // Focus gets a flat tint in place of Face's two-pixel ring, which leaves only Pressed and
        // Hot for the last branch.
        if (n == Focused) p.RoundRect(a, 3, Mix(L.AccentLight, L.Face, 128), L.Accent);
        else Face(p, a, n, 3);
    }));
    Margins("ToolBars", 4, 4, 4, 4);
    T.Set("ToolBars", "Trans", 1);

    // Header of list views.
    Add("Headerbar", "Image", "header.bmp", 5, false, Strip(5, 40, 20, false, [&](TPicture& p, const TArea& a, int n) {
        // Normal, disabled and focused headers look the same; only hot and pressed change the
        // colours.
        const TRgb top = n == Hot ? L.AccentLight : n == Pressed ? L.Shadow : L.FaceLight;
        p.VerticalGradient(a, top, n == Pressed ? Mix(L.Shadow, L.Face, 128) : L.Face);
        p.Fill({a.Left, a.Bottom() - 1, a.Width, 1}, L.Shadow);
        // The line between columns stops 3 pixels short of the top and bottom.
        p.Fill({a.Right() - 1, a.Top + 3, 1, a.Height - 6}, L.Shadow);
    }));
    T.Set("Headerbar", "Frame", 5);
    Margins("Headerbar", 3, 3, 3, 3);
    Rule("ButtonText on a header", L.Text, "header.bmp", {1, 2, 4, 5}, {3, 3, 34, 14});
}

void TStandardBuilder::Containers() {
    // Group boxes: the edge (transparent inside) and the label's background.
    Add("GroupBoxEdge", "Image", "groupedge.bmp", 2, false, Strip(2, 24, 24, false, [&](TPicture& p, const TArea& a, int n) {
        p.RoundRect(a, 5, Magenta, n == 1 ? L.Shadow : Mix(L.Shadow, L.Face, 128));
        p.Fill(a.Inset(2), Magenta);
    }));
    Margins("GroupBoxEdge", 6, 6, 6, 6);
    T.Set("GroupBoxEdge", "Trans", 1);
    Add("GroupBox", "Image", "grouplabel.bmp", 1, false, Strip(1, 40, 18, false, [&](TPicture& p, const TArea& a, int) {
        p.RoundRect(a, 8, L.FaceLight, L.Shadow);
    }));
    // The side margins equal the corner radius of 8, so the rounded ends stay out of the middle
    // slice. That slice, 24 × 10, is the area of the rule below.
    Margins("GroupBox", 8, 4, 8, 4);
    T.Set("GroupBox", "Trans", 1);
    T.Set("GroupBox", "BackgroundAlignment", 0);
    T.Set("GroupBox", "BackgroundLeftShift", 4);
    T.Set("GroupBox", "BackgroundRightShift", 4);
    Rule("ButtonText on a group label", L.Text, "grouplabel.bmp", {1}, {8, 4, 24, 10});

    // Tabs: rounded on top; frame 1 an ordinary tab, 2 the current one (joining the pane below),
    // 3 disabled, 4 hot, 5 as 1.
    Add("Tabs", "Image", "tabs.bmp", 5, false, Strip(5, 48, 22, false, [&](TPicture& p, const TArea& a, int n) {
        const bool current = n == 2;
        // Both kinds of tab end at row 26 of a frame 22 high: 0 + 26 for the current one, 2 + 24
        // for the others. The last four rows, with the lower corners and bottom rim, are clipped
        // by the edge of the picture, which leaves the tab open below. This works because the
        // frames lie side by side; in a vertical strip they would run into the next frame.
        const TArea tab{a.Left, current ? a.Top : a.Top + 2, a.Width, current ? a.Height + 4 : a.Height + 2};
        const TRgb top = n == Hot ? L.AccentLight : current ? L.Window : L.FaceLight;
        p.RoundRectGradient(tab, 4, top, current ? L.Window : L.Face, n == Disabled ? Mix(L.Shadow, L.Face, 128) : L.Shadow);
        // An accent bar two pixels high marks the current tab.
        if (current) p.Fill({a.Left + 1, a.Top, a.Width - 2, 2}, L.Accent);
    }));
    Margins("Tabs", 5, 5, 5, 2);
    T.Set("Tabs", "Trans", 1);
    T.Set("Tabs", "Style", 0);
    T.SetColour("Tabs", "NormalColour2", L.Text);
    T.SetColour("Tabs", "MouseOverColour2", L.Text);
    Add("Tabs", "Border", "tabborder.bmp", 1, false, Strip(1, 24, 24, false, [&](TPicture& p, const TArea& a, int) {
        p.Fill(a, L.Window);
        p.Outline(a, L.Shadow);
    }));
    // Starts two rows below the top margin of 5, because the other tabs are drawn two rows lower
    // than the current one.
    Rule("ButtonText on a tab", L.Text, "tabs.bmp", {1, 2, 4, 5}, {5, 7, 38, 10});
    Add("Tab.Pane", "Image", "tabpane.bmp", 1, false, Strip(1, 24, 24, false, [&](TPicture& p, const TArea& a, int) {
        p.Fill(a, L.Window);
        p.Outline(a, L.Shadow);
        // Shadow rim, light line and one row of plain window colour make up the margin of 3 set
        // below.
        p.Outline(a.Inset(1), L.Light);
    }));
    Margins("Tab.Pane", 3, 3, 3, 3);
}

void TStandardBuilder::Combo() {
    // The drop-down button without its arrow (ExtraImages adds it), and the edit field.
    Add("ComboButton", "Image", "combobutton.bmp", 4, false, Strip(4, 17, 21, false, [&](TPicture& p, const TArea& a, int n) {
        // The frames run normal, hot, disabled, pressed, unlike TState, so they are translated
        // here. Entry 0 is a filler, as frames count from 1: frame 2 reads Hot.
        const int state[] = {0, Normal, Hot, Disabled, Pressed};
        // One row at the top and bottom and one column at the right stay Magenta, so the 17 × 21
        // frame holds a 16 × 19 face.
        Face(p, {a.Left, a.Top + 1, a.Width - 1, a.Height - 2}, state[n], 2);
    }));
    Margins("ComboButton", 3, 3, 3, 3);
    T.Set("ComboButton", "Trans", 1);
    Add("SunkEdge", "Image", "sunkedge.bmp", 4, false, Strip(4, 50, 21, false, [&](TPicture& p, const TArea& a, int n) {
        // Frames 2 and 4 have the accent rim, and frame 3 is filled with Face in place of the
        // window colour.
        p.RoundRect(a, 2, n == 3 ? L.Face : L.Window, n == 2 || n == 4 ? L.Accent : L.Shadow);
    }));
    Margins("SunkEdge", 2, 2, 2, 2);
    T.Set("SunkEdge", "Trans", 1);
    Add("ExtraImages", "Image", "extra.bmp", 5, false, Strip(5, 11, 9, false, [&](TPicture& p, const TArea& a, int n) {
        DrawGlyph(p, TGlyph::ArrowDown, a, n == Disabled ? L.Shadow : L.Text);
    }));
    T.Set("ExtraImages", "Trans", 1);
}

void TStandardBuilder::Menus() {
    Add("MenuItem", "Image", "menuitem.bmp", 5, false, Strip(5, 40, 20, false, [&](TPicture& p, const TArea& a, int n) {
        // The item is inset by one pixel and rounded, so the menu colour must be there first or
        // its surroundings would be Magenta.
        p.Fill(a, L.Menu);
        // Only the pressed frame is darker; the other four are alike.
        p.RoundRect(a.Inset(1), 3, n == Pressed ? Mix(L.AccentLight, L.Accent, 60) : L.AccentLight, L.Accent);
    }));
    Margins("MenuItem", 4, 4, 4, 4);
    Rule("MenuText on a chosen item", L.MenuText, "menuitem.bmp", {1, 2, 4}, {4, 4, 32, 12});
    // A 3-pixel frame round the menu.
    Add("MenuBackground", "Image", "menubg.bmp", 1, false, Strip(1, 24, 24, false, [&](TPicture& p, const TArea& a, int) {
        p.Fill(a, L.Menu);
        p.Outline(a, L.Shadow);
        p.Outline(a.Inset(1), L.Light);
        // The innermost of three nested lines, which together fill the margin of 3. The rule below
        // covers the 18 × 18 pixels inside them.
        p.Outline(a.Inset(2), Mix(L.Menu, L.Light, 128));
    }));
    Margins("MenuBackground", 3, 3, 3, 3);
    Rule("MenuText", L.MenuText, "menubg.bmp", {1}, {3, 3, 18, 18});
}

void TStandardBuilder::Scrollbars() {
    const int c = 17;
    // 23 square cells: four arrows (normal, pressed, unused, hot), the two thumb grips (normal,
    // pressed, hot) and one unused cell.
    const TGlyph arrows[] = {TGlyph::ArrowLeft, TGlyph::ArrowRight, TGlyph::ArrowUp, TGlyph::ArrowDown};
    Add("Scrollbar", "Image", "scrollbar.bmp", 23, false, Strip(23, c, c, false, [&](TPicture& p, const TArea& a, int n) {
        if (n <= 16) {
            const int state[] = {Normal, Pressed, Disabled, Hot};
            // Frame 8 gives 7 % 4 = 3, hot, and arrow 7 / 4 = 1, right. The third cell of each
            // arrow is drawn as disabled to keep the groups four cells wide.
            const int s = state[(n - 1) % 4];
            Face(p, a.Inset(1), s, 3);
            DrawGlyph(p, arrows[(n - 1) / 4], a, s == Disabled ? L.Shadow : L.Text);
        } else if (n <= 22) {
            // Frames 17 to 19 are the grip of the horizontal thumb and 20 to 22 that of the
            // vertical one. Frame 21 gives 4 % 3 = 1, the pressed colour. Frame 23 matches no
            // branch and stays Magenta.
            const int s = (n - 17) % 3;
            DrawGlyph(p, n <= 19 ? TGlyph::GripHorizontal : TGlyph::GripVertical, a,
                      s == 0 ? L.DkShadow : s == 1 ? L.Hilight : L.Accent);
        }
    }));
    T.Set("Scrollbar", "Trans", 1);
    for (bool vertical : {false, true}) {
        const std::string track = vertical ? "VertScroll" : "HorzScroll";
        const std::string thumb = vertical ? "VertScrollThumb" : "HorzScrollThumb";
        // The bar is 17 pixels across, like the square cells above, and 24 along. Here vertical
        // means the direction of the bar; the frames lie side by side in both strips.
        const int w = vertical ? c : 24, h = vertical ? 24 : c;
        Add(track, "Image", vertical ? "vscroll.bmp" : "hscroll.bmp", 4, false, Strip(4, w, h, false, [&](TPicture& p, const TArea& a, int n) {
            p.Fill(a, n == 3 ? L.Face : L.Scrollbar);
            p.Outline(a, Mix(L.Scrollbar, L.Shadow, 100));
        }));
        Margins(track, 2, 2, 2, 2);
        Add(thumb, "Image", vertical ? "vthumb.bmp" : "hthumb.bmp", 3, false, Strip(3, w, h, false, [&](TPicture& p, const TArea& a, int n) {
            // Three frames only, with no disabled one, so frame 3 has to be turned into Hot, which
            // is 4 in TState.
            const int state[] = {0, Normal, Pressed, Hot};
            Face(p, a.Inset(1), state[n], 4);
        }));
        // The one-pixel inset plus the corner radius of 4.
        Margins(thumb, 5, 5, 5, 5);
        T.Set(thumb, "Trans", 1);
        T.Set(thumb, "FrameCount", 3);
    }
}

void TStandardBuilder::TrackBars() {
    // A thumb is drawn from frame 2 only; every frame shows it.
    struct TThumb {
        const char* Section;
        const char* Entry;
        int w, h;
        TGlyph Point;
    };
    // Dot marks a thumb without a pointer and is never drawn as a glyph. Upright thumbs are 11 ×
    // 20 and lying ones 20 × 11.
    const TThumb thumbs[] = {{"Trackbar.ThumbHorz", "thumbhorz.bmp", 11, 20, TGlyph::Dot},
                             {"Trackbar.ThumbVert", "thumbvert.bmp", 20, 11, TGlyph::Dot},
                             {"Trackbar.ThumbLeft", "thumbleft.bmp", 20, 11, TGlyph::ArrowLeft},
                             {"Trackbar.ThumbRight", "thumbright.bmp", 20, 11, TGlyph::ArrowRight},
                             {"Trackbar.ThumbUp", "thumbup.bmp", 11, 20, TGlyph::ArrowUp},
                             {"Trackbar.ThumbDown", "thumbdown.bmp", 11, 20, TGlyph::ArrowDown}};
    for (const auto& t : thumbs) {
        Add(t.Section, "Image", t.Entry, 5, false, Strip(5, t.w, t.h, false, [&](TPicture& p, const TArea& a, int) {
            p.RoundRectGradient(a, 3, L.FaceLight, L.AccentLight, L.Accent);
            if (t.Point != TGlyph::Dot) DrawGlyph(p, t.Point, a, L.Accent);
        }));
        T.Set(t.Section, "Trans", 1);
    }
    for (bool vertical : {false, true}) {
        const std::string section = vertical ? "UpDown.Vert" : "UpDown.Horz";
        const int w = 16, h = vertical ? 11 : 16;
        // Frames 1-4: the first button (normal, pressed, disabled, hot), 5-8 the second.
        Add(section, "Image", vertical ? "updownv.bmp" : "updownh.bmp", 8, false, Strip(8, w, h, false, [&](TPicture& p, const TArea& a, int n) {
            const int state[] = {Normal, Pressed, Disabled, Hot};
            // The remainder starts over at frame 5, so both buttons share the four faces: frame 7
            // gives 6 % 4 = 2, disabled.
            Face(p, a, state[(n - 1) % 4], 2);
        }));
        const TGlyph first = vertical ? TGlyph::ArrowUp : TGlyph::ArrowLeft;
        const TGlyph second = vertical ? TGlyph::ArrowDown : TGlyph::ArrowRight;
        Add(section, "GlyphImage", vertical ? "updownglyphv.bmp" : "updownglyphh.bmp", 8, false, Strip(8, w, h, false, [&](TPicture& p, const TArea& a, int n) {
            // Divided just as the faces are, so glyph frame n belongs on face frame n. The ground
            // stays Magenta; only the arrow is drawn.
            DrawGlyph(p, n <= 4 ? first : second, a, (n - 1) % 4 == 2 ? L.Shadow : L.Text);
        }));
        Margins(section, 3, 3, 3, 3);
        T.Set(section, "Trans", 1);
    }
    Add("Track", "Image", "track.bmp", 1, false, Strip(1, 24, 6, false, [&](TPicture& p, const TArea& a, int) {
        p.RoundRect(a, 2, L.Scrollbar, L.Shadow);
    }));
    // Two margins of 3 use up the whole 6-pixel thickness, so a middle slice is left only along
    // the length.
    Margins("Track", 3, 3, 3, 3);
    T.Set("Track", "Frame", 1);
    Add("TRACKVERT", "Image", "trackvert.bmp", 1, false, Strip(1, 6, 24, false, [&](TPicture& p, const TArea& a, int) {
        p.RoundRect(a, 2, L.Scrollbar, L.Shadow);
    }));
    Margins("TRACKVERT", 3, 3, 3, 3);
    T.Set("TRACKVERT", "Frame", 1);
}

// Runs each part once, then adds rules for scheme colours. Those have no entry, frames or area and
// give the background colour directly instead.
TThemeDescription TStandardBuilder::Build() {
    Scheme();
    Frame();
    CaptionButtons();
    PushButtons();
    Bars();
    Containers();
    Combo();
    Menus();
    Scrollbars();
    TrackBars();
    // Scheme colours drawn on one another.
    T.AddContrastRule({"HilightText on Hilight", L.AccentText, "", {}, {}, L.Accent});
    T.AddContrastRule({"ButtonText on ButtonFace", L.Text, "", {}, {}, L.Face});
    T.AddContrastRule({"MenuText on Menu", L.MenuText, "", {}, {}, L.Menu});
    T.AddContrastRule({"MenuBarText on Menubar", L.MenuBarText, "", {}, {}, L.MenuBar});
    // Scheme writes no key for the window colour, so this rule takes it from the look.
    T.AddContrastRule({"WindowText on a window", L.Text, "", {}, {}, L.Window});
    // T is a member, so without the move the return would copy the whole description. Build can
    // therefore be called only once on a builder.
    return std::move(T);
}

}  // namespace

// The base look, from which VariantLook also starts. A new field of TThemeLook should be set here,
// since otherwise both looks get its zero value.
TThemeLook ProductLook() {
    TThemeLook l{};
    l.SkinName = "Tessarine";
    l.Window = Rgb(255, 255, 255);
    l.Face = Rgb(234, 237, 242);
    l.FaceLight = Rgb(250, 251, 253);
    l.Shadow = Rgb(150, 159, 173);
    l.DkShadow = Rgb(84, 94, 110);
    l.Hilight = Rgb(255, 255, 255);
    l.Light = Rgb(244, 246, 249);
    l.Text = Rgb(22, 27, 36);
    l.Accent = Rgb(37, 99, 190);
    l.AccentLight = Rgb(214, 229, 250);
    l.AccentText = Rgb(255, 255, 255);
    l.CaptionTop = Rgb(52, 104, 182);
    l.CaptionBottom = Rgb(33, 76, 146);
    l.CaptionText = Rgb(255, 255, 255);
    l.InactiveTop = Rgb(222, 227, 235);
    l.InactiveBottom = Rgb(203, 210, 221);
    l.InactiveText = Rgb(58, 66, 80);
    l.InactiveGlyph = Rgb(72, 80, 94);
    l.MenuBar = Rgb(241, 243, 247);
    l.MenuBarText = Rgb(22, 27, 36);
    l.Menu = Rgb(252, 252, 253);
    l.MenuText = Rgb(30, 34, 42);
    l.Scrollbar = Rgb(226, 230, 236);
    l.CloseHot = Rgb(196, 43, 28);
    l.CaptionHeight = 26;
    l.Border = 4;
    l.BottomBorder = 4;
    l.CornerRadius = 0;
    return l;
}

TThemeLook VariantLook() {
    // Starting from the product look means that what is not set below carries over: Window,
    // Hilight, AccentText, CaptionText and CloseHot.
    TThemeLook l = ProductLook();
    l.SkinName = "Tessarine Teal";
    l.Face = Rgb(238, 235, 228);
    l.FaceLight = Rgb(252, 250, 246);
    l.Shadow = Rgb(160, 152, 138);
    l.DkShadow = Rgb(92, 84, 72);
    l.Light = Rgb(247, 245, 240);
    l.Text = Rgb(34, 30, 24);
    l.Accent = Rgb(0, 112, 112);
    l.AccentLight = Rgb(204, 236, 232);
    l.CaptionTop = Rgb(0, 122, 120);
    l.CaptionBottom = Rgb(0, 88, 90);
    l.InactiveTop = Rgb(230, 226, 216);
    l.InactiveBottom = Rgb(214, 208, 196);
    l.InactiveText = Rgb(70, 62, 50);
    l.InactiveGlyph = Rgb(84, 76, 64);
    l.MenuBar = Rgb(244, 241, 235);
    l.MenuBarText = Rgb(34, 30, 24);
    l.Menu = Rgb(253, 252, 249);
    l.MenuText = Rgb(40, 36, 30);
    l.Scrollbar = Rgb(230, 226, 218);
    // Other sizes than the product look, so the derived places move too: close goes to 6 + 2 + 24
    // = 32, and the caption buttons sit at row (30 - 18) / 2 = 6.
    l.CaptionHeight = 30;
    l.Border = 6;
    l.BottomBorder = 6;
    // Larger than the border of 6, so the rounding reaches from the side pieces into the top
    // piece.
    l.CornerRadius = 8;
    return l;
}

TThemeDescription MakeStandardTheme(const char* Name, const TThemeLook& Look) {
    // The builder lives only for this statement, so its reference to Look stays valid, and Build
    // moves the finished theme out of it.
    return TStandardBuilder(Name, Look).Build();
}
