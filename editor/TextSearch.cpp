/*
 * Finds a pattern in Shift-JIS text by trying start positions one after another, kept on character
 * boundaries. SearchText checks the input and builds a searcher, whose constructor folds the
 * pattern as the options ask and marks the bytes that can begin a match. Forward or Backward then
 * walks the candidates, and MatchAt compares text and pattern character by character, folding the
 * text as it goes. SearchStrings runs the same search line by line. A searcher does not change
 * once built and only views the caller's text, which must outlive it.
 */
#include "editor/TextSearch.h"

#include <array>
#include <cstring>
#include <vector>

#include "editor/SearchPattern.h"
#include "editor/SearchTables.h"
#include "framework/core/Strings.h"

using namespace search;

namespace {

// One search over one text: the prepared pattern, the text's byte classes and the rules that
// compare a text character with a pattern character.
class TTextSearcher {
public:
    TTextSearcher(std::string_view text, std::string_view pattern, TSearchOptions options)
        : FText(text), FSize(static_cast<std::int64_t>(text.size())), FClasses(ByteClasses(text)),
          FMatchCase(options.Contains(sfrMatchCase)), FWholeWord(options.Contains(sfrWholeWord)),
          FWidth(options.Contains(sfrNoMatchZenkaku)), FSkipLineEnds(options.Contains(sfrIncludeCRLF)),
          FSkipBlanks(options.Contains(sfrIncludeSpace)) {
        FPattern = FMatchCase ? std::string(pattern) : SearchUpperCase(pattern);
        FPatternChars = static_cast<int>(FPattern.size());
        if (FWidth) FPattern = FullWidthPattern(FPattern, FPatternChars);
        // Taken after the folding, since widening changes the pattern's bytes and length.
        FPatternClasses = ByteClasses(FPattern);
        MakeStartBytes();
    }

    bool Forward(std::int64_t from, TSearchInfo& info) const {
        std::int64_t d = from;
        // A start on a trail byte would split a double-byte character, so the search begins at the
        // next one.
        if (d < FSize && Trail(d)) ++d;
        // Under width folding a two-byte pattern character can match a single half-width byte, so
        // the room needed is counted in characters: three of them may fill 6 bytes of FPattern but
        // only 3 of the text.
        const std::int64_t last = FSize - (FWidth ? FPatternChars : static_cast<std::int64_t>(FPattern.size()));
        while (d <= last) {
            if (FWholeWord && d < last) {
                d = ForwardWordStart(d);
                // The next word may begin where the pattern no longer fits, or there may be none.
                if (d > last) break;
            }
            if (FStartBytes[At(d)] && MatchAt(d, info)) return true;
            ++d;
            if (d < FSize && Trail(d)) ++d;
        }
        return false;
    }

    // Tries the starts from high to low, so the hit nearest to `end` is found first.
    bool Backward(std::int64_t end, TSearchInfo& info) const {
        // The first candidate lies one pattern length before `end`. Under width folding that
        // distance is stepped in text characters, since their byte lengths vary.
        std::int64_t d = FWidth ? StepBackCharacters(end, FPatternChars) : end - static_cast<std::int64_t>(FPattern.size());
        if (d < 0 || d > FSize) return false;
        if (d < FSize && Trail(d)) --d;
        while (d >= 0) {
            if (FWholeWord && d > 0) d = BackwardWordStart(d);
            if (FStartBytes[At(d)] && MatchAt(d, info)) return true;
            --d;
            if (d >= 0 && Trail(d)) --d;
        }
        return false;
    }

private:
    // Which bytes can begin a text character that matches the pattern's first character, so that
    // most candidates are turned away by one look-up. Generous where unsure: under width folding
    // every half-width letter that takes a sound mark.
    void MakeStartBytes() {
        // FPattern[0] exists because SearchText turns an empty pattern away before it builds a
        // searcher.
        const auto first = static_cast<unsigned char>(FPattern[0]);
        const bool firstDouble = FPatternClasses[0] == bcLead;
        for (int c = 0; c < 256; ++c) {
            const auto byte = static_cast<unsigned char>(c);
            // A byte marked needlessly costs one MatchAt call; a byte left out would lose matches.
            bool may = byte == first || (!FMatchCase && UpperCaseMap[byte] == first);
            // The lower-case letters of every case pair share the capital's lead byte but the
            // small roman numerals.
            if (!FMatchCase && firstDouble && byte == 0xEE && first == 0x87) may = true;
            if (FWidth) {
                if (static_cast<unsigned char>(FullWidthOf(byte)[0]) == first) may = true;
                if (byte == HalfWidthU || VoicingOf(byte).Voiced) may = true;
            }
            FStartBytes[c] = may;
        }
    }

    // Reads 0 past the end, so a lead byte that ends the text can be looked at together with its
    // absent trail byte.
    unsigned char At(std::int64_t i) const { return i < FSize ? static_cast<unsigned char>(FText[i]) : 0; }
    bool Trail(std::int64_t i) const { return FClasses[i] == bcTrail; }
    bool Lead(std::int64_t i) const { return FClasses[i] == bcLead; }
    // A trail byte belongs to its character, which is never a delimiter; the end of the text is.
    bool Delimiter(std::int64_t i) const { return i >= FSize || (!Trail(i) && WordDelimiters[At(i)]); }
    bool WordStart(std::int64_t d) const { return !Delimiter(d) && (d == 0 || Delimiter(d - 1)); }

    // With the blank a delimiter, position 1 in "ab cd" gives 3: the rest of "ab" is passed, then
    // the blank. Without a further word the result is FSize.
    std::int64_t ForwardWordStart(std::int64_t d) const {
        if (WordStart(d)) return d;
        while (d < FSize && !Delimiter(d)) ++d;
        while (d < FSize && Delimiter(d)) ++d;
        return d;
    }

    // With the blank a delimiter, positions 4 and 3 in "ab cd" give 3, and 2 gives 0. It can also
    // stop at 0 on a delimiter, which the word test in MatchAt then refuses.
    std::int64_t BackwardWordStart(std::int64_t d) const {
        while (d > 0 && Delimiter(d)) --d;
        while (d > 0 && !Delimiter(d - 1)) --d;
        return d;
    }

    bool SoundMarkAfterLetter(std::int64_t i) const {
        // The byte classes are checked as well, since a trail byte can have the same value as a
        // half-width letter or sound mark.
        return i > 0 && !Trail(i) && VoicedPairLength(At(i - 1), At(i)) > 0 && !Trail(i - 1) && !Lead(i - 1);
    }

    // Steps back one text character per pattern character; a voiced pair is one character.
    std::int64_t StepBackCharacters(std::int64_t d, int count) const {
        for (int n = 0; n < count; ++n) {
            // The -1 tells Backward that too few characters stand before `end`.
            if (d <= 0) return -1;
            --d;
            if (d > 0 && (Trail(d) || SoundMarkAfterLetter(d))) --d;
        }
        return d;
    }

    // The text character at i in full width: its bytes in `wide`, the text bytes it takes.
    int FullWidthText(std::int64_t i, unsigned char wide[2], int& wideLength) const {
        const unsigned char c = At(i);
        // A letter and its sound mark form one full-width character, so here two text bytes stand
        // for one pattern character.
        if (i + 1 < FSize && VoicedPairLength(c, At(i + 1)) > 0) {
            VoicedPairFullWidth(c, At(i + 1), wide);
            wideLength = 2;
            return 2;
        }
        const std::string_view form = FullWidthOf(c);
        wideLength = static_cast<int>(form.size());
        std::memcpy(wide, form.data(), form.size());
        return 1;
    }

    bool DoubleMatches(unsigned char lead, unsigned char trail, std::size_t p) const {
        const auto pl = static_cast<unsigned char>(FPattern[p]), pt = static_cast<unsigned char>(FPattern[p + 1]);
        if (lead == pl && trail == pt) return true;
        unsigned char ul = 0, ut = 0;
        // Only the text character is folded, as the constructor has already folded the pattern.
        return !FMatchCase && UpperPartner(lead, trail, ul, ut) && ul == pl && ut == pt;
    }

    // Whether the text character at i matches the pattern character at p; `taken` is the
    // number of text bytes it covers.
    bool CharMatches(std::int64_t i, std::size_t p, int& taken) const {
        const bool patternDouble = FPatternClasses[p] == bcLead;
        // A double-byte character needs no widening, so FWidth plays no part here.
        if (Lead(i)) {
            taken = 2;
            return patternDouble && DoubleMatches(At(i), At(i + 1), p);
        }
        taken = 1;
        if (FWidth) {
            unsigned char wide[2];
            int wideLength = 0;
            // `taken` counts bytes of the text, 2 for a voiced pair and otherwise 1, not bytes of
            // the widened form.
            taken = FullWidthText(i, wide, wideLength);
            if (wideLength == 2) return patternDouble && DoubleMatches(wide[0], wide[1], p);
            return !patternDouble && wide[0] == static_cast<unsigned char>(FPattern[p]);
        }
        if (patternDouble) return false;
        const unsigned char c = FMatchCase ? At(i) : UpperCaseMap[At(i)];
        return c == static_cast<unsigned char>(FPattern[p]);
    }

    // The bytes at i that may stand between matched characters, or 0.
    int Skippable(std::int64_t i) const {
        const unsigned char c = At(i);
        if (FSkipLineEnds && (c == '\r' || c == '\n')) return 1;
        if (FSkipBlanks && (c == ' ' || c == '\t')) return 1;
        if (FSkipBlanks && Lead(i) && c == 0x81 && At(i + 1) == 0x40) return 2;
        return 0;
    }

    // Here t counts matched text bytes, k skipped ones, and p walks the pattern. With pattern
    // "ab", text "a\r\nb" and line ends skippable, t and k both end at 2, so Length is 4.
    bool MatchAt(std::int64_t d, TSearchInfo& info) const {
        if (FWholeWord && !WordStart(d)) return false;
        std::int64_t t = 0, k = 0;
        std::size_t p = 0;
        while (p < FPattern.size()) {
            const std::int64_t i = d + t + k;
            if (i >= FSize) return false;
            int taken = 1;
            // Matching is tried before skipping, so a blank in the pattern can still take a blank
            // of the text.
            if (CharMatches(i, p, taken)) {
                t += taken;
                p += FPatternClasses[p] == bcLead ? 2 : 1;
                continue;
            }
            // Nothing is skipped before the first matched character, so a hit never begins with
            // skipped bytes.
            const int skip = p > 0 ? Skippable(i) : 0;
            if (skip == 0) return false;
            k += skip;
        }
        if (FWholeWord && !Delimiter(d + t + k)) return false;
        info.Start = static_cast<std::int32_t>(d);
        info.Length = static_cast<std::int32_t>(t + k);
        return true;
    }

    std::string_view FText;
    std::int64_t FSize;
    std::vector<char> FClasses;
    std::string FPattern;
    std::vector<char> FPatternClasses;
    int FPatternChars = 0;
    std::array<bool, 256> FStartBytes{};
    bool FMatchCase, FWholeWord, FWidth, FSkipLineEnds, FSkipBlanks;
};

}  // namespace

bool SearchText(std::string_view text, TSearchInfo& info, std::string_view pattern, TSearchOptions options) {
    // Without a zero byte, find gives npos, the largest size_t, and min keeps the whole text.
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    if (pattern.empty() || text.empty()) return false;
    const auto size = static_cast<std::int64_t>(text.size());
    if (info.Start < 0 || info.Start > size || info.Length < 0) return false;
    const TTextSearcher searcher(text, pattern, options);
    TSearchInfo found = info;
    // The sum is made in 64 bits, so a large Length cannot overflow it; a start past the end just
    // finds nothing.
    const bool ok = options.Contains(sfrDown)
                        ? searcher.Forward(static_cast<std::int64_t>(info.Start) + info.Length, found)
                        : searcher.Backward(info.Start, found);
    if (ok) info = found;
    return ok;
}

// info.Length is not read: the search starts at info.Start itself, so to go on after a hit the
// caller must move Start past it.
bool SearchStrings(const TStrings& strings, TStringsSearchInfo& info, std::string_view pattern,
                   TSearchOptions options) {
    options.Include(sfrDown).Exclude(sfrIncludeCRLF);
    for (int line = std::max(0, info.Line); line < strings.Count(); ++line) {
        const std::string text = strings.Strings(line);
        TSearchInfo found{line == info.Line ? info.Start : 0, 0};
        if (SearchText(text, found, pattern, options)) {
            info = {line, found.Start, found.Length};
            return true;
        }
    }
    return false;
}
