/*
 * Turns a pattern into a parse tree by recursive descent with one token of lookahead. Run rewinds
 * the scanner, reads the first token and calls Regexp, which descends through Term and Factor to
 * Primary; Primary calls Regexp again for a group. Each level starts with its first token already
 * read and returns with the token after its construct current. Errors leave as exceptions, so the
 * tree is complete only when Run returns normally.
 */
#include "textlib/grep/REParser.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "textlib/grep/RegExpErrors.h"

namespace {
// Nested groups deeper than this are refused, so a pattern cannot exhaust the stack.
constexpr int kMaxDepth = 1000;
}  // namespace

TREParser::TREParser(std::string pattern) : FScanner(std::move(pattern)) {}

// The offending token has already been read, so the position lies just past it: for "a)" it is 3.
void TREParser::Fail(const char* message) const {
    throw ERegExpParser(message, FScanner.Position());
}

void TREParser::Run() {
    FParseTree.DisposeTree();
    // An exception leaves the depth raised, so a new run must start it from zero.
    FDepth = 0;
    FScanner.SetRegExpStr(FScanner.RegExpStr());
    FScanner.GetToken();
    FParseTree.Root = Regexp();
    // Regexp stops only at ")" or the end, so a token left here is a ")" that closes no group.
    if (FScanner.Token() != retk_End) Fail(remsg::kExtraChars);
    FParseTree.ForceCharClassUnique();
}

RENode_t* TREParser::Regexp() {
    // The outermost call counts as one, so 999 nested groups pass and the next one raises.
    if (++FDepth > kMaxDepth) throw ERegExpParser(remsg::kTooComplex, FScanner.Position());
    RENode_t* node = Term();
    while (FScanner.Token() == retk_Union) {
        FScanner.GetToken();
        node = FParseTree.MakeInternalNode(reop_Union, node, Term());
    }
    --FDepth;
    return node;
}

RENode_t* TREParser::Term() {
    const auto endsTerm = [this] {
        const REToken_t t = FScanner.Token();
        return t == retk_Union || t == retk_RPar || t == retk_End;
    };
    if (endsTerm()) return FParseTree.MakeInternalNode(reop_Empty, nullptr, nullptr);
    // Chains lean to the left: "abc" becomes Concat(Concat(a, b), c).
    RENode_t* node = Factor();
    while (!endsTerm()) node = FParseTree.MakeInternalNode(reop_Concat, node, Factor());
    return node;
}

// Takes at most one repeat sign. In "a**" the second star is left for Primary, which refuses it.
RENode_t* TREParser::Factor() {
    RENode_t* p = Primary();
    switch (FScanner.Token()) {
    case retk_Star:
        FScanner.GetToken();
        return FParseTree.MakeInternalNode(reop_Closure, p, nullptr);
    case retk_Plus:
        FScanner.GetToken();
        // The same operand node hangs under both the concatenation and the closure, so a walk over
        // the tree meets it twice.
        return FParseTree.MakeInternalNode(reop_Concat, p, FParseTree.MakeInternalNode(reop_Closure, p, nullptr));
    case retk_QMark:
        FScanner.GetToken();
        return FParseTree.MakeInternalNode(reop_Union, p, FParseTree.MakeInternalNode(reop_Empty, nullptr, nullptr));
    default:
        return p;
    }
}

RENode_t* TREParser::Primary() {
    RENode_t* node = nullptr;
    switch (FScanner.Token()) {
    case retk_Char:
        node = FParseTree.MakeLeaf(FScanner.Symbol(), FScanner.Symbol());
        break;
    case retk_LPar:
        FScanner.GetToken();
        node = Regexp();
        if (FScanner.Token() != retk_RPar) Fail(remsg::kNeedRightParen);
        break;
    case retk_LBra:
        FScanner.GetToken();
        node = CharacterClass(FParseTree);
        if (FScanner.Token() != retk_RBra) Fail(remsg::kNeedRightBracket);
        break;
    case retk_LBraNeg:
        FScanner.GetToken();
        node = NegativeCharacterClass();
        if (FScanner.Token() != retk_RBra) Fail(remsg::kNeedRightBracket);
        break;
    case retk_Dot:
        node = FParseTree.MakeAnyCharsNode();
        break;
    case retk_LHead:
    case retk_LTail: {
        const bool head = FScanner.Token() == retk_LHead;
        node = FParseTree.MakeInternalNode(head ? reop_LHead : reop_LTail, nullptr, nullptr);
        // TRE_NFA falls back on this plain character when the sign does not stand at the edge of
        // the pattern.
        node->CharClass = head ? RECharClass_t{'^', '^'} : RECharClass_t{'$', '$'};
        break;
    }
    default:
        Fail(remsg::kNeedPrimary);
    }
    FScanner.GetToken();
    return node;
}

RENode_t* TREParser::CharacterClass(TREParseTree& tree) {
    if (FScanner.Token() == retk_RBra) Fail(remsg::kBadClass);
    RENode_t* node = nullptr;
    while (FScanner.Token() == retk_Char || FScanner.Token() == retk_CharClass) {
        // The scanner sets the upper symbol only for a range; for a single character it may be
        // stale.
        const WChar last = FScanner.Token() == retk_Char ? FScanner.Symbol() : FScanner.UpperSymbol();
        RENode_t* leaf = tree.MakeLeaf(FScanner.Symbol(), last);
        node = node ? tree.MakeInternalNode(reop_Union, node, leaf) : leaf;
        FScanner.GetToken();
    }
    return node;
}

// The any-character ranges with every member of the class taken out.
RENode_t* TREParser::NegativeCharacterClass() {
    // The excluded members go into a tree of their own, so their leaves do not mix with those of
    // the pattern.
    TREParseTree members;
    CharacterClass(members);
    std::vector<RECharClass_t> excluded;
    for (const RENode_t* leaf : members.Leaves()) excluded.push_back(leaf->CharClass);
    std::sort(excluded.begin(), excluded.end(),
              [](const RECharClass_t& a, const RECharClass_t& b) { return a.StartChar < b.StartChar; });

    const RECharClass_t anyChars[] = {{0x01, 0x09}, {0x0B, 0x0C}, {0x0E, 0xFCFC}};
    std::vector<RENode_t*> remaining;
    for (const RECharClass_t& piece : anyChars) {
        unsigned from = piece.StartChar;
        for (const RECharClass_t& x : excluded) {
            // Skips members outside what is left of the piece. In "[^a-zc]" the range a-z moves
            // from to 0x7B, so c is passed over. For "[^b-d]" the last piece yields 0x0E-0x61 and
            // 0x65-0xFCFC.
            if (x.EndChar < from || x.StartChar > piece.EndChar) continue;
            if (x.StartChar > from) remaining.push_back(FParseTree.MakeLeaf(static_cast<WChar>(from), x.StartChar - 1));
            from = std::max<unsigned>(from, x.EndChar + 1u);
        }
        if (from <= piece.EndChar) remaining.push_back(FParseTree.MakeLeaf(static_cast<WChar>(from), piece.EndChar));
    }
    // A class that covers every range leaves no piece, and front() below needs at least one.
    if (remaining.empty()) return FParseTree.MakeNeverLeaf();
    RENode_t* node = remaining.front();
    for (std::size_t i = 1; i < remaining.size(); ++i)
        node = FParseTree.MakeInternalNode(reop_Union, node, remaining[i]);
    return node;
}
