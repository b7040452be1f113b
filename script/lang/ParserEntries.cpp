// The entries of open loops and switches that break and continue jump out of, with their
// statement labels.
#include "script/engine/EngineFailure.h"
#include "script/lang/Parser.h"

void TVOVParser::PushLoop(std::int32_t breakLabel, std::int32_t continueLabel) {
    EntryStack.Push(breakLabel, continueLabel, LabelName);
    LoopContinueLabels.push_back(continueLabel);
}

void TVOVParser::PopLoop() {
    EntryStack.Pop();
    LoopContinueLabels.pop_back();
}

void TVOVParser::PushSwitch(std::int32_t breakLabel) { EntryStack.Push(breakLabel, 0, LabelName); }

void TVOVParser::PopSwitch() { EntryStack.Pop(); }

void TVOVParser::CheckBreakAllowed() const {
    if (EntryStack.Count() == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
}

void TVOVParser::CheckContinueAllowed() const {
    // A switch has nothing to continue: continue needs a loop around it.
    if (LoopContinueLabels.empty()) throw TZOVOrovuzFailure("Statement is not allowed here");
}

std::int32_t TVOVParser::BreakLabel(const std::string& name) const {
    CheckBreakAllowed();
    return EntryStack.TopBreakLabel(name);
}

std::int32_t TVOVParser::ContinueLabel(const std::string& name) const {
    CheckContinueAllowed();
    if (name.empty()) return LoopContinueLabels.back();
    const std::int32_t label = EntryStack.TopContinueLabel(name);
    if (label == 0) throw TZOVOrovuzFailure("Statement is not allowed here");
    return label;
}
