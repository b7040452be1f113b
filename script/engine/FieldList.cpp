/*
 * Appends host field records and finds them by a linear scan in registration order; a repeated
 * name triple is stored too, but lookups keep returning the earlier record.
 */
#include "script/engine/FieldList.h"

#include "framework/core/StringRoutines.h"

TVOVFieldRec* TVOVFieldList::AddRec(const std::string& objectName, const std::string& className,
                                    const std::string& fieldName, const std::string& fieldTypeName, void* address) {
    FRecords.push_back(std::make_unique<TVOVFieldRec>(TVOVFieldRec{objectName, className, fieldName, fieldTypeName, address, nullptr}));
    // The list keeps ownership; each record has its own allocation, so this pointer survives
    // growth of the vector and dangles only after Clear or the list's destruction.
    return FRecords.back().get();
}

TVOVFieldRec* TVOVFieldList::FindRecord(const std::string& objectName, const std::string& className,
                                        const std::string& fieldName) const {
    for (const auto& rec : FRecords)
        if (SameText(rec->ObjectName, objectName) && SameText(rec->ClassName, className) &&
            SameText(rec->FieldName, fieldName))
            return rec.get();
    return nullptr;
}
