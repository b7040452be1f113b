/*
 * Sorts the lines of a form description into kinds and cuts the names out of object and property
 * lines. Classify judges a line partly by the lines before it: the count of open collections and
 * the flags for binary data and lists carry over between calls. One classifier must therefore see
 * a form's lines in order, from the first. The two parsing functions keep no state.
 */
#include "script/engine/FormLines.h"

#include "framework/core/StringRoutines.h"

namespace {

bool StartsWithText(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

bool EndsWith(std::string_view text, char c) { return !text.empty() && text.back() == c; }

bool IsHexStart(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

TFormLineKind TFormLineClassifier::Classify(std::string_view line) {
    // The keyword tests look at the left-trimmed line with one blank appended, so "end" alone
    // matches "end " but "endless" does not.
    const std::string probe = TrimLeft(line) + " ";
    const std::string right = TrimRight(line);
    const std::string trimmed = Trim(line);
    // Comes before the keyword tests, so the "end" of a collection item is not taken for the end
    // of an object. "Columns = <" sets the count to 1, a nested "<" makes it 2, and each line
    // ending with ">" takes one off.
    if (FCollections > 0) {
        if (EndsWith(right, '<')) ++FCollections;
        else if (EndsWith(right, '>')) --FCollections;
        return flkDropped;
    }
    if (FInBinary) {
        if (EndsWith(right, '}')) {
            FInBinary = false;
            return flkBinaryEnd;
        }
        // "0A0B" is a hex line; "Align = alClient" also starts with a hex letter, but its "="
        // rules it out.
        if (!trimmed.empty() && IsHexStart(trimmed[0]) && !Holds(trimmed, '=')) return flkHexLine;
        FInBinary = false;
    }
    if (FInList) {
        if (EndsWith(right, ')')) {
            FInList = false;
            return flkListEnd;
        }
        if (!trimmed.empty() && trimmed[0] == '\'' && !Holds(trimmed, '=')) return flkListItem;
    }
    if (StartsWithText(probe, "object ")) return flkObjectStart;
    if (StartsWithText(probe, "end ")) return flkObjectEnd;
    if (EndsWith(right, '<')) {
        FCollections = 1;
        return flkDropped;
    }
    if (EndsWith(right, '>')) return flkDropped;
    if (StartsWithText(probe, "TextHeight ") || StartsWithText(probe, "TextWidth ")) return flkDropped;
    if (EndsWith(right, '{')) {
        FInBinary = true;
        return flkBinaryStart;
    }
    if (EndsWith(right, '(')) {
        FInList = true;
        return flkListStart;
    }
    return flkProperty;
}

std::string FormPropertyPath(std::string_view line) {
    const std::string trimmed = Trim(line);
    const std::size_t dot = trimmed.find('.');
    return dot == std::string::npos ? std::string() : trimmed.substr(0, dot);
}

TFormObjectLine ParseFormObjectLine(std::string_view line) {
    const std::string whole = Trim(line);
    const std::string rest = whole.size() > 6 ? Trim(whole.substr(6)) : std::string();  // after "object"
    const std::size_t colon = rest.find(':');
    // "object TPanel" gives the name "_TPanel" and the class "TPanel".
    if (colon == std::string::npos) return {"_" + rest, rest};
    return {Trim(rest.substr(0, colon)), Trim(rest.substr(colon + 1))};
}
