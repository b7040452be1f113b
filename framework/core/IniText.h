#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text of an INI file as its lines, each with the line end it had, so that a change touches
// only the lines it must and every other byte is written back as it was read.
//
// A line whose text, trimmed, begins with "[" is a section header; the name is what follows up
// to "]", trimmed. Below a header, a line with "=" that does not begin with ";" is a key: the
// name is the text before the first "=", the value the text after it, both trimmed. Lines
// before the first header belong to no section. Names are compared without regard to case and
// without the spaces around them (so they read back as they were written); when a name occurs
// twice, the first occurrence counts.
class TIniText {
public:
    TIniText() = default;
    explicit TIniText(std::string_view bytes);

    std::string Bytes() const;

    // The value, or `fallback` when the section or key is missing.
    std::string ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const;
    // The key names of the section, in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // Each section name once, in file order.
    std::vector<std::string> ReadSections() const;
    // "name=value" for each key of the section.
    std::vector<std::string> ReadSectionValues(std::string_view section) const;

    // Each returns true when the text changed. A new key goes after the last non-blank line of
    // its section, a new section at the end of the text; new lines end with CR+LF.
    bool WriteString(std::string_view section, std::string_view ident, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view ident);
    // Removes every section of that name with all its lines.
    bool EraseSection(std::string_view section);

private:
    struct Line {
        std::string Text;
        std::string End;  // "\r\n", "\r", "\n" or "" for a last line without one
    };

    // The names and the value are views into the line.
    static bool IsHeader(const Line& line, std::string_view& name);
    static bool IsKey(const Line& line, std::string_view& name, std::string_view& value);
    // The header line of the first section of that name, or npos.
    size_t FindSection(std::string_view section) const;
    // The line after the section's last line.
    size_t SectionEnd(size_t header) const;
    size_t FindKey(size_t header, std::string_view ident) const;
    // The names and values of the keys of the first section of that name.
    std::vector<std::pair<std::string, std::string>> SectionKeys(std::string_view section) const;
    void InsertLine(size_t index, std::string text);

    std::vector<Line> FLines;
};
