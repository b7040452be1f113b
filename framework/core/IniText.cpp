/*
 * Splits the text of an INI file into lines, each kept with its own line end, and answers and
 * edits settings directly on those lines. There is no separate index: FindSection, SectionEnd and
 * FindKey scan FLines anew, using IsHeader and IsKey to classify a line, so the positions they
 * give hold until the next insert or erase. FindSection and FindKey yield npos for a miss, which
 * must be tested before the position is used. Bytes joins texts and line ends again, giving
 * unedited input back byte for byte.
 */
#include "framework/core/IniText.h"

#include "framework/core/StringRoutines.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view TrimSpaces(std::string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

TIniText::TIniText(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            FLines.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        // "a\r\nb" gives "a" with a two-byte end and then, from start 3, "b" with none. A text
        // that stops with a line end adds no empty last line.
        const size_t endLength = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
        FLines.push_back({std::string(bytes.substr(start, end - start)), std::string(bytes.substr(end, endLength))});
        start = end + endLength;
    }
}

std::string TIniText::Bytes() const {
    std::string bytes;
    for (const Line& line : FLines) bytes += line.Text + line.End;
    return bytes;
}

bool TIniText::IsHeader(const Line& line, std::string_view& name) {
    const std::string_view text = TrimSpaces(line.Text);
    if (text.empty() || text[0] != '[') return false;
    size_t close = std::string::npos;
    // Steps by whole characters, because the second byte of a double-byte character in code page
    // 932 can equal "]" and would cut the name short.
    for (size_t i = 1; i < text.size(); i += AnsiCharLength(text, i))
        if (text[i] == ']') {
            close = i;
            break;
        }
    // For "[ Main ]" close is 7 and the six bytes between give "Main"; without a "]" the rest of
    // the line is the name.
    name = TrimSpaces(text.substr(1, (close == std::string::npos ? text.size() : close) - 1));
    return true;
}

bool TIniText::IsKey(const Line& line, std::string_view& name, std::string_view& value) {
    const std::string_view text = TrimSpaces(line.Text);
    if (text.empty() || text[0] == ';' || text[0] == '[') return false;
    // The first "=" splits, so "a = b = c" has the name "a" and the value "b = c". A plain byte
    // search will do here, as "=" cannot be the second byte of a character in code page 932.
    const size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    name = TrimSpaces(text.substr(0, equals));
    value = TrimSpaces(text.substr(equals + 1));
    return true;
}

size_t TIniText::FindSection(std::string_view section) const {
    std::string_view name;
    for (size_t i = 0; i < FLines.size(); ++i)
        if (IsHeader(FLines[i], name) && SameText(name, TrimSpaces(section))) return i;
    return std::string::npos;
}

size_t TIniText::SectionEnd(size_t header) const {
    std::string_view name;
    // `header` must be a real index: npos + 1 wraps to 0, which would take in the lines before the
    // first header.
    size_t i = header + 1;
    while (i < FLines.size() && !IsHeader(FLines[i], name)) ++i;
    return i;
}

size_t TIniText::FindKey(size_t header, std::string_view ident) const {
    std::string_view name, value;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i)
        if (IsKey(FLines[i], name, value) && SameText(name, TrimSpaces(ident))) return i;
    return std::string::npos;
}

std::string TIniText::ReadString(std::string_view section, std::string_view ident, std::string_view fallback) const {
    const size_t header = FindSection(section);
    const size_t key = header == std::string::npos ? std::string::npos : FindKey(header, ident);
    std::string_view name, value;
    // A key with nothing after its "=" is found and gives an empty string, not the fallback.
    if (key == std::string::npos || !IsKey(FLines[key], name, value)) return std::string(fallback);
    return std::string(value);
}

std::vector<std::pair<std::string, std::string>> TIniText::SectionKeys(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> keys;
    const size_t header = FindSection(section);
    if (header == std::string::npos) return keys;
    std::string_view name, value;
    for (size_t i = header + 1, end = SectionEnd(header); i < end; ++i)
        if (IsKey(FLines[i], name, value)) keys.emplace_back(std::string(name), std::string(value));
    return keys;
}

std::vector<std::string> TIniText::ReadSection(std::string_view section) const {
    std::vector<std::string> names;
    for (const auto& [name, value] : SectionKeys(section)) names.push_back(name);
    return names;
}

std::vector<std::string> TIniText::ReadSections() const {
    std::vector<std::string> sections;
    std::string_view name;
    for (const Line& line : FLines) {
        if (!IsHeader(line, name)) continue;
        bool seen = false;
        for (const std::string& earlier : sections) seen = seen || SameText(earlier, name);
        if (!seen) sections.emplace_back(name);
    }
    return sections;
}

std::vector<std::string> TIniText::ReadSectionValues(std::string_view section) const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : SectionKeys(section)) lines.push_back(name + "=" + value);
    return lines;
}

void TIniText::InsertLine(size_t index, std::string text) {
    // The line before a new one must end, or the two would run together.
    if (index > 0 && FLines[index - 1].End.empty()) FLines[index - 1].End = kLineEnd;
    FLines.insert(FLines.begin() + index, Line{std::move(text), std::string(kLineEnd)});
}

bool TIniText::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    const std::string line = std::string(TrimSpaces(ident)) + "=" + std::string(value);
    const size_t header = FindSection(section);
    if (header == std::string::npos) {
        InsertLine(FLines.size(), "[" + std::string(TrimSpaces(section)) + "]");
        InsertLine(FLines.size(), line);
        return true;
    }
    const size_t key = FindKey(header, ident);
    if (key != std::string::npos) {
        std::string_view name, old;
        // `old` is the trimmed value, so writing "5" over "Speed = 5" changes nothing and the line
        // keeps its spacing.
        IsKey(FLines[key], name, old);
        if (old == value) return false;
        // The right side is a finished string before the assignment, which matters because `name`
        // is a view into the text being replaced. The name keeps the spelling it has in the file.
        FLines[key].Text = std::string(name) + "=" + std::string(value);
        return true;
    }
    // The loop below steps back over blank lines at the section's end. With the header at 0, a key
    // at 1, a blank at 2 and the next header at 3, `after` goes from 3 to 2. Its bound keeps the
    // new key below the header.
    size_t after = SectionEnd(header);
    while (after > header + 1 && TrimSpaces(FLines[after - 1].Text).empty()) --after;
    InsertLine(after, line);
    return true;
}

bool TIniText::DeleteKey(std::string_view section, std::string_view ident) {
    const size_t header = FindSection(section);
    const size_t key = header == std::string::npos ? std::string::npos : FindKey(header, ident);
    if (key == std::string::npos) return false;
    FLines.erase(FLines.begin() + key);
    return true;
}

bool TIniText::EraseSection(std::string_view section) {
    bool erased = false;
    // Searches again after each erase because positions have shifted; each pass removes at least
    // the header, so the loop ends.
    for (size_t header = FindSection(section); header != std::string::npos; header = FindSection(section)) {
        FLines.erase(FLines.begin() + header, FLines.begin() + SectionEnd(header));
        erased = true;
    }
    return erased;
}
