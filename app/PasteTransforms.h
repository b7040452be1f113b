#pragma once
#include <functional>
#include <string>
#include <string_view>

// The transformations of paste with processing: each takes the clipboard's text and gives what
// is pasted. The line transformations end every line with CR+LF.

std::string PasteHalfWidth(std::string_view text);
std::string PasteFullWidth(std::string_view text);
std::string PasteUpperCase(std::string_view text);
std::string PasteLowerCase(std::string_view text);
std::string PasteHiragana(std::string_view text);
std::string PasteKatakana(std::string_view text);

std::string PasteQuoted(std::string_view text, std::string_view prefix);
// Without regard to case; descending is ascending taken backwards.
std::string PasteSortedAscending(std::string_view text);
std::string PasteSortedDescending(std::string_view text);
// Each line widened by the editor's own tab rule.
std::string PasteTabsToSpaces(std::string_view text, const std::function<std::string(std::string_view)>& expandTab);
// Counting columns from the line start with a stop every `tabWidth` columns, a run of two or
// more spaces that ends on a stop becomes one tab; everything else stays.
std::string PasteSpacesToTabs(std::string_view text, int tabWidth);
