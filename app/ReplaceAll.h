#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/TextSearch.h"

class TEditorCore;

// Replacing every match of a pattern in a text, from its start: after each replacement the
// search goes on behind the inserted text, so a replacement holding the pattern is not found
// again. The answer is the stretch of the text from the first match's start to the last
// match's end, rewritten, so the caller changes the page in one edit.
struct TReplaceAll {
    int Count = 0;
    std::int64_t First = 0;  // where the rewritten stretch begins in the old text
    std::int64_t End = 0;    // and where it ends
    std::string Text;
};

// Gives what searching the whole rewritten text again after every replacement would give, in
// time that grows with the text and the matches rather than with their product.
TReplaceAll ReplaceAllMatches(std::string_view text, std::string_view pattern, std::string_view replacement,
                              TSearchOptions options);

// Replaces every match in the editor's text in one edit, so one undo takes the whole replacement
// back; gives the number replaced. A read-only page keeps its text and counts nothing.
int ReplaceAllInEditor(TEditorCore& editor, std::string_view pattern, std::string_view replacement,
                       TSearchOptions options);
