/*
 * Builds a non-deterministic automaton from the parser's tree. Run creates the entry and exit
 * states, then GenerateStateList takes pieces of work from a stack, each asking for a subtree to
 * be wired between two given states. Leaves become transitions, while inner nodes add states or
 * hand their children on. The parser must have built its tree before Run is called, and it is held
 * by reference, so it must outlive this object.
 */
#include "textlib/grep/RE_NFA.h"

#include "textlib/grep/REParser.h"
#include "textlib/grep/RegExpErrors.h"

namespace {
// "+" repeats its operand's subtree, so nested repeats grow the automaton quickly; past this many
// states and transitions the pattern is refused as too complex.
constexpr std::size_t kMaxSize = 300000;
}  // namespace

TRE_NFA::TRE_NFA(TREParser& parser, WChar lineHeadWChar, WChar lineTailWChar)
    : FParser(parser), FLHeadWChar(lineHeadWChar), FLTailWChar(lineTailWChar) {}

void TRE_NFA::Run() {
    FStateList.clear();
    FTransitionCount = 0;
    FHasLHead = FHasLTail = false;
    FEntryState = NumberNode();
    FExitState = NumberNode();
    GenerateStateList(FParser.ParseTree().Root, FEntryState, FExitState);
}

int TRE_NFA::NumberNode() {
    // States and transitions share one limit, checked before either is added.
    if (FStateList.size() + FTransitionCount >= kMaxSize) throw ERegExpParser(remsg::kTooComplex, 0);
    FStateList.emplace_back();
    return static_cast<int>(FStateList.size() - 1);
}

void TRE_NFA::AddTransition(int from, RECharClass_t charClass, int to) {
    if (FStateList.size() + FTransitionCount >= kMaxSize) throw ERegExpParser(remsg::kTooComplex, 0);
    ++FTransitionCount;
    FStateList[from].push_back({charClass, to});
}

// Walks the tree with an explicit stack: a long chain of concatenations or alternatives is as
// deep as the pattern is long.
void TRE_NFA::GenerateStateList(const RENode_t* root, int entry, int exit) {
    struct Work {
        const RENode_t* Node;
        int From;
        int To;
    };
    std::vector<Work> stack{{root, entry, exit}};
    while (!stack.empty()) {
        const Work w = stack.back();
        stack.pop_back();
        const RENode_t* node = w.Node;
        switch (node->Op) {
        case reop_Char:
            // A leaf whose range is inverted gets no transition, so no text can pass through it.
            if (node->CharClass.StartChar <= node->CharClass.EndChar) AddTransition(w.From, node->CharClass, w.To);
            break;
        case reop_LHead:
            // Only a sign wired directly to the entry state counts as a line head. In "a^" it
            // starts from a middle state and is a plain character, and so it is in "^*", where the
            // closure puts a state before it.
            if (w.From == FEntryState) {
                FHasLHead = true;
                AddTransition(w.From, {FLHeadWChar, FLHeadWChar}, w.To);
            } else {
                AddTransition(w.From, node->CharClass, w.To);
            }
            break;
        case reop_LTail:
            if (w.To == FExitState) {
                FHasLTail = true;
                AddTransition(w.From, {FLTailWChar, FLTailWChar}, w.To);
            } else {
                AddTransition(w.From, node->CharClass, w.To);
            }
            break;
        case reop_Concat: {
            const int middle = NumberNode();
            // The right side is pushed first so that the left is handled first. "ab" gives 0 -a->
            // 2 -b-> 1.
            stack.push_back({node->Right, middle, w.To});
            stack.push_back({node->Left, w.From, middle});
            break;
        }
        case reop_Union:
            stack.push_back({node->Right, w.From, w.To});
            stack.push_back({node->Left, w.From, w.To});
            break;
        case reop_Closure: {
            // "a*" gives empty transitions 0 to 2, 3 to 2 and 2 to 1, and a from 2 to 3. The loop
            // needs a state of its own: returning to w.From in "a*|b" would allow b after a.
            const int loopIn = NumberNode();
            const int loopOut = NumberNode();
            AddTransition(w.From, CONST_EMPTYCharClass, loopIn);
            AddTransition(loopOut, CONST_EMPTYCharClass, loopIn);
            AddTransition(loopIn, CONST_EMPTYCharClass, w.To);
            stack.push_back({node->Left, loopIn, loopOut});
            break;
        }
        case reop_Empty:
            AddTransition(w.From, CONST_EMPTYCharClass, w.To);
            break;
        default:
            throw Exception("This cannot happen in TRE_NFA.GenerateStateList");
        }
    }
}
