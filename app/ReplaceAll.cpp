#include "app/ReplaceAll.h"

#include <algorithm>
#include <vector>

#include "editor/EditorCore.h"
#include "editor/SearchPattern.h"

namespace {

// The last character of a text whose byte classes are known.
std::string_view LastCharacter(std::string_view text, const std::vector<char>& classes, std::size_t end) {
    if (end == 0) return {};
    const std::size_t start = end >= 2 && classes[end - 1] == search::bcTrail ? end - 2 : end - 1;
    return text.substr(start, end - start);
}

constexpr std::size_t FirstWindow = 256;

// Whether text[from, end) holds `count` bytes that no match may skip. A match holds at most twice
// the pattern's bytes besides the blanks and line ends it skips, and the search reads a byte past
// it, so a window holding enough of the others after a match's start holds the whole match, and
// every longer match that could begin before it, as the whole text would.
bool HoldsUnskippedBytes(std::string_view text, const std::vector<char>& classes, std::size_t from, std::size_t end,
                         std::size_t count, TSearchOptions options) {
    const bool lineEnds = options.Contains(sfrIncludeCRLF), blanks = options.Contains(sfrIncludeSpace);
    if (!lineEnds && !blanks) return end - from >= count;
    for (std::size_t i = from; i < end && count > 0; ++i) {
        const char c = text[i];
        if (lineEnds && (c == '\r' || c == '\n')) continue;
        if (blanks && (c == ' ' || c == '\t')) continue;
        if (blanks && classes[i] == search::bcLead && c == '\x81' && text[i + 1] == '\x40') {
            ++i;  // the full-width space
            continue;
        }
        --count;
    }
    return count == 0;
}

}  // namespace

TReplaceAll ReplaceAllMatches(std::string_view text, std::string_view pattern, std::string_view replacement,
                              TSearchOptions options) {
    TReplaceAll result;
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    options.Include(sfrDown);
    const std::vector<char> classes = search::ByteClasses(text);
    const std::vector<char> replacementClasses = search::ByteClasses(replacement);
    const std::size_t unskippedReach = 2 * pattern.size() + 2;

    std::size_t pos = 0;         // where the search goes on, in the old text
    std::string_view before;     // the character before it in the rewritten text
    std::size_t keptEnd = 0;     // the end of the last old text kept before it
    std::string window;
    for (std::size_t size = FirstWindow;;) {
        std::size_t end = std::min(text.size(), pos + size);
        if (end < text.size() && classes[end] == search::bcTrail) ++end;
        window.assign(before).append(text.substr(pos, end - pos));
        TSearchInfo info{static_cast<std::int32_t>(before.size()), 0};
        const bool found = SearchText(window, info, pattern, options);
        const bool whole = end == text.size();
        const std::size_t start = found ? pos + info.Start - before.size() : end;
        if (!whole && (!found || !HoldsUnskippedBytes(text, classes, start, end, unskippedReach, options))) {
            size *= 2;  // the match, or a longer one before it, may reach past the window
            continue;
        }
        if (!found) break;
        if (result.Count == 0) result.First = static_cast<std::int64_t>(start);
        else result.Text.append(text.substr(pos, start - pos));
        if (result.Count == 0 || start > pos) keptEnd = start;
        result.Text.append(replacement);
        ++result.Count;
        pos = start + static_cast<std::size_t>(info.Length);
        result.End = static_cast<std::int64_t>(pos);
        before = replacement.empty() ? LastCharacter(text, classes, keptEnd)
                                     : LastCharacter(replacement, replacementClasses, replacement.size());
        size = FirstWindow;
    }
    return result;
}

int ReplaceAllInEditor(TEditorCore& editor, std::string_view pattern, std::string_view replacement,
                       TSearchOptions options) {
    const TReplaceAll all = ReplaceAllMatches(editor.Lines()->Text(), pattern, replacement, options);
    if (all.Count == 0 || editor.ReadOnly()) return 0;
    editor.SetSelStart(static_cast<int>(all.First));
    editor.SetSelLength(static_cast<int>(all.End - all.First));
    editor.SetSelText(all.Text);
    return all.Count;
}
