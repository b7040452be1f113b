/*
 * Adds a host variable to the engine's field list and attaches a variable definition for the same
 * address.
 */
#include "script/host/FieldVariables.h"

#include "script/engine/FieldList.h"
#include "script/host/DefinitionKinds.h"

TVOVFieldRec* AddFieldVariable(TVOVFieldList& list, const std::string& objectName, const std::string& className,
                               const std::string& fieldName, const std::string& typeName, void* address) {
    TVOVFieldRec* rec = list.AddRec(objectName, className, fieldName, typeName, address);
    // The record owns this definition.
    rec->Variable = std::make_unique<TVOVVariableDefinition>(nullptr, fieldName, typeName, address, nullptr);
    return rec;
}
