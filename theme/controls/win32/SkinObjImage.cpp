// Themed pictures handed to controls of other libraries through their published properties.
#include "theme/controls/win32/SkinObjImage.h"

#include <string>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/SkinUpDown.h"
#include "theme/controls/win32/ThemePictures.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/Skinners.h"
#include "theme/forms/FramePainters.h"

namespace {

// Hands theme pictures to controls that draw themselves, by assigning bitmaps to their published
// properties found by name. For check boxes and radio buttons, GlyphCellFrames says which frame
// goes in which cell, GlyphStrip builds the strip and ChangeImage assigns it. For the page
// control, ChangeImage renders two tab backgrounds, and its up-down child is themed at the first
// paint that finds it. A theme change runs ChangeImage again, and Unsubclass empties the bitmaps
// or switches the custom glyphs off.
TBitmap* BitmapProperty(const TObject* object, std::string_view name) {
    return dynamic_cast<TBitmap*>(GetObjProp(object, name, nullptr));
}

// A strip of equal cells, each holding one frame of the picture (magenta where none).
std::unique_ptr<TBitmap> GlyphStrip(TBitmap* picture, int frameCount, const std::vector<int>& cells) {
    const int count = std::max(frameCount, 1);
    // A picture 65 wide with 5 frames gives cells 13 wide, so a strip of 9 cells is 117 wide.
    const int fw = picture->Width() / count, h = picture->Height();
    auto strip = std::make_unique<TBitmap>();
    strip->SetPixelFormat(TPixelFormat::pf24bit);
    strip->SetSize(fw * static_cast<int>(cells.size()), h);
    strip->Canvas()->Brush()->SetColor(clFuchsia);
    // Filled before copying, so that a cell with frame 0 stays plain magenta, the colour later
    // declared transparent.
    strip->Canvas()->FillRect({0, 0, strip->Width(), h});
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int frame = cells[i];
        if (frame == 0) continue;
        const int x = static_cast<int>(i) * fw;
        strip->Canvas()->CopyRect({x, 0, x + fw, h}, picture->Canvas(), {(frame - 1) * fw, 0, frame * fw, h});
    }
    return strip;
}

}  // namespace

std::vector<int> GlyphCellFrames(int imageKind, int frameCount) {
    // The fifth frame is used only when the picture has exactly five. Kind 1 then gives 1, 2, 5,
    // 1, 2, 5, 3, 4, 5; with four frames every 5 becomes 0 and those cells stay empty.
    const int five = frameCount == 5 ? 5 : 0;
    switch (imageKind) {
    case 1: return {1, 2, five, 1, 2, five, 3, 4, five};
    case 2: return {1, 2, 1, 2, 3, 4};
    case 3: return {1, 2, five, 1, 2, five};
    default: return {};
    }
}

const TClassInfo& TSkinObjImage::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinObjImage>("TSkinObjImage", &TSkinControl::StaticClass());
    return info;
}

// Replaces the base Init instead of calling it, and ignores the colour flag: joining the form's
// list and handing over the pictures is all that happens here.
void TSkinObjImage::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool) {
    if (FInited) return;
    FollowTheme(skinData);
    FSkinForm = skinForm;
    FCanvas = canvas;
    FControl = dynamic_cast<TWinControl*>(Owner());
    // The handle is taken only if it exists already, so skinning does not force the window into
    // being.
    if (FControl && FControl->HandleAllocated()) FHandle = FControl->Handle();
    if (FSkinForm) FSkinForm->AddControlList(this);
    ChangeImage();
    FInited = true;
    FStatus = 1;
}

void TSkinObjImage::ChangeImage() {
    if (!FSkinData || !FSkinData->Buttons || !Owner()) return;
    const TDataSkinButton& buttons = *FSkinData->Buttons;
    TBitmap* picture = FImageKind == 2 ? buttons.RadioBitmap.get() : buttons.CheckBitmap.get();
    const int frames = FImageKind == 2 ? buttons.RadioFrame : buttons.CheckFrame;
    if (!picture || picture->Empty() || frames <= 0) return;
    const std::unique_ptr<TBitmap> strip = GlyphStrip(picture, frames, GlyphCellFrames(FImageKind, frames));
    TComponent* control = Owner();
    if (FImageKind == 3) {
        TBitmap* glyph = BitmapProperty(GetObjProp(control, "Properties", nullptr), "Glyph");
        if (!glyph) return;
        glyph->Assign(strip.get());
        glyph->SetTransparentColor(clFuchsia);
        glyph->SetTransparent(false);
        return;
    }
    TBitmap* glyphs = BitmapProperty(control, "CustomGlyphs");
    if (!glyphs) return;
    glyphs->Assign(strip.get());
    // Passed as decimal text, 16711935. Red and blue are both full in magenta, so the byte order
    // makes no difference.
    SetProperty(control, "transparentcolor", std::to_string(0xFF00FF));
    // Going through false makes the step to true a real change even when the property was already
    // on, as a setter may ignore an equal value.
    SetProperty(control, "UseCustomGlyphs", "false");
    SetProperty(control, "UseCustomGlyphs", "true");
}

void TSkinObjImage::Unsubclass() {
    TComponent* control = Owner();
    if (!control) return;
    if (FImageKind == 3) {
        if (TBitmap* glyph = BitmapProperty(GetObjProp(control, "Properties", nullptr), "Glyph")) glyph->Assign(nullptr);
        return;
    }
    // The strip stays in CustomGlyphs; switching the property off is enough to bring back the
    // control's own look.
    SetProperty(control, "UseCustomGlyphs", "false");
}

void TSkinObjImage::SkinChange() { ChangeImage(); }

const TClassInfo& TSkinAdvPage::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinAdvPage>("TSkinAdvPage", &TSkinControl::StaticClass());
    return info;
}

void TSkinAdvPage::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    if (FInited) ChangeImage();
}

void TSkinAdvPage::SkinChange() {
    TSkinControl::SkinChange();
    ChangeImage();
}

void TSkinAdvPage::ChangeImage() {
    // Backgrounds are made for page kind 4 alone; other kinds still get their up-down themed in
    // DrawControl.
    if (FPageKind != 4 || !FSkinData || !HasPicture(FSkinData->Tabs.get()) || !FControl) return;
    const TDataSkinBorder& tabs = *FSkinData->Tabs;
    const TRect cell{0, 0, 100, 21};
    for (const auto& [name, frame] : {std::pair{"TabBackGround", 1}, std::pair{"TabBackGroundActive", 2}}) {
        TBitmap* target = BitmapProperty(FControl, name);
        if (!target) continue;
        // Each background is rendered at a fixed 100 by 21, whatever size the tabs have. If no
        // picture comes back, the property keeps its value.
        if (std::unique_ptr<TBitmap> picture =
                GetHMap(cell, tabs.Bitmap.get(), tabs.Margins, frame, std::max(tabs.Frame, 1), tabs.Tile != 0, false))
            target->Assign(picture.get());
    }
}

// Draws nothing itself. The paint serves as the moment to look for the scroll arrows, which may
// not exist yet at Init; once they are themed the search stops.
void TSkinAdvPage::DrawControl(HDC, const TRect&) {
    if (FUpDown) return;
    const HWND arrows = FindWindowExA(FHandle, nullptr, "msctls_updown32", nullptr);
    if (!arrows) return;
    FUpDown = new TSkinUpDown(FControl ? static_cast<TComponent*>(FControl) : static_cast<TComponent*>(this));
    FUpDown->Inithwnd(arrows, FSkinData, FCanvas, FSkinForm);
}

void TSkinAdvPage::Unsubclass() {
    TSkinControl::Unsubclass();
    for (const char* name : {"TabBackGround", "TabBackGroundActive"})
        if (TBitmap* target = BitmapProperty(FControl, name)) target->Assign(nullptr);
}
