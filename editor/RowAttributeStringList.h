#pragma once
#include <cstdint>
#include <string>

#include "editor/TheStringList.h"
#include "framework/core/Set.h"

// How a display row ends.
enum TRowAttribute : std::uint8_t {
    raCrlf,     // it ends a logical line; a line break follows
    raWrapped,  // word wrap cut it; the logical line goes on in the next row
    raEof,      // the last row of the text, with no line break after it
    raInvalid   // no row: the answer outside the list, "nothing" in undo records
};

// A bookmark on a row.
enum TRowMark : std::uint8_t { rm0, rm1, rm2, rm3, rm4, rm5, rm6, rm7, rm8, rm9, rm10, rm11, rm12, rm13, rm14, rm15 };
using TRowMarks = TSet<TRowMark>;

// The colouring parser's state at the start of a row, unpacked (the row marks are not part of
// it). A default record is the state at the start of the text.
struct TRowAttributeData {
    TRowAttribute RowAttribute = raCrlf;
    TRowAttribute PrevRowAttribute = raCrlf;
    int BracketIndex = -1;  // the bracket pair the row starts inside; -1 none, -2 not computed
    int ElementIndex = 0;
    int WrappedByte = 0;    // bytes of a token cut by the previous row's end that lie on this row
    int Remain = 0;
    std::uint8_t StartToken = 0;  // the kind of that cut token
    std::uint8_t PrevToken = 0;   // the kind of the token before it
    std::string DataStr;
};

// The row list of the text model: each entry's two attribute words hold the row's attributes as
// bit fields.
//
//   Item:  bits 0-1 Rows, 2-3 PrevRows, 4-7 Brackets + 2, 8-15 Elements, 16-23 WrappedBytes,
//          24-31 Remains
//   Item2: bits 0-7 Tokens, 8-15 PrevTokens, 16-31 RowMarks (bit 16 + n for mark n)
//
// A new entry has both words 0: it ends with raCrlf, its start state is not computed
// (Brackets -2) and it has no marks. Each setter replaces only its own bits and notifies no one;
// each accessor raises the list index error for a row outside the list.
class TRowAttributeStringList : public TheStringList {
    TESS_CLASS(TRowAttributeStringList)
public:
    TRowAttributeStringList();

    // How many rows end with raCrlf, kept through every change of the list.
    int CrlfRowCount() const { return CountedItems(); }
    TRowAttribute GetRows(int index) const;
    void SetRows(int index, TRowAttribute value);
    TRowAttribute GetPrevRows(int index) const;
    void SetPrevRows(int index, TRowAttribute value);
    // -2 … 13.
    int GetBrackets(int index) const;
    void SetBrackets(int index, int value);
    // These three keep the low 8 bits of the value.
    int GetElements(int index) const;
    void SetElements(int index, int value);
    int GetWrappedBytes(int index) const;
    void SetWrappedBytes(int index, int value);
    int GetRemains(int index) const;
    void SetRemains(int index, int value);
    std::uint8_t GetTokens(int index) const;
    void SetTokens(int index, std::uint8_t value);
    std::uint8_t GetPrevTokens(int index) const;
    void SetPrevTokens(int index, std::uint8_t value);
    TRowMarks GetRowMarks(int index) const;
    // Replaces the whole set of the row.
    void SetRowMarks(int index, TRowMarks value);
    // The colouring start state stored for a row, with the row's kind.
    TRowAttributeData GetRowData(int index) const;
    // Stores a start state; the row's kind and marks stay.
    void SetRowData(int index, const TRowAttributeData& data);

private:
    std::uint32_t ItemBits(int index, int shift, std::uint32_t mask) const;
    void SetItemBits(int index, int shift, std::uint32_t mask, std::uint32_t value);
    std::uint32_t Item2Bits(int index, int shift, std::uint32_t mask) const;
    void SetItem2Bits(int index, int shift, std::uint32_t mask, std::uint32_t value);
};
