#pragma once
#include <cstddef>
#include <string>

namespace bench {

// Shift-JIS text of at least `size` bytes that reads like Japanese prose with some program
// text: mostly hiragana, then kanji, katakana, ASCII words and punctuation, lines of 30-80
// bytes ending in CR LF. Only JIS X 0208 characters, so every code can hold it.
std::string JapaneseText(size_t size);

// EUC-JP text of at least `size` bytes that the detector cannot decide: every byte is 0xA1-0xDF,
// so the code test runs to the end.
std::string UndecidedText(size_t size);

}  // namespace bench
