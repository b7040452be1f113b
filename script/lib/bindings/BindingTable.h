#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionKinds.h"

struct TTypeInfo;

// What one binding unit registers, as data: rows in registration order. A namespace row makes
// the namespace the owner of the rows after it (rows before it register at the top level); a
// class row makes its class the one the method, shim, property and wrapper-method rows after it
// belong to; a record row the record its field rows fill.
enum class TBindingRowKind {
    brNamespace, brConstant, brTopLevelConstant, brInt64Constant, brType, brRecord, brRecordField, brClass, brMethod, brShim,
    brProperty, brRoutine, brWrapperRoutine, brWrapperMethod, brVariable, brTypeAlias, brObject
};

struct TBindingRow {
    TBindingRowKind Kind = TBindingRowKind::brNamespace;
    std::string Text;  // the name, heading or property declaration, verbatim
    TVOVTypedAdaptor Adaptor;
    Variant Value;
    std::int64_t Number = 0;  // a 64-bit constant, a record's size, a field's offset, a parameter count
    TClass Class = nullptr;
    const TTypeInfo* TypeInfo = nullptr;
    TVOVMethodImpl Proc = nullptr;
    std::string TypeName;
    void* Address = nullptr;
    TObject* (*Instance)() = nullptr;  // the object an object row offers, asked for at registration
};
using TBindingTable = std::vector<TBindingRow>;

namespace bindings {

TBindingRow Namespace(const char* name);
TBindingRow Constant(const char* name, const Variant& value);
// A constant outside every namespace, whatever namespace the rows around it fill.
TBindingRow TopLevelConstant(const char* name, const Variant& value);
TBindingRow Int64Constant(const char* name, std::int64_t value);
// An enumeration or set type with run-time type information.
TBindingRow Type(const TTypeInfo& typeInfo);
TBindingRow Record(const char* name, std::int32_t size);
TBindingRow RecordField(const char* name, const char* typeName, std::int32_t offset);
TBindingRow Class(TClass cls);
// A member of the framework class at its own code, through its typed adaptor.
TBindingRow Method(const char* heading, TVOVTypedAdaptor adaptor);
// An accessor shim: one read or one write of one property of the current object.
TBindingRow Shim(const char* heading, TVOVTypedAdaptor adaptor);
TBindingRow Property(const char* declaration);
TBindingRow Routine(const char* heading, TVOVTypedAdaptor adaptor);
TBindingRow WrapperRoutine(const char* name, TVOVMethodImpl proc, std::int32_t paramCount);
TBindingRow WrapperMethod(const char* name, TVOVMethodImpl proc, std::int32_t paramCount);
// A variable of the framework of the engine type `typeName` at `address`: a STRING is a
// std::string, a CHAR a char, the numbers have their C++ sizes.
TBindingRow Variable(const char* name, const char* typeName, void* address);
// A second name of an engine type, for headings that name a framework type the engine knows
// under another name.
TBindingRow TypeAlias(const char* name, const char* typeName);
// A framework object under a name of the namespace: the one `instance` answers when the unit
// registers (none while it answers null).
TBindingRow Object(const char* name, TObject* (*instance)());

}  // namespace bindings

// Registers the rows in order into the global definition list, every one with UserData 0. A
// heading its adaptor does not fit raises the registration's Exception, naming the heading.
void RegisterBindingTable(const TBindingTable& table);
