/*
 * Packs the per-row attributes of a string list into two 32-bit words for each item, with the data
 * string kept in the item's entry. Typed getters and setters go through four bit helpers, two for
 * each word, which isolate a field or replace it without disturbing its neighbours. GetRowData and
 * SetRowData move a row's attributes as one record by calling those accessors. A field's shift and
 * mask must therefore agree in its getter and setter, and fields of one word must not overlap.
 */
#include "editor/RowAttributeStringList.h"

namespace {
// Field positions of the first word.
constexpr int RowsShift = 0, PrevRowsShift = 2, BracketsShift = 4, ElementsShift = 8, WrappedBytesShift = 16,
              RemainsShift = 24;
// And of the second.
constexpr int TokensShift = 0, PrevTokensShift = 8, RowMarksShift = 16;
// The widths fill both words completely: 2 + 2 + 4 + 8 + 8 + 8 bits in the first, 8 + 8 + 16 in
// the second. Widening a field means moving others or finding room elsewhere.
constexpr std::uint32_t TwoBits = 0x3, FourBits = 0xF, Byte = 0xFF, Word = 0xFFFF;
constexpr int BracketsBias = 2;  // Brackets is stored as value + 2, so -2 (not computed) is 0
}  // namespace

const TClassInfo& TRowAttributeStringList::StaticClass() {
    // Built on the first call, which also calls the parent's StaticClass, so the parent's record
    // exists before this one refers to it.
    static const TClassInfo info =
        ClassInfoOf<TRowAttributeStringList>("TRowAttributeStringList", &TheStringList::StaticClass());
    return info;
}

// Mask and value are both shifted by RowsShift, so they follow the Rows field if it is moved.
TRowAttributeStringList::TRowAttributeStringList() { CountItems(TwoBits << RowsShift, raCrlf << RowsShift); }

std::uint32_t TRowAttributeStringList::ItemBits(int index, int shift, std::uint32_t mask) const {
    return (GetItem(index) >> shift) & mask;
}

void TRowAttributeStringList::SetItemBits(int index, int shift, std::uint32_t mask, std::uint32_t value) {
    // Clears the field, then sets it: writing 5 to Elements in 0x12345678 gives 0x12340078, then
    // 0x12340578. Masking the value first drops its excess high bits, which would otherwise spill
    // into the next field.
    PutItem(index, (GetItem(index) & ~(mask << shift)) | ((value & mask) << shift));
}

std::uint32_t TRowAttributeStringList::Item2Bits(int index, int shift, std::uint32_t mask) const {
    return (GetItem2(index) >> shift) & mask;
}

void TRowAttributeStringList::SetItem2Bits(int index, int shift, std::uint32_t mask, std::uint32_t value) {
    PutItem2(index, (GetItem2(index) & ~(mask << shift)) | ((value & mask) << shift));
}

TRowAttribute TRowAttributeStringList::GetRows(int index) const {
    return static_cast<TRowAttribute>(ItemBits(index, RowsShift, TwoBits));
}
void TRowAttributeStringList::SetRows(int index, TRowAttribute value) { SetItemBits(index, RowsShift, TwoBits, value); }

TRowAttribute TRowAttributeStringList::GetPrevRows(int index) const {
    return static_cast<TRowAttribute>(ItemBits(index, PrevRowsShift, TwoBits));
}
void TRowAttributeStringList::SetPrevRows(int index, TRowAttribute value) {
    SetItemBits(index, PrevRowsShift, TwoBits, value);
}

int TRowAttributeStringList::GetBrackets(int index) const {
    // Four bits less the bias give a range of -2 to 13.
    return static_cast<int>(ItemBits(index, BracketsShift, FourBits)) - BracketsBias;
}
void TRowAttributeStringList::SetBrackets(int index, int value) {
    // The value must lie between -2 and 13: 14 would become 16, whose low four bits are 0, and
    // read back as -2.
    SetItemBits(index, BracketsShift, FourBits, static_cast<std::uint32_t>(value + BracketsBias));
}

int TRowAttributeStringList::GetElements(int index) const { return static_cast<int>(ItemBits(index, ElementsShift, Byte)); }
void TRowAttributeStringList::SetElements(int index, int value) {
    // Keeps the low byte only, so the range is 0 to 255 and -1 would read back as 255. The same
    // holds for WrappedBytes and Remains.
    SetItemBits(index, ElementsShift, Byte, static_cast<std::uint32_t>(value));
}

int TRowAttributeStringList::GetWrappedBytes(int index) const {
    return static_cast<int>(ItemBits(index, WrappedBytesShift, Byte));
}
void TRowAttributeStringList::SetWrappedBytes(int index, int value) {
    SetItemBits(index, WrappedBytesShift, Byte, static_cast<std::uint32_t>(value));
}

int TRowAttributeStringList::GetRemains(int index) const { return static_cast<int>(ItemBits(index, RemainsShift, Byte)); }
void TRowAttributeStringList::SetRemains(int index, int value) {
    SetItemBits(index, RemainsShift, Byte, static_cast<std::uint32_t>(value));
}

std::uint8_t TRowAttributeStringList::GetTokens(int index) const {
    return static_cast<std::uint8_t>(Item2Bits(index, TokensShift, Byte));
}
void TRowAttributeStringList::SetTokens(int index, std::uint8_t value) { SetItem2Bits(index, TokensShift, Byte, value); }

std::uint8_t TRowAttributeStringList::GetPrevTokens(int index) const {
    return static_cast<std::uint8_t>(Item2Bits(index, PrevTokensShift, Byte));
}
void TRowAttributeStringList::SetPrevTokens(int index, std::uint8_t value) {
    SetItem2Bits(index, PrevTokensShift, Byte, value);
}

TRowMarks TRowAttributeStringList::GetRowMarks(int index) const {
    return TRowMarks::FromMask(Item2Bits(index, RowMarksShift, Word));
}
void TRowAttributeStringList::SetRowMarks(int index, TRowMarks value) {
    // Only the low sixteen bits of the set's mask are stored; a mark with a higher bit would be
    // lost.
    SetItem2Bits(index, RowMarksShift, Word, static_cast<std::uint32_t>(value.Mask()));
}

// Collects fields from both words and the entry's string into one record. Row marks are not copied
// into it.
TRowAttributeData TRowAttributeStringList::GetRowData(int index) const {
    TRowAttributeData data;
    data.RowAttribute = GetRows(index);
    data.PrevRowAttribute = GetPrevRows(index);
    data.BracketIndex = GetBrackets(index);
    data.ElementIndex = GetElements(index);
    data.WrappedByte = GetWrappedBytes(index);
    data.Remain = GetRemains(index);
    data.StartToken = GetTokens(index);
    data.PrevToken = GetPrevTokens(index);
    data.DataStr = Entry(index).DataStr();
    return data;
}

// Leaves the Rows field and the row marks untouched: data.RowAttribute is not written, so a caller
// that wants it changed must call SetRows. The order of the setters does not matter, as each
// replaces only its own bits.
void TRowAttributeStringList::SetRowData(int index, const TRowAttributeData& data) {
    SetPrevRows(index, data.PrevRowAttribute);
    SetBrackets(index, data.BracketIndex);
    SetElements(index, data.ElementIndex);
    SetWrappedBytes(index, data.WrappedByte);
    SetRemains(index, data.Remain);
    SetTokens(index, data.StartToken);
    SetPrevTokens(index, data.PrevToken);
    Entry(index).SetDataStr(data.DataStr);
}
