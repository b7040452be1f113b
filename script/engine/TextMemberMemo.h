#pragma once
#include <cstdint>

#include "script/engine/PureTextMembers.h"

class TVOVClassRec;
class TVOVMemberRec;

// The pure work a text member read found on the box kept for texts, kept across runs of its
// stretch (finding it again walks the box's properties and its class's published names): it
// holds for the same box (its handle is never given to another object) of the same class, whose
// member list has lost none and gained none, the same host caller, the same member the call row
// reaches (none for the class's catch-all reader), and the same length and generation of the
// box's own property list. A stretch whose rows change is translated anew, without it; the rows'
// own memos go when the rows change.
struct TTextMemberMemo {
    std::uint64_t Box = 0;
    const TVOVClassRec* Class = nullptr;
    int MemberCount = -1;
    std::uint64_t MemberGeneration = 0;
    const void* Caller = nullptr;
    const TVOVMemberRec* Member = nullptr;
    int ListCount = -1;
    std::uint64_t ListGeneration = 0;
    TPureTextMember Native = nullptr;
};

