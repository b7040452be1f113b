// What a theme load derives after reading: frame counts, combo-box cells, the arrow strip, the
// tool-bar gradient, the MDI child buttons, the caption colour and the face brush.
#include <algorithm>

#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/data/win32/SkinTheme.h"
#include "theme/forms/FramePainters.h"

namespace {

// An absent object is skipped, so a theme may leave out any part set through here. It is a
// template because a unique_ptr to a derived class does not bind to a reference to a unique_ptr of
// its base.
template <class Object>
void SetFrames(const std::unique_ptr<Object>& object, int frames) {
    if (object) object->Frame = frames;
}

// A radio or check strip's count when the theme gave none: cells 13 wide when the picture is
// below 16 high, else 16; at least 4.
int StripFrames(const TBitmap& strip) {
    // A strip 78 by 13 gives 78 / 13 = 6 frames. One of 48 by 16 gives 3, which is raised to 4.
    const int cell = strip.Height() < 16 ? 13 : 16;
    return std::max(strip.Width() / cell, 4);
}

// Gives a 24-bit bitmap filled with the transparent colour, so whatever the caller leaves
// unpainted counts as transparent.
std::unique_ptr<TBitmap> MagentaBitmap(int width, int height) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    bitmap->SetSize(width, height);
    bitmap->Canvas()->Brush()->SetColor(SkinTransparentColor);
    bitmap->Canvas()->FillRect({0, 0, width, height});
    return bitmap;
}

}  // namespace

// Buttons and Title are used without a test and must exist. The theme's own numbers win for radio
// and check strips and the header bar when they are not 0, and the scroll thumbs take theirs as
// they stand. ReBuildCombobox reads the counts set here for SunkEdge and ComboButton, so this has
// to run first.
void TSkinTheme::SetFrame(const TSkinDescription& theme) {
    Buttons->Frame = 5;
    if (Buttons->RadioFrame == 0) Buttons->RadioFrame = StripFrames(*Buttons->RadioBitmap);
    if (Buttons->CheckFrame == 0) Buttons->CheckFrame = StripFrames(*Buttons->CheckBitmap);
    Title->Frame = 2;
    if (Progress) Progress->Frame = Progress->Style == 0 ? 2 : 1;
    SetFrames(MenuBar, 2);
    SetFrames(GroupBoxEdge, 2);
    // The loop goes over addresses because a unique_ptr cannot be copied into the list.
    for (const auto* one : {&Toolbar, &TabPane, &MenuBackground}) SetFrames(*one, 1);
    SetFrames(GroupBox, 1);
    for (const auto* five : {&ToolBars, &ExtraImages, &MenuItem, &TrackThumbHorz, &TrackThumbVert, &TrackThumbLeft,
                             &TrackThumbRight, &TrackThumbUp, &TrackThumbDown})
        SetFrames(*five, 5);
    SetFrames(Tabs, 5);
    SetFrames(Headerbar, theme.HeaderbarFrame == 0 ? 5 : theme.HeaderbarFrame);
    SetFrames(StatusBarEdges, 3);
    SetFrames(ComboButton, 4);
    for (const auto* four : {&SunkEdge, &HorzScroll, &VertScroll}) SetFrames(*four, 4);
    SetFrames(Scrollbar, 23);
    SetFrames(UpDownHorz, 8);
    SetFrames(UpDownVert, 8);
    SetFrames(HorzScrollThumb, theme.HorzScrollThumbFrames);
    SetFrames(VertScrollThumb, theme.VertScrollThumbFrames);
}

// Paints edge, button and arrow of each state into one 50 by 21 cell and lays the cells side by
// side. The joined strip replaces ComboButton's picture and its mirror image replaces SunkEdge's.
// Both sources are overwritten, so another run needs freshly read pictures. If either is missing,
// nothing changes.
void TSkinTheme::ReBuildCombobox() {
    if (!SunkEdge || !ComboButton) return;
    const int n = SunkEdge->Frame;
    const int w = GetSystemMetrics(SM_CXHSCROLL) + 2;
    constexpr int CellWidth = 50, CellHeight = 21;
    // The button takes the right end of the cell. With a scroll bar 17 wide, w is 19 and the
    // button spans x 31 to 50.
    const TRect button{CellWidth - w, 0, CellWidth, CellHeight};
    auto result = MagentaBitmap(CellWidth * n, CellHeight);
    for (int i = 1; i <= n; ++i) {
        // Every cell starts transparent, so a transparent edge shows no earlier state through it.
        const auto cell = MagentaBitmap(CellWidth, CellHeight);
        HDC dc = cell->Canvas()->Handle();
        DrawRect2(dc, {0, 0, CellWidth, CellHeight}, SunkEdge->Bitmap.get(), SunkEdge->Margins, i, n,
                  SunkEdge->Trans != 0, SunkEdge->Tile != 0, false);
        DrawRect2(dc, button, ComboButton->Bitmap.get(), ComboButton->Margins, i, ComboButton->Frame, true,
                  ComboButton->Tile != 0, false);
        if (ExtraImages) DrawRect3(dc, button, ExtraImages->Bitmap.get(), i, ExtraImages->Frame, true);
        cell->Canvas()->FillRect({2, 2, 49 - w, 18});  // the edit area is transparent
        result->Canvas()->CopyRect({CellWidth * (i - 1), 0, CellWidth * i, CellHeight}, cell->Canvas(),
                                   {0, 0, CellWidth, CellHeight});
    }
    // Style 2 marks the joined strip, and ReBuildComboxArrow tests for it. The right margin of w +
    // 2 takes in the whole button, and top and bottom margins come from the edge.
    ComboButton->Style = 2;
    ComboButton->Margins = SunkEdge->Margins;
    ComboButton->Margins.Left = 2;
    ComboButton->Margins.Right = w + 2;
    // The copy is taken before result is moved away. Mirroring puts the button on the left, so
    // SunkEdge's left and right margins below are the reverse of ComboButton's.
    auto mirrored = std::make_unique<TBitmap>();
    mirrored->Assign(result.get());
    SpiegelnHorizontal(mirrored.get());
    ComboButton->Bitmap = std::move(result);
    SunkEdge->Bitmap = std::move(mirrored);
    SunkEdge->Margins.Left = w + 2;
    SunkEdge->Margins.Right = 2;
}

// Cuts a 17 by 17 arrow out of each cell of a strip joined by ReBuildCombobox, and otherwise takes
// the button's picture whole. It therefore has to run after ReBuildCombobox.
void TSkinTheme::ReBuildComboxArrow() {
    if (!ComboxArrow) ComboxArrow = std::make_unique<TDataSkinObject>("ComboxArrow");
    if (SunkEdge && ComboButton && ComboButton->Style == 2) {
        const int n = SunkEdge->Frame;
        auto strip = MagentaBitmap(17 * n, 17);
        // The width of one cell, with max guarding against a count of 0. A strip 200 wide with 4
        // frames gives 50, so the first arrow comes from x 31 to 48 and y 2 to 19.
        const int c = ComboButton->Bitmap->Width() / std::max(n, 1);
        for (int i = 1; i <= n; ++i)
            strip->Canvas()->CopyRect({17 * (i - 1), 0, 17 * i, 17}, ComboButton->Bitmap->Canvas(),
                                      {i * c - 19, 2, i * c - 2, 19});
        ComboxArrow->Bitmap = std::move(strip);
        ComboxArrow->Frame = n;
    } else if (ComboButton) {
        ComboxArrow->Bitmap->Assign(ComboButton->Bitmap.get());
        // The face colour as it shows: a system colour's index bytes would paint near-black.
        ChangeTrans(ComboxArrow->Bitmap.get(), ColorToRGB(Colors[csButtonFace]));
        ComboxArrow->Frame = ComboButton->Frame;
    }
}

// Replaces the tool bar's picture with a one-frame gradient from a lightened face colour to a
// colour taken from the caption.
void TSkinTheme::RebuildToolbar() {
    const TColor k = GetCaptionColor();
    TColor c2 = Blend(0x808080, k, 150);
    const TColor c1 = Blend(Colors[csButtonFace], clWhite, 150);
    const int h = GetHSV(k);
    // Above 110 the caption colour is blended with white in place of grey, with a weight that
    // falls as h rises: 150 gives 75 * 25 / 140 + 50 = 63, and 225 gives 50.
    if (h > 110) c2 = Blend(k, clWhite, (225 - h) * 25 / 140 + 50);
    if (!Toolbar) Toolbar = std::make_unique<TDataSkinObject>("Toolbar");
    auto gradient = std::make_unique<TBitmap>();
    gradient->SetPixelFormat(TPixelFormat::pf24bit);
    gradient->SetSize(10, 40);
    GradFill(gradient->Canvas()->Handle(), {0, 0, 10, 40}, c1, c2, 1);
    Toolbar->Bitmap = std::move(gradient);
    Toolbar->Frame = 1;
}

// Splits a strip of 12 equal pictures into three buttons of 4 frames each, stored from
// SysButtons[first] on. An empty picture leaves the buttons as they were. A strip 144 wide gives u
// = 12, so each button's bitmap is 48 wide.
void TSkinTheme::CreateMdibtn(const std::string& image, std::size_t first) {
    TBitmap strip;
    Readbmp(&strip, image);
    if (strip.Empty()) return;
    const int u = strip.Width() / 12, h = strip.Height();
    for (int i = 0; i < 3; ++i) {
        TDataSkinSysButton& button = *SysButtons[first + static_cast<std::size_t>(i)];
        button.Bitmap->SetPixelFormat(TPixelFormat::pf24bit);
        button.Bitmap->SetSize(4 * u, h);
        button.Bitmap->Canvas()->CopyRect({0, 0, 4 * u, h}, strip.Canvas(), {4 * u * i, 0, 4 * u * (i + 1), h});
        // Positions fall from the first button to the third: with u = 12 they are 48, 32 and 16.
        button.Xcoord = (u + 4) * (3 - i);
    }
}

// Samples one pixel a third of the way across and down the first frame of the top border. For a
// picture 90 by 60 with 2 frames that is (30, 10). Without a picture the face colour stands in.
TColor TSkinTheme::GetCaptionColor() const {
    TBitmap* top = Borders[bsTop]->Bitmap.get();
    if (top->Empty()) return Colors[csButtonFace];
    const int frames = std::max(Borders[bsTop]->Frame, 1);
    return top->Canvas()->Pixels(top->Width() / 3, (top->Height() / frames) / 3);
}

// Makes a one-frame caption picture in the caption colour, outlined in a blend of that colour with
// black. The margins of 3 take in the one-pixel outline.
void TSkinTheme::CreateMinCaption() {
    if (!MinCaption) MinCaption = std::make_unique<TDataSkinObject>("MinCaption");
    const TColor caption = GetCaptionColor();
    auto picture = std::make_unique<TBitmap>();
    picture->SetPixelFormat(TPixelFormat::pf24bit);
    picture->SetSize(80, 29);
    TCanvas* canvas = picture->Canvas();
    canvas->Brush()->SetColor(caption);
    canvas->Pen()->SetColor(Blend(0, caption, 50));
    canvas->Rectangle(0, 0, 80, 29);
    MinCaption->Bitmap = std::move(picture);
    MinCaption->Frame = 1;
    MinCaption->Margins = {3, 3, 3, 3};
}

// Frees the old brush before making the new one, so a handle copied from FaceBrush earlier is no
// longer valid after this call.
void TSkinTheme::ReplaceFaceBrush() {
    if (FaceBrush) gdi::Delete(FaceBrush);
    FaceBrush = gdi::Made(CreateSolidBrush(ColorRef(Colors[csButtonFace])));
}
