/*
 * Implements the font, brush and pen objects: their property tables, their setters and the copying
 * between them. Each StaticClass builds its table once and links it to the class information of
 * TGraphicsObject. The setters named in the tables end in Store, which writes a field and calls
 * Changed only on a real difference; Changed then fires OnChange. Assign writes the fields
 * directly and notifies once at the end, and it hands a source of another class to the base.
 */
#include "framework/core/GraphicsObjects.h"

#include <cmath>

#include "framework/core/Properties.h"

namespace {

// The names in these tables stand in the order of the enumerators in the header, so a value's
// ordinal is the index of its name. A new enumerator needs its name at the same position.
constexpr const char* FontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr const char* FontPitchNames[] = {"fpDefault", "fpVariable", "fpFixed"};
constexpr const char* BrushStyleNames[] = {"bsSolid", "bsClear", "bsHorizontal", "bsVertical",
                                           "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"};
constexpr const char* PenStyleNames[] = {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
                                         "psInsideFrame"};
constexpr const char* PenModeNames[] = {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy",
                                        "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen",
                                        "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"};

// "ＭＳ Ｐゴシック", the proportional Japanese user-interface font.
constexpr const char* DefaultFontName = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";
// At the initial 96 pixels per inch this is 9 points: 12 * 72 / 96.
constexpr int DefaultFontHeight = -12;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    // The product is formed as a double, so it cannot overflow an int. With -10, 72 and 96 the
    // quotient -7.5 becomes -8. The divisor must not be zero; SetPixelsPerInch keeps to that by
    // replacing values below 1 with 96.
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

// Changed is protected, so each setter passes a pointer to it formed inside its own class; the
// call through that pointer is still virtual. The field is written before the call, so a handler
// already reads the new value.
template <class T>
void Store(T& field, const T& value, TGraphicsObject* object, void (TGraphicsObject::*changed)()) {
    if (field == value) return;
    field = value;
    (object->*changed)();
}

}  // namespace

namespace TypeInfos {
// The extern declarations in the header give these constants external linkage, which a constexpr
// at namespace scope would not have by itself.
constexpr TTypeInfo FontStyle = EnumTypeInfo("TFontStyle", FontStyleNames);
constexpr TTypeInfo FontStyles = SetTypeInfo("TFontStyles", FontStyle);
constexpr TTypeInfo FontPitch = EnumTypeInfo("TFontPitch", FontPitchNames);
constexpr TTypeInfo FontCharset = OrdinalTypeInfo(TTypeKind::tkInteger, "TFontCharset", TOrdType::otUByte, 0, 255);
constexpr TTypeInfo BrushStyle = EnumTypeInfo("TBrushStyle", BrushStyleNames);
constexpr TTypeInfo PenStyle = EnumTypeInfo("TPenStyle", PenStyleNames);
constexpr TTypeInfo PenMode = EnumTypeInfo("TPenMode", PenModeNames);
}  // namespace TypeInfos

const TClassInfo& TGraphicsObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TGraphicsObject>("TGraphicsObject", &TPersistent::StaticClass());
    return info;
}

void TGraphicsObject::Changed() { OnChange(this); }

const TClassInfo& TFont::StaticClass() {
    // The defaults given here equal the initial field values in the header. A default that
    // differed would make a property left out of a stored description come back with another
    // value, so the two have to change together.
    static const TPropInfo props[] = {
        Property<&TFont::Charset, &TFont::SetCharset>("Charset", TypeInfos::FontCharset, DEFAULT_CHARSET),
        Property<&TFont::Color, &TFont::SetColor>("Color", TypeInfos::Color, clWindowText),
        // No default: a stored font always carries its height, so reading it into a font that a
        // stored description gave another height restores the stored one.
        Property<&TFont::Height, &TFont::SetHeight>("Height", TypeInfos::Integer),
        Property<&TFont::Name, &TFont::SetName>("Name", TypeInfos::String),
        Property<&TFont::Pitch, &TFont::SetPitch>("Pitch", TypeInfos::FontPitch, 0),
        [] {
            // Height carries the size; Size is not stored twice.
            TPropInfo size = Property<&TFont::Size, &TFont::SetSize>("Size", TypeInfos::Integer);
            size.StoredFlag = false;
            return size;
        }(),
        Property<&TFont::Style, &TFont::SetStyle>("Style", TypeInfos::FontStyles, 0),
    };
    static const TClassInfo info = ClassInfoOf<TFont>("TFont", &TGraphicsObject::StaticClass(), props);
    return info;
}

TFont::TFont() : FName(DefaultFontName), FHeight(DefaultFontHeight) {}

void TFont::SetName(const std::string& name) {
    // An empty name is ignored and the font keeps the one it has.
    if (!name.empty()) Store(FName, name, this, &TFont::Changed);
}
void TFont::SetHeight(int height) { Store(FHeight, height, this, &TFont::Changed); }
// The sign is turned, so a height of -12 at 96 pixels per inch reads as 9 points, while a positive
// height reads as a negative size. Rounding loses detail: -14 gives 10.5 and reads as 11, and
// setting 11 gives -15.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, FPixelsPerInch, 72)); }
void TFont::SetColor(TColor color) { Store(FColor, color, this, &TFont::Changed); }
void TFont::SetCharset(TFontCharset charset) { Store(FCharset, charset, this, &TFont::Changed); }
void TFont::SetStyle(TFontStyles style) { Store(FStyle, style, this, &TFont::Changed); }
void TFont::SetPitch(TFontPitch pitch) { Store(FPitch, pitch, this, &TFont::Changed); }

// The resolution is not copied. A height of -12 at 96 pixels per inch is 9 points, so a font at
// 120 receives -15. OnChange fires once, even when nothing differs.
void TFont::Assign(const TPersistent* source) {
    auto* font = dynamic_cast<const TFont*>(source);
    if (!font) return TGraphicsObject::Assign(source);
    FName = font->FName;
    // Keep the point size when the two fonts are measured at different resolutions.
    FHeight = font->FPixelsPerInch == FPixelsPerInch ? font->FHeight
                                                     : -MulDiv(font->Size(), FPixelsPerInch, 72);
    FColor = font->FColor;
    FCharset = font->FCharset;
    FStyle = font->FStyle;
    FPitch = font->FPitch;
    Changed();
}

const TClassInfo& TBrush::StaticClass() {
    // The bitmap has no entry, so this table describes colour and style only.
    static const TPropInfo props[] = {
        Property<&TBrush::Color, &TBrush::SetColor>("Color", TypeInfos::Color, clWhite),
        Property<&TBrush::Style, &TBrush::SetStyle>("Style", TypeInfos::BrushStyle, 0),
    };
    static const TClassInfo info = ClassInfoOf<TBrush>("TBrush", &TGraphicsObject::StaticClass(), props);
    return info;
}

void TBrush::SetColor(TColor color) { Store(FColor, color, this, &TBrush::Changed); }
void TBrush::SetStyle(TBrushStyle style) { Store(FStyle, style, this, &TBrush::Changed); }

// A bitmap is a framework object whose root sits at its own address (single inheritance).
TBitmap* TBrush::Bitmap() const {
    // A serial that no longer matches means the bitmap was freed, and the caller gets null. The
    // old pointer stays in the field but is not handed out.
    if (!FBitmap || LiveObjectSerial(FBitmap) != FBitmapSerial) return nullptr;
    return static_cast<TBitmap*>(FBitmap);
}

// The serial is taken here, so the bitmap must be alive at the call. Unlike the other setters,
// this one notifies even when the same bitmap is set again.
void TBrush::SetBitmap(TBitmap* bitmap) {
    FBitmap = bitmap;
    FBitmapSerial = bitmap ? LiveObjectSerial(bitmap) : 0;
    Changed();
}

void TBrush::Assign(const TPersistent* source) {
    auto* brush = dynamic_cast<const TBrush*>(source);
    if (!brush) return TGraphicsObject::Assign(source);
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    FBitmap = brush->FBitmap;
    // The serial is copied, not looked up anew. If the source's bitmap is already gone, this brush
    // reads null as well, instead of adopting a later object at that address. Both brushes share
    // one bitmap.
    FBitmapSerial = brush->FBitmapSerial;
    Changed();
}

const TClassInfo& TPen::StaticClass() {
    // Mode needs its default spelled out, because pmCopy is ordinal 4 and not the first enumerator
    // as with Style.
    static const TPropInfo props[] = {
        Property<&TPen::Color, &TPen::SetColor>("Color", TypeInfos::Color, clBlack),
        Property<&TPen::Mode, &TPen::SetMode>("Mode", TypeInfos::PenMode, static_cast<int>(TPenMode::pmCopy)),
        Property<&TPen::Style, &TPen::SetStyle>("Style", TypeInfos::PenStyle, 0),
        Property<&TPen::Width, &TPen::SetWidth>("Width", TypeInfos::Integer, 1),
    };
    static const TClassInfo info = ClassInfoOf<TPen>("TPen", &TGraphicsObject::StaticClass(), props);
    return info;
}

void TPen::SetColor(TColor color) { Store(FColor, color, this, &TPen::Changed); }
void TPen::SetMode(TPenMode mode) { Store(FMode, mode, this, &TPen::Changed); }
void TPen::SetStyle(TPenStyle style) { Store(FStyle, style, this, &TPen::Changed); }
void TPen::SetWidth(int width) { Store(FWidth, width, this, &TPen::Changed); }

// Going through the setters could fire OnChange up to four times and show handlers a half-copied
// pen; writing the fields first gives one notification with the whole pen in place.
void TPen::Assign(const TPersistent* source) {
    auto* pen = dynamic_cast<const TPen*>(source);
    if (!pen) return TGraphicsObject::Assign(source);
    FColor = pen->FColor;
    FMode = pen->FMode;
    FStyle = pen->FStyle;
    FWidth = pen->FWidth;
    Changed();
}
