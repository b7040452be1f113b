#pragma once
#include <memory>
#include <string>
#include <vector>

#include "script/engine/Definition.h"

// A host variable registered as the field of a named script object: when the engine makes an
// object of that name, the object's member of that name reads and writes the variable through
// `Variable`, the variable definition of the field's type at its address (made by the host
// registration that adds the record; a record without one binds nothing).
struct TVOVFieldRec {
    std::string ObjectName;
    std::string ClassName;
    std::string FieldName;
    std::string FieldTypeName;
    void* Address = nullptr;
    std::unique_ptr<TVOVDefinition> Variable;
};

// An engine's registered host fields, in registration order.
class TVOVFieldList {
public:
    int Count() const { return static_cast<int>(FRecords.size()); }
    TVOVFieldRec* GetRecord(int i) const { return FRecords.at(static_cast<std::size_t>(i)).get(); }
    TVOVFieldRec* AddRec(const std::string& objectName, const std::string& className, const std::string& fieldName,
                         const std::string& fieldTypeName, void* address);
    // The first record whose three names equal these without regard to case; null when none.
    TVOVFieldRec* FindRecord(const std::string& objectName, const std::string& className,
                             const std::string& fieldName) const;
    void Clear() { FRecords.clear(); }
    bool Empty() const { return FRecords.empty(); }

private:
    std::vector<std::unique_ptr<TVOVFieldRec>> FRecords;
};
