/*
 * Gives access to the alignment, indents, bullets and tab stops of a rich edit's selected
 * paragraphs. No format is cached: getters ask the window for a fresh PARAFORMAT2, and setters
 * send one back whose mask names the attributes to change. Simple setters start from an empty
 * structure, while the tab stop setters first read the current one, because the stops travel as
 * one array. Callers work in points, and the conversion to twips happens here.
 */
#include "framework/ui/ParaAttributes.h"

#include <algorithm>

#include "framework/core/ListErrors.h"
#include "framework/core/Properties.h"
#include "framework/core/Format.h"
#include "framework/ui/RichEdit.h"
#include "framework/ui/UiErrors.h"

namespace {
// The order must match TNumberingStyle, since a name is found by its enumerator's position.
constexpr const char* NumberingStyleNames[] = {"nsNone", "nsBullet"};

// The control keeps indents and tab stops in twips, twenty to the point.
constexpr long Twips(long points) { return points * 20; }
// Integer division drops any part of a point: 210 twips read back as 10.
constexpr long Points(long twips) { return twips / 20; }

// The control tells the structure's version from cbSize and looks only at fields named in the
// mask, so the zeroed rest changes nothing.
PARAFORMAT2 EmptyParaFormat(DWORD mask) {
    PARAFORMAT2 format{};
    format.cbSize = sizeof format;
    format.dwMask = mask;
    return format;
}
}  // namespace

namespace TypeInfos {
// The extern declaration in the header gives this constant external linkage; constexpr alone would
// keep it local to this file.
constexpr TTypeInfo NumberingStyle = EnumTypeInfo("TNumberingStyle", NumberingStyleNames);
}

const TClassInfo& TParaAttributes::StaticClass() {
    static const TConstructorEntry constructors[] = {ConstructorOf<TParaAttributes, TCustomRichEdit*>()};
    static const TClassInfo info =
        ClassInfoOf<TParaAttributes>("TParaAttributes", &TPersistent::StaticClass(), {}, {}, constructors);
    return info;
}

TParaAttributes::TParaAttributes(TCustomRichEdit* owner) : FRichEdit(owner) {
    // The other methods use FRichEdit without a check, so null has to be stopped here.
    if (!owner) throw EInvalidOperation("Paragraph attributes need their rich edit");
}

// If the selection covers differing paragraphs, the control reports the values of the first one.
PARAFORMAT2 TParaAttributes::Read() const {
    PARAFORMAT2 format = EmptyParaFormat(0);
    SendMessageA(FRichEdit->Handle(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
}

void TParaAttributes::Write(PARAFORMAT2& format) const {
    format.cbSize = sizeof format;
    SendMessageA(FRichEdit->Handle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

// Copies through the two windows: reads the source's format and writes it to this selection. The
// mask that Read returned is replaced, so only these six attributes are carried over and others,
// such as line spacing, stay as they are. A source of another type goes to the base class.
void TParaAttributes::Assign(const TPersistent* source) {
    auto* paragraph = dynamic_cast<const TParaAttributes*>(source);
    if (!paragraph) return TPersistent::Assign(source);
    PARAFORMAT2 format = paragraph->Read();
    format.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_NUMBERING | PFM_TABSTOPS;
    Write(format);
}

TAlignment TParaAttributes::Alignment() const {
    switch (Read().wAlignment) {
    case PFA_RIGHT: return TAlignment::taRightJustify;
    case PFA_CENTER: return TAlignment::taCenter;
    // Any other alignment, justified text included, is reported as left.
    default: return TAlignment::taLeftJustify;
    }
}

void TParaAttributes::SetAlignment(TAlignment value) {
    PARAFORMAT2 format = EmptyParaFormat(PFM_ALIGNMENT);
    format.wAlignment = value == TAlignment::taRightJustify ? PFA_RIGHT
                        : value == TAlignment::taCenter     ? PFA_CENTER
                                                            : PFA_LEFT;
    Write(format);
}

long TParaAttributes::FirstIndent() const { return Points(Read().dxStartIndent); }

void TParaAttributes::SetFirstIndent(long value) {
    PARAFORMAT2 format = EmptyParaFormat(PFM_STARTINDENT);
    format.dxStartIndent = Twips(value);
    Write(format);
}

long TParaAttributes::LeftIndent() const { return Points(Read().dxOffset); }

void TParaAttributes::SetLeftIndent(long value) {
    PARAFORMAT2 format = EmptyParaFormat(PFM_OFFSET);
    format.dxOffset = Twips(value);
    Write(format);
}

long TParaAttributes::RightIndent() const { return Points(Read().dxRightIndent); }

void TParaAttributes::SetRightIndent(long value) {
    PARAFORMAT2 format = EmptyParaFormat(PFM_RIGHTINDENT);
    format.dxRightIndent = Twips(value);
    Write(format);
}

TNumberingStyle TParaAttributes::Numbering() const {
    return Read().wNumbering == PFN_BULLET ? TNumberingStyle::nsBullet : TNumberingStyle::nsNone;
}

// A bulleted paragraph is indented as far as its bullet needs.
void TParaAttributes::SetNumbering(TNumberingStyle value) {
    PARAFORMAT2 format = EmptyParaFormat(PFM_NUMBERING);
    format.wNumbering = value == TNumberingStyle::nsBullet ? PFN_BULLET : 0;
    // A left indent under 10 points is raised to 10, sent as 200 twips in the same message; one of
    // 15 is kept. Turning bullets off leaves the indent alone.
    if (value == TNumberingStyle::nsBullet && LeftIndent() < 10) {
        format.dwMask |= PFM_OFFSET;
        format.dxOffset = Twips(10);
    }
    Write(format);
}

long TParaAttributes::Tab(std::uint8_t index) const {
    // The index is unsigned, so the upper bound is the only check needed.
    if (index >= MAX_TAB_STOPS) throw EListError(Format(SListIndexError, {index}));
    return Points(Read().rgxTabs[index]);
}

void TParaAttributes::SetTab(std::uint8_t index, long value) {
    if (index >= MAX_TAB_STOPS) throw EListError(Format(SListIndexError, {index}));
    // PFM_TABSTOPS replaces the whole set of stops, so the present ones are read first and sent
    // back with the change.
    PARAFORMAT2 format = Read();
    format.dwMask = PFM_TABSTOPS;
    format.rgxTabs[index] = Twips(value);
    // With two stops set, SetTab(4, 72) stores 1440 twips in slot 4 and raises the count to 5;
    // slots 2 and 3 go out as Read returned them.
    if (format.cTabCount <= index) format.cTabCount = static_cast<SHORT>(index + 1);
    Write(format);
}

int TParaAttributes::TabCount() const { return Read().cTabCount; }

void TParaAttributes::SetTabCount(int value) {
    PARAFORMAT2 format = Read();
    format.dwMask = PFM_TABSTOPS;
    // Out-of-range counts are clamped, not refused: -1 becomes 0 and 40 becomes 32.
    const int count = std::clamp(value, 0, MAX_TAB_STOPS);
    // Runs only when the count grows, clearing the slots that come into use; when it shrinks, the
    // lower count alone drops the last stops.
    for (int i = format.cTabCount; i < count; ++i) format.rgxTabs[i] = 0;
    format.cTabCount = static_cast<SHORT>(count);
    Write(format);
}
