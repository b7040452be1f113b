#pragma once
#include <cstdint>

#include "script/engine/ClassKinds.h"
#include "script/engine/EngineStacks.h"

class TVOVParser;
class TVOVScripterServices;

// The open scopes of a parser: entry 1 is 0, entry 2 the root namespace, then namespaces,
// classes and routines in nesting order. New classes and methods enter the engine's class list
// as they are pushed.
class TVOVLevelStack : public TVOVStack {
public:
    explicit TVOVLevelStack(TVOVParser& parser) : FParser(parser) {}
    void SetScripter(TVOVScripterServices* scripter) { FScripter = scripter; }

    std::int32_t KindTop() const;
    // True when a method member was added for the routine.
    bool PushSub(std::int32_t subId, std::int32_t classId, TVOVModifierList modifiers);
    void PushClass(std::int32_t classId, std::int32_t ancestorId, TVOVModifierList modifiers, TVOVClassKind kind,
                   bool upCase);
    std::int32_t PushTempClass();
    void Save() { FHeights.Push(Count()); }
    void Restore();

private:
    TVOVParser& FParser;
    TVOVScripterServices* FScripter = nullptr;
    TVOVStack FHeights;
};
