// The symbol table between runs of a linked program.
#include "script/engine/SymbolTable.h"

void TVOVSymbolTable::ResetRunStage() {
    if (FSavedStates.Count() >= 2) RestoreState();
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
        const bool kept = rec.Addr == typeCell || rec.Addr == subCell || (sub != 0 && id == GetThisID(sub)) || rec.Imported;
        if (!kept) ClearVariant(id);
    }
}
