#include "textlib/grep/REScanner.h"

#include <utility>

#include "framework/platform/CodePage.h"
#include "textlib/grep/RegExpErrors.h"

TREScanner::TREScanner(std::string pattern) {
    SetRegExpStr(std::move(pattern));
}

void TREScanner::SetRegExpStr(std::string pattern) {
    FRegExpStr = std::move(pattern);
    FPosition = 1;
    FToken = retk_End;
    FSymbol = FUpperSymbol = 0;
    FInCharClass = false;
}

REToken_t TREScanner::GetToken() {
    FToken = FInCharClass ? GetTokenCC() : GetTokenStd();
    return FToken;
}

void TREScanner::Fail(const char* message) const {
    throw ERegExpParser(message, FPosition);
}

// The next pattern character; 0 only at the end. A NUL byte inside the pattern is refused rather
// than taken for the end, and a lead byte without its trail byte is refused.
WChar TREScanner::NextChar() {
    if (FPosition > FRegExpStr.size()) return 0;
    const auto byte = static_cast<unsigned char>(FRegExpStr[FPosition - 1]);
    if (byte == 0) Fail(remsg::kCodeZero);
    if (platform::IsLeadByte(byte) && FPosition == FRegExpStr.size()) Fail(remsg::kBadDoubleByte);
    return GetWChar(FRegExpStr, FPosition);
}

// Like NextChar, but a backslash and what follows it are read as the character they stand for.
// Returns 0 only at the end; an escape for code 0 is refused.
WChar TREScanner::NextCharOrEscape() {
    const WChar c = NextChar();
    if (c != '\\') return c;
    const WChar quoted = GetQuotedWChar(FRegExpStr, FPosition);
    if (quoted == 0) Fail(remsg::kCodeZero);
    return quoted;
}

REToken_t TREScanner::GetTokenStd() {
    const WChar c = NextChar();
    switch (c) {
    case 0: return retk_End;
    case '$': return retk_LTail;
    case '(': return retk_LPar;
    case ')': return retk_RPar;
    case '*': return retk_Star;
    case '+': return retk_Plus;
    case '.': return retk_Dot;
    case '?': return retk_QMark;
    case ']': return retk_RBra;
    case '^': return retk_LHead;
    case '|': return retk_Union;
    case '[': {
        const std::size_t afterBracket = FPosition;
        const WChar next = NextChar();
        if (next == 0) Fail(remsg::kNeedRightBracket);
        FInCharClass = true;
        if (next == '^') return retk_LBraNeg;
        FPosition = afterBracket;
        return retk_LBra;
    }
    case '\\': {
        FSymbol = GetQuotedWChar(FRegExpStr, FPosition);
        if (FSymbol == 0) Fail(remsg::kCodeZero);
        return retk_Char;
    }
    default:
        FSymbol = c;
        return retk_Char;
    }
}

REToken_t TREScanner::GetTokenCC() {
    const std::size_t atFirst = FPosition;
    const WChar first = NextChar();
    if (first == 0) Fail(remsg::kNeedRightBracket);
    if (first == ']') {
        FInCharClass = false;
        return retk_RBra;
    }
    FPosition = atFirst;
    const WChar a = NextCharOrEscape();

    const std::size_t atSecond = FPosition;
    const WChar b = NextChar();
    if (b == 0) Fail(remsg::kNeedRightBracket);
    if (b == '-') {
        const std::size_t atThird = FPosition;
        const WChar third = NextChar();
        if (third == 0) Fail(remsg::kNeedRightBracket);
        if (third == ']') {
            // "a-]": the hyphen is an ordinary member, read as the next token.
            FPosition = atSecond;
            FSymbol = a;
            return retk_Char;
        }
        FPosition = atThird;
        const WChar c = NextCharOrEscape();
        if (c < a) Fail(remsg::kBadRange);
        FSymbol = a;
        FUpperSymbol = c;
        return retk_CharClass;
    }
    FPosition = atSecond;
    FSymbol = a;
    return retk_Char;
}
