/*
 * Derives a region from the shape in a bitmap and uses it for a shaped button, for a picture that
 * can give its outline to its parent window, and for a list that joins several pictures into one
 * window shape. Setting the shape bitmap scans it into region data, which is streamed with the
 * component. UpdateRgn later turns that data into a region handle, scaled to the control unless it
 * sizes itself to the bitmap. The controls own their region handles until one is handed to a
 * window, from where on the system owns it. A new bitmap discards both the data and the handle, so
 * UpdateRgn has to run again before the shape can be used.
 */
#include "widgets/win32/Region.h"

#include <algorithm>
#include <cstring>

#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/ui/Form.h"
#include "widgets/RegionData.h"

namespace {
constexpr TTypeInfo BitmapRef = ClassTypeInfo("TBitmap", &TBitmap::StaticClass);

// ﾋﾞｯﾄﾏｯﾌﾟが正しくｾｯﾄされていません
constexpr const char* NoBitmapText =
    "\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xaa\x90\xb3\x82\xb5\x82\xad\xbe\xaf\xc4\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc"
    "\x82\xb9\x82\xf1";
// 幅または高さが 0 です
constexpr const char* ZeroSizeText = "\x95\x9d\x82\xdc\x82\xbd\x82\xcd\x8d\x82\x82\xb3\x82\xaa 0 \x82\xc5\x82\xb7";
// ﾋﾞｯﾄﾏｯﾌﾟの形状が不適です
constexpr const char* BadShapeText = "\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xcc\x8c`\x8f\xf3\x82\xaa\x95s\x93K\x82\xc5\x82\xb7";
// ﾘｰｼﾞｮﾝﾃﾞｰﾀが抽出できません
constexpr const char* NoDataText =
    "\xd8\xb0\xbc\xde\xae\xdd\xc3\xde\xb0\xc0\x82\xaa\x92\x8a\x8fo\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// ﾒﾓﾘ獲得に失敗しました
constexpr const char* NoMemoryText = "\xd2\xd3\xd8\x8al\x93\xbe\x82\xc9\x8e\xb8\x94s\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
//  のﾘｰｼﾞｮﾝ情報がありません
constexpr const char* NoRegionInfoText =
    " \x82\xcc\xd8\xb0\xbc\xde\xae\xdd\x8f\xee\x95\xf1\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
// :Glyph1 のﾋﾞｯﾄﾏｯﾌﾟが正しくありません
constexpr const char* BadGlyphText =
    ":Glyph1 \x82\xcc\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xaa\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1";
// :RgnBitmap のﾋﾞｯﾄﾏｯﾌﾟが正しくありません
constexpr const char* BadRgnBitmapText =
    ":RgnBitmap \x82\xcc\xcb\xde\xaf\xc4\xcf\xaf\xcc\xdf\x82\xaa\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
    "\x82\xf1";
// ﾘｰｼﾞｮﾝが作成できません
constexpr const char* NoRegionText = "\xd8\xb0\xbc\xde\xae\xdd\x82\xaa\x8d\xec\x90\xac\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// ｳｨﾝﾄﾞｳﾘｰｼﾞｮﾝが作成できません
constexpr const char* NoWindowRegionText =
    "\xb3\xa8\xdd\xc4\xde\xb3\xd8\xb0\xbc\xde\xae\xdd\x82\xaa\x8d\xec\x90\xac\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1";
// Parentが設定されていません
constexpr const char* NoParentText = "Parent\x82\xaa\x90\xdd\x92\xe8\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb9\x82\xf1";
// ﾘｰｼﾞｮﾝが合成できません．
constexpr const char* NoJoinedRegionText =
    "\xd8\xb0\xbc\xde\xae\xdd\x82\xaa\x8d\x87\x90\xac\x82\xc5\x82\xab\x82\xdc\x82\xb9\x82\xf1\x81\x44";

bool Designing(const TComponent* c) { return c->ComponentState().Contains(TComponentStateFlag::csDesigning); }
bool Loading(const TComponent* c) { return c->ComponentState().Contains(TComponentStateFlag::csLoading); }
// UpdateRgn relies on this before scaling, where the bitmap's width and height are divisors.
bool HasPositiveSize(const TBitmap* b) { return !b->Empty() && b->Width() > 0 && b->Height() > 0; }

// The scan handles pixels of one byte or of three bytes. Formats up to 8 bits become 8 bits;
// everything else, 16 and 32 bits included, becomes 24 bits.
TPixelFormat NormalFormat(TPixelFormat format) {
    switch (format) {
        case TPixelFormat::pf1bit:
        case TPixelFormat::pf4bit:
        case TPixelFormat::pf8bit: return TPixelFormat::pf8bit;
        default: return TPixelFormat::pf24bit;
    }
}

// The shape scaled from the bitmap's size to `width` x `height` and moved by `offset`.
HRGN RegionFromData(const TRegionData& data, const TBitmap* shape, bool autoSize, int width, int height, TPoint offset) {
    // Identity matrix plus a translation. The offset is added after scaling and is not itself
    // scaled.
    XFORM transform{1, 0, 0, 1, static_cast<FLOAT>(offset.X), static_cast<FLOAT>(offset.Y)};
    if (!autoSize) {
        // A bitmap 50 wide in a control 100 wide gives a factor of 2. With autoSize the factors
        // stay 1, since the control takes the bitmap's size.
        transform.eM11 = static_cast<FLOAT>(static_cast<double>(width) / shape->Width());
        transform.eM22 = static_cast<FLOAT>(static_cast<double>(height) / shape->Height());
    }
    // The result is a new handle that the caller must delete, or null on failure, which both
    // UpdateRgn methods turn into an exception.
    return ExtCreateRegion(&transform, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

// Takes everything from the current position to the end of the stream, replacing the old contents.
// The block has no length prefix, so it must be the last thing in its stream; an empty stream
// gives empty data.
void ReadBlock(TStream& stream, TRegionData& data) {
    data.assign(static_cast<std::size_t>(stream.Size() - stream.Position()), 0);
    if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<std::int64_t>(data.size()));
}

void WriteBlock(TStream& stream, const TRegionData& data) {
    if (!data.empty()) stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
}
}  // namespace

// Changes the caller's bitmap: it is converted to 8 or 24 bits per pixel and stays so. A null,
// empty, zero-sized or unsuitable bitmap raises EInvalidGraphic, so a normal return means the scan
// found a shape.
TRegionData CreateRegionDataFromBitmap(TBitmap* bitmap) {
    if (!bitmap || bitmap->Empty()) throw EInvalidGraphic(NoBitmapText);
    if (bitmap->Width() == 0 || bitmap->Height() == 0) throw EInvalidGraphic(ZeroSizeText);
    try {
        bitmap->SetPixelFormat(NormalFormat(bitmap->PixelFormat()));
        // Read after the conversion, when 8 bits and 24 bits are the two formats that NormalFormat
        // can have asked for.
        const int bytesPerPixel = bitmap->PixelFormat() == TPixelFormat::pf8bit ? 1 : 3;
        const auto runs = ScanRegionRuns(bitmap->Width(), bitmap->Height(), bytesPerPixel, [bitmap](int y) {
            return static_cast<const std::uint8_t*>(bitmap->ScanLine(y));
        });
        if (!runs) throw EInvalidGraphic(BadShapeText);
        return RegionDataFromRuns(*runs);
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as an ordinary exception with a message;
        // EInvalidGraphic from above passes through unchanged.
        throw Exception(NoMemoryText);
    }
}

// Compares three bytes, so a fourth byte of a 32-bit pixel would not count. Both pointers need
// three readable bytes.
bool SameRgbColor(const std::uint8_t* a, const std::uint8_t* b) { return std::memcmp(a, b, 3) == 0; }

// ---- button

const TClassInfo& TRgnBtn::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRgnBtn::AutoSize, &TRgnBtn::SetAutoSize>("AutoSize", TypeInfos::Boolean, 0),
        Property<&TRgnBtn::Glyph1, &TRgnBtn::SetGlyph1>("Glyph1", BitmapRef),
        Property<&TRgnBtn::Glyph2, &TRgnBtn::SetGlyph2>("Glyph2", BitmapRef),
        Property<&TRgnBtn::Glyph3, &TRgnBtn::SetGlyph3>("Glyph3", BitmapRef),
    };
    static const TClassInfo info = ClassInfoOf<TRgnBtn>("TRgnBtn", &TGraphicControl::StaticClass(), props);
    return info;
}

TRgnBtn::TRgnBtn(TComponent* owner) : TGraphicControl(owner), FWork(std::make_unique<TBitmap>()) {
    // All three bitmaps exist from here on, so the glyph getters return an object even when no
    // picture has been set.
    for (auto& glyph : FGlyphs) glyph = std::make_unique<TBitmap>();
    FWork->SetTransparent(true);
    SetControlStyle(TControlStyle{TControlStyleFlag::csCaptureMouse, TControlStyleFlag::csClickEvents});
    SetBounds(Left(), Top(), 25, 25);
}

TRgnBtn::~TRgnBtn() {
    Destroying();
    DestroyRgn();
}

// The index counts from 1 and is clamped: 0 gives the first glyph and 7 the third.
TBitmap* TRgnBtn::GetGlyph(int index) const { return FGlyphs[std::clamp(index, 1, 3) - 1].get(); }

// Copies the picture; the caller keeps its bitmap, and null empties the glyph. The first glyph
// alone defines the shape, so the other two just need a repaint.
void TRgnBtn::SetGlyph(int index, TBitmap* value) {
    TBitmap* glyph = GetGlyph(index);
    if (glyph == value) return;
    if (value) glyph->Assign(value);
    else glyph->SetHandle(nullptr);
    if (index == 1) {
        // The old region and data belong to the previous picture. The handle stays null until
        // UpdateRgn builds it from the new data, and until then MouseDown registers no press.
        DestroyRgn();
        FRgnData.clear();
        try {
            // An empty first glyph counts as a failure too. After a failure neither data nor glyph
            // is kept, and the exception goes on to the caller.
            FRgnData = CreateRegionDataFromBitmap(glyph);
        } catch (...) {
            SetBounds(Left(), Top(), 0, 0);
            FRgnData.clear();
            glyph->SetHandle(nullptr);
            Invalidate();
            throw;
        }
        if (Designing(this)) {
            SetBounds(Left(), Top(), glyph->Width(), glyph->Height());
            Invalidate();
        }
    }
    Invalidate();
}

void TRgnBtn::SetAutoSize(bool value) {
    FAutoSize = value;
    // Nothing is resized during loading, when position and size are still arriving from the
    // stream.
    if (value && HasPositiveSize(Glyph1()) && !Loading(this)) {
        SetBounds(Left(), Top(), Glyph1()->Width(), Glyph1()->Height());
        Invalidate();
    }
}

// With AutoSize on, the requested size gives way to the glyph's: asking for 100 by 100 with a
// glyph of 40 by 30 gives 40 by 30. Without a usable glyph the request stands.
void TRgnBtn::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && FGlyphs[0] && HasPositiveSize(Glyph1())) {
        width = Glyph1()->Width();
        height = Glyph1()->Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

void TRgnBtn::UpdateRgn() {
    if (FRgnData.empty()) throw Exception(Name() + NoRegionInfoText);
    if (!HasPositiveSize(Glyph1())) throw Exception(Name() + BadGlyphText);
    DestroyRgn();
    // No offset: the region is in the button's own coordinates, the same ones in which the mouse
    // handlers receive x and y. TRgn uses its position instead.
    FRgn = RegionFromData(FRgnData, Glyph1(), FAutoSize, Width(), Height(), {0, 0});
    if (!FRgn) throw Exception(NoRegionText);
}

// Clearing the handle makes a second call harmless, which the destructor and UpdateRgn depend on.
void TRgnBtn::DestroyRgn() {
    if (FRgn) DeleteObject(FRgn);
    FRgn = nullptr;
}

void TRgnBtn::DefineProperties(TFiler& filer) {
    TGraphicControl::DefineProperties(filer);
    // Storing the data with the component lets Loaded build the region without scanning the bitmap
    // again.
    filer.DefineBinaryProperty(
        "RgnData", [this](TStream& s) { ReadRgnData(s); }, [this](TStream& s) { WriteRgnData(s); }, true);
}

void TRgnBtn::ReadRgnData(TStream& stream) { ReadBlock(stream, FRgnData); }
void TRgnBtn::WriteRgnData(TStream& stream) { WriteBlock(stream, FRgnData); }

void TRgnBtn::Loaded() {
    TGraphicControl::Loaded();
    // Raises an exception when the stream held no region data or no usable first glyph. At design
    // time the region is not needed.
    if (!Designing(this)) UpdateRgn();
}

void TRgnBtn::Paint() {
    TGraphicControl::Paint();
    // Enabled and pressed shows the second glyph, disabled shows the third if there is one, and
    // all other cases show the first. A pressed button without a second glyph draws nothing.
    int index = 1;
    if (Enabled() && FPressed) index = 2;
    else if (!Enabled() && !Glyph3()->Empty()) index = 3;
    TBitmap* image = GetGlyph(index);
    if (image->Empty()) return;
    FWork->SetSize(image->Width(), image->Height());
    FWork->Canvas()->SetCopyMode(cmSrcCopy);
    FWork->Canvas()->CopyRect({0, 0, Width(), Height()}, image->Canvas(), {0, 0, image->Width(), image->Height()});
    FWork->SetTransparent(true);
    Canvas()->Draw(0, 0, FWork.get());
}

void TRgnBtn::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (Designing(this)) return;
    // Presses outside the shape are ignored, and so are all presses while there is no region.
    if (FRgn && PtInRegion(FRgn, x, y)) {
        FPressed = true;
        Invalidate();
    }
}

void TRgnBtn::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    // Released wherever the pointer is now, so a press that was dragged off the shape does not
    // leave the button down.
    if (FPressed) {
        FPressed = false;
        Invalidate();
    }
}

// A release clicks only after a press inside the shape: a press in the transparent part shows
// nothing pressed, so it must not act either.
void TRgnBtn::Dispatch(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) {
        // Reports the background as erased without painting it, which avoids a flash before Paint.
        message.Result = 1;
        return;
    }
    // Must come before the base dispatch, which turns csClicked into a click. FPressed still tells
    // the state of the press at this point, as MouseUp has not run yet.
    if (message.Msg == WM_LBUTTONUP && !FPressed) {
        TControlState state = ControlState();
        SetControlState(state.Exclude(TControlStateFlag::csClicked));
    }
    TGraphicControl::Dispatch(message);
}

// ---- picture

const TClassInfo& TRgn::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRgn::AutoSize, &TRgn::SetAutoSize>("AutoSize", TypeInfos::Boolean, 0),
        Property<&TRgn::RgnBitmap, &TRgn::SetRgnBmp>("RgnBitmap", BitmapRef),
        Property<&TRgn::Transparent, &TRgn::SetTransparent>("Transparent", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TRgn>("TRgn", &TGraphicControl::StaticClass(), props);
    return info;
}

TRgn::TRgn(TComponent* owner)
    : TGraphicControl(owner),
      FRgnBitmap(std::make_unique<TBitmap>()),
      FWork(std::make_unique<TBitmap>()),
      FMasked(std::make_unique<TBitmap>()),
      FMask(std::make_unique<TBitmap>()) {
    SetBounds(Left(), Top(), 105, 105);
}

TRgn::~TRgn() {
    Destroying();
    DestoryRgn();
}

// Copies the bitmap and rescans the shape. As with the button's first glyph, an empty or
// unsuitable bitmap leaves neither data nor picture behind and the exception goes on.
void TRgn::SetRgnBmp(TBitmap* value) {
    if (value == FRgnBitmap.get()) return;
    if (value) FRgnBitmap->Assign(value);
    else FRgnBitmap->SetHandle(nullptr);
    DestoryRgn();
    FRgnData.clear();
    try {
        FRgnData = CreateRegionDataFromBitmap(FRgnBitmap.get());
    } catch (...) {
        SetBounds(Left(), Top(), 0, 0);
        FRgnData.clear();
        FRgnBitmap->SetHandle(nullptr);
        Invalidate();
        throw;
    }
    // The mask is derived from the bitmap and has to follow it. An opaque picture at run time
    // skips the work; SetTransparent makes the mask when it is switched on.
    if (FTransparent || Designing(this)) MakeMask();
    if (Designing(this)) {
        SetBounds(Left(), Top(), FRgnBitmap->Width(), FRgnBitmap->Height());
        Invalidate();
    }
}

void TRgn::SetAutoSize(bool value) {
    FAutoSize = value;
    if (value && HasPositiveSize(FRgnBitmap.get()) && !Loading(this)) {
        SetBounds(Left(), Top(), FRgnBitmap->Width(), FRgnBitmap->Height());
        Invalidate();
    }
}

void TRgn::SetTransparent(bool value) {
    if (value == FTransparent) return;
    FTransparent = value;
    // During loading the bitmap may not have arrived yet, so Loaded makes the mask instead.
    if (value && !Loading(this)) MakeMask();
    Invalidate();
}

void TRgn::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && FRgnBitmap && HasPositiveSize(FRgnBitmap.get())) {
        width = FRgnBitmap->Width();
        height = FRgnBitmap->Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

// Prepares the two bitmaps that Paint combines: FMask is white where the picture is transparent
// and black in the shape, and FMasked is the picture with its transparent part black.
void TRgn::MakeMask() {
    if (FRgnBitmap->Empty()) return;
    const int w = FRgnBitmap->Width(), h = FRgnBitmap->Height();
    TBitmap image;
    image.SetPixelFormat(TPixelFormat::pf24bit);
    image.SetSize(w, h);
    image.Canvas()->Draw(0, 0, FRgnBitmap.get());
    // The bottom left pixel sets the transparent colour, so that corner must lie outside the
    // shape. Every other pixel of the same colour becomes transparent too.
    const COLORREF key = GetPixel(image.Canvas()->Handle(), 0, h - 1);
    FMask->SetPixelFormat(TPixelFormat::pf1bit);
    FMask->SetSize(w, h);
    // When a colour bitmap is copied to a monochrome one, pixels equal to the source's background
    // colour become white and the rest black. The key therefore has to be set on the image, before
    // the copy.
    SetBkColor(image.Canvas()->Handle(), key);
    BitBlt(FMask->Canvas()->Handle(), 0, 0, w, h, image.Canvas()->Handle(), 0, 0, SRCCOPY);
    FMasked->Assign(&image);
    // This raster operation is destination AND NOT source: where the mask is white the picture
    // turns black, and where it is black the colour stays.
    BitBlt(FMasked->Canvas()->Handle(), 0, 0, w, h, FMask->Canvas()->Handle(), 0, 0, 0x220326);
}

void TRgn::UpdateRgn() {
    if (FRgnData.empty()) throw Exception(Name() + NoRegionInfoText);
    if (!HasPositiveSize(FRgnBitmap.get())) throw Exception(Name() + BadRgnBitmapText);
    DestoryRgn();
    // Offset by the control's position, so the region is in the parent's coordinates. That is what
    // a window region needs, and it lets several pictures be combined.
    FRgn = RegionFromData(FRgnData, FRgnBitmap.get(), FAutoSize, Width(), Height(), {Left(), Top()});
    if (!FRgn) throw Exception(NoWindowRegionText);
}

void TRgn::DestoryRgn() {
    if (FRgn) DeleteObject(FRgn);
    FRgn = nullptr;
}

// Once the window has the region the system owns it: forget the handle rather than delete it.
void TRgn::SetWndRgn() {
    if (!Parent()) throw Exception(NoParentText);
    // A window region is measured from the window's corner and the picture's position from the
    // client area. Without a border the two origins coincide.
    if (auto* form = dynamic_cast<TCustomForm*>(Parent())) form->SetBorderStyle(TFormBorderStyle::bsNone);
    FShown = true;
    // The window itself is now cut to the shape, so Paint can draw the picture directly without
    // the mask.
    FTransparent = false;
    if (!FRgn) UpdateRgn();
    // FALSE asks the system not to redraw the window here.
    SetWindowRgn(Parent()->Handle(), FRgn, FALSE);
    FRgn = nullptr;
}

void TRgn::DefineProperties(TFiler& filer) {
    TGraphicControl::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "RgnData", [this](TStream& s) { ReadBlock(s, FRgnData); }, [this](TStream& s) { WriteBlock(s, FRgnData); }, true);
}

void TRgn::Loaded() {
    TGraphicControl::Loaded();
    // Both the property setters and SetBounds run before this, so the mask is made once from the
    // final bitmap.
    if (FTransparent || Designing(this)) MakeMask();
    if (!Designing(this)) UpdateRgn();
}

void TRgn::Paint() {
    // Nothing is drawn until the picture is marked as shown, by SetWndRgn here or in TRgnList.
    if (!FShown || FRgnBitmap->Empty()) return;
    const TRect client = ClientRect();
    if (!FTransparent && !Designing(this)) {
        Canvas()->StretchDraw(client, FRgnBitmap.get());
        return;
    }
    if (FMask->Empty()) MakeMask();
    const TRect source{0, 0, FRgnBitmap->Width(), FRgnBitmap->Height()};
    FWork->SetPixelFormat(TPixelFormat::pf24bit);
    FWork->SetSize(client.Width(), client.Height());
    FWork->Canvas()->SetCopyMode(cmSrcCopy);
    // Starts from what is already on the canvas, which shows through the transparent part. All
    // steps run in the work bitmap, so the screen changes once.
    FWork->Canvas()->CopyRect(client, Canvas(), client);
    FWork->Canvas()->SetCopyMode(cmSrcAnd);
    // White in the mask keeps the background and black clears it to 0 for the shape.
    FWork->Canvas()->CopyRect(client, FMask->Canvas(), source);
    FWork->Canvas()->SetCopyMode(cmSrcInvert);
    // XOR with black leaves the background, and XOR over the cleared shape gives the picture's
    // colour. A background byte of 0x30 stays (0x30 AND 0xFF) XOR 0 = 0x30 outside; inside, a
    // picture byte of 0x80 gives 0 XOR 0x80 = 0x80.
    FWork->Canvas()->CopyRect(client, FMasked->Canvas(), source);
    Canvas()->SetCopyMode(cmSrcCopy);
    Canvas()->Draw(0, 0, FWork.get());
}

void TRgn::Dispatch(TMessage& message) {
    if (message.Msg == WM_ERASEBKGND) {
        message.Result = 1;
        return;
    }
    TGraphicControl::Dispatch(message);
}

// ---- joined shapes

const TClassInfo& TRgnList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TRgnList::AutoClear, &TRgnList::SetAutoClear>("AutoClear", TypeInfos::Boolean, 1),
        Property<&TRgnList::OnShowWnd, &TRgnList::OnShowWnd>("OnShowWnd", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TRgnList>("TRgnList", &TComponent::StaticClass(), props);
    return info;
}

TRgnList::TRgnList(TComponent* owner) : TComponent(owner) {}

TRgnList::~TRgnList() { Destroying(); }

// Null and repeated entries are ignored. The list does not own the pictures; the free notification
// removes one that is destroyed.
void TRgnList::Add(TRgn* rgn) {
    if (!rgn || std::find(FList.begin(), FList.end(), rgn) != FList.end()) return;
    FList.push_back(rgn);
    rgn->FreeNotification(this);
}

void TRgnList::Delete(TRgn* rgn) { std::erase(FList, rgn); }

void TRgnList::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove) {
        // Compares pointers without looking into the component, which is already being destroyed.
        std::erase(FList, component);
        std::erase(FOthers, component);
    }
}

// Joins the regions of the listed pictures into one window shape. The loop runs over the owner's
// components, so a listed picture with another owner adds nothing.
void TRgnList::SetWndRgn() {
    // CombineRgn needs an existing region as its destination; this empty one is the neutral start
    // for RGN_OR.
    HRGN joined = CreateRectRgn(0, 0, 0, 0);
    FOthers.clear();
    TComponent* owner = Owner();
    for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        // TRgn is itself a TGraphicControl, so it has to be tested first or pictures would end up
        // among the other controls.
        if (auto* rgn = dynamic_cast<TRgn*>(component)) {
            const bool listed = std::find(FList.begin(), FList.end(), rgn) != FList.end();
            if (listed) {
                if (!rgn->Region()) rgn->UpdateRgn();
                // The picture keeps its own region; the joined one receives a copy of the area.
                CombineRgn(joined, joined, rgn->Region(), RGN_OR);
                rgn->BringToFront();
            }
            // Pictures that are not listed are hidden, so one call switches the whole form from
            // one set to another.
            rgn->SetShown(listed);
        } else if (auto* graphic = dynamic_cast<TGraphicControl*>(component)) {
            FOthers.push_back(graphic);
            graphic->FreeNotification(this);
        }
    }
    if (!joined) throw Exception(NoJoinedRegionText);
    auto* form = dynamic_cast<TCustomForm*>(owner);
    if (form) form->SetBorderStyle(TFormBorderStyle::bsNone);
    // Raised after the pictures, so that buttons and labels end up in front of them.
    for (TGraphicControl* other : FOthers) other->BringToFront();
    // The handler runs before the window takes its new shape and can still adjust the controls.
    OnShowWnd(this);
    // The system owns the joined region once the window has it. Without a form nobody takes it, so
    // it is deleted.
    if (form) SetWindowRgn(form->Handle(), joined, TRUE);
    else DeleteObject(joined);
    // With AutoClear the pictures must be added again before the next call; with an empty list the
    // joined region would be empty and the form would show nothing.
    if (FAutoClear) FList.clear();
}

void RegisterRegionClasses() {
    RegisterClasses({&TRgnBtn::StaticClass(), &TRgn::StaticClass(), &TRgnList::StaticClass()});
}
