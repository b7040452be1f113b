#include <cstdlib>
#include <new>

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassLine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/FieldList.h"
#include "script/engine/InstanceSlotPlan.h"
#include "script/engine/NameList.h"
#include "script/engine/ObjectInitialisers.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

TZOVOrovuzObjectClass BooleanClass = nullptr;
TZOVOrovuzObjectClass NumberClass = nullptr;
TZOVOrovuzObjectClass StringClass = nullptr;
TZOVOrovuzObjectClass DateClass = nullptr;
TZOVOrovuzObjectClass FunctionClass = nullptr;

namespace {

// A record and its ancestors, the record first; a chain that comes back ends there. An imported
// class without a linked ancestor goes on with the class named as its ancestor.
TClassLine InstanceLineOf(const TVOVClassRec* record, const TVOVClassList& classes) {
    TClassLine line;
    for (const TVOVClassRec* c = record; c && !line.Contains(c);) {
        line.Add(c);
        if (c->Ancestor) c = c->Ancestor;
        else if (c->ClassDef && !c->AncestorName.empty()) c = classes.FindClassByName(c->AncestorName);
        else c = nullptr;
    }
    return line;
}

// Zero-filled record storage of the size the host class declares, owned by the object.
void AllocateRecordStorage(TZOVOrovuzObject& object, const TVOVClassDefinition* def) {
    if (!def || def->RecordSize <= 0) return;
    object.ExtraPtr = std::calloc(1, static_cast<std::size_t>(def->RecordSize));
    if (!object.ExtraPtr) throw std::bad_alloc();
    object.ExtraPtrSize = def->RecordSize;
}

// A with-evaluation in a method binds the field's symbol to that field of the object the method
// ran on, and the binding outlives the call. A new object's initialiser must not write into that
// earlier object: it runs on the symbol as a plain cell of its own, and the binding comes back
// after. The entry is looked up anew each time, as the nested run may add symbols.
class TUnboundFieldSymbol {
public:
    TUnboundFieldSymbol(TVOVSymbolTable& symbols, std::int32_t id)
        : FSymbols(symbols), FID(id), FBound(symbols.GetKind(id) == KindREF), FAccess(symbols.GetByRef(id)) {
        if (!FBound) return;
        Variant* cell = FSymbols.GetAddr(FID);
        Variant::RawCopy(FReferred, *cell);
        Variant::RawCopy(*cell, Variant());
        FSymbols.SetKind(FID, KindVAR);
        FSymbols.SetByRef(FID, 0);
    }
    ~TUnboundFieldSymbol() {
        if (!FBound) return;
        Variant* cell = FSymbols.GetAddr(FID);
        cell->Clear();
        Variant::RawCopy(*cell, FReferred);
        Variant::RawCopy(FReferred, Variant());
        FSymbols.SetKind(FID, KindREF);
        FSymbols.SetByRef(FID, FAccess);
    }
    TUnboundFieldSymbol(const TUnboundFieldSymbol&) = delete;
    TUnboundFieldSymbol& operator=(const TUnboundFieldSymbol&) = delete;

private:
    TVOVSymbolTable& FSymbols;
    std::int32_t FID;
    bool FBound;
    std::int32_t FAccess;
    Variant FReferred;  // the reference's cell as it was: it never owns the object it holds
};

// A new slot of the member written as it stands: no accessor, host definition or published
// property in the way, so its value is its own cell.
bool IsPlainSlot(const TVOVProperty& slot, const TVOVMemberRec& member) {
    return member.WriteID == 0 && !slot.OwnDefinition() && !member.Definition && !member.IsPublished;
}

// A field whose initialiser only copies a constant gets the copy straight into its new slot. The
// nested run would also leave it in the field's symbol when nothing binds that symbol; a bound
// symbol comes back as it was.
bool PutConstantStartValue(TVOVProperty& slot, const TVOVMemberRec& member, TVOVSymbolTable& symbols, TVOVCode& code) {
    const std::int32_t row = code.ConstantInitialiserRow(member.InitPos);
    if (row == 0 || code.Row(row).Res != member.ID || !IsPlainSlot(slot, member)) return false;
    const std::int32_t kind = symbols.GetKind(member.ID);
    if (kind != KindVAR && kind != KindREF) return false;
    const Variant* constant = GetTerminal(symbols.GetAddr(code.Row(row).Arg2));
    if (!constant) constant = &Undefined;
    if (IsObject(*constant)) return false;  // an object is copied by the assignment's own rules
    CopyCell(slot.Value, *constant);
    // The symbol's cell may move when it gets one of its own: the slot's copy goes there.
    if (kind == KindVAR) symbols.PutVariant(member.ID, slot.Value);
    if (code.OnTerminated) code.OnTerminated();  // the nested run's end
    return true;
}

// The initialisers of the class's non-static fields that the object shows (not those hidden by a
// descendant's field of the same name); each value goes into the object's property.
void RunFieldInitialisers(TZOVOrovuzObject& object, const TVOVClassRec& c, TVOVSymbolTable& symbols, TVOVCode& code,
                          std::int32_t creatingRow) {
    for (int i = 0; i < c.MemberList.Count(); ++i) {
        const TVOVMemberRec* member = c.MemberList.GetRecord(i);
        if (member->Kind != KindVAR || member->IsStatic() || member->InitPos <= 0) continue;
        const std::int32_t key = c.MemberList.GetNameID(i);
        TVOVProperty* slot = object.PropertyList.GetObject(key);
        if (!slot || slot->Member != member) continue;
        if (PutConstantStartValue(*slot, *member, symbols, code)) continue;
        TUnboundFieldSymbol own(symbols, member->ID);
        if (!code.RunConstantInitialiser(member->InitPos) && !RunNested(code, member->InitPos).empty())
            code.PassOnNestedRunError(creatingRow);
        Variant value;
        symbols.GetVariant(member->ID, value);
        object.PutProperty(key, value, 0);
    }
}

// The first non-static method with initialisation code, in the class and then its linked
// ancestors: the class's constructor block; 0 when none. The linked ancestors are the instance
// line up to the first class without one.
std::int32_t ConstructorBlockOf(const TClassLine& instanceLine) {
    for (const TVOVClassRec* c : instanceLine) {
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            const TVOVMemberRec* member = c->MemberList.GetRecord(i);
            if (member->Kind == KindSUB && !member->IsStatic() && member->InitPos > 0) return member->ID;
        }
        if (!c->Ancestor) break;
    }
    return 0;
}

}  // namespace

TZOVOrovuzObject* TVOVClassRec::CreateScriptObject(const std::string& name) {
    TVOVCode& code = FScripter->Code();
    const std::int32_t creatingRow = code.N;
    const TClassLine line = InstanceLineOf(this, FScripter->ClassList());
    if (FScripter->FieldList().Empty()) {
        if (!SlotPlanFits(FSlotPlan, line, code.Card))
            MakeSlotPlan(FSlotPlan, line, code.Card, FScripter->NameList(), ConstructorBlockOf(line));
        if (FSlotPlan.Usable) return CreatePlannedObject(creatingRow);
    }
    // At most a slot per member: the object is made with room for them.
    int members = 0;
    for (const TVOVClassRec* c : line) members += c->MemberList.Count();
    TZOVOrovuzObject* object = TZOVOrovuzObject::WithSlotRoom(this, members);
    AllocateRecordStorage(*object, ClassDef);
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    const TVOVFieldList& hostFields = FScripter->FieldList();
    for (const TVOVClassRec* c : line) {
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            TVOVMemberRec* member = c->MemberList.GetRecord(i);
            const std::int32_t key = c->MemberList.GetNameID(i);
            if (member->Kind == KindVAR) {
                TVOVProperty* slot =
                    object->CreateProperty(key, member->IsStatic() ? symbols.GetAddr(member->ID) : &Undefined, member);
                if (member->IsStatic() || hostFields.Empty()) continue;
                const TVOVFieldRec* field = hostFields.FindRecord(name, Name, FScripter->NameList().Get(key));
                if (field && field->Variable) slot->SetOwnDefinition(field->Variable.get());
            } else if (member->Kind == KindPROP) {
                if (member->IsPublished || !object->PropertyList.FindProperty(key, FScripter->NameList()))
                    object->CreateProperty(key, &Undefined, member);
            } else if (member->Kind == KindSUB && !member->IsStatic()) {
                object->CreateProperty(key, &Undefined, member);
            } else if (member->Kind == KindCONST) {
                // A constant the host registered on the class reads the same through an instance.
                object->CreateProperty(key, member->ID > 0 ? symbols.GetAddr(member->ID) : &Undefined, member);
            }
        }
        RunFieldInitialisers(*object, *c, symbols, code, creatingRow);
    }
    if (const std::int32_t block = ConstructorBlockOf(line))
        if (!RunConstructorBlock(*FScripter, *object, block).empty()) code.PassOnNestedRunError(creatingRow);
    return object;
}

TZOVOrovuzObject* TVOVClassRec::CreatePlannedObject(std::int32_t creatingRow) {
    TZOVOrovuzObject* object = TZOVOrovuzObject::WithSlotRoom(this, FSlotPlan.Room);
    AllocateRecordStorage(*object, ClassDef);
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    for (const TInstanceSlotPlan::TSlot& slot : FSlotPlan.Slots)
        object->PropertyList.Add(slot.Key, object, slot.FromSymbol ? symbols.GetAddr(slot.Member->ID) : &Undefined, slot.Member);
    if (FSlotPlan.ConstructorBlock && !RunConstructorBlock(*FScripter, *object, FSlotPlan.ConstructorBlock).empty())
        FScripter->Code().PassOnNestedRunError(creatingRow);
    return object;
}

TZOVOrovuzObject* TVOVClassRec::LiveClassObject() const {
    if (ClassID > 0) {
        Variant current;
        FScripter->SymbolTable().GetVariant(ClassID, current);
        return LiveScriptObject(current);
    }
    TZOVOrovuzObject* live = ClassObject ? LiveScriptObject(ClassObject, FClassObjectSerial) : nullptr;
    return live && FScripter->ObjectList().Holds(*live) ? live : nullptr;
}

TZOVOrovuzObject* TVOVClassRec::CreateClassObject() {
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    TZOVOrovuzObject* object = LiveClassObject();
    if (!object) {
        object = new TZOVOrovuzObject(this);
        object->IsClassObject = true;
    }
    // The same line as member lookups walk: an imported class reaches its ancestor's static
    // members by the ancestor's name.
    for (const TVOVClassRec* c : InstanceLineOf(this, FScripter->ClassList())) {
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            TVOVMemberRec* member = c->MemberList.GetRecord(i);
            const std::int32_t key = c->MemberList.GetNameID(i);
            if (object->PropertyList.GetObject(key)) continue;
            const bool isStatic = member->IsStatic();
            if (member->Kind == KindTYPE) {
                member->Modifiers |= ModifierBit(modSTATIC);
                object->CreateProperty(key, symbols.GetAddr(member->ID), member);
            } else if (!isStatic) {
                continue;
            } else if (member->Kind == KindVAR || member->Kind == KindCONST || member->Kind == KindSUB) {
                object->CreateProperty(key, member->ID ? symbols.GetAddr(member->ID) : &Undefined, member);
            } else if (member->Kind == KindPROP) {
                object->CreateProperty(key, &Undefined, member);
            }
        }
    }
    ClassObject = object;
    FClassObjectSerial = object->Serial();
    // A host class's symbol keeps its class object in the engine's cell for it: the owner's class
    // object binds the nested name to that cell, so a host namespace is reached through it.
    symbols.SetKind(ClassID, KindTYPE);
    symbols.PutVariant(ClassID, ScriptObjectToVariant(object));
    return object;
}

TZOVOrovuzObject* TVOVClassList::CreateScriptObject(std::int32_t classID) {
    TVOVClassRec* record = FindClass(classID);
    return record ? record->CreateScriptObject("") : nullptr;
}

void TVOVClassList::CreateClassObjects(int from) {
    for (int i = std::max(from, 0); i < Count(); ++i) {
        TVOVClassRec* record = GetRecord(i);
        if (!record->LiveClassObject()) {
            record->CreateClassObject();
            LinkRecord(record);
            if (from > 0 && record->OwnerRec) record->OwnerRec->CreateClassObject();
        } else if (record->ClassID == FScripter.SymbolTable().RootNamespaceID()) {
            // The root namespace's class object outlives recompilations: it gains the members
            // compiled since.
            record->CreateClassObject();
        }
        RememberByName(record);
    }
}

bool TVOVClassList::InitStaticFields(int from) {
    for (int i = std::max(from, 0); i < Count(); ++i)
        if (!GetRecord(i)->InitStaticFields()) return false;
    return true;
}

TZOVOrovuzObject* TVOVClassList::Box(TZOVOrovuzObjectClass cls, TVOVClassRec* record, const char* name, const Variant& primitive) {
    if (!cls || !record) throw TZOVOrovuzFailure(Format("Class \"%s\" not found", {name}));
    TZOVOrovuzObject* object = cls(record);
    object->SetDefaultValue(primitive);
    object->RunStage = 1;
    return object;
}

TZOVOrovuzObject* TVOVClassList::CreateBooleanObject(const Variant& v) {
    Variant primitive;
    ToBoolean(v, primitive);
    return Box(BooleanClass, BooleanClassRec, "Boolean", primitive);
}

TZOVOrovuzObject* TVOVClassList::CreateNumberObject(const Variant& v) {
    Variant primitive;
    ToNumber(v, primitive);
    return Box(NumberClass, NumberClassRec, "Number", primitive);
}

TZOVOrovuzObject* TVOVClassList::CreateStringObject(const Variant& v) {
    return Box(StringClass, StringClassRec, "String", AsTextVariant(v));
}

TZOVOrovuzObject* TVOVClassList::CreateDateObject(const Variant& v) {
    Variant primitive;
    ToDate(v, primitive);
    return Box(DateClass, DateClassRec, "Date", primitive);
}

TZOVOrovuzObject* TVOVClassList::CreateFunctionObject(const Variant& v) {
    return Box(FunctionClass, FunctionClassRec, "Function", v);
}
