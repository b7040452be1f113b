#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/ClassRecords.h"
#include "script/engine/NameList.h"

class TVOVClassList;

// The names and class records an engine held right after taking in the process-wide host
// definitions, kept apart from any engine. Deriving them costs a fresh engine thousands of name
// look-ups and class searches; copying them is one allocation per record and member.
class TVOVHostClassSnapshot {
public:
    // Whether `classes` can be kept: no record is linked to another or has a class object or
    // static initialisers yet (the list as adding host definitions leaves it).
    static bool CanTake(const TVOVClassList& classes);
    TVOVHostClassSnapshot(const TVOVNameList& names, const TVOVClassList& classes);

    // Makes `names` and `classes` (the root namespace alone) what they were when taken; the
    // records belong to the engine of `classes`.
    void CopyInto(TVOVNameList& names, TVOVClassList& classes) const;

private:
    struct TRecord {
        std::int32_t NameIndex = 0;
        std::int32_t UpperCaseNameIndex = 0;
        std::string Name;
        std::string OwnerName;
        std::string AncestorName;
        std::int32_t ClassID = 0;
        std::int32_t ModuleID = 0;
        TVOVModifierList Modifiers = 0;
        TVOVClassKind ClassKind = TVOVClassKind::ckNone;
        bool DynArrayByAddress = false;
        TVOVClassDefinition* ClassDef = nullptr;
        std::int32_t DestructorID = 0;
        bool IsSetType = false;
        const void* TypeInfo = nullptr;
        // Keys and members with no owner.
        std::vector<std::pair<std::int32_t, TVOVMemberRec>> Members;
    };
    static TRecord Copy(const TVOVClassRec& record);
    static void CopyMembers(const TRecord& from, TVOVClassRec& to);

    TVOVNameList FNames;
    std::vector<TRecord> FRecords;  // the root namespace first
};
