/*
 * Recognises the strict comparisons and the four word operators, and can search ahead in the
 * source for a word without taking tokens. The scan overrides build a token from its shortest
 * form, while UsesIdent works by offsets from the current character and so leaves the scanner
 * where it was.
 */
#include "script/lang/vezAderAzarir/VezAderAzarirScanner.h"

#include "framework/core/StringRoutines.h"
#include "framework/platform/CodePage.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/Operations.h"

void TvezAderAzarirScanner::ScanComparison() {
    if (Ch == '=') ScanComparison(OP_ASSIGN, OP_EQ, OP_ID);
    else ScanComparison(ID_LOGICAL_NOT, OP_NE, OP_NI);
}

void TvezAderAzarirScanner::ScanWord() {
    ScanIdentifier();
    // These four are operators however they are written; the text stays as written.
    if (StrEql(Token.Text, "in")) Token.ID = OP_IN;
    else if (StrEql(Token.Text, "instanceof")) Token.ID = OP_INSTANCEOF;
    else if (StrEql(Token.Text, "typeof")) Token.ID = OP_TYPEOF;
    else if (StrEql(Token.Text, "delete")) Token.ID = OP_DESTROY_OBJECT;
    else return;
    // The parser tests operators by class and ID together, as NextIsIn does for OP_IN, so the ID
    // alone would not be enough.
    Token.TokenClass = tcSpecial;
}

void TvezAderAzarirScanner::ScanComparison(std::int32_t single, std::int32_t withEqual,
                                           std::int32_t withTwoEquals) {
    ScanSpecial(single);
    if (IsEndAt(1) || LA(1) != '=') return;
    // For "!==" the token starts as ID_LOGICAL_NOT, becomes OP_NE at the first "=" and OP_NI at
    // the second; each step looks one character past what is already taken.
    Extend(withEqual);
    if (!IsEndAt(1) && LA(1) == '=') Extend(withTwoEquals);
}

bool TvezAderAzarirScanner::TextAt(int n, const std::string& s) const {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (IsEndAt(n + static_cast<int>(i)) || LA(n + static_cast<int>(i)) != static_cast<unsigned char>(s[i]))
            return false;
    return true;
}

bool TvezAderAzarirScanner::UsesIdent(const std::string& s) const {
    if (s.empty()) return false;
    enum { code, quoted, blockComment } state = code;
    unsigned char quote = 0;
    int depth = 0;
    for (int n = 0; !IsEndAt(n); ++n) {
        const unsigned char c = LA(n);
        if (c == static_cast<unsigned char>(s[0]) && TextAt(n, s)) return true;
        if (platform::IsLeadByte(c)) {
            ++n;  // the trail byte may look like "}" or "\"
            continue;
        }
        switch (state) {
        case quoted:
            // An escaped quote must not end the string, so the character after a backslash is
            // passed over.
            if (c == '\\') ++n;
            else if (c == quote) state = code;
            break;
        case blockComment:
            if (c == '*' && TextAt(n + 1, "/")) {
                ++n;
                state = code;
            }
            break;
        case code:
            if (c == '"' || c == '\'') {
                state = quoted;
                quote = c;
            } else if (c == '/' && TextAt(n + 1, "*")) {
                ++n;
                state = blockComment;
            } else if (c == '/' && TextAt(n + 1, "/")) {
                while (!IsEndAt(n + 1) && LA(n + 1) != '\r' && LA(n + 1) != '\n') ++n;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}') {
                // Over "{ a { b } }" the depth goes 1, 2, 1, and the last brace ends the search; a
                // "}" met before any "{" ends it too.
                if (depth <= 1) return false;
                --depth;
            }
            break;
        }
    }
    return false;
}
