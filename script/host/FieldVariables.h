#pragma once
#include <string>

class TVOVFieldList;
struct TVOVFieldRec;

// Registers a host variable as the field `fieldName` of the objects named `objectName` of the
// class `className`: the record joins the engine's field list with the variable definition of
// `typeName` at `address` that instances made under that name bind their member to.
TVOVFieldRec* AddFieldVariable(TVOVFieldList& list, const std::string& objectName, const std::string& className,
                               const std::string& fieldName, const std::string& typeName, void* address);
