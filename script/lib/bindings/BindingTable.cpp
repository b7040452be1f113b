/*
 * Turns binding tables into entries of the global definition list. The small maker functions each
 * fill only the fields of a row that its kind uses, and registering nothing is done until
 * RegisterBindingTable walks the rows. During that walk a TWalk remembers the last namespace,
 * class and record seen, and later rows attach to them. The order of the rows therefore decides
 * what belongs to what.
 */
#include "script/lib/bindings/BindingTable.h"

#include "framework/base/Exception.h"
#include "script/engine/TypeAliases.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"

namespace bindings {

namespace {

TBindingRow Row(TBindingRowKind kind, const char* text) {
    TBindingRow row;
    row.Kind = kind;
    row.Text = text;
    return row;
}

TBindingRow AdaptedRow(TBindingRowKind kind, const char* heading, TVOVTypedAdaptor adaptor) {
    TBindingRow row = Row(kind, heading);
    row.Adaptor = std::move(adaptor);
    return row;
}

}  // namespace

TBindingRow Namespace(const char* name) { return Row(TBindingRowKind::brNamespace, name); }

TBindingRow Constant(const char* name, const Variant& value) {
    TBindingRow row = Row(TBindingRowKind::brConstant, name);
    row.Value = value;
    return row;
}

TBindingRow TopLevelConstant(const char* name, const Variant& value) {
    TBindingRow row = Constant(name, value);
    // Only the kind differs from Constant; it makes the walk pass -1 instead of the current
    // namespace.
    row.Kind = TBindingRowKind::brTopLevelConstant;
    return row;
}

TBindingRow Int64Constant(const char* name, std::int64_t value) {
    TBindingRow row = Row(TBindingRowKind::brInt64Constant, name);
    row.Number = value;
    return row;
}

TBindingRow Type(const TTypeInfo& typeInfo) {
    TBindingRow row = Row(TBindingRowKind::brType, "");
    // The row keeps a pointer, so the type information must outlive the table.
    row.TypeInfo = &typeInfo;
    return row;
}

TBindingRow Record(const char* name, std::int32_t size) {
    TBindingRow row = Row(TBindingRowKind::brRecord, name);
    row.Number = size;
    return row;
}

TBindingRow RecordField(const char* name, const char* typeName, std::int32_t offset) {
    TBindingRow row = Row(TBindingRowKind::brRecordField, name);
    row.TypeName = typeName;
    row.Number = offset;
    return row;
}

// The name is read from the class at once, so cls must not be null.
TBindingRow Class(TClass cls) {
    TBindingRow row = Row(TBindingRowKind::brClass, cls->Name);
    row.Class = cls;
    return row;
}

TBindingRow Method(const char* heading, TVOVTypedAdaptor adaptor) {
    return AdaptedRow(TBindingRowKind::brMethod, heading, std::move(adaptor));
}

TBindingRow Shim(const char* heading, TVOVTypedAdaptor adaptor) {
    return AdaptedRow(TBindingRowKind::brShim, heading, std::move(adaptor));
}

TBindingRow Property(const char* declaration) { return Row(TBindingRowKind::brProperty, declaration); }

TBindingRow Routine(const char* heading, TVOVTypedAdaptor adaptor) {
    return AdaptedRow(TBindingRowKind::brRoutine, heading, std::move(adaptor));
}

TBindingRow WrapperRoutine(const char* name, TVOVMethodImpl proc, std::int32_t paramCount) {
    TBindingRow row = Row(TBindingRowKind::brWrapperRoutine, name);
    // The procedure and its parameter count are passed on as given, with no heading to compare
    // them with.
    row.Proc = proc;
    row.Number = paramCount;
    return row;
}

TBindingRow WrapperMethod(const char* name, TVOVMethodImpl proc, std::int32_t paramCount) {
    TBindingRow row = WrapperRoutine(name, proc, paramCount);
    row.Kind = TBindingRowKind::brWrapperMethod;
    return row;
}

TBindingRow Variable(const char* name, const char* typeName, void* address) {
    TBindingRow row = Row(TBindingRowKind::brVariable, name);
    row.TypeName = typeName;
    // The address itself is stored, not the value found there.
    row.Address = address;
    return row;
}

TBindingRow TypeAlias(const char* name, const char* typeName) {
    TBindingRow row = Row(TBindingRowKind::brTypeAlias, name);
    row.TypeName = typeName;
    return row;
}

TBindingRow Object(const char* name, TObject* (*instance)()) {
    TBindingRow row = Row(TBindingRowKind::brObject, name);
    // The function is kept, not called: the object is asked for when the row is registered, so it
    // need not exist while the table is being built.
    row.Instance = instance;
    return row;
}

}  // namespace bindings

namespace {

// Where the walk stands: the owner of namespace members, the class of members, the record of fields.
struct TWalk {
    // -1 stands for the top level.
    std::int32_t Owner = -1;
    TClass Class = nullptr;
    std::int32_t RecordIndex = -1;
};

// Stops a member row that comes before any class row, naming the row in the error. A namespace row
// does not reset the class, so members after it still go to the last class registered.
TClass CurrentClass(const TWalk& walk, const TBindingRow& row) {
    if (!walk.Class) throw Exception("Binding row without a class: " + row.Text);
    return walk.Class;
}

// The object the row offers now; none while there is none yet.
void RegisterObject(const TWalk& walk, const TBindingRow& row) {
    TObject* instance = row.Instance();
    if (!instance) return;
    // The top level has no record of its own, so -1 becomes a null owner.
    TVOVDefinition* owner = walk.Owner == -1 ? nullptr : DefinitionList->GetRecordByIndex(walk.Owner);
    DefinitionList->AddObject(row.Text, instance, owner, nullptr)->UserData = 0;
}

void RegisterRow(TWalk& walk, const TBindingRow& row) {
    constexpr std::int32_t userData = 0;
    // Sizes, offsets and parameter counts come in as 32-bit values, so this cast loses nothing for
    // them. A 64-bit constant may not fit and is taken from row.Number directly: 4294967301 would
    // come out here as 5.
    const auto count = static_cast<std::int32_t>(row.Number);
    switch (row.Kind) {
    // Each namespace is registered at the top level and replaces the previous owner, so namespaces
    // in a table follow one another and do not nest.
    case TBindingRowKind::brNamespace: walk.Owner = RegisterNamespace(row.Text, -1, userData); return;
    case TBindingRowKind::brConstant: RegisterConstant(row.Text, row.Value, walk.Owner, userData); return;
    case TBindingRowKind::brTopLevelConstant: RegisterConstant(row.Text, row.Value, -1, userData); return;
    case TBindingRowKind::brInt64Constant: RegisterInt64Constant(row.Text, row.Number, walk.Owner, userData); return;
    case TBindingRowKind::brType: RegisterRTTItype(*row.TypeInfo, userData); return;
    case TBindingRowKind::brRecord: walk.RecordIndex = RegisterRecordType(row.Text, count, walk.Owner, userData); return;
    case TBindingRowKind::brRecordField:
        RegisterRecordField(walk.RecordIndex, row.Text, row.TypeName, count, userData);
        return;
    case TBindingRowKind::brClass:
        RegisterClassType(row.Class, walk.Owner, userData);
        walk.Class = row.Class;
        return;
    case TBindingRowKind::brMethod: RegisterMethod(CurrentClass(walk, row), row.Text, row.Adaptor, false, userData); return;
    // Differs from a method row only in the flag, which marks the entry as a shim.
    case TBindingRowKind::brShim: RegisterMethod(CurrentClass(walk, row), row.Text, row.Adaptor, true, userData); return;
    case TBindingRowKind::brProperty: RegisterProperty(CurrentClass(walk, row), row.Text, userData); return;
    case TBindingRowKind::brRoutine: RegisterRoutine(row.Text, row.Adaptor, walk.Owner, userData); return;
    case TBindingRowKind::brWrapperRoutine: RegisterStdRoutine(row.Text, row.Proc, count, walk.Owner, userData); return;
    case TBindingRowKind::brWrapperMethod:
        RegisterStdMethod(CurrentClass(walk, row), row.Text, row.Proc, count, userData);
        return;
    case TBindingRowKind::brVariable: RegisterFrameworkVariable(row.Text, row.TypeName, row.Address, walk.Owner, userData); return;
    case TBindingRowKind::brTypeAlias: AddTypeAlias(row.Text, row.TypeName); return;
    case TBindingRowKind::brObject: RegisterObject(walk, row); return;
    }
}

}  // namespace

// Each table starts with a fresh walk, so no namespace or class carries over from the table
// before. An exception ends the walk at the failing row, and nothing here withdraws the rows
// already registered.
void RegisterBindingTable(const TBindingTable& table) {
    TWalk walk;
    for (const TBindingRow& row : table) RegisterRow(walk, row);
}
