#pragma once
#include <vector>

#include "script/engine/SymbolTable.h"

class TVOVClassEngine;
class TVOVMemberList;

// What loading a compiled piece added to an engine: the symbol entries, class records and
// members, taken back when the load is refused so the engine stays as it was.
class TVOVLoadUndo {
public:
    explicit TVOVLoadUndo(TVOVClassEngine& engine);
    TVOVLoadUndo(const TVOVLoadUndo&) = delete;
    TVOVLoadUndo& operator=(const TVOVLoadUndo&) = delete;

    // A member was appended to the list.
    void AddedMember(TVOVMemberList& list) { FMemberLists.push_back(&list); }
    void Undo();

private:
    TVOVClassEngine& FEngine;
    TVOVSymbolTable::TMark FSymbols;
    int FClassCount;
    std::vector<TVOVMemberList*> FMemberLists;
};
