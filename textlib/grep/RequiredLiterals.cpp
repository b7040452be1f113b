#include "textlib/grep/RequiredLiterals.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "textlib/grep/REParseTree.h"

namespace {

// Sets larger than this are not worth searching for.
constexpr std::size_t kMaxStrings = 16;

using Strings = std::vector<std::string>;

struct Info {
    std::optional<Strings> Exact;  // every string the node matches, when they are few
    std::optional<Strings> Left;   // one of these begins every match, when known
    std::optional<Strings> Right;  // one of these ends every match, when known
    Strings Required;              // one of these occurs in every match; empty when unknown
    bool Prefix = false;           // ... and begins it
};

std::string Encode(unsigned c) {
    return c > 0xFF ? std::string{static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)}
                    : std::string(1, static_cast<char>(c));
}

std::size_t ShortestLength(const Strings& strings) {
    std::size_t shortest = std::string::npos;
    for (const std::string& s : strings) shortest = std::min(shortest, s.size());
    return strings.empty() ? 0 : shortest;
}

// A set containing the empty string requires nothing.
Strings Usable(const Strings& strings) {
    return ShortestLength(strings) == 0 ? Strings{} : strings;
}

const Strings& Better(const Strings& a, const Strings& b) {
    const std::size_t la = ShortestLength(a), lb = ShortestLength(b);
    if (la != lb) return la > lb ? a : b;
    return a.size() <= b.size() ? a : b;
}

Strings Deduplicated(Strings strings) {
    std::sort(strings.begin(), strings.end());
    strings.erase(std::unique(strings.begin(), strings.end()), strings.end());
    return strings;
}

// Every string of `a` followed by every string of `b`, when both are known and few enough.
std::optional<Strings> Product(const std::optional<Strings>& a, const std::optional<Strings>& b) {
    if (!a || !b || a->size() * b->size() > kMaxStrings) return std::nullopt;
    Strings product;
    for (const std::string& x : *a)
        for (const std::string& y : *b) product.push_back(x + y);
    return Deduplicated(product);
}

// Both sets together, when both are known and few enough.
std::optional<Strings> Union(const std::optional<Strings>& a, const std::optional<Strings>& b) {
    if (!a || !b || a->size() + b->size() > kMaxStrings) return std::nullopt;
    Strings both = *a;
    both.insert(both.end(), b->begin(), b->end());
    return Deduplicated(both);
}

// Takes `candidate` as the required set when it is better than the one chosen so far, or as good
// and beginning every match where that one does not.
void Consider(Info& info, const std::optional<Strings>& candidate, bool prefix) {
    if (!candidate) return;
    const Strings usable = Usable(*candidate);
    if (usable.empty()) return;
    const bool asGood = ShortestLength(usable) == ShortestLength(info.Required) && usable.size() == info.Required.size();
    const bool better = &Better(info.Required, usable) != &info.Required;
    if (!better && !(asGood && prefix && !info.Prefix)) return;
    info.Required = usable;
    info.Prefix = prefix;
}

Info LeafInfo(const RENode_t& node, bool& crossesLines) {
    const unsigned first = node.CharClass.StartChar, last = node.CharClass.EndChar;
    if (first <= 0x0A && 0x0A <= last) crossesLines = true;
    if (first > last || last - first >= kMaxStrings) return {};
    Strings chars;
    for (unsigned c = first; c <= last; ++c) chars.push_back(Encode(c));
    return {chars, chars, chars, chars, true};
}

// Beside what either side requires, the end of the left side joined to the start of the right
// one is required: in "^\.TH" that is ".TH", where each side alone gives one character.
Info ConcatInfo(const Info& a, const Info& b) {
    Info info;
    info.Exact = Product(a.Exact, b.Exact);
    info.Left = a.Exact ? (b.Left ? Product(a.Exact, b.Left) : a.Exact) : a.Left;
    info.Right = b.Exact ? (a.Right ? Product(a.Right, b.Exact) : b.Exact) : b.Right;
    info.Required = a.Required;
    info.Prefix = a.Prefix;
    Consider(info, b.Required, false);
    Consider(info, Product(a.Right, b.Left), false);
    Consider(info, info.Left, true);
    return info;
}

Info UnionInfo(const Info& a, const Info& b) {
    Info info;
    info.Exact = Union(a.Exact, b.Exact);
    info.Left = Union(a.Left, b.Left);
    info.Right = Union(a.Right, b.Right);
    if (!a.Required.empty() && !b.Required.empty() && a.Required.size() + b.Required.size() <= kMaxStrings) {
        Strings both = a.Required;
        both.insert(both.end(), b.Required.begin(), b.Required.end());
        info.Required = Deduplicated(both);
        info.Prefix = a.Prefix && b.Prefix;
    }
    Consider(info, info.Left, true);
    return info;
}

}  // namespace

// Post-order over the tree with an explicit stack (a long pattern is a deep tree); a subtree that
// a repeat shares is worked out once.
std::vector<std::string> RequiredLiterals(const RENode_t* root, bool& crossesLines, bool& beginsMatch) {
    crossesLines = false;
    std::unordered_map<const RENode_t*, Info> done;
    std::vector<const RENode_t*> stack{root};
    while (!stack.empty()) {
        const RENode_t* node = stack.back();
        if (done.count(node)) {
            stack.pop_back();
            continue;
        }
        const bool hasChildren = node->Op == reop_Concat || node->Op == reop_Union || node->Op == reop_Closure;
        if (hasChildren) {
            const bool leftDone = done.count(node->Left) > 0;
            const bool rightDone = !node->Right || done.count(node->Right) > 0;
            if (!leftDone || !rightDone) {
                if (!leftDone) stack.push_back(node->Left);
                if (!rightDone) stack.push_back(node->Right);
                continue;
            }
        }
        stack.pop_back();
        switch (node->Op) {
        case reop_Char: done[node] = LeafInfo(*node, crossesLines); break;
        case reop_Concat: done[node] = ConcatInfo(done[node->Left], done[node->Right]); break;
        case reop_Union: done[node] = UnionInfo(done[node->Left], done[node->Right]); break;
        case reop_Empty: done[node] = Info{Strings{""}, Strings{""}, Strings{""}, {}, false}; break;
        default: done[node] = Info{}; break;  // repeats; anchors, which match where no string begins
        }
    }
    beginsMatch = done[root].Prefix && !Usable(done[root].Required).empty();
    return Usable(done[root].Required);
}
