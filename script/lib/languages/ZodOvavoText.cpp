/*
 * Implements the string and number-formatting routines of the zodOvavo library as wrappers that
 * read arguments from a TVOVMethodBody and write a text or an integer to its result. Small helpers
 * do the common work: Bytes cuts pieces for Left and Mid, TrimLeft and TrimRight serve the trims,
 * and NumberOf and Fixed serve the formatters. ReplaceText and CompareText work on upper-cased
 * copies, and Replace and StrComp only pass their arguments on to them. InStr and InStrRev, in
 * contrast, compare exact bytes.
 */
#include "script/lib/languages/ZodOvavoText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/Conversions.h"
#include "framework/core/FloatText.h"
#include "framework/core/StringRoutines.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace zodovavolib {
namespace {

std::string Text(const TVOVMethodBody& body, int i) { return Parameter(body, i).GetAsString(); }
std::int32_t Whole(const TVOVMethodBody& body, int i) { return Parameter(body, i).GetAsInteger(); }

// The space and all control bytes below it are blank. The cast matters where char is signed:
// without it, bytes from 128 up would be negative and get trimmed as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string TrimLeft(const std::string& s) {
    const auto first = std::find_if_not(s.begin(), s.end(), IsBlank);
    return std::string(first, s.end());
}

std::string TrimRight(const std::string& s) {
    // The search runs from the end, and base() of the iterator found points just past the last
    // byte to keep. An all-blank text gives rend(), whose base() is begin(), hence an empty
    // result.
    const auto last = std::find_if_not(s.rbegin(), s.rend(), IsBlank);
    return std::string(s.begin(), last.base());
}

// `count` bytes of s from the 1-based position `from` (below 1 counts as 1).
std::string Bytes(const std::string& s, std::int64_t from, std::int64_t count) {
    from = std::max<std::int64_t>(from, 1);
    // This test also keeps substr from throwing on a position beyond the end. A count that reaches
    // too far is cut by substr itself: "abc" from 2 with count 9 gives "bc".
    if (count <= 0 || from > static_cast<std::int64_t>(s.size())) return {};
    return s.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

double NumberOf(const Variant& x) {
    Variant number;
    ToNumber(x, number);
    // A value still empty or null after ToNumber counts as 0 and is not handed to VarToDouble.
    return number.VType == varEmpty || number.VType == varNull ? 0 : VarToDouble(number);
}

// Fixed-point text with the locale's separator and no grouping.
std::string Fixed(double x, std::int32_t digits) {
    // A digit count outside 0 to 18 is moved to the nearer bound, so -1 formats with no decimals.
    return FloatToText(x, FloatFormat::Fixed, 15, std::clamp(digits, 0, 18));
}

// The 1-based position of `b` inside the part of `a` from `start`, counted from that part, or 0.
std::int32_t PositionFrom(const std::string& a, const std::string& b, std::int32_t start) {
    // A start below 1 searches from the first byte. For "abcabc", "c" and start 4, from is 3, the
    // match is at index 5, and 5 - 3 + 1 gives 3.
    const std::size_t from = static_cast<std::size_t>(std::max(start, 1) - 1);
    const std::size_t at = a.find(b, from);
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at - from + 1);
}

}  // namespace

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view with) {
    if (find.empty()) return std::string(text);
    // Matches are looked for in the folded copies while the output is taken from the original, so
    // unmatched text keeps its case. The indices fit both because folding changes ASCII letters in
    // place and keeps the length.
    const std::string foldedText = AnsiUpperCase(text);
    const std::string foldedFind = AnsiUpperCase(find);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The scan goes on behind the matched stretch, so inserted text is not searched again:
        // replacing "a" by "aa" in "aba" gives "aabaa".
        if (foldedText.compare(i, foldedFind.size(), foldedFind) == 0) {
            out.append(with);
            i += find.size();
            continue;
        }
        // An unmatched character is copied whole. Stepping by single bytes could start a match at
        // the second byte of a double-byte character, which may equal an ASCII one.
        const std::size_t length = AnsiCharLength(text, i);
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

int CompareText(std::string_view a, std::string_view b) {
    const std::string x = AnsiUpperCase(a);
    const std::string y = AnsiUpperCase(b);
    const std::size_t n = std::min(x.size(), y.size());
    // The result is a distance, not just a sign: "abc" against "ABE" gives 67 - 69 = -2. Bytes are
    // compared as unsigned, so those above 127 come after ASCII.
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) - static_cast<unsigned char>(y[i]);
    return static_cast<int>(x.size()) - static_cast<int>(y.size());
}

void Asc(TVOVMethodBody& body) {
    const std::string s = Text(body, 0);
    // Only the first byte counts, taken as 0 to 255; an empty text gives 0.
    body.Result->SetAsInteger(s.empty() ? 0 : static_cast<unsigned char>(s[0]));
}

// Only the low eight bits of the number are used, so 321 gives "A" just as 65 does.
void Chr(TVOVMethodBody& body) { body.Result->SetAsString(std::string(1, static_cast<char>(Whole(body, 0) & 0xFF))); }

void Hex(TVOVMethodBody& body) { body.Result->SetAsString(IntToHex(ToInteger(Argument(body, 0)), 1)); }

void LCase(TVOVMethodBody& body) { body.Result->SetAsString(AnsiLowerCase(Text(body, 0))); }
void UCase(TVOVMethodBody& body) { body.Result->SetAsString(AnsiUpperCase(Text(body, 0))); }

void Left(TVOVMethodBody& body) { body.Result->SetAsString(Bytes(Text(body, 0), 1, Whole(body, 1))); }

void Right(TVOVMethodBody& body) {
    const std::string s = Text(body, 0);
    // The limit to 0 comes before the cast, since a negative number would become a huge size. A
    // length above the text's takes all of it: "abc" with 5 cuts at 3 - 3 = 0.
    const std::size_t k = static_cast<std::size_t>(std::max(Whole(body, 1), 0));
    body.Result->SetAsString(s.substr(s.size() - std::min(k, s.size())));
}

void Mid(TVOVMethodBody& body) {
    const std::string s = Text(body, 0);
    const std::int32_t from = Whole(body, 1);
    // Without a third argument the count is the whole length, enough to reach the end from any
    // start; Bytes drops the excess.
    const std::int64_t count = body.ParamCount == 3 ? Whole(body, 2) : static_cast<std::int64_t>(s.size());
    body.Result->SetAsString(Bytes(s, from, count));
}

void Len(TVOVMethodBody& body) { body.Result->SetAsInteger(static_cast<std::int32_t>(Text(body, 0).size())); }

void LTrim(TVOVMethodBody& body) { body.Result->SetAsString(TrimLeft(Text(body, 0))); }
void RTrim(TVOVMethodBody& body) { body.Result->SetAsString(TrimRight(Text(body, 0))); }
void Trim(TVOVMethodBody& body) { body.Result->SetAsString(TrimLeft(TrimRight(Text(body, 0)))); }

void Space(TVOVMethodBody& body) {
    // A negative count gives an empty text; cast directly, it would ask for an enormous string.
    body.Result->SetAsString(std::string(static_cast<std::size_t>(std::max(Whole(body, 0), 0)), ' '));
}

void Replace(TVOVMethodBody& body) {
    const std::string s = Text(body, 0);
    body.Result->SetAsString(ReplaceText(s, Text(body, 1), Text(body, 2)));
}

void StrComp(TVOVMethodBody& body) {
    const std::string a = Text(body, 0);
    body.Result->SetAsInteger(CompareText(a, Text(body, 1)));
}

void InStr(TVOVMethodBody& body) {
    std::int32_t start = 0;
    Variant s1, s2;
    switch (body.ParamCount) {
    case 2: start = 1, s1 = Argument(body, 0), s2 = Argument(body, 1); break;
    case 3:
        // With three arguments the type of the first decides: a text means the two texts come
        // first and the third argument is not read, while anything else is the start position.
        if (IsString(Argument(body, 0))) start = 1, s1 = Argument(body, 0), s2 = Argument(body, 1);
        else start = Whole(body, 0), s1 = Argument(body, 1), s2 = Argument(body, 2);
        break;
    case 4: start = Whole(body, 0), s1 = Argument(body, 1), s2 = Argument(body, 2); break;
    default: break;
    }
    // An undefined text on either side ends the call with no result set.
    if (IsUndefined(s1) || IsUndefined(s2)) return;
    const std::string a = ToString(s1);
    const std::string b = ToString(s2);
    // The order of these tests decides mixed cases: an empty text gives 0 even when the
    // searched-for text is empty too.
    if (a.empty()) return body.Result->SetAsInteger(0);
    if (b.empty()) return body.Result->SetAsInteger(start);
    if (static_cast<std::int64_t>(a.size()) < start) return body.Result->SetAsInteger(0);
    body.Result->SetAsInteger(PositionFrom(a, b, start));
}

void InStrRev(TVOVMethodBody& body) {
    const Variant s1 = Argument(body, 0);
    const Variant s2 = Argument(body, 1);
    const std::int32_t start = body.ParamCount >= 3 ? Whole(body, 2) : 0;
    if (IsUndefined(s1) || IsUndefined(s2)) return;
    std::string a = ToString(s1);
    const std::string b = ToString(s2);
    if (a.empty()) return body.Result->SetAsInteger(0);
    if (b.empty()) return body.Result->SetAsInteger(start);
    if (static_cast<std::int64_t>(a.size()) < start || a.size() < b.size()) return body.Result->SetAsInteger(0);
    // At equal lengths position 1 is the only possible match, so a comparison replaces the search.
    if (a.size() == b.size()) return body.Result->SetAsInteger(a == b ? 1 : 0);
    // A start above 0 limits the search to the first start bytes, and the match must end within
    // them. "abcabc" with "bc" and start 5 searches "abcab" and gives 2; without a start it gives
    // 5.
    if (start > 0) a.resize(static_cast<std::size_t>(start));
    const std::size_t at = a.size() < b.size() ? std::string::npos : a.rfind(b);
    body.Result->SetAsInteger(at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1));
}

void FormatCurrency(TVOVMethodBody& body) {
    const double x = NumberOf(Argument(body, 0));
    // Keeps four decimals: 1.23456 is scaled to 12345.6, rounded to 12346 and scaled back to
    // 1.2346. nearbyint follows the current rounding mode, by default halves to even.
    body.Result->SetAsString(FloatToStr(std::nearbyint(x * 10000) / 10000));
}

void FormatNumber(TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    // A single argument is converted like any other value, with no fixed number of decimals.
    if (body.ParamCount == 1) return body.Result->SetAsString(ToString(x));
    // Two or three arguments go on to the fixed form, where the third is not read; more than three
    // leave the result unset.
    if (body.ParamCount > 3) return;
    body.Result->SetAsString(Fixed(NumberOf(x), ToInteger(Argument(body, 1))));
}

void FormatPercent(TVOVMethodBody& body) {
    // Scaling comes first, so the digit count applies to the percentage: 0.125 with one digit
    // formats 12.5, not 0.1.
    const double percent = NumberOf(Argument(body, 0)) * 100;
    if (body.ParamCount == 1) return body.Result->SetAsString(ToString(Variant(percent)) + "%");
    if (body.ParamCount > 3) return;
    body.Result->SetAsString(Fixed(percent, ToInteger(Argument(body, 1))) + "%");
}

}  // namespace zodovavolib
