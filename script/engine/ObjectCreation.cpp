#include <algorithm>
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
#include "script/engine/SlotPlace.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

TZOVOrovuzObjectClass BooleanClass = nullptr;
TZOVOrovuzObjectClass NumberClass = nullptr;
TZOVOrovuzObjectClass StringClass = nullptr;
TZOVOrovuzObjectClass DateClass = nullptr;
TZOVOrovuzObjectClass FunctionClass = nullptr;

namespace {

// The class after `c` in an instance line: its linked ancestor, or for an imported class without
// one the class named as its ancestor.
const TVOVClassRec* NextInLine(const TVOVClassRec& c, const TVOVClassList& classes) {
    if (c.Ancestor) return c.Ancestor;
    if (c.ClassDef && !c.AncestorName.empty()) return classes.FindClassByName(c.AncestorName);
    return nullptr;
}

// A record and its ancestors, the record first; a chain that comes back ends there.
TClassLine InstanceLineOf(const TVOVClassRec* record, const TVOVClassList& classes) {
    TClassLine line;
    for (const TVOVClassRec* c = record; c && !line.Contains(c); c = NextInLine(*c, classes)) line.Add(c);
    return line;
}

// Whether InstanceLineOf(record) would give the plan's line, checked without making one.
bool LineIsPlanned(const TInstanceSlotPlan& plan, const TVOVClassRec* record, const TVOVClassList& classes) {
    if (plan.Line.empty() || plan.Line.front().Record != record) return false;
    for (std::size_t k = 0; k < plan.Line.size(); ++k) {
        const TVOVClassRec* next = NextInLine(*plan.Line[k].Record, classes);
        if (k + 1 < plan.Line.size()) {
            if (next != plan.Line[k + 1].Record) return false;
        } else if (next && std::none_of(plan.Line.begin(), plan.Line.end(),
                                        [next](const TInstanceSlotPlan::TLineClass& c) { return c.Record == next; })) {
            return false;
        }
    }
    return true;
}

// Whether the plan stands for the record's line and code as they are now. The line is checked
// first: only then are the plan's records known to be the line's own.
bool PlanStands(const TInstanceSlotPlan* plan, const TVOVClassRec* record, const TVOVClassList& classes,
                std::int32_t rows) {
    return plan && LineIsPlanned(*plan, record, classes) && SlotPlanFits(*plan, rows);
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

// A field whose initialiser only copies a constant, at `row` (0 for none), gets the copy straight
// into its new slot. The nested run would also leave it in the field's symbol when nothing binds
// that symbol; a bound symbol comes back as it was.
bool PutConstantStartValue(TVOVProperty& slot, const TVOVMemberRec& member, std::int32_t row, TVOVSymbolTable& symbols,
                           TVOVCode& code) {
    if (row == 0) return false;
    const TVOVCodeRec& assign = code.Row(row);
    if (assign.Res != member.ID || !IsPlainSlot(slot, member)) return false;
    const std::int32_t kind = symbols.GetKind(member.ID);
    if (kind != KindVAR && kind != KindREF) return false;
    const Variant* constant = GetTerminal(symbols.GetAddr(assign.Arg2));
    if (!constant) constant = &Undefined;
    if (IsObject(*constant)) return false;  // an object is copied by the assignment's own rules
    CopyCell(slot.Value, *constant);
    // The symbol's cell may move when it gets one of its own: the slot's copy goes there.
    if (kind == KindVAR) symbols.PutVariant(member.ID, slot.Value);
    if (code.OnTerminated) code.OnTerminated();  // the nested run's end
    return true;
}

// The start value of a field by its rows, which may change anything, into the object's property.
void RunStartValueRows(TZOVOrovuzObject& object, std::int32_t key, const TVOVMemberRec& member,
                       TVOVSymbolTable& symbols, TVOVCode& code, std::int32_t creatingRow) {
    TUnboundFieldSymbol own(symbols, member.ID);
    if (!code.RunConstantInitialiser(member.InitPos) && !RunNested(code, member.InitPos).empty())
        code.PassOnNestedRunError(creatingRow);
    Variant value;
    symbols.GetVariant(member.ID, value);
    object.PutProperty(key, value, 0);
}

// The initialisers of the class's non-static fields that the object shows (not those hidden by a
// descendant's field of the same name), from its member `from` on; each value goes into the
// object's property.
void RunFieldInitialisers(TZOVOrovuzObject& object, const TVOVClassRec& c, TVOVSymbolTable& symbols, TVOVCode& code,
                          std::int32_t creatingRow, int from = 0) {
    for (int i = from; i < c.MemberList.Count(); ++i) {
        const TVOVMemberRec* member = c.MemberList.GetRecord(i);
        if (member->Kind != KindVAR || member->IsStatic() || member->InitPos <= 0) continue;
        const std::int32_t key = c.MemberList.GetNameID(i);
        TVOVProperty* slot = object.PropertyList.GetObject(key);
        if (!slot || slot->Member != member) continue;
        if (!PutConstantStartValue(*slot, *member, code.ConstantInitialiserRow(member->InitPos), symbols, code))
            RunStartValueRows(object, key, *member, symbols, code, creatingRow);
    }
}

// The class's members take their slots in the object by the instance slot rule; a field the host
// registered for the object's name and class reads through the host's definition.
void AddClassSlots(TZOVOrovuzObject& object, const TVOVClassRec& c, const std::string& name,
                   const std::string& className, TVOVClassEngine& engine) {
    TVOVSymbolTable& symbols = engine.SymbolTable();
    const TVOVFieldList& hostFields = engine.FieldList();
    for (int i = 0; i < c.MemberList.Count(); ++i) {
        TVOVMemberRec* member = c.MemberList.GetRecord(i);
        const std::int32_t key = c.MemberList.GetNameID(i);
        TVOVProperty* slot = AddInstanceSlot(object.PropertyList, &object, key, member, symbols, engine.NameList());
        if (!slot || member->Kind != KindVAR || member->IsStatic() || hostFields.Empty()) continue;
        const TVOVFieldRec* field = hostFields.FindRecord(name, className, engine.NameList().Get(key));
        if (field && field->Variable) slot->SetOwnDefinition(field->Variable.get());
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

// A field symbol that a start value writes without giving it its first cell (which could move
// the value memory under whoever holds cells of it).
bool HasCellOfItsOwn(TVOVSymbolTable& symbols, std::int32_t id) {
    const Variant* cell = symbols.GetAddr(id);
    return cell && cell != &Undefined;
}

// The row of a planned start value's constant initialiser, as ConstantInitialiserRow gives it:
// the rows are looked at again only once they have changed.
std::int32_t PlannedConstantRow(const TInstanceSlotPlan::TStartValue& value, TVOVCode& code) {
    if (!code.TakesConstantInitialisers()) return 0;
    if (value.ConstantRowsGeneration != code.RowsGeneration()) {
        value.ConstantRow = code.ConstantInitialiserRow(value.Member->InitPos);
        value.ConstantRowsGeneration = code.RowsGeneration();
    }
    return value.ConstantRow;
}

// Whether the start value of `member` is put without anything that could fail: a constant that
// is no object copied in place, or rows that only let go of an interface the field symbol does
// not hold and copy such a constant (the start value of "var f = null;").
bool PutsStartValueQuietly(const TVOVMemberRec& member, TVOVSymbolTable& symbols, TVOVCode& code) {
    const std::int32_t kind = symbols.GetKind(member.ID);
    if ((kind != KindVAR && kind != KindREF) || !HasCellOfItsOwn(symbols, member.ID)) return false;
    const std::int32_t constantRow = code.ConstantInitialiserRow(member.InitPos);
    if (constantRow != 0) {
        const Variant* constant = GetTerminal(symbols.GetAddr(code.Row(constantRow).Arg2));
        return code.Row(constantRow).Res == member.ID && !(constant && IsObject(*constant));
    }
    std::int32_t row = member.InitPos + 1;
    while (row < code.Card && (code.Row(row).Op == OP_SKIP || code.Row(row).Op == OP_NOP)) ++row;
    if (row < code.Card && code.Row(row).Op == OP_DESTROY_INTF && code.Row(row).Arg1 == member.ID) {
        if (kind == KindVAR && IsObject(*GetTerminal(symbols.GetAddr(member.ID)))) return false;
        ++row;
    }
    if (row + 1 > code.Card) return false;
    const TVOVCodeRec& assign = code.Row(row);
    if (assign.Op != OP_ASSIGN || assign.AltID != 0 || assign.Arg1 != member.ID || assign.Res != member.ID ||
        code.Row(row + 1).Op != OP_HALT)
        return false;
    if (assign.Arg2 <= 0 || (symbols.GetKind(assign.Arg2) != KindCONST && assign.Arg2 != symbols.UndefinedID())) return false;
    const Variant* constant = GetTerminal(symbols.GetAddr(assign.Arg2));
    return !constant || !IsObject(*constant);
}

}  // namespace

TZOVOrovuzObject* TVOVClassRec::CreateScriptObject(const std::string& name) {
    TVOVCode& code = FScripter->Code();
    const std::int32_t creatingRow = code.N;
    // Host fields depend on the object's name: such objects are made the whole way.
    if (FScripter->FieldList().Empty()) {
        if (!PlanStands(FSlotPlan.get(), this, FScripter->ClassList(), code.Card)) {
            const TClassLine line = InstanceLineOf(this, FScripter->ClassList());
            FSlotPlan = MakeSlotPlan(line, code.Card, FScripter->SymbolTable(), FScripter->NameList(),
                                     ConstructorBlockOf(line));
        }
        return CreatePlannedObject(creatingRow);
    }
    const TClassLine line = InstanceLineOf(this, FScripter->ClassList());
    // At most a slot per member: the object is made with room for them.
    int members = 0;
    for (const TVOVClassRec* c : line) members += c->MemberList.Count();
    TZOVOrovuzObject* object = TZOVOrovuzObject::WithSlotRoom(this, members);
    AllocateRecordStorage(*object, ClassDef);
    for (const TVOVClassRec* c : line) {
        AddClassSlots(*object, *c, name, Name, *FScripter);
        RunFieldInitialisers(*object, *c, FScripter->SymbolTable(), code, creatingRow);
    }
    if (const std::int32_t block = ConstructorBlockOf(line))
        if (!RunConstructorBlock(*FScripter, *object, block).empty()) code.PassOnNestedRunError(creatingRow);
    return object;
}

bool TVOVClassRec::MakesPlannedObjectQuietly() const {
    TVOVCode& code = FScripter->Code();
    const TInstanceSlotPlan* plan = FSlotPlan.get();
    if (!FScripter->FieldList().Empty() || !PlanStands(plan, this, FScripter->ClassList(), code.Card) || plan->ConstructorBlock != 0)
        return false;
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    for (const TInstanceSlotPlan::TStartValue& value : plan->StartValues) {
        // A start value whose slot another member took is passed over (CreatePlannedObject).
        if (plan->Slots[static_cast<std::size_t>(value.Slot)].Member != value.Member) continue;
        if (!PutsStartValueQuietly(*value.Member, symbols, code)) return false;
    }
    return true;
}

std::intptr_t TVOVClassRec::PlannedSlotPlace(std::int32_t nameIndex, const TVOVMemberRec* member) const {
    const TInstanceSlotPlan* plan = FSlotPlan.get();
    if (!plan || plan->Slots.size() > static_cast<std::size_t>(kMaxPackedSlots)) return 0;
    const int count = static_cast<int>(plan->Slots.size());
    for (int i = 0; i < count; ++i)
        if (plan->Slots[static_cast<std::size_t>(i)].Key == nameIndex && plan->Slots[static_cast<std::size_t>(i)].Member == member)
            return PackSlotPlace(i, count, 0);
    return 0;
}

// Each class's slots are taken from the plan while the object's slots are those the plan gave it
// and the plan still stands; a start value that ran rows may have changed either, and from the
// first change on the rest of the line is made the whole way.
TZOVOrovuzObject* TVOVClassRec::CreatePlannedObject(std::int32_t creatingRow) {
    const TInstanceSlotPlan* plan = FSlotPlan.get();
    // Rows run for a start value may make the plan again, and another object of the class by it:
    // from then on this object's making keeps the plan it started with.
    std::shared_ptr<const TInstanceSlotPlan> kept;
    TZOVOrovuzObject* object = TZOVOrovuzObject::WithSlotRoom(this, plan->Room);
    AllocateRecordStorage(*object, ClassDef);
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    TVOVCode& code = FScripter->Code();
    TVOVPropertyList& slots = object->PropertyList;
    const TVOVClassList& classes = FScripter->ClassList();
    bool ranRows = false;
    const auto planHolds = [&] {
        if (ranRows && (FSlotPlan != kept || !PlanStands(plan, this, classes, code.Card))) return false;
        ranRows = false;
        return true;
    };
    bool asPlanned = true;
    int slot = 0;
    int start = 0;
    for (const TInstanceSlotPlan::TLineClass& c : plan->Line) {
        asPlanned = asPlanned && slots.Count() == slot && slots.Generation() == 0 && planHolds();
        if (!asPlanned) {
            AddClassSlots(*object, *c.Record, std::string(), Name, *FScripter);
            RunFieldInitialisers(*object, *c.Record, symbols, code, creatingRow);
            continue;
        }
        slots.Reserve(c.SlotsEnd - slot);
        for (; slot < c.SlotsEnd; ++slot) {
            const TInstanceSlotPlan::TSlot& planned = plan->Slots[slot];
            if (!planned.FromSymbol && !planned.Member->IsStatic())
                slots.AddUndefinedReserved(planned.Key, object, planned.Member);
            else
                slots.Add(planned.Key, object, planned.FromSymbol ? symbols.GetAddr(planned.Member->ID) : &Undefined,
                          planned.Member);
        }
        int next = 0;  // the member the whole way would look at next
        for (; start < c.StartValuesEnd; ++start) {
            const TInstanceSlotPlan::TStartValue& value = plan->StartValues[start];
            if (!planHolds()) {
                asPlanned = false;
                RunFieldInitialisers(*object, *c.Record, symbols, code, creatingRow, next);
                start = c.StartValuesEnd;
                break;
            }
            next = value.MemberIndex + 1;
            // Slots keep their places until one is taken away.
            TVOVProperty* target = slots.Generation() == 0 ? slots.GetRecord(value.Slot) : slots.GetObject(value.Key);
            if (!target || target->Member != value.Member ||
                PutConstantStartValue(*target, *value.Member, PlannedConstantRow(value, code), symbols, code))
                continue;
            if (!kept) kept = FSlotPlan;
            RunStartValueRows(*object, value.Key, *value.Member, symbols, code, creatingRow);
            ranRows = true;
        }
    }
    std::int32_t block = plan->ConstructorBlock;
    if (!asPlanned || !planHolds()) {
        TClassLine line;
        for (const TInstanceSlotPlan::TLineClass& c : plan->Line) line.Add(c.Record);
        block = ConstructorBlockOf(line);
    }
    if (block && !RunConstructorBlock(*FScripter, *object, block).empty()) code.PassOnNestedRunError(creatingRow);
    return object;
}

TZOVOrovuzObject* TVOVClassRec::LiveClassObject() const {
    if (ClassID > 0) {
        Variant current;
        FScripter->SymbolTable().GetVariant(ClassID, current);
        return LiveScriptObject(current);
    }
    TZOVOrovuzObject* live = ClassObject ? LiveScriptObject(ClassObject, FClassObjectHandle) : nullptr;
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
    FClassObjectHandle = object->Handle();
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
