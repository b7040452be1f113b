#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Color.h"
#include "framework/core/Method.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"

class TBitmap;

// A persistent drawing attribute that tells its owner about every change through OnChange.
// Setters store a value and notify only when it differs.
class TGraphicsObject : public TPersistent {
    TESS_CLASS(TGraphicsObject)
public:
    TNotifyEvent OnChange;

protected:
    virtual void Changed();
};

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum class TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128;

// A font description. Height is in pixels (negative: the character height); Size in points is
// derived from Height with PixelsPerInch.
class TFont : public TGraphicsObject {
    TESS_CLASS(TFont)
public:
    TFont();

    const std::string& Name() const { return FName; }
    void SetName(const std::string& name);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Size() const;
    void SetSize(int size);
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset charset);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch pitch);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int pixelsPerInch) { FPixelsPerInch = pixelsPerInch > 0 ? pixelsPerInch : 96; }

    void Assign(const TPersistent* source) override;

private:
    std::string FName;
    int FHeight;
    TColor FColor = clWindowText;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontStyles FStyle;
    TFontPitch FPitch = TFontPitch::fpDefault;
    int FPixelsPerInch = 96;
};

enum class TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
    TESS_CLASS(TBrush)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle style);
    // A bitmap whose pixels the brush repeats instead of its colour and style. The brush does not
    // own it; once the bitmap is freed the brush forgets it.
    TBitmap* Bitmap() const;
    void SetBitmap(TBitmap* bitmap);

    void Assign(const TPersistent* source) override;

private:
    TColor FColor = clWhite;
    TBrushStyle FStyle = TBrushStyle::bsSolid;
    // Kept untyped: bitmaps belong to the platform's half of the framework. The serial tells a
    // freed bitmap (or another object at its address) apart.
    void* FBitmap = nullptr;
    std::uint64_t FBitmapSerial = 0;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum class TPenMode {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen, pmMaskNotPen,
    pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};

class TPen : public TGraphicsObject {
    TESS_CLASS(TPen)
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    TPenMode Mode() const { return FMode; }
    void SetMode(TPenMode mode);
    TPenStyle Style() const { return FStyle; }
    void SetStyle(TPenStyle style);
    int Width() const { return FWidth; }
    void SetWidth(int width);

    void Assign(const TPersistent* source) override;

private:
    TColor FColor = clBlack;
    TPenMode FMode = TPenMode::pmCopy;
    TPenStyle FStyle = TPenStyle::psSolid;
    int FWidth = 1;
};

namespace TypeInfos {
extern const TTypeInfo FontStyle, FontStyles, FontPitch, FontCharset, BrushStyle, PenStyle, PenMode;
inline constexpr TTypeInfo Font = ClassTypeInfo("TFont", &TFont::StaticClass);
inline constexpr TTypeInfo Brush = ClassTypeInfo("TBrush", &TBrush::StaticClass);
inline constexpr TTypeInfo Pen = ClassTypeInfo("TPen", &TPen::StaticClass);
}  // namespace TypeInfos
