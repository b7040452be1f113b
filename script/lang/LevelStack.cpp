/*
 * Keeps the parser's scope stack and the engine's class list in step: pushing a class or a member
 * routine also registers it through FScripter, which must be set first. The enclosing scope is
 * read from the stack before each push changes its top.
 */
#include "script/lang/LevelStack.h"

#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"
#include "script/lang/ScripterServices.h"

std::int32_t TVOVLevelStack::KindTop() const {
    return Count() == 0 ? KindNONE : FParser.GetKind(static_cast<std::int32_t>(Top()));
}

bool TVOVLevelStack::PushSub(std::int32_t subId, std::int32_t classId, TVOVModifierList modifiers) {
    const std::int32_t outerKind = KindTop();
    Push(TVOVStackItem(subId));
    // A routine nested in another routine is no member of the class.
    if (classId == 0 || outerKind == KindSUB) return false;
    // Every method of a static class becomes static, whatever its own modifiers say.
    if (HasModifier(FScripter->ClassModifiers(classId), modSTATIC)) modifiers |= ModifierBit(modSTATIC);
    const bool initialize = FParser.SameText(FParser.GetName(subId), "Initialize");
    return FScripter->AddMethod(classId, subId, modifiers, initialize);
}

void TVOVLevelStack::PushClass(std::int32_t classId, std::int32_t ancestorId, TVOVModifierList modifiers,
                               TVOVClassKind kind, bool upCase) {
    std::string ownerName;
    // The root namespace is pushed on top of entry 0, so it gets no owner and is not registered as
    // nested.
    if (Count() != 0 && Top() != 0) {
        const std::int32_t owner = FParser.CurrClassID();
        FScripter->AddNestedClass(owner, classId, modifiers);
        ownerName = FParser.GetName(owner);
    }
    Push(TVOVStackItem(classId));
    FScripter->AddClass(classId, FParser.GetName(classId), ownerName, ancestorId ? FParser.GetName(ancestorId) : "",
                        modifiers, kind, upCase);
}

std::int32_t TVOVLevelStack::PushTempClass() {
    const std::int32_t id = FParser.NewVar();
    FParser.SetKind(id, KindTYPE);
    PushClass(id, 0, ModifierBit(modSTATIC), ckClass, false);
    return id;
}

void TVOVLevelStack::Restore() {
    // Heights are themselves stacked, so Save and Restore pairs may nest; each Restore needs its
    // own Save.
    const auto height = static_cast<int>(FHeights.Pop());
    while (Count() > height) Pop();
}
