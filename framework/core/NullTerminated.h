#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Null-terminated texts in buffers the caller owns. The copying routines write the terminating
// null; lengths count bytes without it. The L forms take at most `maxLength` bytes of text.
std::size_t StrLen(const char* text);
char* StrEnd(char* text);
char* StrMove(char* dest, const char* source, std::size_t count);  // overlapping buffers allowed
char* StrCopy(char* dest, const char* source);
char* StrECopy(char* dest, const char* source);  // answers the end of the copy
char* StrLCopy(char* dest, const char* source, std::size_t maxLength);
char* StrPCopy(char* dest, std::string_view source);
char* StrPLCopy(char* dest, std::string_view source, std::size_t maxLength);
char* StrCat(char* dest, const char* source);
// Appends to make a text of at most `maxLength` bytes.
char* StrLCat(char* dest, const char* source, std::size_t maxLength);

// The difference of the first unequal bytes; the I forms fold ASCII letters to upper case.
int StrComp(const char* a, const char* b);
int StrIComp(const char* a, const char* b);
int StrLComp(const char* a, const char* b, std::size_t maxLength);
int StrLIComp(const char* a, const char* b, std::size_t maxLength);

// The first (last) `c`, the terminating null included, or nullptr.
const char* StrScan(const char* text, char c);
const char* StrRScan(const char* text, char c);
const char* StrPos(const char* text, const char* sub);
// ASCII letters, in place.
char* StrUpper(char* text);
char* StrLower(char* text);
std::string StrPas(const char* text);

// Buffers on the heap that know their size: StrAlloc's buffer is zeroed, StrNew's holds a copy
// (nullptr for an empty text). StrDispose takes only what these gave, or nullptr.
char* StrAlloc(std::size_t size);
std::size_t StrBufSize(const char* buffer);
char* StrNew(const char* text);
void StrDispose(char* buffer);

class TVarRec;

// Format into a caller's buffer. StrFmt writes the whole text and its null (the buffer must hold
// them); StrLFmt at most `maxLen` bytes and the null; both answer the buffer. FormatBuf reads a
// format of `formatLength` bytes that needs no null and writes at most `bufferLength` bytes and
// no null, answering the number written.
char* StrFmt(char* buffer, const char* format, std::span<const TVarRec> args);
char* StrLFmt(char* buffer, std::size_t maxLen, const char* format, std::span<const TVarRec> args);
std::size_t FormatBuf(void* buffer, std::size_t bufferLength, const void* format, std::size_t formatLength,
                      std::span<const TVarRec> args);
