#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Comparisons and case changes beside those of StringRoutines.h. The plain forms work byte by
// byte; the Ansi forms step over code page 932 double-byte characters whole, so a trail byte is
// never folded or taken for a character of its own. Comparisons answer negative, zero or
// positive.

// The difference of the first unequal bytes (unsigned), else of the lengths.
int CompareStr(std::string_view a, std::string_view b);
// The same with ASCII letters folded to upper case.
int CompareText(std::string_view a, std::string_view b);
bool CompareMem(const void* a, const void* b, std::size_t length);

bool AnsiSameStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

// Null-terminated forms; the L forms compare at most `maxLength` bytes.
int AnsiStrComp(const char* a, const char* b);
int AnsiStrIComp(const char* a, const char* b);
int AnsiStrLComp(const char* a, const char* b, std::size_t maxLength);
int AnsiStrLIComp(const char* a, const char* b, std::size_t maxLength);
// Fold the text in place and answer it.
char* AnsiStrLower(char* text);
char* AnsiStrUpper(char* text);

// The last character, both bytes of a double-byte one; nullptr (or "") for an empty text.
const char* AnsiStrLastChar(const char* text);
std::string AnsiLastChar(std::string_view text);

// Every line break (CR, LF, CR LF, LF CR) becomes CR LF.
std::string AdjustLineBreaks(std::string_view text);

// File names compare and fold as the Ansi texts do.
int AnsiCompareFileName(std::string_view a, std::string_view b);
std::string AnsiLowerCaseFileName(std::string_view name);
std::string AnsiUpperCaseFileName(std::string_view name);

// Searches that start only on character boundaries: the first occurrence of `sub`, the first and
// the last character `c` (a single byte), or nullptr.
const char* AnsiStrPos(const char* text, const char* sub);
const char* AnsiStrScan(const char* text, char c);
const char* AnsiStrRScan(const char* text, char c);
