// Heap texts and blocks, and the text routines: case, comparisons, trimming, quoting, integers.
#include "framework/core/Conversions.h"
#include "framework/core/HeapStrings.h"
#include "framework/core/Identifiers.h"
#include "framework/core/StringCompare.h"
#include "framework/core/StringResources.h"
#include "framework/core/StringRoutines.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/FormatArguments.h"
#include "script/lib/bindings/UntypedBuffer.h"
#include "script/lib/bindings/sysutils/HandedOut.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;

// Turns an address into the number a script holds, by way of a signed integer of pointer width.
// Null becomes 0. In a 32-bit build the widening keeps the sign: 0x80001000 goes out as
// -2147479552, and narrowing that number back to pointer width gives the same address again.
TVOVHandle Address(const void* address) { return {static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(address))}; }

// A PChar a routine folds in place: the script's text travels as a copy, and the folded copy is
// the answer.
template <char* (*Fold)(char*)>
std::string FoldedCopy(std::string text) {
    // Fold writes over the bytes of the parameter, which is this call's own copy, so the text the
    // caller passed stays as it was. The pointer Fold returns is ignored, because the copy itself
    // is the answer.
    Fold(text.data());
    // The text keeps the length it came with and is not cut at an embedded zero byte, unlike the
    // StrUpper and StrLower rows, which answer through a char pointer.
    return text;
}

// The texts the null-terminated comparisons compare stop at their first zero byte.
int CompareLimited(int (*compare)(const char*, const char*, std::size_t), const std::string& a, const std::string& b,
                   std::uint32_t maxLength) {
    // The function pointer lets the case-sensitive and the case-insensitive comparison share this
    // body. The limit counts bytes: "abcd" and "abce" are equal with a limit of 3 and differ with
    // 4.
    return compare(a.c_str(), b.c_str(), maxLength);
}

}  // namespace

// The rows that give out heap addresses and those that take them back, kept in step through
// HandOut and TakeBack. NewStr and AssignStr record a text as hoString, and DisposeStr and
// AssignStr accept an address of that kind alone, so a block from AllocMem passed to DisposeStr
// raises EInvalidPointer. A row added here that gives out or releases an address must keep the
// same record, or the address is refused later or stays listed after its memory is gone.
TBindingTable HeapRows() {
    return {
        Routine("function AllocMem(Size: Cardinal): Pointer;", MakeRoutineAdaptor<[](std::uint32_t size) {
                    // The block belongs to the script once this routine returns; nothing here
                    // releases it.
                    void* block = AllocMem(size);
                    // The address is recorded under the kind for blocks before the script sees it,
                    // so that it cannot be mistaken for a text by the routines that dispose of
                    // strings.
                    HandOut(THandedOutKind::hoBlock, block);
                    return Address(block);
                }>()),
        // No script value is a routine's address: only nil passes, which adds nothing.
        Routine("procedure AddExitProc(Proc: TProcedure);", MakeRoutineAdaptor<[](TVOVHandle proc) { NoAddress(proc); }>()),
        Routine("function NewStr(const S: string): PString;", MakeRoutineAdaptor<[](const std::string& text) {
                    // NewStr makes a heap text from the script's string, and the script gets its
                    // address, not its characters. The text lives until DisposeStr or AssignStr
                    // takes that address back.
                    PString held = NewStr(text);
                    HandOut(THandedOutKind::hoString, held);
                    return Address(held);
                }>()),
        Routine("procedure DisposeStr(P: PString);", MakeRoutineAdaptor<[](TVOVHandle text) {
                    // TakeBack runs first, as the argument, so an address that is not out raises
                    // before anything is freed. It also strikes the address off, so disposing of
                    // the same P twice raises the second time instead of freeing the memory again.
                    // A nil P goes on to the framework as nil.
                    DisposeStr(static_cast<PString>(TakeBack(THandedOutKind::hoString, text.Value)));
                }>()),
        Routine("procedure AssignStr(var P: PString; const S: string);", MakeRoutineAdaptor<[](TVOVHandle& target, const std::string& text) {
                    // The old address leaves the record before the framework replaces the text,
                    // since it may be freed in the next step. A nil target passes, so a variable
                    // that holds no text yet can be assigned.
                    PString held = static_cast<PString>(TakeBack(THandedOutKind::hoString, target.Value));
                    AssignStr(held, text);
                    // The address held after the assignment is the one recorded, as it can differ
                    // from the one taken back. Without this step a later DisposeStr of the new
                    // text would be refused.
                    HandOut(THandedOutKind::hoString, held);
                    // The script's variable is passed by reference and must receive the new
                    // address, or it would go on holding the old one, which is no longer out.
                    target = Address(held);
                }>()),
        Routine("procedure AppendStr(var Dest: string; const S: string);",
                MakeRoutineAdaptor<[](std::string& dest, const std::string& text) { AppendStr(dest, text); }>()),
    };
}

// Rows whose heading says string hand the framework the whole text, while the PChar rows pass
// c_str(), which ends at the first zero byte. AnsiStrComp therefore finds a text of "a", zero, "b"
// equal to plain "a". The overloaded number headings have separate rows with 32-bit and 64-bit
// parameters, so an Int64 is not narrowed on its way in.
TBindingTable StringRows() {
    using S = const std::string&;
    // The heading is plain text and nothing in the row ties it to the lambda, so a change to one
    // needs the matching change to the other: the same parameters in the same order and of the
    // same width.
    return {
        Routine("function UpperCase(const S: string): string;", MakeRoutineAdaptor<[](S s) { return UpperCase(s); }>()),
        Routine("function LowerCase(const S: string): string;", MakeRoutineAdaptor<[](S s) { return LowerCase(s); }>()),
        Routine("function CompareStr(const S1, S2: string): Integer;", MakeRoutineAdaptor<[](S a, S b) { return CompareStr(a, b); }>()),
        // The bytes of the values passed: a text's characters, a number's own bytes.
        Routine("function CompareMem(const P1, P2; Length: Integer): Boolean;",
                MakeRoutineAdaptor<[](TConstBuffer p1, TConstBuffer p2, std::int32_t length) {
                    // Both operands are copied out with the same length, so the comparison below
                    // works on two buffers owned by this call and not on the script's values.
                    const std::string first = BufferBytes(p1, length), second = BufferBytes(p2, length);
                    // The size of the first copy serves as the count for both, which relies on the
                    // two having been taken with one length.
                    return CompareMem(first.data(), second.data(), first.size());
                }>()),
        Routine("function CompareText(const S1, S2: string): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return CompareText(a, b); }>()),
        Routine("function SameText(const S1, S2: string): Boolean;", MakeRoutineAdaptor<[](S a, S b) { return SameText(a, b); }>()),
        Routine("function AnsiUpperCase(const S: string): string;", MakeRoutineAdaptor<[](S s) { return AnsiUpperCase(s); }>()),
        Routine("function AnsiLowerCase(const S: string): string;", MakeRoutineAdaptor<[](S s) { return AnsiLowerCase(s); }>()),
        Routine("function AnsiCompareStr(const S1, S2: string): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiCompareStr(a, b); }>()),
        Routine("function AnsiSameStr(const S1, S2: string): Boolean;", MakeRoutineAdaptor<[](S a, S b) { return AnsiSameStr(a, b); }>()),
        Routine("function AnsiCompareText(const S1, S2: string): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiCompareText(a, b); }>()),
        Routine("function AnsiSameText(const S1, S2: string): Boolean;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiSameText(a, b); }>()),
        Routine("function AnsiStrComp(S1, S2: PChar): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiStrComp(a.c_str(), b.c_str()); }>()),
        Routine("function AnsiStrIComp(S1, S2: PChar): Integer;",
                MakeRoutineAdaptor<[](S a, S b) { return AnsiStrIComp(a.c_str(), b.c_str()); }>()),
        Routine("function AnsiStrLComp(S1, S2: PChar; MaxLen: Cardinal): Integer;",
                MakeRoutineAdaptor<[](S a, S b, std::uint32_t n) { return CompareLimited(AnsiStrLComp, a, b, n); }>()),
        Routine("function AnsiStrLIComp(S1, S2: PChar; MaxLen: Cardinal): Integer;",
                MakeRoutineAdaptor<[](S a, S b, std::uint32_t n) { return CompareLimited(AnsiStrLIComp, a, b, n); }>()),
        Routine("function AnsiStrLower(Str: PChar): PChar;", MakeRoutineAdaptor<&FoldedCopy<AnsiStrLower>>()),
        Routine("function AnsiStrUpper(Str: PChar): PChar;", MakeRoutineAdaptor<&FoldedCopy<AnsiStrUpper>>()),
        Routine("function AnsiLastChar(const S: string): PChar;", MakeRoutineAdaptor<[](S s) { return AnsiLastChar(s); }>()),
        Routine("function AnsiStrLastChar(P: PChar): PChar;", MakeRoutineAdaptor<[](S s) {
                    // The pointer leads into the bytes of the parameter, so what it points at has
                    // to be copied before the call ends.
                    const char* last = AnsiStrLastChar(s.c_str());
                    // Null means there is no last character and becomes an empty text, since a
                    // std::string cannot be built from a null pointer.
                    return last ? std::string(last) : std::string();
                }>()),
        Routine("function Trim(const S: string): string;", MakeRoutineAdaptor<[](S s) { return Trim(s); }>()),
        Routine("function TrimLeft(const S: string): string;", MakeRoutineAdaptor<[](S s) { return TrimLeft(s); }>()),
        Routine("function TrimRight(const S: string): string;", MakeRoutineAdaptor<[](S s) { return TrimRight(s); }>()),
        Routine("function QuotedStr(const S: string): string;", MakeRoutineAdaptor<[](S s) { return QuotedStr(s); }>()),
        Routine("function AnsiQuotedStr(const S: string; Quote: Char): string;",
                MakeRoutineAdaptor<[](S s, char quote) { return AnsiQuotedStr(s, quote); }>()),
        // The source moves past the quoted text: the script's variable keeps what follows it.
        Routine("function AnsiExtractQuotedStr(var Src: PChar; Quote: Char): string;",
                MakeRoutineAdaptor<[](std::string& source, char quote) {
                    // The view stands for the moving PChar: the framework advances it over the
                    // characters while the source itself stays unchanged.
                    std::string_view rest(source);
                    std::string quoted = AnsiExtractQuotedStr(rest, quote);
                    // The remainder is copied into a new string before the assignment, because the
                    // view still points into the source. With a source of "ab"cd and a double
                    // quote as Quote, the answer is ab and the variable is left with cd.
                    source = std::string(rest);
                    return quoted;
                }>()),
        Routine("function AdjustLineBreaks(const S: string): string;", MakeRoutineAdaptor<[](S s) { return AdjustLineBreaks(s); }>()),
        Routine("function IsValidIdent(const Ident: string): Boolean;", MakeRoutineAdaptor<[](S s) { return IsValidIdent(s); }>()),
        Routine("function IntToStr(Value: Integer): string; overload;",
                MakeRoutineAdaptor<[](std::int32_t value) { return IntToStr(value); }>()),
        Routine("function IntToStr(Value: Int64): string; overload;",
                MakeRoutineAdaptor<[](std::int64_t value) { return IntToStr(value); }>()),
        Routine("function IntToHex(Value: Integer; Digits: Integer): string; overload;",
                MakeRoutineAdaptor<[](std::int32_t value, std::int32_t digits) { return IntToHex(value, digits); }>()),
        Routine("function IntToHex(Value: Int64; Digits: Integer): string; overload;",
                MakeRoutineAdaptor<[](std::int64_t value, std::int32_t digits) { return IntToHex(value, digits); }>()),
        Routine("function StrToInt(const S: string): Integer;", MakeRoutineAdaptor<[](S s) { return StrToInt(s); }>()),
        Routine("function StrToInt64(const S: string): Int64;", MakeRoutineAdaptor<[](S s) { return StrToInt64(s); }>()),
        Routine("function StrToIntDef(const S: string; Default: Integer): Integer;",
                MakeRoutineAdaptor<[](S s, std::int32_t fallback) { return StrToIntDef(s, fallback); }>()),
        Routine("function StrToInt64Def(const S: string; Default: Int64): Int64;",
                MakeRoutineAdaptor<[](S s, std::int64_t fallback) { return StrToInt64Def(s, fallback); }>()),
        Routine("function LoadStr(Ident: Integer): string;", MakeRoutineAdaptor<[](std::int32_t ident) { return LoadStr(ident); }>()),
        Routine("function FmtLoadStr(Ident: Integer; const Args: array of const): string;",
                MakeRoutineAdaptor<[](std::int32_t ident, std::vector<Variant> args) {
                    // The variants are a parameter taken by value, so they outlive the converted
                    // arguments made from them, which last until this statement ends.
                    return FmtLoadStr(ident, bindings::FormatArguments(args));
                }>()),
    };
}

}  // namespace sysutils_rows
