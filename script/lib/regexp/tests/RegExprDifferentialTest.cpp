// The engine against a second backtracking engine, the system's PCRE2 library (8-bit, no UTF,
// dot matching every byte), on random patterns and random byte subjects: every match of a subject,
// its position and length and every group, must agree.
//
// Only what both engines read the same way is generated: literal bytes, '.', sets with ranges,
// \d \D \s \S \w \W (the last four spelled out as sets for PCRE2, whose \s also takes VT), greedy
// and lazy repeats with bounds, alternation, groups, back references, ^ $ \A \Z \b \B. What the
// engines read differently is left out by these rules, never by skipping a disagreement:
// - A pattern that can match the empty text: our engine tries only positions whose byte can start
//   a non-empty match and never the end (so '$' alone never matches). Every generated pattern
//   needs at least one byte, as does every repeated group.
// - ']' first in a set, escapes of letters other than the classes, inline comments and modifiers,
//   the extended syntax and modifier r (our sets also take the single-byte Cyrillic letters) are
//   never generated; r is off.
// - '$' and \Z mean the very end here; PCRE2 gets DOLLAR_ENDONLY and \z. With m on, both take LF
//   alone as the line end, and a subject never ends in one: PCRE2's '^' does not match after a
//   final line end.
// - Under i our engine leaves the second byte of a double-byte character unfolded, so patterns
//   under i keep to ASCII literals and use no back references.
// - A subject holds no zero byte: our input ends at its first zero.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "script/lib/regexp/RegExpr.h"

namespace {

struct Pattern {
    std::string Ours;
    std::string Theirs;
    bool HasWidth = false;
    bool Assertion = false;  // a bare anchor, which PCRE2 does not repeat
    bool Branching = false;  // holds an alternation or a repeat: repeated without bound, it
                             // would take both engines exponential time
};

// Writes a random pattern in both engines' spelling.
class PatternMaker {
public:
    PatternMaker(std::mt19937& random, bool ignoreCase) : Random(random), IgnoreCase(ignoreCase) {}

    Pattern Make() {
        for (;;) {
            Groups = 0;
            WideGroups.clear();
            Pattern p = Alternation(0);
            if (p.HasWidth) return p;
        }
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    bool Chance(int percent) { return Pick(100) < percent; }

    unsigned char LiteralByte() {
        static const std::string ascii = "abcAB-1 \n.*()[]{}|?+^$\\";
        static const std::string bytes = "abcAB-1 \n.*()[]{}|?+^$\\\x82\xa0\xe0";
        const std::string& from = IgnoreCase ? ascii : bytes;
        return static_cast<unsigned char>(from[static_cast<std::size_t>(Pick(static_cast<int>(from.size())))]);
    }

    static std::string Quoted(unsigned char c) {
        static const std::string meta = "^$.[]()|?+*\\{}-";
        if (meta.find(static_cast<char>(c)) != std::string::npos) return std::string("\\") + static_cast<char>(c);
        if (c == '\n') return "\\n";
        if (c >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            return hex;
        }
        return std::string(1, static_cast<char>(c));
    }

    Pattern Same(const std::string& text, bool width) { return {text, text, width}; }
    Pattern Anchor(const std::string& ours, const std::string& theirs) { return {ours, theirs, false, true}; }

    Pattern Set() {
        std::string ours = Chance(25) ? "[^" : "[";
        std::string theirs = ours;
        const int members = 1 + Pick(3);
        for (int i = 0; i < members; ++i) {
            switch (Pick(5)) {
            case 0: ours += "a-c"; theirs += "a-c"; break;
            case 1: ours += "\\d"; theirs += "\\d"; break;
            case 2: ours += "\\s"; theirs += "\\t\\n\\f\\r "; break;
            case 3: ours += "\\w"; theirs += "0-9A-Za-z_"; break;
            default: {
                const std::string byte = Quoted(LiteralByte());
                ours += byte;
                theirs += byte;
            }
            }
        }
        return {ours + "]", theirs + "]", true};
    }

    Pattern Atom(int depth) {
        const int kind = Pick(100);
        if (kind < 40) return Same(Quoted(LiteralByte()), true);
        if (kind < 45) return Same(".", true);
        if (kind < 58) return Set();
        if (kind < 66) {
            switch (Pick(6)) {
            case 0: return Same("\\d", true);
            case 1: return Same("\\D", true);
            case 2: return {"\\s", "[\\t\\n\\f\\r ]", true};
            case 3: return {"\\S", "[^\\t\\n\\f\\r ]", true};
            case 4: return {"\\w", "[0-9A-Za-z_]", true};
            default: return {"\\W", "[^0-9A-Za-z_]", true};
            }
        }
        if (kind < 73) {
            switch (Pick(6)) {
            case 0: return Anchor("^", "^");
            case 1: return Anchor("$", "$");
            case 2: return Anchor("\\A", "\\A");
            case 3: return Anchor("\\Z", "\\z");
            case 4: return Anchor("\\b", "\\b");
            default: return Anchor("\\B", "\\B");
            }
        }
        if (kind < 78 && !IgnoreCase && !WideGroups.empty()) {
            const int group = WideGroups[static_cast<std::size_t>(Pick(static_cast<int>(WideGroups.size())))];
            // \g{n} for PCRE2, which would read "\1" and a digit after it as one number.
            return {"\\" + std::to_string(group), "\\g{" + std::to_string(group) + "}", true};
        }
        if (depth < 3 && Groups < 9) {
            const int group = ++Groups;
            Pattern inner = Alternation(depth + 1);
            // A group that can match the empty text may not be referred to: repeated, an empty
            // reference repeats without consuming anything.
            if (inner.HasWidth) WideGroups.push_back(group);
            return {"(" + inner.Ours + ")", "(" + inner.Theirs + ")", inner.HasWidth, false, inner.Branching};
        }
        return Same(Quoted(LiteralByte()), true);
    }

    Pattern Piece(int depth) {
        Pattern atom = Atom(depth);
        if (atom.Assertion || Chance(55)) return atom;
        std::string quantifier;
        bool width = false;
        // Unbounded repeats only around atoms that match in one way.
        const int kind = !atom.HasWidth ? 0 : atom.Branching ? (Pick(2) == 0 ? 0 : 5) : Pick(6);
        switch (kind) {
        case 0: quantifier = "?"; break;
        case 1: quantifier = "*"; break;
        case 2: quantifier = "+"; width = true; break;
        case 3: {
            const int n = Pick(3);
            quantifier = "{" + std::to_string(n) + "}";
            width = n > 0;
            break;
        }
        case 4: {
            const int n = Pick(3);
            quantifier = "{" + std::to_string(n) + ",}";
            width = n > 0;
            break;
        }
        default: {
            const int n = Pick(3);
            quantifier = "{" + std::to_string(n) + "," + std::to_string(n + 1 + Pick(2)) + "}";
            width = n > 0;
        }
        }
        if (Chance(35)) quantifier += "?";
        return {atom.Ours + quantifier, atom.Theirs + quantifier, atom.HasWidth && width, false, true};
    }

    Pattern Branch(int depth) {
        Pattern branch;
        const int pieces = 1 + Pick(depth == 0 ? 4 : 3);
        for (int i = 0; i < pieces; ++i) {
            const Pattern p = Piece(depth);
            branch.Ours += p.Ours;
            branch.Theirs += p.Theirs;
            branch.HasWidth = branch.HasWidth || p.HasWidth;
            branch.Branching = branch.Branching || p.Branching;
        }
        return branch;
    }

    Pattern Alternation(int depth) {
        Pattern result = Branch(depth);
        const int more = Chance(30) ? 1 + Pick(2) : 0;
        for (int i = 0; i < more; ++i) {
            const Pattern p = Branch(depth);
            result.Ours += "|" + p.Ours;
            result.Theirs += "|" + p.Theirs;
            result.HasWidth = result.HasWidth && p.HasWidth;
            result.Branching = true;
        }
        return result;
    }

    std::mt19937& Random;
    bool IgnoreCase;
    int Groups = 0;
    std::vector<int> WideGroups;
};

std::string Subject(std::mt19937& random, bool multiLine) {
    static const std::string alphabet = "aabbcAB-1 \n\r\t_.*\x82\xa0\xe0\x0b";
    const int length = std::uniform_int_distribution<int>(0, 20)(random);
    std::string text;
    for (int i = 0; i < length; ++i) {
        if (std::uniform_int_distribution<int>(0, 9)(random) == 0)
            text += static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
        else
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    }
    if (multiLine && !text.empty() && text.back() == '\n') text += 'z';
    return text;
}

// Every match as "pos,len" and its groups ("-" for one that took no part), ';' between matches.
std::string OurMatches(TRegExpr& re, const std::string& subject, int groups) {
    std::string result;
    for (bool found = re.Exec(subject); found; found = re.ExecNext()) {
        result += std::to_string(re.GetMatchPos(0) - 1) + "," + std::to_string(re.GetMatchLen(0));
        for (int i = 1; i <= groups; ++i)
            result += re.GetMatchPos(i) < 0 ? " -"
                                            : " " + std::to_string(re.GetMatchPos(i) - 1) + "," +
                                                  std::to_string(re.GetMatchLen(i));
        result += ";";
    }
    return result;
}

class Theirs {
public:
    Theirs(const std::string& pattern, bool ignoreCase, bool multiLine) {
        pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
        pcre2_set_newline(context, PCRE2_NEWLINE_LF);
        const std::uint32_t options = PCRE2_DOTALL | PCRE2_DOLLAR_ENDONLY | (ignoreCase ? PCRE2_CASELESS : 0) |
                                      (multiLine ? PCRE2_MULTILINE : 0);
        int error = 0;
        PCRE2_SIZE offset = 0;
        Code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error, &offset,
                             context);
        pcre2_compile_context_free(context);
        if (Code) Data = pcre2_match_data_create_from_pattern(Code, nullptr);
    }
    ~Theirs() {
        pcre2_match_data_free(Data);
        pcre2_code_free(Code);
    }
    bool Compiled() const { return Code != nullptr; }

    std::string Matches(const std::string& subject, int groups) {
        std::string result;
        PCRE2_SIZE from = 0;
        const auto* text = reinterpret_cast<PCRE2_SPTR>(subject.data());
        while (from <= subject.size()) {
            const int rc = pcre2_match(Code, text, subject.size(), from, 0, Data, nullptr);
            if (rc == PCRE2_ERROR_NOMATCH) break;
            if (rc < 0) return "error " + std::to_string(rc);
            const PCRE2_SIZE* v = pcre2_get_ovector_pointer(Data);
            result += std::to_string(v[0]) + "," + std::to_string(v[1] - v[0]);
            for (int i = 1; i <= groups; ++i) {
                const PCRE2_SIZE start = v[2 * i];
                result += i >= rc || start == PCRE2_UNSET
                              ? " -"
                              : " " + std::to_string(start) + "," + std::to_string(v[2 * i + 1] - start);
            }
            result += ";";
            from = v[1] > v[0] ? v[1] : v[1] + 1;
        }
        return result;
    }

private:
    pcre2_code* Code = nullptr;
    pcre2_match_data* Data = nullptr;
};

int GroupCount(const std::string& pattern) {
    int count = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            ++i;
        } else if (pattern[i] == '[') {
            for (++i; pattern[i] != ']'; ++i)
                if (pattern[i] == '\\') ++i;
        } else if (pattern[i] == '(') {
            ++count;
        }
    }
    return count;
}

std::string Printable(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<%02X>", b);
            out += hex;
        }
    }
    return out;
}

TEST(RegExprDifferential, AgreesWithPcre2OnTheSharedConstructs) {
    std::mt19937 random(20261213);
    int compared = 0;
    int matched = 0;
    for (int n = 0; n < 4000; ++n) {
        const bool ignoreCase = n % 4 == 1;
        const bool multiLine = n % 3 == 2;
        const Pattern pattern = PatternMaker(random, ignoreCase).Make();
        Theirs theirs(pattern.Theirs, ignoreCase, multiLine);
        ASSERT_TRUE(theirs.Compiled()) << Printable(pattern.Theirs);
        TRegExpr ours;
        ours.SetModifierStr("-r");
        ours.SetModifierI(ignoreCase);
        ours.SetModifierM(multiLine);
        ours.SetLineSeparators("\n");
        ours.SetLinePairedSeparator("");
        ours.SetExpression(pattern.Ours);
        const int groups = GroupCount(pattern.Ours);
        for (int s = 0; s < 6; ++s) {
            const std::string subject = Subject(random, multiLine);
            std::string mine;
            try {
                mine = OurMatches(ours, subject, groups);
            } catch (const ERegExpr& e) {
                mine = e.what();
            }
            ++compared;
            const std::string expected = theirs.Matches(subject, groups);
            if (!expected.empty()) ++matched;
            ASSERT_EQ(mine, expected) << "pattern " << Printable(pattern.Ours) << " (PCRE2 " << Printable(pattern.Theirs)
                                      << ")" << (ignoreCase ? " i" : "") << (multiLine ? " m" : "") << " on "
                                      << Printable(subject);
        }
    }
    // The generator is worth its time only when a fair share of the subjects match.
    EXPECT_GT(matched, compared / 5);
}

}  // namespace
