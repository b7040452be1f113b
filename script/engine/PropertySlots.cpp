/*
 * Reads, writes and addresses one member of a script object, wherever its value lives: in the slot
 * itself, in a static member's symbol cell, in a borrowed cell, behind a script accessor or in the
 * host. GetValue, PutValue and GetAddress decide in the same order, accessor first, then
 * definition, then the slot's cell, so a change to that order belongs in all three. Index values
 * wait on the engine's stack and are passed along as a count. The searches at the end find a slot
 * by name or by its default mark.
 */
#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/StackedIndexes.h"
#include "script/engine/SymbolTable.h"

namespace {

// The three value methods call this first, so an owner without an engine fails even where its
// plain value could have been reached.
TVOVClassEngine& EngineOf(const TZOVOrovuzObject& owner) {
    TVOVClassEngine* engine = owner.Scripter();
    if (!engine) throw TZOVOrovuzFailure("Object has no engine");
    return *engine;
}

bool IsText(const Variant& v) { return v.VType == varString; }

// Members defined by these kinds have no value to read, write or address; the callers report them
// as not found before touching the host.
bool NotFoundKind(TVOVDefKind kind) {
    return kind == TVOVDefKind::dkClass || kind == TVOVDefKind::dkMethod || kind == TVOVDefKind::dkRTTIType;
}

[[noreturn]] void PropertyNotFound(const std::string& name) {
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {name}));
}

// The owner's slot named like a field accessor.
TVOVProperty& AccessorSlot(TZOVOrovuzObject& owner, std::int32_t accessorID) {
    TVOVClassEngine& engine = EngineOf(owner);
    // The accessor ID belongs to a symbol of the class while the storage belongs to this owner, so
    // the name index links the two.
    const std::int32_t nameIndex = engine.SymbolTable().GetNameIndex(accessorID);
    TVOVProperty* slot = owner.PropertyList.FindProperty(nameIndex, engine.NameList());
    if (!slot) PropertyNotFound(engine.SymbolTable().GetName(accessorID));
    return *slot;
}

}  // namespace

TVOVProperty::TVOVProperty(TZOVOrovuzObject* owner, const Variant* pValue, TVOVMemberRec* member)
    : Owner(owner), Member(member) {
    if (member && member->IsStatic()) {
        if (member->ID > 0 && member->Owner) {
            // The ID is kept rather than the cell's address: PValue looks the address up at each
            // call. The initial value is not used here.
            FStaticID = member->ID;
        } else if (pValue && pValue != &Undefined) {
            // The cell is borrowed: it must outlive its use by this slot, and writes through the
            // slot change the caller's variable. The shared empty value is refused above, since
            // such a write would reach every user of it.
            FCell = const_cast<Variant*>(pValue);
            FHolds = THolds::Cell;
        }
        return;
    }
    if (pValue && (!member || !IsUndefined(*pValue))) Value = *pValue;
}

std::int32_t TVOVProperty::GetKind() const { return Member ? Member->Kind : KindPROP; }
bool TVOVProperty::IsStatic() const { return Member && Member->IsStatic(); }
TVOVDefinition* TVOVProperty::Definition() const {
    if (TVOVDefinition* own = OwnDefinition()) return own;
    return Member ? Member->Definition : nullptr;
}

void TVOVProperty::SetOwnDefinition(TVOVDefinition* def) {
    // A slot bound to a static symbol or a borrowed cell keeps that binding, and the call does
    // nothing. Otherwise null takes the slot's own definition away again.
    if (FHolds == THolds::Cell || FStaticID) return;
    FDefinition = def;
    FHolds = def ? THolds::Definition : THolds::Nothing;
}

// The 0 of a slot without a member never matches in FindProperty, which searches only for positive
// indexes.
std::int32_t TVOVProperty::UpperCaseNameIndex() const { return Member ? Member->UpperCaseNameIndex : 0; }
std::int32_t TVOVProperty::GetReadID() const { return Member ? Member->ReadID : 0; }
std::int32_t TVOVProperty::GetWriteID() const { return Member ? Member->WriteID : 0; }

Variant* TVOVProperty::PValue() const {
    // The constructor sets FStaticID only when the member and its owner are both non-null; the
    // dereferences below rest on that.
    if (FStaticID) {
        TVOVSymbolTable& symbols = Member->Owner->Scripter().SymbolTable();
        Variant* cell = symbols.GetAddr(FStaticID);
        // An entry without a cell of its own gets one, so the shared empty value is never written.
        return cell && cell != &Undefined ? cell : symbols.AllocateVar(FStaticID);
    }
    return FHolds == THolds::Cell ? FCell : const_cast<Variant*>(&Value);
}

// Following the alias makes plain reads and writes reach the variable it stands for, instead of
// replacing the alias.
Variant* TVOVProperty::PTerminalValue() const { return GetTerminal(PValue()); }

void TVOVProperty::GetValue(int indexCount, Variant& result) {
    TVOVClassEngine& engine = EngineOf(*Owner);
    if (const std::int32_t readID = GetReadID()) {
        // A KindSUB accessor is run with the index values as its arguments; any other kind names a
        // field of the same object, whose value is copied.
        if (engine.SymbolTable().GetKind(readID) == KindSUB) engine.EvalGetter(*Owner, readID, indexCount, result);
        else result = *AccessorSlot(*Owner, readID).PTerminalValue();
        return;
    }
    if (TVOVDefinition* def = Definition()) {
        if (NotFoundKind(def->Kind)) PropertyNotFound(def->Name);
        if (def->Kind == TVOVDefKind::dkProperty) return def->ReadMember(*Owner, indexCount, result);  // its getter may take them
        ReadHostValue(*def, result);
        ApplyStackedIndexes(engine, def->Name, indexCount, result);  // the other kinds take no indexes: their value does
        return;
    }
    Variant& value = *PTerminalValue();
    // When no element could be read, the index values still have to leave the stack, or later
    // operations would take them for their own.
    if (indexCount == 0) result = value;
    else if (!ReadStackedElement(engine, value, indexCount, result)) DropStackedValues(engine, indexCount);  // nothing read
}

void TVOVProperty::PutValue(int indexCount, const Variant& value) {
    TVOVClassEngine& engine = EngineOf(*Owner);
    if (const std::int32_t writeID = GetWriteID()) {
        if (engine.SymbolTable().GetKind(writeID) == KindSUB) engine.EvalSetter(*Owner, writeID, indexCount, value);
        else *AccessorSlot(*Owner, writeID).PTerminalValue() = value;
        return;
    }
    if (TVOVDefinition* def = Definition()) {
        if (NotFoundKind(def->Kind)) PropertyNotFound(def->Name);
        // This comes before the index handling, so an element of a constant cannot be stored
        // either.
        if (def->Kind == TVOVDefKind::dkConstant)
            throw TZOVOrovuzFailure(Format("Cannot write read-only property %s", {def->Name}));
        if (def->Kind == TVOVDefKind::dkProperty || indexCount == 0) return WriteHostValue(*def, indexCount, value);
        // The other kinds take no indexes: they go to the member's value, which is written back.
        Variant whole;
        ReadHostValue(*def, whole);
        PutStackedIndexes(engine, def->Name, indexCount, whole, value);
        // The indexes were meant for the element store above. The changed copy therefore goes back
        // whole, with a count of 0; without this step the host would keep the old value.
        return WriteHostValue(*def, 0, whole);
    }
    Variant& target = *PTerminalValue();
    if (indexCount == 0) target = value;
    else if (!WriteStackedElement(engine, target, indexCount, value)) DropStackedValues(engine, indexCount);  // nothing written
}

// Object and interface members keep their value in the slot's cell, not in the host.
// WriteHostValue and GetAddress make the same choice, so all three meet at one cell.
void TVOVProperty::ReadHostValue(TVOVDefinition& def, Variant& result) {
    if (def.Kind == TVOVDefKind::dkObject || def.Kind == TVOVDefKind::dkInterface) result = *PValue();
    else def.ReadMember(*Owner, 0, result);
}

void TVOVProperty::WriteHostValue(TVOVDefinition& def, int indexCount, const Variant& value) {
    if (def.Kind == TVOVDefKind::dkObject || def.Kind == TVOVDefKind::dkInterface) *PValue() = value;
    else def.WriteMember(*Owner, indexCount, value);
}

Variant* TVOVProperty::GetAddress(int indexCount) {
    TVOVClassEngine& engine = EngineOf(*Owner);
    if (const std::int32_t readID = GetReadID()) {
        if (engine.SymbolTable().GetKind(readID) != KindSUB) return AccessorSlot(*Owner, readID).PValue();
        // The getter fills a local first, so Value keeps its former content if the getter throws.
        // The address returned stays the same from call to call, and the next one overwrites what
        // it shows.
        Variant result;
        engine.EvalGetter(*Owner, readID, indexCount, result);
        Value = result;  // the getter's result lives on in the slot's own cell
        return &Value;
    }
    if (TVOVDefinition* def = Definition()) {
        if (NotFoundKind(def->Kind)) PropertyNotFound(def->Name);
        if (def->Kind == TVOVDefKind::dkObject || def->Kind == TVOVDefKind::dkInterface) return PValue();
        if (def->Kind == TVOVDefKind::dkProperty) {
            def->ReadMember(*Owner, indexCount, Value);  // a host property has no cell: its value lives on in the slot's
            return &Value;
        }
        return def->MemberAddress(*Owner, indexCount);
    }
    Variant& value = *PTerminalValue();
    if (indexCount == 0) return &value;
    // A character inside a text is no Variant, so there is no cell to point to.
    if (IsText(value)) throw TZOVOrovuzFailure("Operator not applicable to this operand type");
    if (TVOVArray* array = VovArrayOf(value)) {
        // Only the elements of an untyped array are handed out as Variant cells. Callers must
        // expect null here, and also for an indexed value that is no array.
        if (array->Typed()) return nullptr;
        return static_cast<Variant*>(array->GetPtr(PopStackedIndexes(engine, indexCount)));
    }
    if (value.IsArray()) {
        const std::vector<std::int32_t> indexes = PopStackedIndexes(engine, indexCount);
        return &ArrayGet(value, indexes);
    }
    return nullptr;
}

TVOVProperty* TVOVPropertyList::FindProperty(std::int32_t nameIndex, TVOVNameList& names) const {
    if (TVOVProperty* exact = GetObject(nameIndex)) return exact;
    // The second try ignores case by comparing upper-case name indexes. Without the check for 0 or
    // less, a name with no such index would match the first slot without a member, as that reports
    // 0 too.
    const std::int32_t upper = names.UpperCaseIndex(nameIndex);
    if (upper <= 0) return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->UpperCaseNameIndex() == upper) return GetRecord(i);
    return nullptr;
}

// The lowest position wins if several members are marked default. Null tells
// PutIntoDefaultProperty to take an index value as the property's name instead.
TVOVProperty* TVOVPropertyList::GetDefaultProperty() const {
    for (int i = 0; i < Count(); ++i)
        if (GetRecord(i)->Member && GetRecord(i)->Member->IsDefault()) return GetRecord(i);
    return nullptr;
}
