/*
 * Creates, reads and releases reference-counted native texts, sharing the header layout of dynamic
 * arrays. Unlike a new array, a new text starts with count 1, so a single release frees it.
 */
#include "script/engine/NativeStrings.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "script/engine/NativeDynamicArray.h"

namespace {

template <class Char>
TVOVDynamicArrayHeader* HeaderOf(const Char* text) {
    return reinterpret_cast<TVOVDynamicArrayHeader*>(const_cast<Char*>(text)) - 1;
}

}  // namespace

template <class Char>
Char* NewNativeText(std::basic_string_view<Char> text) {
    if (text.empty()) return nullptr;
    // The extra character stays zero from calloc and ends the text for C routines; it is not
    // counted in Length.
    void* block = std::calloc(1, sizeof(TVOVDynamicArrayHeader) + (text.size() + 1) * sizeof(Char));
    if (!block) throw std::bad_alloc();
    auto* header = static_cast<TVOVDynamicArrayHeader*>(block);
    header->RefCount = 1;
    header->Length = static_cast<std::int32_t>(text.size());
    auto* chars = reinterpret_cast<Char*>(header + 1);
    std::memcpy(chars, text.data(), text.size() * sizeof(Char));
    return chars;
}

template <class Char>
std::basic_string<Char> NativeTextOf(const Char* text) {
    if (!text) return {};
    // Going by the stored length keeps zero characters inside the text.
    return std::basic_string<Char>(text, static_cast<std::size_t>(HeaderOf(text)->Length));
}

template <class Char>
void ReleaseNativeText(Char* text) {
    if (!text) return;
    TVOVDynamicArrayHeader* header = HeaderOf(text);
    if (--header->RefCount == 0) std::free(header);
}

// The template bodies are visible in this source alone, so another character type needs its own
// instantiations here.
template char* NewNativeText(std::string_view);
template char16_t* NewNativeText(std::u16string_view);
template std::string NativeTextOf(const char*);
template std::u16string NativeTextOf(const char16_t*);
template void ReleaseNativeText(char*);
template void ReleaseNativeText(char16_t*);
