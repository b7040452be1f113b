/*
 * Computes which kind of character stands in each column of a row and moves a cursor over the
 * result. StrToAttributes turns the bytes of a text into one attribute per column;
 * TEditorAttributeArray takes that string together with the same text and keeps a column and a
 * byte index in step. The two differ only after tabs, whose fill columns use no bytes. Its lookups
 * all end in CharAt, which maps a column's kind to bytes of the text.
 */
#include "editor/ColumnAttributes.h"

#include <algorithm>
#include <array>

#include "framework/platform/CodePage.h"

using namespace ColumnAttribute;

const TCharSet& DefaultDelimiters() {
    static const TCharSet set = [] {
        TCharSet s;
        auto range = [&s](int from, int to) {
            for (int c = from; c <= to; ++c) s.set(c);
        };
        range(0x00, 0x2F);
        range(0x3A, 0x40);
        range(0x5B, 0x5E);
        range(0x60, 0x60);
        range(0x7B, 0x80);
        range(0xA0, 0xA5);
        range(0xFD, 0xFF);
        return s;
    }();
    return set;
}

namespace {

bool EndsLeadByte(unsigned char c) { return c == 0 || c == '\r' || c == '\n'; }

// The system's lead bytes, asked once: rows are measured a byte at a time.
const std::array<bool, 256>& LeadBytes() {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = platform::IsLeadByte(static_cast<unsigned char>(c));
        return t;
    }();
    return table;
}

}  // namespace

std::string StrToAttributes(std::string_view text, const TColumnRules& rules) {
    // Three columns past the wrap width are kept, so a WrapByte of 80 stops the string at 83.
    const std::size_t limit = rules.WordWrap ? static_cast<std::size_t>(rules.WrapByte) + 3 : 1000;
    // Widths below one are raised to one, because both are divisors below.
    const int tab = std::max(rules.TabSpaceCount, 1);
    const int wrap = std::max(rules.WrapByte, 1);
    const std::array<bool, 256>& lead = LeadBytes();
    const TCharSet& delimiters = *rules.Delimiters;
    // Cells are written into room for the longest result: a byte makes at most one tab's cells,
    // and the last byte begun below the limit ends at most a tab's cells past it.
    const auto tabCells = static_cast<std::size_t>(tab);
    std::string result(std::min(limit + tabCells, text.size() * tabCells) + 1, '\0');
    char* const first = result.data();
    char* cell = first;
    for (std::size_t i = 0; i < text.size() && static_cast<std::size_t>(cell - first) < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (lead[c] && i + 1 < text.size() && !EndsLeadByte(static_cast<unsigned char>(text[i + 1]))) {
            *cell++ = caLead;
            *cell++ = caTrail;
            ++i;
            continue;
        }
        const int column = static_cast<int>(cell - first);
        *cell++ = delimiters.test(c) ? caDelimiter : caSingle;
        if (c != '\t') continue;
        // With tab stops every 8 columns, a tab at column 3 (counted from zero) gets 8 - 3 - 1 = 4
        // fill cells and the next character lands on column 8.
        int fill = tab - column % tab - 1;
        // At a wrap width of 10, a tab at column 8 would get 7 fill cells; the row edge allows 10
        // - 8 - 1 = 1.
        if (rules.WordWrap) fill = std::min(fill, wrap - column % wrap - 1);
        cell = std::fill_n(cell, fill, caTabFill);
    }
    result.resize(static_cast<std::size_t>(cell - first));
    return result;
}

// The attributes are copied but the text is only viewed, so the caller must keep it alive while
// the cursor is used. Position 0 lets the first Next move although the current attribute is still
// the end marker.
void TEditorAttributeArray::NewData(std::string_view text, std::string_view attributes) {
    FText = text;
    FAttributes.assign(attributes);
    FAttributes += caEnd;
    FPosition = 0;
    FByteIndex = 0;
    FCurrent = caEnd;
    Next();
}

void TEditorAttributeArray::Next() {
    if (FPosition > 0 && FCurrent == caEnd) return;
    ++FPosition;
    FCurrent = FAttributes[FPosition - 1];
    // For "a", a tab and "b" with stops every 4 columns, the attributes are 12331 and the byte
    // indexes 1, 2, 2, 2, 3; the end marker has index 4.
    if (FCurrent != caTabFill) ++FByteIndex;
}

void TEditorAttributeArray::Prior() {
    if (FPosition <= 1) return;
    // Undoes the step that Next made onto this column, so it has to look at the attribute before
    // moving.
    if (FCurrent != caTabFill) --FByteIndex;
    --FPosition;
    FCurrent = FAttributes[FPosition - 1];
}

void TEditorAttributeArray::SetPosition(int column) {
    while (FPosition < column && FCurrent != caEnd) Next();
    while (FPosition > column && FPosition > 1) Prior();
}

void TEditorAttributeArray::PriorChar() {
    Prior();
    // From a trail byte the first step reaches only the lead of the same character; the second one
    // leaves that character.
    if (FCurrent == caLead) Prior();
}

std::string_view TEditorAttributeArray::CharAt(int column, int byteIndex) const {
    const char kind = FAttributes[column - 1];
    const auto at = [this](int index, std::size_t length) {
        // Attributes may reach past the text, and substr would throw there.
        if (index < 1 || static_cast<std::size_t>(index) > FText.size()) return std::string_view();
        return FText.substr(index - 1, length);
    };
    switch (kind) {
        case caEnd: return {};
        case caLead: return at(byteIndex, 2);
        // The index points at the trail byte, so the pair begins one earlier. A tab's fill takes
        // the default branch and yields the tab itself, whose index it shares.
        case caTrail: return at(byteIndex - 1, 2);
        default: return at(byteIndex, 1);
    }
}

std::string_view TEditorAttributeArray::PositionString() const {
    if (FPosition < 1) return {};
    return CharAt(FPosition, FByteIndex);
}

std::string_view TEditorAttributeArray::NextPositionString() const {
    if (FCurrent == caEnd) return {};
    // FPosition counts from one, so as a plain index it already names the next column.
    const char next = FAttributes[FPosition];
    return CharAt(FPosition + 1, next == caTabFill ? FByteIndex : FByteIndex + 1);
}
