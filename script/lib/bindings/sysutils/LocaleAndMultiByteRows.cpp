// The locale's settings, multi-byte positions, delimiters, the Ansi file-name routines and the
// replacing and wrapping of texts.
#include "framework/core/FileNames.h"
#include "framework/core/FormatSettings.h"
#include "framework/core/MultiByte.h"
#include "framework/core/StringCompare.h"
#include "framework/core/StringReplace.h"
#include "framework/core/StringRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/CharSets.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;
using S = const std::string&;

// Copies the text from the found place to its end, which is how a script receives a position. The
// place points into a parameter of the calling row, so the copy must be made before that row
// returns. For "a-b-c" a forward scan for "-" gives "-b-c" and a backward scan gives "-c". A null
// place gives an empty text, so a script sees no match and a place at the very end as the same
// answer.
std::string RestFrom(const char* place) { return place ? std::string(place) : std::string(); }

}  // namespace

// The first two rows ask for one locale value and carry the script's own default along.
// GetFormatSettings takes nothing and answers nothing; its effect lies in the state the framework
// keeps.
TBindingTable LocaleRows() {
    return {
        Routine("function GetLocaleStr(Locale, LocaleType: Integer; const Default: string): string;",
                MakeRoutineAdaptor<[](std::int32_t locale, std::int32_t type, S fallback) {
                    // The default is passed on for the framework to choose; this row does not test
                    // whether the locale had a value.
                    return GetLocaleStr(locale, type, fallback);
                }>()),
        Routine("function GetLocaleChar(Locale, LocaleType: Integer; Default: Char): Char;",
                MakeRoutineAdaptor<[](std::int32_t locale, std::int32_t type, char fallback) {
                    // Here the default and the answer are single bytes, so this row suits values
                    // that are one character long.
                    return GetLocaleChar(locale, type, fallback);
                }>()),
        Routine("procedure GetFormatSettings;", MakeRoutineAdaptor<[] { GetFormatSettings(); }>()),
    };
}

// Script indexes and lengths reach the framework without a shift, and its answers come back the
// same way. A row that added or subtracted one would break scripts that feed the answer of one
// routine, such as LastDelimiter, into another, such as IsDelimiter.
TBindingTable MultiByteRows() {
    // The rows for string headings pass the whole text, those for PChar headings the part before
    // the first zero byte. The three searching rows at the end answer through RestFrom, because a
    // script cannot hold a pointer into its text.
    return {
        Routine("function ByteType(const S: string; Index: Integer): TMbcsByteType;",
                MakeRoutineAdaptor<[](S text, std::int32_t index) { return ByteType(text, index); }>()),
        Routine("function StrByteType(Str: PChar; Index: Cardinal): TMbcsByteType;",
                MakeRoutineAdaptor<[](S text, std::uint32_t index) { return StrByteType(text.c_str(), static_cast<int>(index)); }>()),
        Routine("function ByteToCharLen(const S: string; MaxLen: Integer): Integer;",
                MakeRoutineAdaptor<[](S text, std::int32_t n) { return ByteToCharLen(text, n); }>()),
        Routine("function CharToByteLen(const S: string; MaxLen: Integer): Integer;",
                MakeRoutineAdaptor<[](S text, std::int32_t n) { return CharToByteLen(text, n); }>()),
        Routine("function ByteToCharIndex(const S: string; Index: Integer): Integer;",
                MakeRoutineAdaptor<[](S text, std::int32_t n) { return ByteToCharIndex(text, n); }>()),
        Routine("function CharToByteIndex(const S: string; Index: Integer): Integer;",
                MakeRoutineAdaptor<[](S text, std::int32_t n) { return CharToByteIndex(text, n); }>()),
        Routine("function IsPathDelimiter(const S: string; Index: Integer): Boolean;",
                MakeRoutineAdaptor<[](S text, std::int32_t index) { return IsPathDelimiter(text, index); }>()),
        Routine("function IsDelimiter(const Delimiters, S: string; Index: Integer): Boolean;",
                MakeRoutineAdaptor<[](S delimiters, S text, std::int32_t index) { return IsDelimiter(delimiters, text, index); }>()),
        Routine("function IncludeTrailingBackslash(const S: string): string;",
                MakeRoutineAdaptor<[](S name) { return IncludeTrailingBackslash(name); }>()),
        Routine("function ExcludeTrailingBackslash(const S: string): string;",
                MakeRoutineAdaptor<[](S name) { return ExcludeTrailingBackslash(name); }>()),
        Routine("function LastDelimiter(const Delimiters, S: string): Integer;",
                MakeRoutineAdaptor<[](S delimiters, S text) { return LastDelimiter(delimiters, text); }>()),
        Routine("function AnsiCompareFileName(const S1, S2: string): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiCompareFileName(a, b); }>()),
        Routine("function AnsiLowerCaseFileName(const S: string): string;",
                MakeRoutineAdaptor<[](S name) { return AnsiLowerCaseFileName(name); }>()),
        Routine("function AnsiUpperCaseFileName(const S: string): string;",
                MakeRoutineAdaptor<[](S name) { return AnsiUpperCaseFileName(name); }>()),
        Routine("function AnsiPos(const Substr, S: string): Integer;", MakeRoutineAdaptor<[](S sub, S text) { return AnsiPos(sub, text); }>()),
        Routine("function AnsiStrPos(Str, SubStr: PChar): PChar;",
                MakeRoutineAdaptor<[](S text, S sub) { return RestFrom(AnsiStrPos(text.c_str(), sub.c_str())); }>()),
        Routine("function AnsiStrRScan(Str: PChar; Chr: Char): PChar;",
                MakeRoutineAdaptor<[](S text, char c) { return RestFrom(AnsiStrRScan(text.c_str(), c)); }>()),
        Routine("function AnsiStrScan(Str: PChar; Chr: Char): PChar;",
                MakeRoutineAdaptor<[](S text, char c) { return RestFrom(AnsiStrScan(text.c_str(), c)); }>()),
    };
}

// Depends on the TSysCharSet alias, which the WrapText heading uses and which the unit's table
// adds before these rows.
TBindingTable ReplaceRows() {
    // The two flags are positions in a set, not bits to be added: rfReplaceAll is 0, which as a
    // mask would stand for nothing. StringReplace has a body of its own that reads the engine's
    // argument block, so it is registered by name and a count of 4 arguments, and that count must
    // agree with what the body reads.
    return {
        Constant("rfReplaceAll", Variant(0)),
        Constant("rfIgnoreCase", Variant(1)),
        WrapperRoutine("StringReplace", &sysutils_wrappers::StringReplace, 4),
        Routine("function WrapText(const Line, BreakStr: string; BreakChars: TSysCharSet;  MaxCol: Integer): string; overload;",
                MakeRoutineAdaptor<[](S line, S breakStr, TSysCharSet breakChars, std::int32_t maxCol) {
                    // The four-argument form, in which the script supplies the break text and the
                    // set of break characters itself.
                    return WrapText(line, breakStr, breakChars, maxCol);
                }>()),
    };
}

}  // namespace sysutils_rows
