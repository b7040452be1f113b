#pragma once
#include <cstddef>
#include <string>

// Conversions of a whole text within its own buffer, for texts of megabytes (a file being opened)
// whose converted form is never longer: a second buffer of that size costs more in fresh memory
// than the conversion itself.
namespace platform {

// Utf8ToAnsi of the text's bytes from `from` on, the result taking the text's place.
void Utf8ToAnsiInPlace(std::string& text, std::size_t from, bool* replaced = nullptr);

}  // namespace platform
