#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Turning a file's bytes into a page's Shift-JIS text. The code dialog is a seam: the program
// shows its dialog, tests answer with a code.
using TCodeQuestion = std::function<std::optional<int>()>;

struct TLoadedText {
    std::string Text;
    int CharCode = 0;
    int LineCode = 0;
    bool LineCodeKnown = false;   // false: the page keeps the line code it had
    bool Replaced = false;        // characters without a Shift-JIS form were replaced
};

// How a file is read: ask for its code; detect it (converting JIS, EUC, UTF-16 and UTF-8 and
// asking about other texts longer than 100 bytes); or take the bytes as they are.
enum class TReadMode { Ask, Detect, Unconverted };

// Answers nothing when the question was cancelled. Conversion errors pass as exceptions. Every
// path reads the text as lines, so its line ends are CR+LF whatever the line-end setting says;
// the last line ends with one only when it did in the file (or the text was cut at a zero).
std::optional<TLoadedText> LoadText(std::string_view fileBytes, TReadMode mode, const TCodeQuestion& ask);
// The same for a file's bytes the page may take over: read as lines within their own buffer where
// it has the room (see platform::ReadWholeFile's spare), a large Shift-JIS file needs no copy.
std::optional<TLoadedText> LoadFileText(std::string fileBytes, TReadMode mode, const TCodeQuestion& ask);
// The room to leave after a file's bytes for reading it as lines in place: a CR or LF added to
// every line of eight bytes or more.
inline std::size_t LineEndRoom(std::size_t fileSize) { return fileSize / 8 + 2; }

// The file's bytes converted from `code` into the text model's Shift-JIS text, read as lines.
std::string ConvertFromCode(std::string_view fileBytes, int code, bool* replaced);
