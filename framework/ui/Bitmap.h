#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>

#include "framework/core/RowWatchers.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/Graphic.h"

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum class TTransparentMode { tmAuto, tmFixed };
namespace TypeInfos {
extern const TTypeInfo PixelFormat;
}

class TBitmap;
struct TBitmapFileImage;

// The canvas of a bitmap: a memory device context with the bitmap selected into it.
class TBitmapCanvas : public TCanvas {
    TESS_CLASS(TBitmapCanvas)
public:
    explicit TBitmapCanvas(TBitmap* bitmap = nullptr) : FBitmap(bitmap) {}
    ~TBitmapCanvas() override;
    void FreeContext();

protected:
    void CreateHandle() override;
    void Changing() override;

private:
    TBitmap* FBitmap;
    HDC FContext = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
};

// A bitmap held as a device-independent section of the chosen pixel format (or as the GDI
// bitmap it was given), drawn with the canvas's copy mode or, when transparent, without the
// pixels of its transparent colour. It is stored as a BMP file. A dormant bitmap keeps its picture
// as those file bytes instead of a GDI bitmap until it is used again.
class TBitmap : public TGraphic {
    TESS_CLASS(TBitmap)
public:
    TBitmap();
    ~TBitmap() override;

    bool Empty() const override { return FHandle == nullptr && FDormantImage.empty(); }
    int Width() const override { return FWidth; }
    void SetWidth(int width) override { SetSize(width, FHeight); }
    int Height() const override { return FHeight; }
    void SetHeight(int height) override { SetSize(FWidth, height); }
    void SetSize(int width, int height);
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat format);
    bool Monochrome() const { return FPixelFormat == TPixelFormat::pf1bit; }
    void SetMonochrome(bool value) { SetPixelFormat(value ? TPixelFormat::pf1bit : TPixelFormat::pfDevice); }

    // The GDI bitmap; setting one hands it to this bitmap, which deletes it later.
    HBITMAP Handle();
    void SetHandle(HBITMAP bitmap);
    // Gives the GDI bitmap away: the caller deletes it, this bitmap is empty.
    HBITMAP ReleaseHandle();
    TCanvas* Canvas();
    // A monochrome bitmap made from rows of bits (each row padded to 16 bits, 1 = white).
    void LoadMonochrome(int width, int height, const void* bits);

    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode mode);

    // Turns the bitmap into its monochrome mask: pixels of `transparentColor` white, all others
    // black.
    void Mask(TColor transparentColor);
    // Makes `mask` the monochrome mask of this bitmap, which is left as it is.
    void MakeMask(TBitmap& mask, TColor transparentColor);

    // The bytes of one pixel row (the top row is 0; the distance from row 0 to row 1 is the
    // stride); a row outside the bitmap raises EInvalidGraphicOperation. The rows stay where they
    // are until RowWatchers() tells otherwise.
    void* ScanLine(int row);
    // The length in bytes of each row ScanLine gives.
    int ScanLineBytes() const { return RowBytes(); }
    TRowWatchers& RowWatchers() { return FRowWatchers; }

    // Gives the GDI bitmap and the canvas's device context back to the system, keeping the
    // picture in memory; the next use makes them again (at other addresses).
    void Dormant();
    // Lets go of the picture's file bytes kept beside the GDI bitmap: a dormant bitmap wakes up.
    void FreeImage();

    void LoadFromResourceName(HINSTANCE instance, const std::string& name);
    void LoadFromResourceID(HINSTANCE instance, int id);
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) override;
    void Assign(const TPersistent* source) override;
    void Draw(TCanvas* canvas, const TRect& rect) override;

private:
    friend class TBitmapCanvas;
    void Replace(HBITMAP bitmap, int width, int height, TPixelFormat format, void* bits);
    // Takes the picture of `other`, which is left empty.
    void TakeOver(TBitmap& other);
    void LoadFileImage(const TBitmapFileImage& image);
    void MakeFromFileImage(const TBitmapFileImage& image);
    void LoadResource(HINSTANCE instance, const char* name, const std::string& shownName);
    // Makes the GDI bitmap of a dormant bitmap again.
    void Wake();
    // Turns the bitmap into a section of `format` with pixels readable in memory.
    void MakeSection(TPixelFormat format);
    int BitsPerPixel() const;
    int RowBytes() const;

    HBITMAP FHandle = nullptr;
    void* FBits = nullptr;  // the section's pixels, bottom row first
    int FWidth = 0;
    int FHeight = 0;
    TPixelFormat FPixelFormat = TPixelFormat::pfDevice;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = TTransparentMode::tmAuto;
    std::unique_ptr<TBitmapCanvas> FCanvas;
    std::string FDormantImage;  // the BMP file of a dormant bitmap
    TRowWatchers FRowWatchers;
};

// An 8 x 8 pattern of two colours in alternate pixels, and a brush of it (counted; the caller
// deletes it with gdi::Delete).
std::unique_ptr<TBitmap> MakePatternBitmap(TColor background, TColor foreground);
HBRUSH CreatePatternBrushOf(TColor background, TColor foreground);
