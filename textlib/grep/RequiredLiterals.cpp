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

Info LeafInfo(const RENode_t& node, bool& crossesLines) {
    const unsigned first = node.CharClass.StartChar, last = node.CharClass.EndChar;
    if (first <= 0x0A && 0x0A <= last) crossesLines = true;
    if (first > last || last - first >= kMaxStrings) return {};
    Strings chars;
    for (unsigned c = first; c <= last; ++c) chars.push_back(Encode(c));
    return {chars, chars, true};
}

Info ConcatInfo(const Info& a, const Info& b) {
    Info info;
    if (a.Exact && b.Exact && a.Exact->size() * b.Exact->size() <= kMaxStrings) {
        Strings product;
        for (const std::string& x : *a.Exact)
            for (const std::string& y : *b.Exact) product.push_back(x + y);
        info.Exact = Deduplicated(product);
    }
    const bool fromLeft = &Better(a.Required, b.Required) == &a.Required;
    info.Required = fromLeft ? a.Required : b.Required;
    info.Prefix = fromLeft && a.Prefix;
    if (info.Exact && &Better(Usable(*info.Exact), info.Required) != &info.Required) {
        info.Required = Usable(*info.Exact);
        info.Prefix = true;
    }
    return info;
}

Info UnionInfo(const Info& a, const Info& b) {
    Info info;
    if (a.Exact && b.Exact && a.Exact->size() + b.Exact->size() <= kMaxStrings) {
        Strings both = *a.Exact;
        both.insert(both.end(), b.Exact->begin(), b.Exact->end());
        info.Exact = Deduplicated(both);
    }
    if (!a.Required.empty() && !b.Required.empty() && a.Required.size() + b.Required.size() <= kMaxStrings) {
        Strings both = a.Required;
        both.insert(both.end(), b.Required.begin(), b.Required.end());
        info.Required = Deduplicated(both);
        info.Prefix = a.Prefix && b.Prefix;
    }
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
        case reop_Empty: done[node] = Info{Strings{""}, {}, false}; break;
        default: done[node] = Info{}; break;  // repeats; anchors, which match where no string begins
        }
    }
    beginsMatch = done[root].Prefix && !Usable(done[root].Required).empty();
    return Usable(done[root].Required);
}
