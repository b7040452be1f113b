#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "textlib/grep/WChar.h"

// A range of characters, first <= last. CONST_EMPTYCharClass labels an empty transition.
struct RECharClass_t {
    WChar StartChar;
    WChar EndChar;
    bool operator==(const RECharClass_t&) const = default;
};
inline constexpr RECharClass_t CONST_EMPTYCharClass{0xFFFF, 0xFFFF};

enum REOperation_t : std::uint8_t {
    reop_Char,     // leaf: a range of characters
    reop_LHead,    // line head ("^")
    reop_LTail,    // line tail ("$")
    reop_Concat,
    reop_Union,
    reop_Closure,  // Left repeated; Right is null
    reop_Empty,    // the empty string
};

struct RENode_t {
    REOperation_t Op = reop_Empty;
    RECharClass_t CharClass{0, 0};  // reop_Char, reop_LHead, reop_LTail
    RENode_t* Left = nullptr;
    RENode_t* Right = nullptr;
};

// Owns every node of a parse tree. Leaves with the same range are shared.
class TREParseTree {
public:
    TREParseTree() = default;
    TREParseTree(const TREParseTree&) = delete;
    TREParseTree& operator=(const TREParseTree&) = delete;
    virtual ~TREParseTree() = default;

    RENode_t* Root = nullptr;

    RENode_t* MakeInternalNode(REOperation_t op, RENode_t* left, RENode_t* right);
    RENode_t* MakeLeaf(WChar first, WChar last);
    // A leaf that no character matches (a negated class that leaves nothing).
    RENode_t* MakeNeverLeaf();
    // Every character except LF and CR.
    virtual RENode_t* MakeAnyCharsNode();

    // Splits overlapping leaves until every character belongs to at most one leaf; a split leaf
    // becomes the union of its pieces.
    void ForceCharClassUnique();

    // The leaves in creation order (converted leaves removed).
    std::vector<RENode_t*> Leaves() const;
    std::size_t NodeCount() const { return FNodeList.size() + FLeafList.size(); }

    void DisposeTree();

private:
    RENode_t* UnionOf(const std::vector<RENode_t*>& parts);

    std::vector<std::unique_ptr<RENode_t>> FNodeList;
    std::vector<std::unique_ptr<RENode_t>> FLeafList;
    std::map<std::pair<WChar, WChar>, RENode_t*> FLeafByRange;
};
