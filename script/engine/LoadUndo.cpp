/*
 * Notes the symbol mark and class count when constructed; Undo cuts the engine back to them, after
 * removing the noted members.
 */
#include "script/engine/LoadUndo.h"

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"

TVOVLoadUndo::TVOVLoadUndo(TVOVClassEngine& engine)
    : FEngine(engine), FSymbols(engine.SymbolTable().Mark()), FClassCount(engine.ClassList().Count()) {}

void TVOVLoadUndo::Undo() {
    // Members first: they may live in records that go next.
    TVOVClassList& classes = FEngine.ClassList();
    // Each entry stands for one append, so a list noted twice loses its last two members.
    for (auto it = FMemberLists.rbegin(); it != FMemberLists.rend(); ++it) (*it)->Delete((*it)->Count() - 1);
    FMemberLists.clear();
    for (int i = classes.Count() - 1; i >= FClassCount; --i) classes.DeleteRecord(i);
    FEngine.SymbolTable().RollBack(FSymbols);
}
