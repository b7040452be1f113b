/*
 * Lets either side of a copy supply the conversion: Assign hands the work to the source's
 * AssignTo, whose default raises EConvertError through the destination, so a pair of classes that
 * neither side handles ends in an exception.
 */
#include "framework/core/Persistent.h"

#include "framework/core/ConvertError.h"

const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPersistent>("TPersistent", &TObject::StaticClass());
    return info;
}

void TPersistent::Assign(const TPersistent* source) {
    // AssignError does not return, so a null source never reaches the call below.
    if (!source) AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const { dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* source) const {
    const std::string sourceName = source ? source->ClassName() : "nil";
    throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

std::string TPersistent::GetNamePath() const {
    std::string path = ClassName();
    if (const TPersistent* owner = GetOwner()) {
        const std::string ownerPath = owner->GetNamePath();
        if (!ownerPath.empty()) path = ownerPath + "." + path;
    }
    return path;
}

void TPersistent::DefineProperties(TFiler&) {}
