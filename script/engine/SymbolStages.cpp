// The symbol table between runs of a linked program.
#include "script/engine/SymbolTable.h"

#include "script/engine/ScriptValue.h"

// Entries of level -1 (member references, element references) may stand for storage of an
// object or array rather than a cell of their own: they are detached, never cleared, so no value
// of a living object is lost and nothing already freed is written.
void TVOVSymbolTable::ResetRunStage() {
    // The oldest state is the one the run stage began with; calls left paused saved theirs above it.
    while (FSavedStates.Count() > 2) FSavedStates.Pop();
    if (FSavedStates.Count() == 2) RestoreState();
    FSavedStates.Clear();
    const Variant* typeCell = nullptr;
    const Variant* subCell = nullptr;
    std::int32_t sub = 0;
    for (std::int32_t id = FCreateCard; id <= FCard; ++id) {
        TVOVSymbolRec& rec = Rec(id);
        if (rec.Kind == KindTYPE) typeCell = rec.Addr;
        if (rec.Kind == KindSUB) {
            subCell = rec.Addr;
            sub = id;
        }
        if (rec.Kind == KindREF) rec.Kind = KindVAR;
        if (rec.Kind != KindVAR || rec.Level < -1) continue;
        if (rec.Level == -1 && rec.Addr && !IsInternalAddress(rec.Addr)) {
            rec.Addr = const_cast<Variant*>(&Undefined);
            continue;
        }
        const bool kept = rec.Addr == typeCell || rec.Addr == subCell || (sub != 0 && id == GetThisID(sub)) || rec.Imported;
        if (!kept) ClearVariant(id);
    }
}

// Nothing above the reserved entries survives, so no cell past their memory is in use: a program
// compiled again and again takes the same memory each time.
// The states saved when the program began to run go with it: left behind, they piled up with
// every program run and reset, and the next run-stage reset went back to the oldest of them.
void TVOVSymbolTable::ResetCompileStage() {
    EraseTail(FCreateCard);
    FMemBoundVar = FCreateMemory;
    FSavedStates.Clear();
    FSlotMemos.clear();
}
