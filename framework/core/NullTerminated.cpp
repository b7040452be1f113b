/*
 * Works on null-terminated texts in the caller's buffers, and on heap buffers that carry their own
 * size. The comparisons share one loop that differs only in its limit and letter folding, and the
 * bounded copies cut the text first and then add the null. Heap buffers keep a size header just
 * before the address handed out, so StrBufSize and StrDispose step back by kHeader and work only
 * on pointers from StrAlloc or StrNew.
 */
#include "framework/core/NullTerminated.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/core/Format.h"

namespace {

char UpperByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char LowerByte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

template <typename Fold>
int CompareUpTo(const char* a, const char* b, std::size_t maxLength, Fold fold) {
    for (std::size_t i = 0; i < maxLength; ++i) {
        // Compared as unsigned bytes, so 0x80 sorts after 'a' (128 - 97 = 31) even where char is
        // signed.
        const int x = static_cast<unsigned char>(fold(a[i])), y = static_cast<unsigned char>(fold(b[i]));
        // Stops at a shared null; a shorter text stops at its own null, which differs from the
        // other's byte, so neither is read past its end.
        if (x != y || x == 0) return x - y;
    }
    return 0;
}

char ByteItself(char c) { return c; }

// StrAlloc's header before the text: the buffer's size.
constexpr std::size_t kHeader = sizeof(std::size_t);

}  // namespace

std::size_t StrLen(const char* text) { return std::strlen(text); }
char* StrEnd(char* text) { return text + std::strlen(text); }
char* StrMove(char* dest, const char* source, std::size_t count) { return static_cast<char*>(std::memmove(dest, source, count)); }
char* StrCopy(char* dest, const char* source) { return std::strcpy(dest, source); }
char* StrECopy(char* dest, const char* source) {
    const std::size_t length = std::strlen(source);
    std::memcpy(dest, source, length + 1);
    return dest + length;
}
char* StrLCopy(char* dest, const char* source, std::size_t maxLength) {
    // Looks at no more than maxLength bytes, so the source needs no null within them. The null is
    // written after the text, so dest may need maxLength + 1 bytes.
    const std::size_t length = strnlen(source, maxLength);
    std::memcpy(dest, source, length);
    dest[length] = '\0';
    return dest;
}
char* StrPCopy(char* dest, std::string_view source) { return StrPLCopy(dest, source, source.size()); }
char* StrPLCopy(char* dest, std::string_view source, std::size_t maxLength) {
    const std::size_t length = source.size() < maxLength ? source.size() : maxLength;
    std::memcpy(dest, source.data(), length);
    dest[length] = '\0';
    return dest;
}
char* StrCat(char* dest, const char* source) { return std::strcat(dest, source); }
char* StrLCat(char* dest, const char* source, std::size_t maxLength) {
    const std::size_t length = std::strlen(dest);
    // maxLength limits the joined text, not the part added: "abc" with "xyz" and a limit of 5
    // gives "abcxy" and fills 6 bytes. A dest already at the limit is left alone.
    if (length < maxLength) StrLCopy(dest + length, source, maxLength - length);
    return dest;
}

// The largest size_t serves as no limit, so the null ends the comparison.
int StrComp(const char* a, const char* b) { return CompareUpTo(a, b, static_cast<std::size_t>(-1), ByteItself); }
// Folding to upper case also decides the order around the letters: '_' (95) sorts after 'a', which
// counts as 65.
int StrIComp(const char* a, const char* b) { return CompareUpTo(a, b, static_cast<std::size_t>(-1), UpperByte); }
int StrLComp(const char* a, const char* b, std::size_t maxLength) { return CompareUpTo(a, b, maxLength, ByteItself); }
int StrLIComp(const char* a, const char* b, std::size_t maxLength) { return CompareUpTo(a, b, maxLength, UpperByte); }

const char* StrScan(const char* text, char c) { return std::strchr(text, c); }
const char* StrRScan(const char* text, char c) { return std::strrchr(text, c); }
const char* StrPos(const char* text, const char* sub) { return text && sub ? std::strstr(text, sub) : nullptr; }

char* StrUpper(char* text) {
    for (char* c = text; *c; ++c) *c = UpperByte(*c);
    return text;
}
char* StrLower(char* text) {
    for (char* c = text; *c; ++c) *c = LowerByte(*c);
    return text;
}
std::string StrPas(const char* text) { return text ? std::string(text) : std::string(); }

char* StrAlloc(std::size_t size) {
    char* block = static_cast<char*>(std::calloc(1, kHeader + size));
    if (!block) throw std::bad_alloc();
    // Stores the size the caller asked for, without the header, as StrBufSize reports it.
    std::memcpy(block, &size, kHeader);
    return block + kHeader;
}

std::size_t StrBufSize(const char* buffer) {
    std::size_t size = 0;
    std::memcpy(&size, buffer - kHeader, kHeader);
    return size;
}

char* StrNew(const char* text) {
    if (!text || !*text) return nullptr;
    const std::size_t length = std::strlen(text);
    // The null is part of the buffer: "abc" takes 4 bytes, and StrBufSize then answers 4.
    return static_cast<char*>(std::memcpy(StrAlloc(length + 1), text, length + 1));
}

void StrDispose(char* buffer) {
    // The block begins at the header, so free must be given that address and not the text's.
    if (buffer) std::free(buffer - kHeader);
}

char* StrFmt(char* buffer, const char* format, std::span<const TVarRec> args) {
    // The text is complete before the buffer is touched, so an argument may point into that
    // buffer.
    const std::string text = Format(format, args);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

char* StrLFmt(char* buffer, std::size_t maxLen, const char* format, std::span<const TVarRec> args) {
    const std::string text = Format(format, args);
    // The cut leaves out the null, so the buffer must hold maxLen + 1 bytes for a text that
    // reaches the limit.
    const std::size_t length = std::min(text.size(), maxLen);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

std::size_t FormatBuf(void* buffer, std::size_t bufferLength, const void* format, std::size_t formatLength,
                      std::span<const TVarRec> args) {
    const std::string text = Format(std::string_view(static_cast<const char*>(format), formatLength), args);
    const std::size_t length = std::min(text.size(), bufferLength);
    std::memcpy(buffer, text.data(), length);
    return length;
}
