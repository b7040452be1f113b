/*
 * Reads and changes the character format of a rich edit through EM_GETCHARFORMAT and
 * EM_SETCHARFORMAT. Getters pick one field out of a fresh Read; setters fill a CHARFORMAT2A, mark
 * in dwMask what it carries and hand it to Write. FType decides whether both messages address the
 * selection or the default format. Assign and AssignTo move whole formats between these objects
 * and fonts.
 */
#include "framework/ui/TextAttributes.h"

#include <cstring>

#include "framework/core/Properties.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/Screen.h"
#include "framework/ui/UiErrors.h"

namespace {
constexpr const char* AttributeTypeNames[] = {"atSelected", "atDefaultText"};
constexpr const char* ConsistentAttributeNames[] = {"caBold", "caColor", "caFace", "caItalic",
                                                    "caSize", "caStrikeOut", "caUnderline", "caProtected"};

// The character-format mask bit that says the selection agrees on each attribute, in the order
// of TConsistentAttribute.
constexpr DWORD ConsistencyMasks[] = {CFM_BOLD, CFM_COLOR, CFM_FACE, CFM_ITALIC,
                                      CFM_SIZE, CFM_STRIKEOUT, CFM_UNDERLINE, CFM_PROTECTED};

// The four style bits are masked together, so writing a style also clears the ones it lacks:
// {fsBold} turns bold on and italic, underline and strikeout off.
constexpr DWORD StyleMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;

DWORD StyleEffects(TFontStyles style) {
    DWORD effects = 0;
    if (style.Contains(TFontStyle::fsBold)) effects |= CFE_BOLD;
    if (style.Contains(TFontStyle::fsItalic)) effects |= CFE_ITALIC;
    if (style.Contains(TFontStyle::fsUnderline)) effects |= CFE_UNDERLINE;
    if (style.Contains(TFontStyle::fsStrikeOut)) effects |= CFE_STRIKEOUT;
    return effects;
}

// Gives the two low bits of bPitchAndFamily; the family lives in the bits above them.
BYTE PitchBits(TFontPitch pitch) {
    switch (pitch) {
    case TFontPitch::fpVariable: return VARIABLE_PITCH;
    case TFontPitch::fpFixed: return FIXED_PITCH;
    default: return DEFAULT_PITCH;
    }
}

// The window text colour is the control's automatic colour, which follows the system's.
void PutColor(CHARFORMAT2A& format, TColor color) {
    format.dwMask |= CFM_COLOR;
    if (color == clWindowText || color == clDefault) {
        format.dwEffects |= CFE_AUTOCOLOR;
    } else {
        format.dwEffects &= ~CFE_AUTOCOLOR;
        format.crTextColor = static_cast<COLORREF>(ColorToRGB(color));
    }
}

// The buffer is zeroed and its last byte left out of the copy, so a name too long for it is cut
// and still ends in a null. Only the pitch bits of bPitchAndFamily are replaced: 0x22 with
// FIXED_PITCH (1) becomes 0x21.
void PutFace(CHARFORMAT2A& format, const std::string& name, BYTE pitch) {
    format.dwMask |= CFM_FACE;
    std::memset(format.szFaceName, 0, sizeof format.szFaceName);
    std::strncpy(format.szFaceName, name.c_str(), sizeof format.szFaceName - 1);
    format.bPitchAndFamily = static_cast<BYTE>((format.bPitchAndFamily & ~3) | pitch);
}

// The control tells the structure's version by cbSize. With dwMask still 0 the format changes
// nothing until a caller sets bits in it.
CHARFORMAT2A EmptyCharFormat() {
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    return format;
}
}  // namespace

namespace TypeInfos {
constexpr TTypeInfo AttributeType = EnumTypeInfo("TAttributeType", AttributeTypeNames);
constexpr TTypeInfo ConsistentAttribute = EnumTypeInfo("TConsistentAttribute", ConsistentAttributeNames);
constexpr TTypeInfo ConsistentAttributes = SetTypeInfo("TConsistentAttributes", ConsistentAttribute);
}  // namespace TypeInfos

const TClassInfo& TTextAttributes::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TTextAttributes, TCustomRichEdit*, TAttributeType>()};
    static const TClassInfo info =
        ClassInfoOf<TTextAttributes>("TTextAttributes", &TPersistent::StaticClass(), {}, {}, constructors);
    return info;
}

TTextAttributes::TTextAttributes(TCustomRichEdit* owner, TAttributeType attributeType)
    : FRichEdit(owner), FType(attributeType) {
    // The other methods use FRichEdit without checking it, so a null owner is refused here.
    if (!owner) throw EInvalidOperation("Text attributes need their rich edit");
}

// For a selection, the dwMask that comes back holds the attributes that are the same throughout
// it; ConsistentAttributes and Assign rely on that.
CHARFORMAT2A TTextAttributes::Read() const {
    CHARFORMAT2A format = EmptyCharFormat();
    SendMessageA(FRichEdit->Handle(), EM_GETCHARFORMAT, FType == TAttributeType::atSelected ? SCF_SELECTION : SCF_DEFAULT,
                 reinterpret_cast<LPARAM>(&format));
    return format;
}

// The control changes just the attributes whose bits are set in dwMask and leaves the others as
// they are.
void TTextAttributes::Write(CHARFORMAT2A& format) const {
    format.cbSize = sizeof format;
    SendMessageA(FRichEdit->Handle(), EM_SETCHARFORMAT, FType == TAttributeType::atSelected ? SCF_SELECTION : SCF_DEFAULT,
                 reinterpret_cast<LPARAM>(&format));
}

void TTextAttributes::Assign(const TPersistent* source) {
    if (auto* font = dynamic_cast<const TFont*>(source)) {
        CHARFORMAT2A format = EmptyCharFormat();
        PutColor(format, font->Color());
        PutFace(format, font->Name(), PitchBits(font->Pitch()));
        // Added to the mask with |=, because PutColor and PutFace have already set their own bits.
        format.dwMask |= CFM_CHARSET | CFM_SIZE | StyleMask;
        format.bCharSet = font->Charset();
        format.yHeight = font->Size() * 20;
        // PutColor may have set CFE_AUTOCOLOR in dwEffects, and a plain assignment would lose it.
        format.dwEffects |= StyleEffects(font->Style());
        Write(format);
    } else if (auto* attributes = dynamic_cast<const TTextAttributes*>(source)) {
        // The mask from Read goes along with the format. Where the source selection is mixed, say
        // in size, that bit is missing and the target keeps its own sizes.
        CHARFORMAT2A format = attributes->Read();
        Write(format);
    } else {
        TPersistent::Assign(source);
    }
}

void TTextAttributes::AssignTo(TPersistent* dest) const {
    if (auto* font = dynamic_cast<TFont*>(dest)) {
        font->SetColor(Color());
        font->SetName(Name());
        font->SetCharset(Charset());
        font->SetSize(Size());
        font->SetStyle(Style());
        font->SetPitch(Pitch());
    } else if (auto* attributes = dynamic_cast<TTextAttributes*>(dest)) {
        // Turned round so that the target's Assign copies the format in one message; its branch
        // for text attributes does not come back here.
        attributes->Assign(this);
    } else {
        TPersistent::AssignTo(dest);
    }
}

TFontCharset TTextAttributes::Charset() const { return Read().bCharSet; }

void TTextAttributes::SetCharset(TFontCharset value) {
    CHARFORMAT2A format = EmptyCharFormat();
    format.dwMask = CFM_CHARSET;
    format.bCharSet = value;
    Write(format);
}

TColor TTextAttributes::Color() const {
    const CHARFORMAT2A format = Read();
    // With CFE_AUTOCOLOR set, crTextColor does not count. A colour set as clDefault therefore
    // reads back as clWindowText.
    return (format.dwEffects & CFE_AUTOCOLOR) ? clWindowText : static_cast<TColor>(format.crTextColor);
}

void TTextAttributes::SetColor(TColor value) {
    CHARFORMAT2A format = EmptyCharFormat();
    PutColor(format, value);
    Write(format);
}

// Only a selection can disagree with itself; the default text is one format.
TConsistentAttributes TTextAttributes::ConsistentAttributes() const {
    TConsistentAttributes consistent;
    if (FType != TAttributeType::atSelected) return consistent;
    const DWORD mask = Read().dwMask;
    // The index is both the enum value and the place in ConsistencyMasks, so the two orders must
    // match. A mask of CFM_BOLD | CFM_SIZE gives {caBold, caSize}.
    for (std::size_t i = 0; i < std::size(ConsistencyMasks); ++i)
        if (mask & ConsistencyMasks[i]) consistent.Include(static_cast<TConsistentAttribute>(i));
    return consistent;
}

std::string TTextAttributes::Name() const { return Read().szFaceName; }

void TTextAttributes::SetName(const std::string& value) {
    CHARFORMAT2A format = EmptyCharFormat();
    // CFM_FACE also carries the pitch, so the current pitch is read first and sent back with the
    // new name.
    PutFace(format, value, Read().bPitchAndFamily & 3);
    Write(format);
}

TFontPitch TTextAttributes::Pitch() const {
    switch (Read().bPitchAndFamily & 3) {
    case VARIABLE_PITCH: return TFontPitch::fpVariable;
    case FIXED_PITCH: return TFontPitch::fpFixed;
    default: return TFontPitch::fpDefault;
    }
}

// The pitch travels with the face name, which is kept.
void TTextAttributes::SetPitch(TFontPitch value) {
    CHARFORMAT2A format = Read();
    // Read filled the mask with what the control reported; clearing it leaves the face as the one
    // thing written.
    format.dwMask = 0;
    // The name parameter is a std::string, so the face name is copied into a temporary before
    // PutFace clears the buffer it came from.
    PutFace(format, format.szFaceName, PitchBits(value));
    Write(format);
}

bool TTextAttributes::Protected() const { return (Read().dwEffects & CFE_PROTECTED) != 0; }

void TTextAttributes::SetProtected(bool value) {
    CHARFORMAT2A format = EmptyCharFormat();
    // The mask bit is set for false as well, since a clear effect bit counts only when its mask
    // bit is set.
    format.dwMask = CFM_PROTECTED;
    format.dwEffects = value ? CFE_PROTECTED : 0;
    Write(format);
}

// The control keeps sizes in twentieths of a point.
int TTextAttributes::Size() const { return Read().yHeight / 20; }

// Takes 12 points as 240. Fractions are lost on the way back: a stored 210, which is 10.5 points,
// reads as 10.
void TTextAttributes::SetSize(int value) {
    CHARFORMAT2A format = EmptyCharFormat();
    format.dwMask = CFM_SIZE;
    format.yHeight = value * 20;
    Write(format);
}

// Does not show whether a selection is mixed; ConsistentAttributes answers that.
TFontStyles TTextAttributes::Style() const {
    const DWORD effects = Read().dwEffects;
    TFontStyles style;
    if (effects & CFE_BOLD) style.Include(TFontStyle::fsBold);
    if (effects & CFE_ITALIC) style.Include(TFontStyle::fsItalic);
    if (effects & CFE_UNDERLINE) style.Include(TFontStyle::fsUnderline);
    if (effects & CFE_STRIKEOUT) style.Include(TFontStyle::fsStrikeOut);
    return style;
}

void TTextAttributes::SetStyle(TFontStyles value) {
    CHARFORMAT2A format = EmptyCharFormat();
    format.dwMask = StyleMask;
    format.dwEffects = StyleEffects(value);
    Write(format);
}

// At 96 pixels per inch, 12 points are 12 * 96 / 72 = 16 pixels.
int TTextAttributes::Height() const { return MulDiv(Size(), Screen->PixelsPerInch(), 72); }

// Goes through whole points, so a height may read back changed: at 96 pixels per inch, 14 pixels
// are 10.5 points, rounded to 11, which Height answers as 15.
void TTextAttributes::SetHeight(int value) { SetSize(MulDiv(value, 72, Screen->PixelsPerInch())); }
