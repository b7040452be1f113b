/*
 * Runs the colour picker window: a field showing two channels, a strip for the third, a palette
 * and six number edits. The edits' Tag values hold the working HSB and BGR colour, and the texts
 * are only their display. Input handlers store the new values first and then call ContradictPaint,
 * which refreshes whatever the request did not already set and either redraws the field's marker
 * or starts a timer to render it anew. FIdle is false during a rendering; setting it to true then
 * asks for a restart, and OK and Cancel wait for it.
 */
#include "widgets/win32/ColorPickerForm.h"

#include <algorithm>
#include <random>

#include "framework/core/Properties.h"
#include "framework/ui/Application.h"

namespace {
// Zero means the screen's own depth. The value is shared by all picker forms.
int ForcedScreenBits = 0;
// 28 cells of 16 pixels make a grid of 112 by 64, plus a closing border line.
constexpr int PaletteColumns = 7, PaletteRows = 4, CellSize = 16;

// The number an edit shows, or -1 when it shows none.
int EditNumber(const TEdit* edit) {
    const std::string text = edit->Text();
    // Nine digits at most keep the value within an int, as 999999999 fits. Signs and spaces count
    // as no number, so "-5" gives -1.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(text);
}

// The text is in the user's units and the tag is exact: brightness 1 shows as 0 per cent but keeps
// tag 1.
void ShowNumber(TEdit* edit, int shown, int tag) {
    edit->SetText(std::to_string(shown));
    edit->SetTag(tag);
}

TColor AsColor(TBgr bgr) { return static_cast<TColor>(bgr); }
}  // namespace

const TClassInfo& TColorPickerForm::StaticClass() {
    using F = TColorPickerForm;
    // The strings are separate from the C++ names, so renaming a handler does not change the name
    // it is published under.
    static const TMethodEntry methods[] = {
        PublishedMethod<&F::FormCreate>("FormCreate"),
        PublishedMethod<&F::FormShow>("FormShow"),
        PublishedMethod<&F::ColorListPaintBoxPaint>("ColorListPaintBoxPaint"),
        PublishedMethod<&F::ColorListPaintBoxMouseDown>("ColorListPaintBoxMouseDown"),
        PublishedMethod<&F::ColorListPaintBoxMouseMove>("ColorListPaintBoxMouseMove"),
        PublishedMethod<&F::GradPaintBoxPaint>("GradPaintBoxPaint"),
        PublishedMethod<&F::GradPaintBoxMouseDown>("GradPaintBoxMouseDown"),
        PublishedMethod<&F::GradPaintBoxMouseMove>("GradPaintBoxMouseMove"),
        PublishedMethod<&F::ColCelPaintBoxPaint>("ColCelPaintBoxPaint"),
        PublishedMethod<&F::ColCelPaintBoxMouseDown>("ColCelPaintBoxMouseDown"),
        PublishedMethod<&F::ColCelPaintBoxMouseMove>("ColCelPaintBoxMouseMove"),
        PublishedMethod<&F::ColorEdKeyUp>("ColorEdKeyUp"),
        PublishedMethod<&F::HSBEdKeyUp>("HSBEdKeyUp"),
        PublishedMethod<&F::FadeRadioGroupClick>("FadeRadioGroupClick"),
        PublishedMethod<&F::ColorRadioGroupClick>("ColorRadioGroupClick"),
        PublishedMethod<&F::OKBtnClick>("OKBtnClick"),
        PublishedMethod<&F::CancelBtnClick>("CancelBtnClick"),
        PublishedMethod<&F::ColListPaintTimerTimer>("ColListPaintTimerTimer"),
        PublishedMethod<&F::OKCancelTimerTimer>("OKCancelTimerTimer"),
    };
    static const TClassInfo info = ClassInfoOf<TColorPickerForm>("TColorPickerForm", &TForm::StaticClass(), {}, methods);
    return info;
}

TColorPickerForm::TColorPickerForm(TComponent* owner) : TForm(owner) {}
// Runs while this class's members, FField among them, still exist; they are destroyed after this
// body.
TColorPickerForm::~TColorPickerForm() { Destroying(); }

// Takes effect when SetBitDepthAndBitLoc next runs, on the next full paint of the field.
void TColorPickerForm::ForceScreenBits(int bits) { ForcedScreenBits = bits; }

// Looks a component up by name and insists on its type. A missing name and a wrong class both
// leave a null pointer, so both throw with the name.
template <class T>
static T* Part(const TComponent* form, const char* name) {
    auto* part = dynamic_cast<T*>(form->FindComponent(name));
    if (!part) throw Exception(std::string("The colour picker's description lacks ") + name);
    return part;
}

// Fetches the controls after the base class has finished loading. The other methods use these
// pointers without testing them, so a control missing from the description must fail here.
void TColorPickerForm::Loaded() {
    TForm::Loaded();
    GetShape = Part<TShape>(this, "GetShape");
    FadeRadioGroup = Part<TRadioGroup>(this, "FadeRadioGroup");
    ColorRadioGroup = Part<TRadioGroup>(this, "ColorRadioGroup");
    UHEd = Part<TEdit>(this, "UHEd"), USEd = Part<TEdit>(this, "USEd"), UBEd = Part<TEdit>(this, "UBEd");
    RedEd = Part<TEdit>(this, "RedEd"), GreenEd = Part<TEdit>(this, "GreenEd"), BlueEd = Part<TEdit>(this, "BlueEd");
    GradPaintBox = Part<TPaintBox>(this, "GradPaintBox");
    ColorListPaintBox = Part<TPaintBox>(this, "ColorListPaintBox");
    ColCelPaintBox = Part<TPaintBox>(this, "ColCelPaintBox");
    OKBtn = Part<TButton>(this, "OKBtn");
    CancelBtn = Part<TButton>(this, "CancelBtn");
    ColListPaintTimer = Part<TTimer>(this, "ColListPaintTimer");
    OKCancelTimer = Part<TTimer>(this, "OKCancelTimer");
}

// Starts with an all-black palette and a field bitmap of the paint box's size. Only the HSB edits
// are filled; Execute fills the rest through ContradictPaint.
void TColorPickerForm::FormCreate(TObject*) {
    GetShape->Brush()->SetStyle(TBrushStyle::bsSolid);
    FColors.fill(0);
    FSelected = 0;
    SetHsbEdits(CnvColorBGRtoHSB(FColors[0]));
    FField = std::make_unique<TBitmap>();
    FField->SetSize(ColorListPaintBox->Width(), ColorListPaintBox->Height());
    FIdle = true;
}

void TColorPickerForm::FormShow(TObject*) {
    if (OKBtn->CanFocus()) OKBtn->SetFocus();
}

bool TColorPickerForm::Execute() {
    FSelected = -1;
    // The loop runs on after a match, so with the colour in cells 3 and 9 the later one, 9, is
    // selected.
    for (int i = 0; i < PaletteSize; ++i)
        if (FColors[static_cast<std::size_t>(i)] == FColors[DialogColorIndex]) FSelected = i;
    if (FSelected < 0) {
        // With no matching cell the last one is overwritten, so that the selection still holds the
        // starting colour.
        FColors[PaletteSize - 1] = FColors[DialogColorIndex];
        FSelected = PaletteSize - 1;
    }
    GetShape->Brush()->SetColor(AsColor(FColors[DialogColorIndex]));
    // Fills both groups of edits and starts the timer for the first rendering, so the colours and
    // the axis must be set before this.
    ContradictPaint(TPaintRequest::prOnPaletteSelected);
    return ShowModal() == mrOk;
}

// The HSB group is asked first and wins if both groups have a choice. With no choice in either the
// axis is hue.
TColorSwitch TColorPickerForm::GetColorSwitch() const {
    switch (FadeRadioGroup->ItemIndex()) {
        case 0: return TColorSwitch::csHue;
        case 1: return TColorSwitch::csSaturation;
        case 2: return TColorSwitch::csBrightness;
    }
    switch (ColorRadioGroup->ItemIndex()) {
        case 0: return TColorSwitch::csRed;
        case 1: return TColorSwitch::csGreen;
        case 2: return TColorSwitch::csBlue;
    }
    return TColorSwitch::csHue;
}

void TColorPickerForm::SetColorSwitch(TColorSwitch value) {
    switch (value) {
        case TColorSwitch::csHue: FadeRadioGroup->SetItemIndex(0); break;
        case TColorSwitch::csSaturation: FadeRadioGroup->SetItemIndex(1); break;
        case TColorSwitch::csBrightness: FadeRadioGroup->SetItemIndex(2); break;
        case TColorSwitch::csRed: ColorRadioGroup->SetItemIndex(0); break;
        case TColorSwitch::csGreen: ColorRadioGroup->SetItemIndex(1); break;
        case TColorSwitch::csBlue: ColorRadioGroup->SetItemIndex(2); break;
    }
    // Exactly one group may show a choice. The click handlers return at once when their group has
    // index -1, so a click raised by this clearing does nothing.
    if (IsHsbSwitch(value)) ColorRadioGroup->SetItemIndex(-1);
    else FadeRadioGroup->SetItemIndex(-1);
}

// Reads the tags, not the texts, so rounding for display never gets into the colour. The HSB and
// BGR halves are stored separately and must be kept in step by whoever changes one.
TCurrentColor TColorPickerForm::CurrentValues() const {
    return {PackHsb(static_cast<int>(UHEd->Tag()), static_cast<int>(USEd->Tag()), static_cast<int>(UBEd->Tag())),
            PackBgr(static_cast<int>(RedEd->Tag()), static_cast<int>(GreenEd->Tag()), static_cast<int>(BlueEd->Tag()))};
}

// Leaves out the edit that is being changed, so its text is not replaced while the user types: 300
// stays visible though its tag is 255. The caller must already have set that edit's tag.
void TColorPickerForm::SetBgrEdits(TBgr bgr, TPaintRequest skip) {
    if (skip != TPaintRequest::prOnColorRChanged) ShowNumber(RedEd, RedOf(bgr), RedOf(bgr));
    if (skip != TPaintRequest::prOnColorGChanged) ShowNumber(GreenEd, GreenOf(bgr), GreenOf(bgr));
    if (skip != TPaintRequest::prOnColorBChanged) ShowNumber(BlueEd, BlueOf(bgr), BlueOf(bgr));
}

void TColorPickerForm::SetHsbEdits(THsb hsb) {
    ShowNumber(UHEd, HueToDegrees(HueOf(hsb)), HueOf(hsb));
    ShowNumber(USEd, ByteToPercent(SaturationOf(hsb)), SaturationOf(hsb));
    ShowNumber(UBEd, ByteToPercent(BrightnessOf(hsb)), BrightnessOf(hsb));
}

// The common last step of each change. It must run after the new colour and the tags of the
// changed controls are stored, because the painting below it reads them.
void TColorPickerForm::ContradictPaint(TPaintRequest request) {
    using enum TPaintRequest;
    if (request != prOnColorListBGRChanged) SetBgrEdits(Current(), request);
    // HSB values the user chose directly are not worked out again from BGR, since that loses
    // information: hue 300 with saturation 0 is white, which converts back to hue 0.
    if (request != prOnColorListHSBChanged && request != prOnFadeHChanged && request != prOnFadeSChanged &&
        request != prOnFadeBChanged)
        SetHsbEdits(CnvColorBGRtoHSB(Current()));
    GetShape->Brush()->SetColor(AsColor(Current()));
    ColCelPaintBox->Invalidate();
    GradPaintBox->Invalidate();
    // A choice inside the field leaves the axis value, and so the field's picture, as it was; only
    // the marker moves. Other requests may change the picture and need a rendering.
    if (request != prOnColorListHSBChanged && request != prOnColorListBGRChanged) {
        if (FIdle) ColListPaintTimer->SetEnabled(true);
        else FIdle = true;  // the running pass sees this and starts over
    } else if (FIdle) {
        DrawField();
    }
}

// ---- the screen's pixel format

void PutArrayToDC(HDC dc, int x, int y, int width, int height, int bitsPerPixel, const void* bits) {
    // The bits go in unconverted, so they must already have the pixel layout of the target, with
    // each row padded to an even number of bytes.
    HBITMAP bitmap = CreateBitmap(width, height, 1, static_cast<UINT>(bitsPerPixel), bits);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    // GDI cannot delete a bitmap that is selected into a device context, so the old one goes back
    // first.
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(bitmap);
}

// Finds where each channel sits in a screen pixel by experiment. A block of set bits as wide as a
// channel is moved up one bit at a time, drawn, and read back as a colour.
void TColorPickerForm::SetBitDepthAndBitLoc() {
    HDC screen = GetDC(nullptr);
    const int depth = ForcedScreenBits ? ForcedScreenBits : GetDeviceCaps(screen, BITSPIXEL);
    const std::uint32_t maximum = depth == 16 ? 31 : 255;
    // Other depths record only the depth. RenderField then gets no pixels from RenderColorField
    // and draws with dithering.
    if (depth != 16 && depth != 24 && depth != 32) {
        FFormat.BitsPerPixel = depth;
        ReleaseDC(nullptr, screen);
        return;
    }
    const int realDepth = GetDeviceCaps(screen, BITSPIXEL);
    TScreenPixelFormat found{depth, -1, -1, -1};
    // The probe bitmap has the real screen's format, so it can say nothing about a forced depth
    // that differs.
    if (realDepth == depth) {
        HDC probe = CreateCompatibleDC(screen);
        HBITMAP pixel = CreateCompatibleBitmap(screen, 1, 1);
        HGDIOBJ old = SelectObject(probe, pixel);
        for (int k = 0; k < depth; ++k) {
            const std::uint64_t raw = static_cast<std::uint64_t>(maximum) << k;
            std::uint32_t word[2] = {static_cast<std::uint32_t>(raw), static_cast<std::uint32_t>(raw >> 32)};
            PutArrayToDC(probe, 0, 0, 1, 1, depth, word);
            const COLORREF c = GetPixel(probe, 0, 0);
            // The first position that reads above 128 is the channel's start. With red at bit 16
            // of 32, k = 15 covers only its lower seven bits and reads 127, while k = 16 reads
            // 255. The test for -1 keeps that first hit.
            if (found.RedShift < 0 && GetRValue(c) > 128) found.RedShift = k;
            if (found.GreenShift < 0 && GetGValue(c) > 128) found.GreenShift = k;
            if (found.BlueShift < 0 && GetBValue(c) > 128) found.BlueShift = k;
        }
        SelectObject(probe, old);
        DeleteObject(pixel);
        DeleteDC(probe);
    }
    // A forced depth no screen here has keeps the layout of that depth's device bitmaps.
    if (found.RedShift < 0) found.RedShift = depth == 16 ? 10 : 16;
    if (found.GreenShift < 0) found.GreenShift = depth == 16 ? 5 : 8;
    if (found.BlueShift < 0) found.BlueShift = 0;
    FFormat = found;
    ReleaseDC(nullptr, screen);
}

// ---- the field

void TColorPickerForm::ColListPaintTimerTimer(TObject*) {
    // Turned off first, so that one request gives one rendering even though the rendering may
    // process messages.
    ColListPaintTimer->SetEnabled(false);
    ColorListPaintBoxPaint(ColListPaintTimer);
}

// Renders the field into FField, starting over for as long as requests arrive in the middle. FIdle
// is false from the start of each pass until the end.
void TColorPickerForm::RenderField() {
    const int w = ColorListPaintBox->Width(), h = ColorListPaintBox->Height();
    FField->SetSize(w, h);
    for (bool again = true; again;) {
        again = false;
        FIdle = false;
        // Axis and colour are read again on each pass, so a restart uses the newest values.
        const TColorSwitch axis = GetColorSwitch();
        const TCurrentColor current = CurrentValues();
        const std::vector<std::uint8_t> pixels = RenderColorField(FFormat, axis, current, w, h);
        // Depths with a known layout are rendered in one go without handling messages, so nothing
        // can interrupt them.
        if (!pixels.empty()) {
            PutArrayToDC(FField->Canvas()->Handle(), 0, 0, w, h, FFormat.BitsPerPixel, pixels.data());
            break;
        }
        // Screens of other depths: pixel by pixel with dithering, letting input in after each row.
        static std::mt19937 noise(7);
        // Random shifts mix neighbouring screen colours where the exact one is missing. The clamp
        // holds results in range: 250 + 47 becomes 255.
        std::uniform_int_distribution<int> shift(-48, 47);
        for (int y = 0; y < h && !again; ++y) {
            for (int x = 0; x < w; ++x) {
                const TBgr c = GetLightColorBGR(axis, current, x, y, w, h);
                const int r = std::clamp(RedOf(c) + shift(noise), 0, 255), g = std::clamp(GreenOf(c) + shift(noise), 0, 255),
                          b = std::clamp(BlueOf(c) + shift(noise), 0, 255);
                SetPixelV(FField->Canvas()->Handle(), x, y, RGB(r, g, b));
            }
            // Handlers may run here and reach ContradictPaint, which sets FIdle to true as its
            // signal. A request during the last row still counts, because the outer loop tests it
            // too.
            Application->ProcessMessages();
            again = FIdle;  // a new request came in meanwhile
        }
    }
    FIdle = true;
}

// Any sender leads to a full rendering; a null sender only copies the stored picture and draws the
// marker.
void TColorPickerForm::ColorListPaintBoxPaint(TObject* sender) {
    if (sender) {
        SetBitDepthAndBitLoc();
        RenderField();
    }
    DrawField();
}

// Copies the stored picture to the screen and draws the marker on top. The marker never enters
// FField, so it can move without a new rendering.
void TColorPickerForm::DrawField() {
    TCanvas* canvas = ColorListPaintBox->Canvas();
    canvas->Draw(0, 0, FField.get());
    const int w = ColorListPaintBox->Width(), h = ColorListPaintBox->Height();
    const TColorSwitch axis = GetColorSwitch();
    const TCurrentColor current = CurrentValues();
    const TFieldPoint p = IsHsbSwitch(axis) ? GetLightPosHSB(axis, current.Hsb, w, h) : GetLightPosBGR(axis, current.Bgr, w, h);
    // The marker's position is brought inside the field before its colour is looked up; the circle
    // itself is drawn at the position as calculated.
    const TBgr under = GetLightColorBGR(axis, current, std::clamp(p.X, 0, w - 1), std::clamp(p.Y, 0, h - 1), w, h);
    // A clear brush leaves the field visible inside the circle, which is 9 pixels across.
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    canvas->Pen()->SetWidth(1);
    // These pen modes draw black or white whatever the pen's colour, so the normal mode has to be
    // restored afterwards.
    canvas->Pen()->SetMode(MarkerIsBlack(under) ? TPenMode::pmBlack : TPenMode::pmWhite);
    canvas->Ellipse(p.X - 4, p.Y - 4, p.X + 5, p.Y + 5);
    canvas->Pen()->SetMode(TPenMode::pmCopy);
}

void TColorPickerForm::FieldPointChosen(int x, int y) {
    const int w = ColorListPaintBox->Width(), h = ColorListPaintBox->Height();
    const TColorSwitch axis = GetColorSwitch();
    // Taken before SetCurrent and the edits change, so both lookups below start from the same
    // colour.
    const TCurrentColor current = CurrentValues();
    SetCurrent(GetLightColorBGR(axis, current, x, y, w, h));
    if (IsHsbSwitch(axis)) {
        // The HSB values come straight from the field position, not from the BGR colour, so hue
        // survives on greys. ContradictPaint then fills only the BGR edits.
        SetHsbEdits(GetLightColorHSB(axis, current, x, y, w, h));
        ContradictPaint(TPaintRequest::prOnColorListHSBChanged);
    } else {
        // The request passed here matches none of the three edits, so all of them are filled.
        // ContradictPaint then derives the HSB edits from the result.
        SetBgrEdits(Current(), TPaintRequest::prOnPaletteSelected);
        ContradictPaint(TPaintRequest::prOnColorListBGRChanged);
    }
}

void TColorPickerForm::ColorListPaintBoxMouseDown(TObject*, TMouseButton, TShiftState, int x, int y) { FieldPointChosen(x, y); }

void TColorPickerForm::ColorListPaintBoxMouseMove(TObject*, TShiftState shift, int x, int y) {
    if (!shift.Contains(TShiftStateFlag::ssLeft)) return;
    // During a drag the pointer may leave the box; in a field 256 wide, x = 300 counts as 255.
    FieldPointChosen(std::clamp(x, 0, ColorListPaintBox->Width() - 1), std::clamp(y, 0, ColorListPaintBox->Height() - 1));
}

// ---- the strip

void TColorPickerForm::GradPaintBoxPaint(TObject*) {
    TCanvas* canvas = GradPaintBox->Canvas();
    const int w = GradPaintBox->Width(), h = GradPaintBox->Height();
    const TColorSwitch axis = GetColorSwitch();
    const TCurrentColor current = CurrentValues();
    const int value = AxisValue(axis, current);
    bool marked = false;
    for (int i = 0; i < h; ++i) {
        const int v = StripValue(axis, i, h);
        const TBgr c = StripColor(axis, current, v);
        // Marks the first row from the top whose value is not above the current one, and only that
        // row. At a height of 256, red 255 marks the top row, which stands for 254.
        const bool marker = !marked && v <= value;
        marked = marked || marker;
        canvas->Pen()->SetColor(marker ? (MarkerIsBlack(c) ? clBlack : clWhite) : AsColor(c));
        canvas->MoveTo(0, i);
        // LineTo leaves out its end point, so going to w still fills the last column.
        canvas->LineTo(w, i);
    }
}

// Changes the one channel the strip stands for, then updates its edit and the rest of the form.
// The switch leaves the other two channels, and the other colour model, untouched.
void TColorPickerForm::StripRowChosen(int y) {
    using enum TPaintRequest;
    const TColorSwitch axis = GetColorSwitch();
    const int v = StripValueAt(axis, y, GradPaintBox->Height());
    TCurrentColor c = CurrentValues();
    const THsb oldHsb = c.Hsb;
    const TBgr oldBgr = c.Bgr;
    switch (axis) {
        case TColorSwitch::csHue: c.Hsb = PackHsb(v, SaturationOf(c.Hsb), BrightnessOf(c.Hsb)); break;
        case TColorSwitch::csSaturation: c.Hsb = PackHsb(HueOf(c.Hsb), v, BrightnessOf(c.Hsb)); break;
        case TColorSwitch::csBrightness: c.Hsb = PackHsb(HueOf(c.Hsb), SaturationOf(c.Hsb), v); break;
        case TColorSwitch::csBlue: c.Bgr = PackBgr(RedOf(c.Bgr), GreenOf(c.Bgr), v); break;
        case TColorSwitch::csGreen: c.Bgr = PackBgr(RedOf(c.Bgr), v, BlueOf(c.Bgr)); break;
        case TColorSwitch::csRed: c.Bgr = PackBgr(v, GreenOf(c.Bgr), BlueOf(c.Bgr)); break;
    }
    // A press on the value already shown ends here, so dragging along one row does not start new
    // renderings.
    if (c.Hsb != oldHsb) SetCurrent(CnvColorHSBtoBGR(c.Hsb));
    else if (c.Bgr != oldBgr) SetCurrent(c.Bgr);
    else return;
    // At most one channel differs, so the order of these tests does not matter. The changed edit
    // has to be filled here, because ContradictPaint skips it for the matching request.
    if (HueOf(c.Hsb) != HueOf(oldHsb)) {
        ShowNumber(UHEd, HueToDegrees(HueOf(c.Hsb)), HueOf(c.Hsb));
        ContradictPaint(prOnFadeHChanged);
    } else if (BrightnessOf(c.Hsb) != BrightnessOf(oldHsb)) {
        ShowNumber(UBEd, ByteToPercent(BrightnessOf(c.Hsb)), BrightnessOf(c.Hsb));
        ContradictPaint(prOnFadeBChanged);
    } else if (SaturationOf(c.Hsb) != SaturationOf(oldHsb)) {
        ShowNumber(USEd, ByteToPercent(SaturationOf(c.Hsb)), SaturationOf(c.Hsb));
        ContradictPaint(prOnFadeSChanged);
    } else if (BlueOf(c.Bgr) != BlueOf(oldBgr)) {
        ShowNumber(BlueEd, BlueOf(c.Bgr), BlueOf(c.Bgr));
        ContradictPaint(prOnColorBChanged);
    } else if (GreenOf(c.Bgr) != GreenOf(oldBgr)) {
        ShowNumber(GreenEd, GreenOf(c.Bgr), GreenOf(c.Bgr));
        ContradictPaint(prOnColorGChanged);
    } else {
        ShowNumber(RedEd, RedOf(c.Bgr), RedOf(c.Bgr));
        ContradictPaint(prOnColorRChanged);
    }
}

void TColorPickerForm::GradPaintBoxMouseDown(TObject*, TMouseButton button, TShiftState, int, int y) {
    if (button == TMouseButton::mbLeft) StripRowChosen(y);
}

void TColorPickerForm::GradPaintBoxMouseMove(TObject*, TShiftState shift, int, int y) {
    if (shift.Contains(TShiftStateFlag::ssLeft)) StripRowChosen(std::clamp(y, 0, GradPaintBox->Height() - 1));
}

// ---- the palette

void TColorPickerForm::ColCelPaintBoxPaint(TObject*) {
    TCanvas* canvas = ColCelPaintBox->Canvas();
    canvas->Brush()->SetStyle(TBrushStyle::bsSolid);
    canvas->Pen()->SetColor(clBlack);
    // Each rectangle is 17 pixels wide and high, so neighbours share a border line: the first
    // spans 0 to 16 and the second 16 to 32.
    for (int i = 0; i < PaletteRows; ++i)
        for (int j = 0; j < PaletteColumns; ++j) {
            canvas->Brush()->SetColor(AsColor(FColors[static_cast<std::size_t>(j + PaletteColumns * i)]));
            canvas->Rectangle(CellSize * j, CellSize * i, CellSize * j + CellSize + 1, CellSize * i + CellSize + 1);
        }
    // Drawn last, so that no neighbour covers the white frame. FSelected must be a valid cell;
    // Execute sees to that before the window shows.
    const int j = FSelected % PaletteColumns, i = FSelected / PaletteColumns;
    canvas->Pen()->SetColor(clWhite);
    canvas->Brush()->SetColor(AsColor(Current()));
    canvas->Rectangle(CellSize * j, CellSize * i, CellSize * j + CellSize + 1, CellSize * i + CellSize + 1);
}

void TColorPickerForm::PaletteCellChosen(TMouseButton button, int x, int y) {
    // The limits include the closing border line: x = 112 is accepted, and 112 / 16 = 7 is then
    // cut to column 6.
    if (x < 0 || y < 0 || x > CellSize * PaletteColumns || y > CellSize * PaletteRows) return;
    // The later cell wins on the shared border lines.
    const int j = std::min(x / CellSize, PaletteColumns - 1), i = std::min(y / CellSize, PaletteRows - 1);
    const int cell = j + PaletteColumns * i;
    if (cell == FSelected) return;
    // Left selects a cell, right stores the current colour in it without moving the selection, and
    // other buttons do nothing.
    if (button == TMouseButton::mbLeft) FSelected = cell;
    else if (button == TMouseButton::mbRight) FColors[static_cast<std::size_t>(cell)] = Current();
    else return;
    ContradictPaint(TPaintRequest::prOnPaletteSelected);
}

void TColorPickerForm::ColCelPaintBoxMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y) {
    PaletteCellChosen(button, x, y);
}

void TColorPickerForm::ColCelPaintBoxMouseMove(TObject*, TShiftState shift, int x, int y) {
    // No clamp is needed, because PaletteCellChosen ignores points outside the grid.
    if (shift.Contains(TShiftStateFlag::ssLeft)) PaletteCellChosen(TMouseButton::mbLeft, x, y);
}

// ---- the edits

void TColorPickerForm::ColorEdKeyUp(TObject* sender, WORD&, TShiftState) {
    const int r = EditNumber(RedEd), g = EditNumber(GreenEd), b = EditNumber(BlueEd);
    // While any of the three edits is empty or unreadable, the old colour stays.
    if (r < 0 || g < 0 || b < 0) return;
    RedEd->SetTag(ClampChannel(r));
    GreenEd->SetTag(ClampChannel(g));
    BlueEd->SetTag(ClampChannel(b));
    SetCurrent(PackBgr(ClampChannel(r), ClampChannel(g), ClampChannel(b)));
    using enum TPaintRequest;
    // Names the edit being typed in, so that ContradictPaint leaves its text alone and refreshes
    // the other two.
    ContradictPaint(sender == GreenEd ? prOnColorGChanged : sender == BlueEd ? prOnColorBChanged : prOnColorRChanged);
}

// Takes a typed degree or percentage into the tags and builds the colour from them. The texts of
// all three HSB edits stay as typed: 1000 degrees counts as 360, which gives tag 767, but 1000
// stays on view.
void TColorPickerForm::HSBEdKeyUp(TObject* sender, WORD&, TShiftState) {
    const int h = EditNumber(UHEd), s = EditNumber(USEd), v = EditNumber(UBEd);
    if (h < 0 || s < 0 || v < 0) return;
    using enum TPaintRequest;
    TPaintRequest request = prOnFadeHChanged;
    // Only the edit typed in gets a new tag. The others hold finer values than they show, and
    // reading their texts back would turn brightness 1 into 0.
    if (sender == UHEd) UHEd->SetTag(DegreesToHue(ClampDegrees(h)));
    if (sender == USEd) USEd->SetTag(PercentToByte(ClampPercent(s))), request = prOnFadeSChanged;
    if (sender == UBEd) UBEd->SetTag(PercentToByte(ClampPercent(v))), request = prOnFadeBChanged;
    SetCurrent(CnvColorHSBtoBGR(CurrentValues().Hsb));
    ContradictPaint(request);
}

void TColorPickerForm::FadeRadioGroupClick(TObject*) {
    if (FadeRadioGroup->ItemIndex() < 0) return;
    // The choice just made is the one GetColorSwitch reports, as this group is asked first;
    // setting it again clears the other group.
    SetColorSwitch(GetColorSwitch());
    ContradictPaint(TPaintRequest::prOnColorSwitchChanged);
}

void TColorPickerForm::ColorRadioGroupClick(TObject*) {
    if (ColorRadioGroup->ItemIndex() < 0) return;
    // This must come before any call of GetColorSwitch, which would otherwise still report the old
    // HSB choice.
    FadeRadioGroup->SetItemIndex(-1);
    ContradictPaint(TPaintRequest::prOnColorSwitchChanged);
}

// ---- OK and Cancel wait for a running rendering

void TColorPickerForm::OKBtnClick(TObject*) {
    // A rendering is still on the call stack at this point, so the click is put off: tag 0 stands
    // for OK and 1 for Cancel, and the timer repeats it later.
    if (!FIdle) {
        OKCancelTimer->SetTag(0);
        OKCancelTimer->SetEnabled(true);
        return;
    }
    // ContradictPaint keeps the sample shape at the current colour, so the result is taken from
    // there. It must be stored before the modal result lets Execute return.
    FColors[DialogColorIndex] = static_cast<TBgr>(ColorToRGB(GetShape->Brush()->Color()));
    SetModalResult(mrOk);
}

void TColorPickerForm::CancelBtnClick(TObject*) {
    if (!FIdle) {
        OKCancelTimer->SetTag(1);
        OKCancelTimer->SetEnabled(true);
        return;
    }
    SetModalResult(mrCancel);
}

void TColorPickerForm::OKCancelTimerTimer(TObject*) {
    // Stopped before the click is repeated, because the handler turns the timer on again if the
    // rendering is still running.
    OKCancelTimer->SetEnabled(false);
    if (OKCancelTimer->Tag() == 0) OKBtnClick(OKBtn);
    else CancelBtnClick(CancelBtn);
}

void RegisterColorPickerClasses() { RegisterClasses({&TColorPickerForm::StaticClass()}); }
