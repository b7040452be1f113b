#include "textlib/grep/REParseTree.h"

#include <algorithm>

#include "textlib/grep/RegExpErrors.h"

namespace {
// Splitting leaves can multiply nodes; past this many the pattern is refused as too complex.
constexpr std::size_t kMaxNodes = 200000;
}  // namespace

RENode_t* TREParseTree::MakeInternalNode(REOperation_t op, RENode_t* left, RENode_t* right) {
    if (NodeCount() >= kMaxNodes) throw ERegExpParser(remsg::kTooComplex, 0);
    auto node = std::make_unique<RENode_t>();
    node->Op = op;
    node->Left = left;
    node->Right = right;
    FNodeList.push_back(std::move(node));
    return FNodeList.back().get();
}

RENode_t* TREParseTree::MakeLeaf(WChar first, WChar last) {
    // 0xFFFF is no character, and its one-character range is the mark of an empty transition.
    if (first == 0xFFFF) return MakeNeverLeaf();
    const auto found = FLeafByRange.find({first, last});
    if (found != FLeafByRange.end()) return found->second;
    if (NodeCount() >= kMaxNodes) throw ERegExpParser(remsg::kTooComplex, 0);
    auto leaf = std::make_unique<RENode_t>();
    leaf->Op = reop_Char;
    leaf->CharClass = {first, last};
    FLeafList.push_back(std::move(leaf));
    FLeafByRange[{first, last}] = FLeafList.back().get();
    return FLeafList.back().get();
}

RENode_t* TREParseTree::MakeNeverLeaf() {
    // first > last: the range is empty, so the leaf gives no transition at all.
    return MakeLeaf(1, 0);
}

RENode_t* TREParseTree::MakeAnyCharsNode() {
    return MakeInternalNode(reop_Union,
                            MakeInternalNode(reop_Union, MakeLeaf(0x01, 0x09), MakeLeaf(0x0B, 0x0C)),
                            MakeLeaf(0x0E, 0xFCFC));
}

RENode_t* TREParseTree::UnionOf(const std::vector<RENode_t*>& parts) {
    RENode_t* node = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) node = MakeInternalNode(reop_Union, node, parts[i]);
    return node;
}

// Cutting every leaf at each boundary of another leaf that falls inside it gives the same pieces
// as splitting overlapping pairs until none overlap, in one pass.
void TREParseTree::ForceCharClassUnique() {
    std::vector<unsigned> cuts;  // a cut at x separates x - 1 from x
    for (const auto& leaf : FLeafList) {
        if (leaf->CharClass.StartChar > leaf->CharClass.EndChar) continue;
        cuts.push_back(leaf->CharClass.StartChar);
        cuts.push_back(leaf->CharClass.EndChar + 1u);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    const std::size_t originalLeaves = FLeafList.size();
    for (std::size_t i = 0; i < originalLeaves; ++i) {
        RENode_t* leaf = FLeafList[i].get();
        const unsigned first = leaf->CharClass.StartChar, last = leaf->CharClass.EndChar;
        if (first > last) continue;
        auto cut = std::upper_bound(cuts.begin(), cuts.end(), first);
        if (cut == cuts.end() || *cut > last) continue;  // nothing inside: the leaf stays whole

        std::vector<RENode_t*> pieces;
        unsigned pieceStart = first;
        for (; cut != cuts.end() && *cut <= last; ++cut) {
            pieces.push_back(MakeLeaf(static_cast<WChar>(pieceStart), static_cast<WChar>(*cut - 1)));
            pieceStart = *cut;
        }
        pieces.push_back(MakeLeaf(static_cast<WChar>(pieceStart), static_cast<WChar>(last)));

        // The leaf itself becomes the union of its pieces and moves to the internal nodes.
        FLeafByRange.erase({leaf->CharClass.StartChar, leaf->CharClass.EndChar});
        RENode_t* unionNode = UnionOf(pieces);
        leaf->Op = reop_Union;
        leaf->Left = unionNode->Left;
        leaf->Right = unionNode->Right;
        FNodeList.push_back(std::move(FLeafList[i]));
    }
    std::erase(FLeafList, nullptr);
}

std::vector<RENode_t*> TREParseTree::Leaves() const {
    std::vector<RENode_t*> leaves;
    for (const auto& leaf : FLeafList) leaves.push_back(leaf.get());
    return leaves;
}

void TREParseTree::DisposeTree() {
    Root = nullptr;
    FLeafByRange.clear();
    FLeafList.clear();
    FNodeList.clear();
}
