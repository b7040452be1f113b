/*
 * Holds a picture as a GDI bitmap, converts it between pixel formats, reads and writes it as a BMP
 * file, paints it and makes monochrome masks of it. A new picture comes in through Replace, which
 * first takes the old one out of the canvas's device context and tells the row watchers when the
 * pixels move. FHandle without FBits means a bitmap whose rows can't be read yet; MakeSection
 * turns it into a top-down section when they are needed. A dormant bitmap has only its file bytes,
 * so code that needs the handle calls Wake before it looks at FHandle, FBits or the size.
 */
#include "framework/ui/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/BitmapFile.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"

namespace {

constexpr const char* InvalidBitmap = "Bitmap image is not valid";

// BITMAPINFO with room for a full palette or bit-field masks.
struct TBitmapInfo {
    BITMAPINFOHEADER Header{};
    RGBQUAD Colors[256]{};
    // The cast works because the colours follow the header directly, as in BITMAPINFO, whose own
    // array declares just one entry.
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// pfDevice and pfCustom have no depth of their own and count as 32 bits, so a section made for
// pfDevice has 32-bit pixels.
int BitsOf(TPixelFormat format) {
    switch (format) {
        case TPixelFormat::pf1bit: return 1;
        case TPixelFormat::pf4bit: return 4;
        case TPixelFormat::pf8bit: return 8;
        case TPixelFormat::pf15bit:
        case TPixelFormat::pf16bit: return 16;
        case TPixelFormat::pf24bit: return 24;
        default: return 32;
    }
}

// Depth alone can't tell the two 16-bit layouts apart, so the caller decides from the green mask:
// 0x07E0 means six green bits and pf16bit, anything else pf15bit.
TPixelFormat FormatOf(int bits, bool sixteenIs565) {
    switch (bits) {
        case 1: return TPixelFormat::pf1bit;
        case 4: return TPixelFormat::pf4bit;
        case 8: return TPixelFormat::pf8bit;
        case 16: return sixteenIs565 ? TPixelFormat::pf16bit : TPixelFormat::pf15bit;
        case 24: return TPixelFormat::pf24bit;
        case 32: return TPixelFormat::pf32bit;
        default: return TPixelFormat::pfCustom;
    }
}

// Rows are padded to whole 32-bit units. Ten pixels of 24 bits are 240 bits; (240 + 31) / 32 gives
// 8 units, so the row takes 32 bytes, of which 30 hold pixels.
int StrideOf(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The palette a new section of a paletted format starts with: black and white, the sixteen
// standard colours, or a colour cube.
void FillDefaultPalette(TBitmapInfo& info, int bits) {
    if (bits == 1) {
        // Entry 0 stays black from the zeroed array.
        info.Colors[1] = {255, 255, 255, 0};
        info.Header.biClrUsed = 2;
    } else if (bits == 4) {
        // COLORREF keeps red in its low byte while RGBQUAD starts with blue, so the loop below
        // takes the values apart. 0x000080 is dark red and becomes {0, 0, 128, 0}.
        static constexpr COLORREF standard[16] = {
            0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
            0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
        for (int i = 0; i < 16; ++i)
            info.Colors[i] = {GetBValue(standard[i]), GetGValue(standard[i]), GetRValue(standard[i]), 0};
        info.Header.biClrUsed = 16;
    } else if (bits == 8) {
        // The index holds two bits of blue, then three of green and three of red, each stretched
        // to 0..255. Index 37 (binary 001 001 01) gives red 36, green 36, blue 85. Index 255 is
        // white, which MakeSection's 0xFF fill relies on.
        for (int i = 0; i < 256; ++i)
            info.Colors[i] = {static_cast<BYTE>((i & 3) * 85), static_cast<BYTE>(((i >> 2) & 7) * 255 / 7),
                              static_cast<BYTE>(((i >> 5) & 7) * 255 / 7), 0};
        info.Header.biClrUsed = 256;
    }
}

// In a BI_BITFIELDS header the red, green and blue masks take the place of the first colours.
// FillDefaultPalette leaves 16-bit formats alone, so the masks survive the call that follows in
// MakeSection.
void SetMasks565(TBitmapInfo& info) {
    info.Header.biCompression = BI_BITFIELDS;
    auto* masks = reinterpret_cast<DWORD*>(info.Colors);
    masks[0] = 0xF800;
    masks[1] = 0x07E0;
    masks[2] = 0x001F;
}

// The names stand in the order of TPixelFormat, so a value is the index of its name; a change to
// the enum must be made here too.
constexpr const char* PixelFormatNames[] = {"pfDevice", "pf1bit",  "pf4bit",  "pf8bit", "pf15bit",
                                            "pf16bit",  "pf24bit", "pf32bit", "pfCustom"};

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo PixelFormat = EnumTypeInfo("TPixelFormat", PixelFormatNames);
}

const TClassInfo& TBitmapCanvas::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBitmapCanvas>("TBitmapCanvas", &TCanvas::StaticClass());
    return info;
}

TBitmapCanvas::~TBitmapCanvas() { FreeContext(); }

// Wake has to come before the context is made: it ends in Replace, which frees the canvas's
// context and would take the new one away again. A bitmap without a picture gets a context with
// nothing of its own selected.
void TBitmapCanvas::CreateHandle() {
    if (FContext) return;
    if (FBitmap) FBitmap->Wake();
    FContext = gdi::Made(CreateCompatibleDC(nullptr));
    if (FBitmap && FBitmap->FHandle) FOldBitmap = SelectObject(FContext, FBitmap->FHandle);
    SetHandle(FContext);
}

// Puts the context's first bitmap back before deleting it, so that FHandle is free to be deleted,
// given away or selected elsewhere. Calling it without a context does nothing, and CreateHandle
// can make a new one afterwards.
void TBitmapCanvas::FreeContext() {
    if (!FContext) return;
    SetHandle(nullptr);
    if (FOldBitmap) SelectObject(FContext, FOldBitmap);
    FOldBitmap = nullptr;
    gdi::DeleteContext(FContext);
    FContext = nullptr;
}

void TBitmapCanvas::Changing() {
    TCanvas::Changing();
    if (FBitmap) FBitmap->SetModified(true);
}

const TClassInfo& TBitmap::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TBitmap>("TBitmap", &TGraphic::StaticClass());
    return info;
}

TBitmap::TBitmap() = default;

// The canvas goes first, because GDI won't delete a bitmap that is still selected into a context.
TBitmap::~TBitmap() {
    FCanvas.reset();
    if (FHandle) gdi::Delete(FHandle);
}

// Takes ownership of `bitmap` and deletes the previous one, unless both are the same handle. The
// row watchers hear of it only if there were readable rows and their address changes. It also
// clears FDormantImage, so Dormant must store its bytes after this call and Wake must have copied
// the pixels before it.
void TBitmap::Replace(HBITMAP bitmap, int width, int height, TPixelFormat format, void* bits) {
    if (FCanvas) FCanvas->FreeContext();
    if (FBits && bits != FBits) FRowWatchers.Moved();
    FDormantImage.clear();
    if (FHandle && FHandle != bitmap) gdi::Delete(FHandle);
    FHandle = bitmap;
    FWidth = width;
    FHeight = height;
    FPixelFormat = format;
    FBits = bits;
}

int TBitmap::BitsPerPixel() const { return BitsOf(FPixelFormat); }
int TBitmap::RowBytes() const { return StrideOf(FWidth, BitsPerPixel()); }

// Uses FWidth and FHeight as the wanted size, which may already differ from the size of the bitmap
// in FHandle; SetSize relies on this. With no area it just records the format and makes no GDI
// bitmap. It tells no change; that is left to the callers.
void TBitmap::MakeSection(TPixelFormat format) {
    TBitmapInfo info;
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = std::max(FWidth, 0);
    info.Header.biHeight = -std::max(FHeight, 0);  // top row first
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(BitsOf(format));
    info.Header.biCompression = BI_RGB;
    if (format == TPixelFormat::pf16bit) SetMasks565(info);
    FillDefaultPalette(info, info.Header.biBitCount);
    if (FWidth <= 0 || FHeight <= 0) {
        Replace(nullptr, std::max(FWidth, 0), std::max(FHeight, 0), format, nullptr);
        return;
    }
    void* bits = nullptr;
    HBITMAP section = gdi::Made(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section) throw EInvalidGraphicOperation("Out of system resources");
    if (FHandle) {
        // Keep the picture: GDI converts it into the new format.
        HDC from = gdi::Made(CreateCompatibleDC(nullptr));
        HDC to = gdi::Made(CreateCompatibleDC(nullptr));
        // A bitmap can be in one device context at a time, so the canvas has to let go of it
        // before it is selected into `from`.
        if (FCanvas) FCanvas->FreeContext();
        HGDIOBJ oldFrom = SelectObject(from, FHandle);
        HGDIOBJ oldTo = SelectObject(to, section);
        // White first, so that the part a larger size adds isn't left black. The copy then covers
        // the smaller of the old and new sizes: growing 10 x 10 to 20 x 5 copies 10 x 5.
        PatBlt(to, 0, 0, FWidth, FHeight, WHITENESS);
        BITMAP old{};
        GetObjectA(FHandle, sizeof old, &old);
        BitBlt(to, 0, 0, std::min<int>(FWidth, old.bmWidth), std::min<int>(FHeight, old.bmHeight), from, 0, 0, SRCCOPY);
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
        gdi::DeleteContext(from);
        gdi::DeleteContext(to);
    } else {
        // All bits set is white in these formats: full colour values, or the last palette entry,
        // which is white in each default palette.
        std::memset(bits, 0xFF, static_cast<std::size_t>(StrideOf(FWidth, info.Header.biBitCount)) * FHeight);
    }
    // GDI may still have drawing queued; it must reach the section before the pixels are read
    // through `bits`.
    GdiFlush();
    Replace(section, FWidth, FHeight, format, bits);
}

void TBitmap::SetSize(int width, int height) {
    if (width == FWidth && height == FHeight) return;
    if (width < 0 || height < 0) throw EInvalidGraphicOperation("Invalid bitmap size");
    // Waking later would put the stored picture's size back over the new one.
    Wake();
    FWidth = width;
    FHeight = height;
    MakeSection(FPixelFormat);
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
    // A bitmap that was handed in has a handle but no FBits, and is converted even when its format
    // already matches.
    if (format == FPixelFormat && (FBits || !FHandle)) return;
    if (format == TPixelFormat::pfCustom) throw EInvalidGraphicOperation("Invalid pixel format");
    Wake();
    MakeSection(format);
    Changed();
}

HBITMAP TBitmap::Handle() {
    Wake();
    return FHandle;
}

void TBitmap::SetHandle(HBITMAP bitmap) {
    // While dormant FHandle is null, so the second test lets SetHandle(nullptr) through to drop
    // the stored picture.
    if (bitmap == FHandle && FDormantImage.empty()) return;
    if (!bitmap) {
        Replace(nullptr, 0, 0, FPixelFormat, nullptr);
        Changed();
        return;
    }
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION for a section and just the BITMAP part for other bitmaps,
    // so the returned size tells them apart.
    const int size = GetObjectA(bitmap, sizeof section, &section);
    if (size == 0) throw EInvalidGraphic(InvalidBitmap);
    const BITMAP& b = section.dsBm;
    const bool isSection = size == sizeof(DIBSECTION) && b.bmBits;
    TPixelFormat format = TPixelFormat::pfDevice;
    if (b.bmBitsPixel == 1) format = TPixelFormat::pf1bit;
    else if (isSection) format = FormatOf(b.bmBitsPixel, section.dsBitfields[1] == 0x07E0);
    // Only top-down sections made here have rows where ScanLine looks; others are converted then.
    gdi::Made(bitmap);
    Replace(bitmap, b.bmWidth, b.bmHeight, format, nullptr);
    Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
    // The caller gets a bitmap that is in no context of ours, hence FreeContext before the fields
    // are cleared. The pixel format stays, and the result is null if there was no picture.
    Wake();
    HBITMAP handle = FHandle;
    if (FCanvas) FCanvas->FreeContext();
    if (FBits) FRowWatchers.Moved();
    if (handle) gdi::NoteDeleted();  // the caller's now
    FHandle = nullptr;
    FBits = nullptr;
    FWidth = FHeight = 0;
    return handle;
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
    return FCanvas.get();
}

void TBitmap::LoadMonochrome(int width, int height, const void* bits) {
    HBITMAP bitmap = CreateBitmap(width, height, 1, 1, bits);  // counted when SetHandle takes it
    if (!bitmap) throw EInvalidGraphicOperation("Out of system resources");
    // From here on this bitmap owns the handle, and SetHandle recognises the format by its single
    // bit per pixel.
    SetHandle(bitmap);
}

TColor TBitmap::TransparentColor() const {
    if (FTransparentMode == TTransparentMode::tmFixed) return FTransparentColor;
    if (Empty() || FWidth == 0 || FHeight == 0) return clDefault;
    // The automatic transparent colour is the bottom left pixel.
    return const_cast<TBitmap*>(this)->Canvas()->Pixels(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor color) {
    FTransparentColor = color;
    // Setting clDefault is the way back to the automatic colour.
    FTransparentMode = color == clDefault ? TTransparentMode::tmAuto : TTransparentMode::tmFixed;
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode mode) {
    if (mode == FTransparentMode) return;
    // Fixes the colour in use now. This must happen while the mode is still tmAuto, or
    // TransparentColor would just return the clDefault being replaced.
    if (mode == TTransparentMode::tmFixed && FTransparentColor == clDefault) FTransparentColor = TransparentColor();
    FTransparentMode = mode;
    Changed();
}

void* TBitmap::ScanLine(int row) {
    if (row < 0 || row >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
    Wake();
    // The conversion replaces the GDI bitmap, so a handle fetched earlier is no longer valid after
    // the first ScanLine of a bitmap that was handed in.
    if (!FBits) MakeSection(FPixelFormat);
    GdiFlush();
    return static_cast<char*>(FBits) + static_cast<std::size_t>(row) * RowBytes();
}

// Saving comes first, since it needs the pixels. Replace then keeps width, height and format, so
// these can still be asked for while the picture sleeps.
void TBitmap::Dormant() {
    if (!FHandle) return;
    TMemoryStream image;
    SaveToStream(image);
    const TPixelFormat format = FPixelFormat;
    Replace(nullptr, FWidth, FHeight, format, nullptr);
    FDormantImage = image.Bytes();
}

void TBitmap::FreeImage() { Wake(); }

// The picture comes back exactly as it went to sleep, so no change is told.
void TBitmap::Wake() {
    if (FDormantImage.empty()) return;
    const TPixelFormat format = FPixelFormat;
    const TBitmapFileCheck check = ReadBitmapFile(FDormantImage);
    if (!check.Valid) throw EInvalidGraphic(InvalidBitmap);
    MakeFromFileImage(check.Image);
    // The file can't tell every format: pfDevice is saved with 32 bits and would come back as
    // pf32bit, so the remembered format is put back.
    FPixelFormat = format;
}

// `name` may be a number packed into a pointer by MAKEINTRESOURCE and can't be printed, so the
// error text uses `shownName`.
void TBitmap::LoadResource(HINSTANCE instance, const char* name, const std::string& shownName) {
    auto bitmap = static_cast<HBITMAP>(LoadImageA(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) throw EInvalidGraphic("Bitmap resource '" + shownName + "' not found");
    SetHandle(bitmap);
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
    LoadResource(instance, name.c_str(), name);
}

void TBitmap::LoadFromResourceID(HINSTANCE instance, int id) {
    LoadResource(instance, MAKEINTRESOURCEA(id), "#" + std::to_string(id));
}

// Reads all the rest of the stream, then moves back to where the picture ends. With 5000 bytes
// left and a bfSize of 1078, the position ends 1078 bytes after the start. If the bytes are no
// valid bitmap, the position returns to the start and the old picture stays.
void TBitmap::LoadFromStream(TStream& stream) {
    const std::int64_t start = stream.Position();
    const std::int64_t rest = stream.Size() - start;
    if (rest < static_cast<std::int64_t>(sizeof(BITMAPFILEHEADER))) throw EInvalidGraphic(InvalidBitmap);
    std::string bytes(static_cast<std::size_t>(rest), '\0');
    stream.ReadBuffer(bytes.data(), rest);
    // A file that says how long it is ends there, so whatever follows it in the stream stays.
    BITMAPFILEHEADER file{};
    std::memcpy(&file, bytes.data(), sizeof file);
    const std::int64_t length = file.bfSize > sizeof file && file.bfSize < rest ? file.bfSize : rest;
    const TBitmapFileCheck check = ReadBitmapFile(bytes);
    if (!check.Valid) {
        stream.SetPosition(start);
        throw EInvalidGraphic(InvalidBitmap);
    }
    stream.SetPosition(start + length);
    LoadFileImage(check.Image);
}

void TBitmap::LoadFileImage(const TBitmapFileImage& image) {
    MakeFromFileImage(image);
    Changed();
}

// Tells no change, so that Wake can use it silently; LoadFileImage adds the notice.
void TBitmap::MakeFromFileImage(const TBitmapFileImage& image) {
    // A top-down section in the file's depth, palette and masks, so its rows are the file's rows.
    TBitmapInfo info;
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = image.Width;
    info.Header.biHeight = -image.Height;
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(image.BitsPerPixel);
    info.Header.biCompression = BI_RGB;
    // These masks are what a plain 32-bit BI_RGB section means anyway, so they needn't be given.
    const bool standard32 = image.BitsPerPixel == 32 &&
                            image.Masks == std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    if (image.HasMasks && !standard32) {
        info.Header.biCompression = BI_BITFIELDS;
        std::memcpy(info.Colors, image.Masks.data(), sizeof image.Masks);
    }
    for (std::size_t i = 0; i < image.Palette.size(); ++i) {
        const auto& entry = image.Palette[i];
        info.Colors[i] = {entry[0], entry[1], entry[2], 0};
    }
    info.Header.biClrUsed = static_cast<DWORD>(image.Palette.size());
    void* sectionBits = nullptr;
    HBITMAP section = gdi::Made(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &sectionBits, nullptr, 0));
    if (!section) throw EInvalidGraphic(InvalidBitmap);
    std::memcpy(sectionBits, image.Rows.data(), image.Rows.size());
    GdiFlush();
    const bool is565 = image.BitsPerPixel == 16 && image.HasMasks && image.Masks[1] == 0x07E0;
    Replace(section, image.Width, image.Height, FormatOf(image.BitsPerPixel, is565), sectionBits);
}

// Saving may change the bitmap itself: a dormant one wakes, one without readable rows becomes a
// section, and an empty pfDevice one becomes pf24bit.
void TBitmap::SaveToStream(TStream& stream) {
    Wake();
    if (!FHandle) {
        // An empty bitmap is stored as a valid picture without pixels.
        MakeSection(FPixelFormat == TPixelFormat::pfDevice ? TPixelFormat::pf24bit : FPixelFormat);
    }
    if (!FBits && FHandle) MakeSection(FPixelFormat);
    GdiFlush();
    const int bits = BitsPerPixel();
    TBitmapInfo info;
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = FWidth;
    info.Header.biHeight = FHeight;  // stored bottom row first
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(bits);
    info.Header.biCompression = BI_RGB;
    std::size_t tableBytes = 0;
    if (bits <= 8 && FHandle) {
        // The bitmap is selected into its canvas's context, the only one it may be in.
        const UINT count = GetDIBColorTable(Canvas()->Handle(), 0, 1u << bits, info.Colors);
        info.Header.biClrUsed = count;
        tableBytes = count * sizeof(RGBQUAD);
    } else if (FPixelFormat == TPixelFormat::pf16bit) {
        SetMasks565(info);
        tableBytes = 3 * sizeof(DWORD);
    }
    const int stride = RowBytes();
    info.Header.biSizeImage = static_cast<DWORD>(stride) * FHeight;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // For 10 x 2 pixels of 24 bits there is no table, so the pixels start at 14 + 40 = 54; two
    // rows of 32 bytes make a file of 118 bytes.
    file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof info.Header + tableBytes);
    file.bfSize = file.bfOffBits + info.Header.biSizeImage;
    stream.WriteBuffer(&file, sizeof file);
    stream.WriteBuffer(&info.Header, sizeof info.Header);
    if (tableBytes) stream.WriteBuffer(info.Colors, static_cast<std::int64_t>(tableBytes));
    // The section has its top row first and the positive biHeight promises the bottom one first,
    // so the rows are written from the last to the first.
    for (int row = FHeight - 1; row >= 0; --row)
        stream.WriteBuffer(static_cast<const char*>(FBits) + static_cast<std::size_t>(row) * stride, stride);
}

void TBitmap::Assign(const TPersistent* source) {
    if (!source) {
        SetHandle(nullptr);
        return;
    }
    if (auto* other = dynamic_cast<const TBitmap*>(source)) {
        if (other == this) return;
        const_cast<TBitmap*>(other)->Wake();
        HBITMAP copy = other->FHandle ? static_cast<HBITMAP>(CopyImage(other->FHandle, IMAGE_BITMAP, 0, 0, 0)) : nullptr;
        Replace(nullptr, 0, 0, other->FPixelFormat, nullptr);
        if (copy) SetHandle(copy);
        // SetHandle worked out a format from the copied handle; the source's own format replaces
        // it. FBits is null after the copy, so the first ScanLine makes a section.
        FPixelFormat = other->FPixelFormat;
        FTransparentColor = other->FTransparentColor;
        FTransparentMode = other->FTransparentMode;
        SetTransparent(other->Transparent());
        Changed();
        return;
    }
    TGraphic::Assign(source);
}

void TBitmap::Draw(TCanvas* canvas, const TRect& rect) {
    Wake();
    if (!FHandle) return;
    HDC dest = canvas->Handle();
    HDC source = Canvas()->Handle();
    if (Transparent()) {
        TransparentBlt(dest, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, FWidth, FHeight,
                       ColorRef(TransparentColor()));
        return;
    }
    // A monochrome bitmap paints its 0 bits black and its 1 bits white in any copy mode.
    const COLORREF oldText = SetTextColor(dest, RGB(0, 0, 0));
    const COLORREF oldBack = SetBkColor(dest, RGB(255, 255, 255));
    // When shrinking, BLACKONWHITE keeps black pixels of dropped rows and columns by combining
    // them with their neighbours; COLORONCOLOR simply drops them, which suits colours.
    SetStretchBltMode(dest, Monochrome() ? BLACKONWHITE : COLORONCOLOR);
    StretchBlt(dest, rect.Left, rect.Top, rect.Width(), rect.Height(), source, 0, 0, FWidth, FHeight,
               canvas->CopyMode());
    SetTextColor(dest, oldText);
    SetBkColor(dest, oldBack);
}

// Moves handle, size, format and bits, but not the transparency settings. `other` must let go of
// its context and tell its watchers first, and its handle is cleared last so that its destructor
// doesn't delete the bitmap now owned here.
void TBitmap::TakeOver(TBitmap& other) {
    if (other.FCanvas) other.FCanvas->FreeContext();
    other.FRowWatchers.Moved();
    Replace(other.FHandle, other.FWidth, other.FHeight, other.FPixelFormat, other.FBits);
    other.FHandle = nullptr;
    other.FBits = nullptr;
    other.FWidth = other.FHeight = 0;
}

void TBitmap::Mask(TColor transparentColor) {
    Wake();
    if (!FHandle) return;
    // The mask is built in a bitmap of its own because MakeMask still reads this one while it
    // writes.
    TBitmap mask;
    MakeMask(mask, transparentColor);
    TakeOver(mask);
    Changed();
}

// `mask` must be another bitmap than this one, as it is turned to one bit before the pixels are
// read. Without a picture here, `mask` is emptied.
void TBitmap::MakeMask(TBitmap& mask, TColor transparentColor) {
    Wake();
    if (!FHandle) {
        mask.SetHandle(nullptr);
        return;
    }
    const COLORREF key = ColorRef(transparentColor);
    // Turns the COLORREF into the order the pixels are read in below. RGB(255, 128, 0) gives
    // 0xFF8000, and the pixel's bytes 00 80 FF join to the same number. The fourth byte of a
    // 32-bit pixel is left out of the comparison.
    const std::uint32_t keyPixel = GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key);
    // A section of 24 or 32 bits is read where it lies; copying a picture costs more under some
    // systems than the whole mask.
    const int bits = BitsPerPixel();
    TBitmap converted;
    TBitmap* pixels = this;
    if (!FBits || (bits != 24 && bits != 32)) {
        converted.Assign(this);
        converted.SetPixelFormat(TPixelFormat::pf32bit);
        pixels = &converted;
    }
    const int bytesPerPixel = pixels->BitsPerPixel() / 8;
    mask.SetPixelFormat(TPixelFormat::pf1bit);
    mask.SetSize(FWidth, FHeight);
    // The rows are reached from the first one: each ScanLine flushes the system's drawing, which
    // under some systems pushes every window's pending pixels to the screen.
    const auto* fromRows = FHeight ? static_cast<const std::uint8_t*>(pixels->ScanLine(0)) : nullptr;
    auto* toRows = FHeight ? static_cast<std::uint8_t*>(mask.ScanLine(0)) : nullptr;
    for (int y = 0; y < FHeight; ++y) {
        const std::uint8_t* from = fromRows + static_cast<std::size_t>(y) * pixels->RowBytes();
        std::uint8_t* to = toRows + static_cast<std::size_t>(y) * mask.RowBytes();
        for (int x = 0; x < FWidth; ++x, from += bytesPerPixel) {
            const auto pixel = static_cast<std::uint32_t>(from[0] | from[1] << 8 | from[2] << 16);
            // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1. Both branches
            // write, since the mask may hold white fill or an older picture.
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            if (pixel == keyPixel) to[x / 8] |= bit;
            else to[x / 8] &= static_cast<std::uint8_t>(~bit);
        }
    }
    GdiFlush();
}

std::unique_ptr<TBitmap> MakePatternBitmap(TColor background, TColor foreground) {
    auto pattern = std::make_unique<TBitmap>();
    // Setting the format while the bitmap has no size just records it, so SetSize makes the one
    // section needed.
    pattern->SetPixelFormat(TPixelFormat::pf24bit);
    pattern->SetSize(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pattern->Canvas()->SetPixels(x, y, (x + y) % 2 ? foreground : background);
    return pattern;
}

HBRUSH CreatePatternBrushOf(TColor background, TColor foreground) {
    const std::unique_ptr<TBitmap> pattern = MakePatternBitmap(background, foreground);
    // The brush keeps its own copy of the pattern.
    return gdi::Made(CreatePatternBrush(pattern->Handle()));
}
