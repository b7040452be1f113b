// Stores through PUT PROPERTY (characters of texts, array elements, default properties and
// members of script and host objects) and TYPE CAST. The value to store lies on the argument
// stack above the index values.
#include "framework/base/Exception.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

bool IsScriptRoutine(const TVOVSymbolTable& symbols, std::int32_t id) { return id > 0 && symbols.GetKind(id) == KindSUB; }

}  // namespace

void TVOVCode::OperPutProperty() {
    const TVOVCodeRec row = CurrentRow();
    const std::int32_t kind = FSymbolTable.GetKind(row.Arg1);
    if (kind == KindVAR || kind == KindHVAR || kind == KindHOBJECT) return PutIntoValue(row);
    if (kind == KindREF) return PutIntoMember(row);
    PropertyNotFound(row.Arg1);
}

// A store into an indexed variable: a character of its text, an element of its array, or its
// object's default property (or, without one, the property the index names).
void TVOVCode::PutIntoValue(const TVOVCodeRec& row) {
    Variant w;
    FSymbolTable.GetValue(row.Arg1, w);
    if (w.VType == varString) {
        if (row.Arg2 > 2) throw TZOVOrovuzFailure("Too many actual parameters");
        if (row.Arg2 < 2) throw TZOVOrovuzFailure("Not enough parameters");
        if (FSymbolTable.GetKind(row.Arg1) == KindVAR && !IsAlias(*FSymbolTable.GetAddr(row.Arg1))) {
            CurrentRow().Op = OP_PUT_STRING_ELEMENT;
            RowsRewritten();
            return OperPutStringElement();
        }
        // Host storage gets a private copy with the character changed.
        const std::string character = ToString(PopValue());
        if (character.empty()) throw TZOVOrovuzFailure("Index out of range");
        const std::size_t at = TextPosition(w.Text());
        Variant copy(std::string_view(w.Text()));
        PutCharacter(copy, at, character[0]);
        FSymbolTable.PutValue(row.Arg1, copy);
        ++N;
        return;
    }
    if (IsElementContainer(w)) {
        CurrentRow().Op = OP_PUT_ITEM;
        RowsRewritten();
        return PutItem(false);
    }
    if (!IsObject(w)) {
        if (OnWriteDumps) OnWriteDumps();
        PropertyNotFound(row.Arg1);
    }
    PutIntoDefaultProperty(ScriptObjectOf(w), FSymbolTable.GetAddressEx(row.Arg1), row.Arg2);
}

// The object's default property takes the value with the other values as indexes; a script
// write accessor is entered with all of them as its arguments.
void TVOVCode::PutIntoDefaultProperty(TZOVOrovuzObject& object, Variant* self, std::int32_t valueCount) {
    TVOVProperty* slot = object.PropertyList.GetDefaultProperty();
    if (slot && IsScriptRoutine(FSymbolTable, slot->GetWriteID())) {
        CallSub(slot->GetWriteID(), valueCount, self, 0, false);
        return;
    }
    const Variant value = PopValue();
    if (slot) {
        slot->PutValue(valueCount - 1, value);
    } else {
        if (valueCount < 2) throw TZOVOrovuzFailure("Not enough parameters");
        const auto* name = static_cast<const Variant*>(reinterpret_cast<void*>(Stack.GetItem(Stack.Count() - valueCount + 2)));
        object.PutProperty(CreateNameIndex(ToStr(FValues, *GetTerminal(const_cast<Variant*>(name))), ClassEngine()), value,
                           valueCount - 2);
        Stack.Pop();
    }
    ++N;
}

void TVOVCode::PutIntoMember(const TVOVCodeRec& row) {
    if (row.Arg1Cache != 0 && WriteRememberedField(row)) return;
    Variant held;
    FSymbolTable.GetVariant(row.Arg1, held);
    if (IsUndefined(held)) throw TZOVOrovuzFailure("Incompatible types");
    TZOVOrovuzObject& object = ScriptObjectOf(held);
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg1);
    const TVOVMemberRec* member =
        object.ClassRec ? object.ClassRec->FindMember(nameIndex, maAny, Upcase || object.ClassRec->IsCaseInsensitive()) : nullptr;
    if (member) member->CheckAccess();
    if (member && member->IsPublished) {
        CurrentRow().Op = OP_PUT_PUBLISHED_PROPERTY;
        RowsRewritten();
        const Variant value = PopValue();
        DropArguments(row.Arg2 - 1);
        object.PutPublishedProperty(FSymbolTable.GetName(row.Arg1), value);
        ++N;
        return;
    }
    if (member && !member->Definition) {
        if (member->ID <= 0) PropertyNotFound(row.Arg1);
        const std::int32_t kind = FSymbolTable.GetKind(member->ID);
        if (kind == KindPROP && IsScriptRoutine(FSymbolTable, member->WriteID)) {
            CallSub(member->WriteID, row.Arg2, FSymbolTable.GetAddr(row.Arg1), 0, false);
            return;
        }
        if (kind == KindPROP && member->WriteID > 0) {
            const Variant value = PopValue();
            DropArguments(row.Arg2 - 1);
            object.PutProperty(FSymbolTable.GetNameIndex(member->WriteID), value, 0);
            ++N;
            return;
        }
        if (kind == KindREF) return PutIntoReferenceMember(row, object, *member);
        if (kind != KindVAR) throw Exception("Internal error in PUT PROPERTY");
    }
    // A field, a host member (whose definition writes it) or a name the class does not know.
    if (member) RememberFieldWrite(object, *member, nameIndex);
    const Variant value = PopValue();
    object.PutProperty(nameIndex, value, row.Arg2 - 1);
    ++N;
}

// A member that is itself a reference: an object it holds with a default property takes the
// value there; otherwise the value (a structure as a copy) is stored.
void TVOVCode::PutIntoReferenceMember(const TVOVCodeRec& row, TZOVOrovuzObject& object, const TVOVMemberRec& member) {
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg1);
    TVOVProperty* slot = object.SafeGet(nameIndex);
    if (slot && member.WriteID == 0) {
        Variant* cell = slot->PTerminalValue();
        TZOVOrovuzObject* held = LiveScriptObject(*cell);
        if (held && !VovArrayOf(*cell) && held->PropertyList.GetDefaultProperty())
            return PutIntoDefaultProperty(*held, cell, row.Arg2);
    }
    Variant value;
    DuplicateObject(PopValue(), value);
    object.PutProperty(nameIndex, value, row.Arg2 - 1);
    ++N;
}

void TVOVCode::OperTypeCast() {
    const TVOVCodeRec row = CurrentRow();
    Variant result;
    TypeCast(row.Arg1, PopValue(), result);
    StoreCopy(row.Res, result);
    ++N;
}

// Base types convert the value; a script class relabels the object it holds (for every holder).
void TVOVCode::TypeCast(std::int32_t typeID, const Variant& v, Variant& result) {
    if (typeID < 1 || typeID > kBaseTypeCount) {
        result = v;
        if (TZOVOrovuzObject* object = LiveScriptObject(v))
            if (TVOVClassRec* record = ClassEngine().ClassList().FindClassByName(FSymbolTable.GetName(typeID))) object->ClassRec = record;
        return;
    }
    if (typeID == typeBOOLEAN) return ToBoolean(v, result);
    if (typeID == typeINTEGER || typeID == typeWORD || typeID == typeSHORTINT || typeID == typeSMALLINT)
        return void(result = Variant(ToInteger(v)));
    if (typeID == typeCARDINAL || typeID == typeDOUBLE || typeID == typeINT64) return ToNumber(v, result);
    if (typeID == typeSTRING) return void(result = Variant(ToString(v)));
}
