/*
 * Holds an engine's name table and class records as plain values that can be written into other
 * engines. CanTake has to approve the class list first; the constructor then flattens each record
 * through Copy, and CopyInto builds new records from them, with CopyMembers supplying the members.
 * Filling an engine leaves the snapshot unchanged, so one can serve many.
 */
#include "script/scripter/HostClassSnapshot.h"

#include <memory>

#include "script/engine/ClassList.h"

bool TVOVHostClassSnapshot::CanTake(const TVOVClassList& classes) {
    for (int i = 0; i < classes.Count(); ++i) {
        const TVOVClassRec* record = classes.GetRecord(i);
        // TRecord has no place for these four, so a record having one of them would lose it in the
        // copy.
        if (record->Ancestor || record->OwnerRec || record->ClassObject || record->StaticInitList.Count() > 0) return false;
    }
    // CopyInto reads the first record without a check, so an empty list is refused here.
    return classes.Count() > 0;
}

TVOVHostClassSnapshot::TVOVHostClassSnapshot(const TVOVNameList& names, const TVOVClassList& classes) : FNames(names) {
    FRecords.reserve(static_cast<std::size_t>(classes.Count()));
    for (int i = 0; i < classes.Count(); ++i) FRecords.push_back(Copy(*classes.GetRecord(i)));
}

TVOVHostClassSnapshot::TRecord TVOVHostClassSnapshot::Copy(const TVOVClassRec& record) {
    TRecord copy{record.NameIndex, record.UpperCaseNameIndex, record.Name, record.OwnerName, record.AncestorName,
                 record.ClassID, record.ModuleID, record.Modifiers, record.ClassKind, record.DynArrayByAddress,
                 record.ClassDef, record.DestructorID, record.IsSetType, record.TypeInfo, {}};
    copy.Members.reserve(static_cast<std::size_t>(record.MemberList.Count()));
    for (int i = 0; i < record.MemberList.Count(); ++i) {
        TVOVMemberRec member = *record.MemberList.GetRecord(i);
        // The owner is a record of the source engine, which the snapshot may outlive; CopyMembers
        // sets the new owner.
        member.Owner = nullptr;
        copy.Members.emplace_back(record.MemberList.GetNameID(i), member);
    }
    return copy;
}

void TVOVHostClassSnapshot::CopyMembers(const TRecord& from, TVOVClassRec& to) {
    to.MemberList.Reserve(to.MemberList.Count() + static_cast<int>(from.Members.size()));
    for (const auto& [key, member] : from.Members) {
        auto copy = std::make_unique<TVOVMemberRec>(member);
        copy->Owner = &to;
        to.MemberList.AddObject(key, std::move(copy));
    }
}

void TVOVHostClassSnapshot::CopyInto(TVOVNameList& names, TVOVClassList& classes) const {
    // Replacing the whole table keeps the name indices stored in the records valid for the target.
    names = FNames;
    // The target already has its root namespace, so record 0 gives only its members and the loop
    // starts at 1: three kept records create two new ones.
    CopyMembers(FRecords.front(), *classes.GetRecord(0));
    classes.Reserve(static_cast<int>(FRecords.size()));
    for (std::size_t i = 1; i < FRecords.size(); ++i) {
        const TRecord& from = FRecords[i];
        auto record = std::make_unique<TVOVClassRec>(&classes.Scripter(), from.ClassKind);
        record->NameIndex = from.NameIndex;
        record->UpperCaseNameIndex = from.UpperCaseNameIndex;
        record->Name = from.Name;
        record->OwnerName = from.OwnerName;
        record->AncestorName = from.AncestorName;
        record->ClassID = from.ClassID;
        record->ModuleID = from.ModuleID;
        record->Modifiers = from.Modifiers;
        record->DynArrayByAddress = from.DynArrayByAddress;
        // ClassDef, like TypeInfo below, is copied as a pointer, so engines filled from one
        // snapshot share what it points to.
        record->ClassDef = from.ClassDef;
        record->DestructorID = from.DestructorID;
        record->IsSetType = from.IsSetType;
        record->TypeInfo = from.TypeInfo;
        CopyMembers(from, *record);
        classes.AddObject(from.ClassID, std::move(record));
    }
}
