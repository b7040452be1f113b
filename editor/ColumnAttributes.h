#pragma once
#include <string>
#include <string_view>

#include "editor/DbcsStrings.h"

// The column model of the editor's character grid: every byte takes one column, a tab takes the
// columns up to the next tab stop. An attribute string holds one character per column.
namespace ColumnAttribute {
constexpr char caSingle = '1';     // a single-byte character that is not a delimiter
constexpr char caDelimiter = '2';  // a single-byte delimiter (a tab's own column among them)
constexpr char caTabFill = '3';    // the columns after a tab up to its tab stop
constexpr char caLead = '4';       // the lead byte of a double-byte character
constexpr char caTrail = '5';      // its trail byte
constexpr char caEnd = '0';        // the end marker after the last column
}  // namespace ColumnAttribute

// The editor's default delimiters: the control characters, the space, ASCII punctuation but "_",
// 0x7F, 0x80, 0xA0-0xA5 and 0xFD-0xFF.
const TCharSet& DefaultDelimiters();

// What the attribute string of a row depends on.
struct TColumnRules {
    bool WordWrap = false;
    int WrapByte = 80;
    int TabSpaceCount = 8;
    const TCharSet* Delimiters = &DefaultDelimiters();
};

// The attribute string of a text. A lead byte takes the next byte as its trail, unless the text
// ends there or a NUL, CR or LF follows: then it stands alone as a single-byte character. With
// word wrap on a tab never reaches past the row edge and the string stops at WrapByte + 3
// columns; with it off it stops at 1000 columns.
std::string StrToAttributes(std::string_view text, const TColumnRules& rules);

// A cursor over one row's text and its attribute string. Columns and byte indexes are 1-based;
// the columns of a tab's fill share the byte index of the tab.
class TEditorAttributeArray {
public:
    TEditorAttributeArray() = default;
    TEditorAttributeArray(std::string_view text, std::string_view attributes) { NewData(text, attributes); }

    // Stores the text and its attributes and steps onto column 1.
    void NewData(std::string_view text, std::string_view attributes);
    int GetSize() const { return static_cast<int>(FAttributes.size()) - 1; }
    void Next();
    void Prior();
    void SetPosition(int column);
    // The character in the current column: both bytes of a double-byte one; empty at the end.
    std::string_view PositionString() const;
    // The same for the next column; the cursor stays.
    std::string_view NextPositionString() const;
    // Back to the last column of the character before the current one.
    void PriorChar();

    char Current() const { return FCurrent; }
    int Position() const { return FPosition; }
    int ByteIndex() const { return FByteIndex; }

private:
    std::string_view CharAt(int column, int byteIndex) const;

    char FCurrent = ColumnAttribute::caEnd;
    std::string FAttributes = std::string(1, ColumnAttribute::caEnd);
    int FPosition = 0;
    std::string_view FText;
    int FByteIndex = 0;
};
