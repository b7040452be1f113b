// The null-terminated family. A script's PChar is a text that travels as a copy: a routine that
// writes into its destination works on a buffer made for the call, as long as the destination
// text or the size the call names (whichever is larger) and room for what is written, and the
// text it leaves there is the answer. Positions come back as the text from that place on.
#include <algorithm>

#include "framework/core/NullTerminated.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;
using S = const std::string&;

// A zeroed buffer holding `text` with room for `room` bytes and the terminating null.
std::string Buffer(const std::string& text, std::size_t room) {
    // The larger of the two lengths counts, plus one byte for the terminating null: "abc" with
    // room for 5 gives 6 bytes, and "abcdef" with room for 2 gives 7. The zero fill ends the text
    // wherever the copied bytes stop.
    std::string buffer(std::max(text.size(), room) + 1, '\0');
    // The buffer is at least one byte longer than the text, so this copy cannot run past its end.
    std::copy(text.begin(), text.end(), buffer.begin());
    // The result still carries its spare zeros in its size, so rows answer with TextOf or From and
    // not with the buffer itself.
    return buffer;
}

// Cuts a buffer at its first zero byte. A char pointer is accepted too, through the implicit
// conversion to std::string, and must not be null; results that can be null go through From.
std::string TextOf(const std::string& buffer) { return std::string(buffer.c_str()); }

// Copies the text from a place to its end, with null as an empty text. The copy is needed because
// the place points into a buffer or parameter that ends with the call.
std::string From(const char* place) { return place ? std::string(place) : std::string(); }

// Turns a count named by a script into a buffer length. A Cardinal widens to 64 bits without
// turning negative.
std::size_t Size(std::int64_t count) { return TextBufferLength(count); }

}  // namespace

// The writing rows share one pattern: size a buffer for the worst case, let the framework write
// into it, and copy the text out before the buffer goes. The script's Dest variable is not
// changed; the script has to use the answer.
TBindingTable NullTerminatedRows() {
    return {
        Routine("function StrLen(Str: PChar): Cardinal;",
                MakeRoutineAdaptor<[](S text) { return static_cast<std::uint32_t>(StrLen(text.c_str())); }>()),
        Routine("function StrEnd(Str: PChar): PChar;", MakeRoutineAdaptor<[](std::string text) { return From(StrEnd(text.data())); }>()),
        Routine("function StrMove(Dest, Source: PChar; Count: Cardinal): PChar;",
                MakeRoutineAdaptor<[](S dest, S source, std::uint32_t count) {
                    // The source offers its characters and the terminating null, hence the added
                    // one: "ab" allows a count of up to 3. The check comes before the buffer is
                    // made and before a byte is read.
                    CheckBufferCount(count, static_cast<std::int64_t>(source.size()) + 1);
                    std::string buffer = Buffer(dest, count);
                    StrMove(buffer.data(), source.c_str(), count);
                    // With a destination of "abcdef" and a source of "xy", a count of 2 gives
                    // "xycdef". A count of 3 moves the null as well and gives "xy".
                    return TextOf(buffer);
                }>()),
        Routine("function StrCopy(Dest, Source: PChar): PChar;", MakeRoutineAdaptor<[](S dest, S source) {
                    std::string buffer = Buffer(dest, source.size());
                    // The copied null ends the answer even when the old destination was longer:
                    // "xy" over "abcdef" gives "xy".
                    return TextOf(StrCopy(buffer.data(), source.c_str()));
                }>()),
        Routine("function StrECopy(Dest, Source: PChar): PChar;", MakeRoutineAdaptor<[](S dest, S source) {
                    std::string buffer = Buffer(dest, source.size());
                    // StrECopy answers the end of the copied text, where the null stands, so the
                    // script receives an empty text and not the copy.
                    return From(StrECopy(buffer.data(), source.c_str()));
                }>()),
        Routine("function StrLCopy(Dest, Source: PChar; MaxLen: Cardinal): PChar;",
                MakeRoutineAdaptor<[](S dest, S source, std::uint32_t maxLength) {
                    // The smaller of the source's length and the limit is enough room, so a huge
                    // MaxLen with a short source does not make a huge buffer. For "hello" and a
                    // limit of 3 the buffer has 4 bytes and the answer is "hel".
                    std::string buffer = Buffer(dest, std::min<std::size_t>(source.size(), Size(maxLength)));
                    return TextOf(StrLCopy(buffer.data(), source.c_str(), maxLength));
                }>()),
        Routine("function StrPCopy(Dest: PChar; const Source: string): PChar;", MakeRoutineAdaptor<[](S dest, S source) {
                    std::string buffer = Buffer(dest, source.size());
                    return TextOf(StrPCopy(buffer.data(), source));
                }>()),
        Routine("function StrPLCopy(Dest: PChar; const Source: string;  MaxLen: Cardinal): PChar;",
                MakeRoutineAdaptor<[](S dest, S source, std::uint32_t maxLength) {
                    // Sized as in StrLCopy; the difference is that the source goes to the
                    // framework as a string and not as a char pointer.
                    std::string buffer = Buffer(dest, std::min<std::size_t>(source.size(), Size(maxLength)));
                    return TextOf(StrPLCopy(buffer.data(), source, maxLength));
                }>()),
        Routine("function StrCat(Dest, Source: PChar): PChar;", MakeRoutineAdaptor<[](S dest, S source) {
                    // Appending starts at the first zero byte of the destination, so its length is
                    // measured with StrLen and not with size(). "ab" and "cd" need room for 4,
                    // which makes 5 bytes.
                    std::string buffer = Buffer(dest, StrLen(dest.c_str()) + source.size());
                    return TextOf(StrCat(buffer.data(), source.c_str()));
                }>()),
        Routine("function StrLCat(Dest, Source: PChar; MaxLen: Cardinal): PChar;",
                MakeRoutineAdaptor<[](S dest, S source, std::uint32_t maxLength) {
                    // MaxLen limits the whole result, not the part appended: "abc" and "defg" with
                    // a limit of 5 give "abcde". A destination already longer than the limit still
                    // fits, since Buffer takes the larger length.
                    std::string buffer = Buffer(dest, std::min<std::size_t>(StrLen(dest.c_str()) + source.size(), Size(maxLength)));
                    return TextOf(StrLCat(buffer.data(), source.c_str(), maxLength));
                }>()),
        Routine("function StrComp(Str1, Str2: PChar): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return StrComp(a.c_str(), b.c_str()); }>()),
        Routine("function StrIComp(Str1, Str2: PChar): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return StrIComp(a.c_str(), b.c_str()); }>()),
        Routine("function StrLComp(Str1, Str2: PChar; MaxLen: Cardinal): Integer;",
                MakeRoutineAdaptor<[](S a, S b, std::uint32_t n) { return StrLComp(a.c_str(), b.c_str(), n); }>()),
        Routine("function StrLIComp(Str1, Str2: PChar; MaxLen: Cardinal): Integer;",
                MakeRoutineAdaptor<[](S a, S b, std::uint32_t n) { return StrLIComp(a.c_str(), b.c_str(), n); }>()),
        Routine("function StrScan(Str: PChar; Chr: Char): PChar;",
                MakeRoutineAdaptor<[](S text, char c) { return From(StrScan(text.c_str(), c)); }>()),
        Routine("function StrRScan(Str: PChar; Chr: Char): PChar;",
                MakeRoutineAdaptor<[](S text, char c) { return From(StrRScan(text.c_str(), c)); }>()),
        Routine("function StrPos(Str1, Str2: PChar): PChar;",
                MakeRoutineAdaptor<[](S text, S sub) { return From(StrPos(text.c_str(), sub.c_str())); }>()),
        Routine("function StrUpper(Str: PChar): PChar;", MakeRoutineAdaptor<[](std::string text) {
                    // The parameter is a copy that can be written to, and the returned pointer
                    // leads into it, so the text is copied out before the call ends.
                    return TextOf(StrUpper(text.data()));
                }>()),
        Routine("function StrLower(Str: PChar): PChar;", MakeRoutineAdaptor<[](std::string text) {
                    return TextOf(StrLower(text.data()));
                }>()),
        Routine("function StrPas(const Str: PChar): string;", MakeRoutineAdaptor<[](S text) { return StrPas(text.c_str()); }>()),
        // The heap buffers are the framework's; the script holds their texts.
        Routine("function StrAlloc(Size: Cardinal): PChar;", MakeRoutineAdaptor<[](std::uint32_t size) {
                    char* buffer = StrAlloc(Size(size));
                    std::string text(buffer);
                    // The heap buffer is released within the same call, after its text has been
                    // copied, so the script has nothing to dispose of.
                    StrDispose(buffer);
                    return text;
                }>()),
        Routine("function StrBufSize(const Str: PChar): Cardinal;",
                MakeRoutineAdaptor<[](S text) { return static_cast<std::uint32_t>(text.size() + 1); }>()),
        Routine("function StrNew(const Str: PChar): PChar;", MakeRoutineAdaptor<[](S text) {
                    char* copy = StrNew(text.c_str());
                    // From accepts a null copy as an empty text. It has to run before the release
                    // below, which ends the life of the characters.
                    std::string held = From(copy);
                    StrDispose(copy);
                    return held;
                }>()),
        // The script's text is the engine's to release; nothing of the framework's is held.
        Routine("procedure StrDispose(Str: PChar);", MakeRoutineAdaptor<[](S) {}>()),
    };
}

}  // namespace sysutils_rows
