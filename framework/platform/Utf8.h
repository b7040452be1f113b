#pragma once
#include <string>
#include <string_view>

// UTF-8 and UTF-16 are pure algorithms, shared by both platforms so they behave identically.
namespace platform {

constexpr char16_t kReplacementChar = u'\uFFFD';

// Each maximal ill-formed subsequence becomes one U+FFFD; `malformed` is set when that happens.
std::u16string Utf8ToWide(std::string_view utf8, bool* malformed = nullptr);

// An unpaired surrogate becomes U+FFFD.
std::string WideToUtf8(std::u16string_view wide);

}  // namespace platform
