// Calls of values and members: a CALL row whose callee is a variable (a text, an array, a
// function value or an object with a default property), a type (its constructor) or a member
// reference (a method, property or field of the referenced object, script or host), and the
// rows published properties of host objects are rewritten into.
#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/Code.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/RoutineValues.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

bool IsFunctionClass(const TVOVClassRec* record) { return record && record->AncestorName == "Function"; }

// Marks a call row's remembered member (Arg2Cache), with the reference's access and the class's
// member count and removals (the low bits of each), as a host may register and unregister members
// between calls: no address a row of another form keeps there looks like it.
constexpr std::intptr_t kMemberCallTag = std::intptr_t{0x4D43} << 48;
constexpr std::intptr_t kTagBits = std::intptr_t{0xFFFF} << 48;

std::intptr_t MemberKey(const TVOVClassRec& record, std::int32_t access) {
    const auto count = static_cast<std::intptr_t>(record.MemberList.Count() & 0xFFFF);
    const auto removals = static_cast<std::intptr_t>(record.MemberList.Generation() & 0xFFFFFF);
    return kMemberCallTag | removals << 24 | count << 8 | (access & 0xFF);
}

// Mark a call row's remembered member found in an ancestor of the object's class, and that the
// class's line has no member of the name: what the line gives may change with any class of it, so
// these hold while the class lines stand as they were (their generation, low 40 bits).
constexpr std::intptr_t kAncestorMemberTag = std::intptr_t{0x4D41} << 48;
constexpr std::intptr_t kMemberMissTag = std::intptr_t{0x4D4D} << 48;

std::intptr_t LineKey(std::intptr_t tag, std::int32_t access) {
    const auto lines = static_cast<std::intptr_t>(ClassLinesGeneration.load(std::memory_order_relaxed) & 0xFFFFFFFFFF);
    return tag | lines << 8 | (access & 0xFF);
}

// The key a row keeps beside `member` found for objects of `record`.
std::intptr_t FoundMemberKey(const TVOVClassRec& record, const TVOVMemberRec& member, std::int32_t access) {
    return member.Owner == &record ? MemberKey(record, access) : LineKey(kAncestorMemberTag, access);
}

// A call row turned into another form forgets the member it remembered.
void ForgetMember(TVOVCodeRec& row) { row.Arg1Cache = row.ResCache = row.Arg2Cache = 0; }

bool IsDelegateObject(const Variant& v) { return LiveRoutineDelegate(v) != nullptr; }

// An object whose class hands unknown members to a catch-all read routine (an automation object
// calls its server): such a member is called even where the call's result goes unused, or a
// statement like "doc.Save();" would do nothing at all.
bool ReadsUnknownMembers(const TZOVOrovuzObject& object) {
    const TVOVClassDefinition* def = object.IsImported() ? object.GetClassDef() : nullptr;
    return def && def->GetProcDef;
}

// Unknown members of the object are read by a class reader that reads only the object's value
// and properties and keeps no hold of the object.
bool ReadsUnknownMembersByValue(const TZOVOrovuzObject& object) {
    const TVOVClassDefinition* def = object.IsImported() ? object.GetClassDef() : nullptr;
    return def && def->GetProcDef && def->GetProcDef->ReadsCalledValueOnly;
}

// The names under which a call reaches a class's constructor: its own name, Create and New.
bool IsConstructorName(const std::string& name, const std::string& className) {
    return StrEql(name, "Create") || StrEql(name, "New") || (!className.empty() && StrEql(name, className));
}

// A host class named through its namespace (classes.TStringList) stands for its class wrapper, as
// the class's name alone does: scripts call its constructors and class methods through it.
TZOVOrovuzObject* HostClassWrapper(TVOVClassEngine& engine, const TVOVMemberRec& member) {
    const TVOVClassRec* nested = engine.ClassList().FindClass(member.ID);
    const TVOVClassDefinition* def = nested ? nested->ClassDef : nullptr;
    return def && def->HostClass ? engine.WrapClass(def->HostClass) : nullptr;
}

// Whether the symbol's name is the class's, in any case (a script symbol's name index is one of
// the class's list: the same index is the same name).
bool NamesTheClass(const TVOVSymbolTable& symbols, std::int32_t id, const TVOVClassRec& record) {
    if (id > 0 && id <= symbols.Card() && symbols.GetNameIndex(id) == record.NameIndex) return true;
    return StrEql(symbols.GetName(id), record.Name);
}

}  // namespace

[[noreturn]] void TVOVCode::PropertyNotFound(std::int32_t id) const {
    throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {FSymbolTable.GetName(id)}));
}

// Arguments nobody takes are dropped, so the argument stack stays as the call found it.
void TVOVCode::DropArguments(int count) {
    for (int i = 0; i < count; ++i) Stack.Pop();
}

void TVOVCode::ValueCall(const TVOVCodeRec& row) {
    if (CallCompiledValue(row)) return;
    Variant v;
    FSymbolTable.GetValue(row.Arg1, v);
    Variant* self = FSymbolTable.GetAddressEx(row.Arg1);
    if (v.VType == varString) {
        if (row.Arg2 > 1) throw TZOVOrovuzFailure("Too many actual parameters");
        if (row.Arg2 < 1) throw TZOVOrovuzFailure("Not enough parameters");
        // Only a symbol holding the text in its own cell can be read by the rewritten row.
        if (FSymbolTable.GetKind(row.Arg1) == KindVAR && !IsAlias(*FSymbolTable.GetAddr(row.Arg1))) {
            CurrentRow().Op = OP_GET_STRING_ELEMENT;
            RowsRewritten();
        }
        const std::size_t at = TextPosition(v.Text());
        StoreCopy(row.Res, Variant(std::string_view(&v.Text()[at], 1)));
        ++N;
        return;
    }
    if (const TVOVArray* array = VovArrayOf(v)) {
        if (!array->Typed() && row.Res > 0) {
            CurrentRow().Op = OP_GET_ITEM;
            RowsRewritten();
        }
        return GetItem(false);
    }
    if (IsVBArray(v)) {
        CurrentRow().Op = OP_GET_ITEM;
        RowsRewritten();
        return GetItem(false);
    }
    if (!IsObject(v)) PropertyNotFound(row.Arg1);
    if (IsDelegateObject(v)) return CallFunctionValue(v, row.Arg2, self, row.Res);
    TZOVOrovuzObject& object = ScriptObjectOf(v);
    if (!IsFunctionClass(object.ClassRec) || row.AltID != 0) return ApplyDefaultProperty(object, self, row.Arg2, row.Res);
    // A function object used as a class: its constructor.
    CallSub(object.ClassRec->GetConstructorID(), row.Arg2, self, row.Res, false);
}

// The arguments of a call go to the object's default property; an object without one takes a
// single argument as the name of the property to read.
void TVOVCode::ApplyDefaultProperty(TZOVOrovuzObject& object, Variant* self, std::int32_t argCount, std::int32_t res) {
    TVOVProperty* slot = object.PropertyList.GetDefaultProperty();
    Variant result;
    if (!slot) {
        if (argCount < 1) throw TZOVOrovuzFailure("Not enough parameters");
        const Variant* name = GetTerminal(static_cast<Variant*>(reinterpret_cast<void*>(Stack.GetItem(Stack.Count() - argCount + 1))));
        const std::int32_t nameIndex = CreateNameIndex(ToStr(FValues, *name), ClassEngine());
        object.GetProperty(nameIndex, argCount - 1, result);
        Stack.Pop();
    } else if (const std::int32_t reader = slot->GetReadID(); reader > 0 && FSymbolTable.GetKind(reader) == KindSUB) {
        CallSub(reader, argCount, self, res, false);
        return;
    } else {
        slot->GetValue(argCount, result);
    }
    StoreCopy(res, result);
    ++N;
}

void TVOVCode::TypeCall(const TVOVCodeRec& row) {
    const TVOVClassRec* record = ClassEngine().ClassList().FindClass(row.Arg1);
    const TVOVMemberRec* constructor =
        record ? record->FindMember(FSymbolTable.GetNameIndex(row.Arg1), maAny, Upcase || record->IsCaseInsensitive()) : nullptr;
    if (!constructor || constructor->ID <= 0) PropertyNotFound(row.Arg1);
    CallSub(constructor->ID, row.Arg2, FSymbolTable.GetAddr(row.Arg1), row.Res, true);
}

// The member a reference names: in the class of the running routine's ancestor for an
// inherited call, else in the object's class (a class's own name or New reaching its Create).
// A call row (a constructor's too) remembers what it found in an object's class, with the
// reference's access: a method's calls meet objects of one class again and again. An inherited
// call and a private member are looked up every time (both depend on the routines running).
// A member of the class itself is kept while the class's members stay; one of an ancestor, and
// that the line has no such member (`new C()` of a class without a constructor), while no class
// line changes (a host may unregister an ancestor's member between calls).
TVOVMemberRec* TVOVCode::ReferencedMember(const TZOVOrovuzObject& object, std::int32_t ref) {
    const auto access = static_cast<TVOVMemberAccess>(FSymbolTable.GetMemberAccess(ref));
    TVOVCodeRec& row = CurrentRow();
    const TVOVClassRec* const remembered = object.ClassRec;
    const bool callRow = row.Op == OP_CALL || row.Op == OP_CALL_CONSTRUCTOR;
    const bool mayRemember = Optimization && callRow && row.Arg1 == ref && remembered && !Upcase;
    // A class whose names are taken as written remembers a member found; a host class (its names
    // taken without regard to case) without ancestors remembers it too.
    const bool rememberMiss = mayRemember && access != maMyBase;
    const bool remember = rememberMiss && !remembered->IsCaseInsensitive();
    const bool rememberHost = mayRemember && access == maAny && !remembered->Ancestor && remembered->ClassDef;
    if (row.Arg1Cache == reinterpret_cast<std::intptr_t>(remembered)) {
        if ((remember || rememberHost) && (row.Arg2Cache == MemberKey(*remembered, access) ||
                                           row.Arg2Cache == LineKey(kAncestorMemberTag, access)))
            return reinterpret_cast<TVOVMemberRec*>(row.ResCache);
        if (rememberMiss && row.Arg2Cache == LineKey(kMemberMissTag, access)) return nullptr;
    }
    TVOVMemberRec* member = LookUpReferencedMember(object, ref, access);
    if (!member && rememberMiss) {
        row.Arg1Cache = reinterpret_cast<std::intptr_t>(remembered);
        row.ResCache = 0;
        row.Arg2Cache = LineKey(kMemberMissTag, access);
        RowsRewritten();
        return nullptr;
    }
    const bool kept = member && !HasModifier(member->Modifiers, modPRIVATE) && (remember || !member->IsPublished);
    if ((remember || rememberHost) && kept) {
        row.Arg1Cache = reinterpret_cast<std::intptr_t>(remembered);
        row.ResCache = reinterpret_cast<std::intptr_t>(member);
        row.Arg2Cache = FoundMemberKey(*remembered, *member, access);
        RowsRewritten();
    }
    return member;
}

// The class record a row remembers may go with the run.
void TVOVCode::ForgetMemberOf(TVOVCodeRec& row) {
    const std::intptr_t tag = row.Arg2Cache & kTagBits;
    if (tag == kMemberCallTag || tag == kAncestorMemberTag || tag == kMemberMissTag) {
        ForgetMember(row);
        RowsRewritten();
    }
}

// Whether the call row keeps the member ReferencedMember found for objects of `record` through a
// reference of `access`.
bool TVOVCode::RemembersMember(const TVOVCodeRec& row, const TVOVClassRec* record, std::int32_t access) const {
    return record && row.Op == OP_CALL && row.Arg1Cache == reinterpret_cast<std::intptr_t>(record) &&
           (row.Arg2Cache == MemberKey(*record, access) || row.Arg2Cache == LineKey(kAncestorMemberTag, access));
}

// The member call row `row` on a reference of `access` would find in an object of `record` as
// ReferencedMember finds it remembered; null when the row remembers none it would use as it is.
TVOVMemberRec* TVOVCode::RememberedCallMember(const TVOVCodeRec& row, const TVOVClassRec& record, std::int32_t access) const {
    if (!Optimization || Upcase || access == maMyBase || record.IsCaseInsensitive()) return nullptr;
    if (row.Arg1Cache != reinterpret_cast<std::intptr_t>(&record)) return nullptr;
    if (row.Arg2Cache != MemberKey(record, access) && row.Arg2Cache != LineKey(kAncestorMemberTag, access)) return nullptr;
    return reinterpret_cast<TVOVMemberRec*>(row.ResCache);
}

TVOVMemberRec* TVOVCode::LookUpReferencedMember(const TZOVOrovuzObject& object, std::int32_t ref, std::int32_t accessWord) {
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(ref);
    const auto access = static_cast<TVOVMemberAccess>(accessWord);
    TVOVClassList& classes = ClassEngine().ClassList();
    TVOVMemberRec* member = nullptr;
    if (access == maMyBase) {
        const auto running = static_cast<std::int32_t>(SubStack.Top());
        const TVOVClassRec* record = running > 0 ? classes.FindClass(FSymbolTable.GetLevel(running)) : object.ClassRec;
        if (record) member = record->FindMember(nameIndex, maMyBase, Upcase || record->IsCaseInsensitive());
    } else if (const TVOVClassRec* record = object.ClassRec) {
        const bool upCase = Upcase || record->IsCaseInsensitive();
        member = record->FindMember(nameIndex, access, upCase);
        // The name is read only for the rare miss: a member read is one of the commonest rows.
        if (!member) {
            const std::string name = FSymbolTable.GetName(ref);
            if (StrEql(name, record->Name) || StrEql(name, "New"))
                member = record->FindMember(ClassEngine().NameList().Add("Create"), access, true);
        }
    }
    if (member) member->CheckAccess();
    return member;
}

// The reference's object is read in its cell (a host entry's into a copy, made only for one).
void TVOVCode::MemberCall(const TVOVCodeRec& row) {
    if (row.Arg1 <= 0) {
        Variant copy;
        FSymbolTable.GetVariant(row.Arg1, copy);
        return MemberCallOn(row, copy);
    }
    const Variant* cell = GetTerminal(FSymbolTable.Rec(row.Arg1).Addr);
    MemberCallOn(row, cell ? *cell : Undefined);
}

// A host method may rebind the reference, so what the access boxes keep is copied before it runs.
void TVOVCode::MemberCallOn(const TVOVCodeRec& row, const Variant& held) {
    if (IsUndefined(held)) throw TZOVOrovuzFailure("Incompatible types");
    TZOVOrovuzObject& object = ScriptObjectOf(held);
    const bool freshBox = FAccessBoxes.TakeFresh(row.Arg1, held);
    if (row.CallSubID != 0 && CallRememberedMethod(row, object, held)) return;
    TVOVMemberRec* member = ReferencedMember(object, row.Arg1);
    if (!member) {
        const Variant kept = held;
        if (freshBox && ReadKeptTextMember(row, object)) return FAccessBoxes.Keep(kept);
        if (UnknownMemberCall(row, object) && freshBox) FAccessBoxes.Keep(kept);
        return;
    }
    if (row.AltID != 0 && row.AltID != member->ID)
        if (TVOVMemberRec* chosen = member->Owner->MemberList.GetMemberRecByID(row.AltID)) member = chosen;
    Variant* self = FSymbolTable.GetAddr(row.Arg1);
    if (member->IsPublished) return PublishedMemberCall(row, object);
    const auto nameIndex = [&] { return FSymbolTable.GetNameIndex(row.Arg1); };  // not needed by a method call
    if (TVOVDefinition* def = member->Definition) {
        if (def->Kind == dkMethod) {
            const Variant kept = held;
            if (freshBox && def->ReadsCalledValueOnly && CallPureTextMember(row, *def, object)) return FAccessBoxes.Keep(kept);
            CallHostSub(*def, self, row.Arg2, ResultCell(row.Res));
            if (freshBox && def->ReadsCalledValueOnly) FAccessBoxes.Keep(kept);
            return;
        }
        Variant result;
        object.GetProperty(nameIndex(), row.Arg2, result);
        StoreCopy(row.Res, result);
        ++N;
        return;
    }
    const std::int32_t g = member->ID;
    if (g < 0 && member->Kind == KindTYPE && row.Arg2 == 0) {
        if (TZOVOrovuzObject* wrapper = HostClassWrapper(ClassEngine(), *member)) {
            StoreCopy(row.Res, ScriptObjectToVariant(wrapper));
            ++N;
            return;
        }
    }
    if (g <= 0) PropertyNotFound(row.Arg1);
    switch (FSymbolTable.GetKind(g)) {
    case KindTYPE: {
        const TVOVClassRec* record = ClassEngine().ClassList().FindClass(g);
        const TVOVMemberRec* constructor =
            IsFunctionClass(record) ? record->FindMember(nameIndex(), maAny, Upcase || record->IsCaseInsensitive()) : nullptr;
        if (!constructor || constructor->ID <= 0) PropertyNotFound(row.Arg1);
        return CallSub(constructor->ID, row.Arg2, self, row.Res, false);
    }
    case KindSUB:
        if (CallCompiledMethod(row, g, object, held)) return;
        return CallSub(g, row.Arg2, self, row.Res, false);
    case KindPROP: {
        const std::int32_t reader = member->ReadID;
        if (reader == 0) PropertyNotFound(row.Arg1);
        if (FSymbolTable.GetKind(reader) == KindSUB) return CallSub(reader, row.Arg2, self, row.Res, false);
        Variant result;
        object.GetProperty(nameIndex(), row.Arg2, result);
        StoreCopy(row.Res, result);
        ++N;
        return;
    }
    default: return FieldCall(row, object, member);
    }
}

// A field named with arguments or read through a call row: an array field is indexed (the row
// becomes GET ITEM), an object field's default property takes the arguments, a function value
// is called, anything else is read.
void TVOVCode::FieldCall(const TVOVCodeRec& row, TZOVOrovuzObject& object, const TVOVMemberRec* member) {
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg1);
    Variant value;
    object.GetProperty(nameIndex, 0, value);
    if (IsElementContainer(value) && row.Arg1 != row.Res) {
        ForgetMember(CurrentRow());
        CurrentRow().Op = OP_GET_ITEM;  // the row runs again as such
        RowsRewritten();
        return;
    }
    TVOVProperty* slot = object.SafeGet(nameIndex);
    TZOVOrovuzObject* held = IsObject(value) ? VariantToScriptObject(value) : nullptr;
    if (slot && member->ReadID == 0 && held && held->PropertyList.GetDefaultProperty() && row.Arg2 > 0)
        return ApplyDefaultProperty(*held, slot->PTerminalValue(), row.Arg2, row.Res);
    std::int32_t next = 0;
    if (slot && NextOp(next) == OP_ASSIGN_ADDRESS) {
        N = next;
        const std::int32_t target = Row(N).Res;
        FSymbolTable.SetKind(target, KindVAR);
        if (FSymbolTable.GetAddr(target) == &Undefined) FSymbolTable.AllocateVar(target);
        CreateAlias(slot->PValue(), *FSymbolTable.GetAddr(target));
        ++N;
        return;
    }
    if (IsDelegateObject(value)) return CallFunctionValue(value, row.Arg2, FSymbolTable.GetAddr(row.Arg1), row.Res);
    if (row.Arg2 > 0) object.GetProperty(nameIndex, row.Arg2, value);
    else RememberFieldRead(row, object, *member, slot);
    StoreCopy(row.Res, value);
    ++N;
}

// A name the object's class has no member for: a property made at run time (a class used as a
// function, a function value, a value), or the constructor call of a class without one, which
// gives the object just created. Whether the call read no more of the object than its value (a
// property read through a class reader that keeps no hold of the object, or nothing at all).
bool TVOVCode::UnknownMemberCall(const TVOVCodeRec& row, TZOVOrovuzObject& object) {
    if (row.Res > 0) FSymbolTable.SetKind(row.Res, KindVAR);
    Variant* self = FSymbolTable.GetAddr(row.Arg1);
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg1);
    const bool inherited = FSymbolTable.GetMemberAccess(row.Arg1) == maMyBase;
    if (object.Instance()) {
        TVOVProperty* const slot = object.SafeGet(nameIndex);
        if (slot) {
            const Variant& value = *slot->PTerminalValue();
            const TZOVOrovuzObject* held = LiveScriptObject(value);
            if (held && IsFunctionClass(held->ClassRec)) {
                CallSub(held->ClassRec->GetConstructorID(), row.Arg2, self, row.Res, false);
                return false;
            }
            if (IsDelegateObject(value)) {
                CallFunctionValue(Variant(value), row.Arg2, self, row.Res);
                return false;
            }
        }
        // Read also when the result goes unused: a name the object cannot give fails the call
        // ("a.push(4);" on an array without push), as it fails where the result is used. An
        // inherited call that no ancestor answers does nothing.
        bool valueOnly = true;
        const bool readsValue = row.Res >= 1 || ReadsUnknownMembers(object);
        if (readsValue || !inherited) {
            Variant result;
            object.GetFoundProperty(slot, nameIndex, row.Arg2, result);  // nothing ran since the look-up
            if (readsValue) valueOnly = ReadsUnknownMembersByValue(object);
            if (row.Res >= 1) StoreCopy(row.Res, result);
        } else {
            DropArguments(row.Arg2);
        }
        ++N;
        return valueOnly;
    }
    DropArguments(row.Arg2);
    const std::string& className = object.ClassRec ? object.ClassRec->Name : std::string();
    const bool namesClass = !className.empty() && NamesTheClass(FSymbolTable, row.Arg1, *object.ClassRec);
    // Only the constructor call of a class without a constructor, and an inherited call no
    // ancestor answers ("inherited Destroy" in a class of its own), get here by design; any
    // other name is a member the object does not have, which must not read as the object itself.
    if (!inherited && !namesClass && !IsConstructorName(FSymbolTable.GetName(row.Arg1), className))
        PropertyNotFound(row.Arg1);
    if (row.Res > 0 && namesClass) {
        for (std::int32_t k = N; k >= 1; --k)
            if (Row(k).Op == OP_CREATE_OBJECT && NamesTheClass(FSymbolTable, Row(k).Arg1, *object.ClassRec)) {
                Variant created;
                FSymbolTable.GetVariant(Row(k).Res, created);
                StoreCopy(row.Res, created);
                break;
            }
    }
    ++N;
    return false;
}

// Whether CALL CONSTRUCTOR row `callRow`, on a reference bound with `access` to an object of
// `record` that CREATE OBJECT row `createRow` made, gives that object back as the call of a
// constructor the class does not have does, its row already remembering that the class has no
// such member: nothing is looked up or run, and the object is the row's to give.
bool TVOVCode::RemembersAbsentConstructor(std::int32_t callRow, std::int32_t createRow, std::int32_t access,
                                          const TVOVClassRec& record) const {
    const TVOVCodeRec& call = Row(callRow);
    if ((call.Op != OP_CALL_CONSTRUCTOR && call.Op != OP_CALL) || call.CallSubID != 0 || call.AltID != 0 || call.Arg2 != 0 || call.Res <= 0) return false;
    if (access == maMyBase || record.IsCaseInsensitive() || record.ClassDef) return false;
    if (call.Arg1Cache != reinterpret_cast<std::intptr_t>(&record) || call.Arg2Cache != LineKey(kMemberMissTag, access)) return false;
    if (!NamesTheClass(FSymbolTable, call.Arg1, record)) return false;
    for (std::int32_t k = callRow; k >= 1; --k)
        if (Row(k).Op == OP_CREATE_OBJECT && NamesTheClass(FSymbolTable, Row(k).Arg1, record)) return k == createRow;
    return false;
}

// A member of a primitive read as an operand (a vezAderAzarir `s.length` reads its reference as
// a value, where other languages call it): the box the reference was bound to by the row before
// is lent to the next primitive, as after a value-only call, when the box's class declares no
// such member (a method read as a value may be held with its object) and its catch-all reader
// reads only the value. Each member site has a reference of its own, bound right before the row
// that reads it; where the row after reads or writes it again (a postfix step), the box stays.
void TVOVCode::LendReadBox() {
    const TVOVCodeRec& binding = Row(N - 1);
    const std::int32_t ref = binding.Res;
    const TVOVCodeRec& row = Row(N);
    if (ref <= 0 || (row.Arg1 != ref && row.Arg2 != ref) || row.Res == ref || !FAccessBoxes.IsLatest(ref)) return;
    if (N < Card && Names(Row(N + 1), ref)) return;
    const TVOVSymbolRec& rec = FSymbolTable.Rec(ref);
    const Variant* held = rec.Kind == KindREF ? GetTerminal(rec.Addr) : nullptr;
    const TZOVOrovuzObject* object = held ? LiveScriptObject(*held) : nullptr;
    if (!object || !ReadsUnknownMembersByValue(*object)) return;
    if (object->ClassRec && object->ClassRec->FindMember(rec.NameIndex, maAny, true)) return;
    FAccessBoxes.KeepRead(ref, *held);
}

// Whether the row has the symbol among its operands or its result.
bool TVOVCode::Names(const TVOVCodeRec& row, std::int32_t id) { return row.Arg1 == id || row.Arg2 == id || row.Res == id; }

// A published property of a host object: read with the call's arguments as indexes. A property
// that takes none leaves the arguments to its value: the callee then holds the value and the
// row runs again as a value call.
void TVOVCode::PublishedMemberCall(const TVOVCodeRec& row, TZOVOrovuzObject& object) {
    const std::string name = FSymbolTable.GetName(row.Arg1);
    const int height = Stack.Count();
    Variant value;
    object.GetPublishedProperty(name, row.Arg2, value);
    if (row.Res > 0) StoreCopy(row.Res, value);
    if (row.Arg2 > 0 && Stack.Count() == height) {
        FSymbolTable.SetKind(row.Arg1, KindVAR);
        FSymbolTable.PutVariant(row.Arg1, value);
        return;
    }
    CurrentRow().Op = OP_GET_PUBLISHED_PROPERTY;
    RowsRewritten();
    ++N;
}

// The host object in a rewritten published-property row's callee, null when the callee holds
// no object with that published property any more.
TZOVOrovuzObject* TVOVCode::PublishedOwner(std::int32_t id) {
    Variant held;
    FSymbolTable.GetVariant(id, held);
    TZOVOrovuzObject* object = LiveScriptObject(held);
    if (!object || !object->IsImported() || !object->HasPublishedProperty(FSymbolTable.GetName(id))) return nullptr;
    return object;
}

// The host object of a published-property row with the property its name finds in the class of
// the instance it holds: remembered by row, and looked up by name (then remembered) when the row
// meets another class or name. A name and a class always give the same property. False sends the
// row the whole way (no live imported instance of a class scripts may use, or no such property).
bool TVOVCode::PublishedTargetOf(const TVOVCodeRec& row, TPublishedTarget& target) {
    Variant held;
    FSymbolTable.GetVariant(row.Arg1, held);
    TZOVOrovuzObject* object = LiveScriptObject(held);
    if (!object || !object->IsImported()) return false;
    TObject* instance = object->LiveInstance();
    if (!instance || object->IsForbiddenInstance(*instance)) return false;
    const TClass cls = instance->ClassType();
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(row.Arg1);
    const TPropInfo* prop = FPublishedRows.Find(N, row.Arg1, nameIndex, cls);
    if (!prop) {
        TVOVClassEngine* engine = object->Scripter();
        prop = engine ? engine->PublishedNames().Find(cls, FSymbolTable.GetName(row.Arg1)).Property : nullptr;
        if (!prop) return false;
        FPublishedRows.Remember(N, row.Arg1, nameIndex, cls, prop);
    }
    target = {object, instance, prop};
    return true;
}

void TVOVCode::OperGetPublishedProperty() {
    const TVOVCodeRec row = CurrentRow();
    if (ReadArrayLength(row)) return;
    if (TPublishedTarget target; PublishedTargetOf(row, target)) {
        if (row.Res > 0) {
            Variant value;
            target.Object->ReadPublished(*target.Instance, *target.Property, row.Arg2, value);
            StoreCopy(row.Res, value);
        } else {
            DropArguments(row.Arg2);
        }
        ++N;
        return;
    }
    TZOVOrovuzObject* object = PublishedOwner(row.Arg1);
    if (!object) {
        if (row.SavedOp != row.Op) return RunSavedOperation();
        PropertyNotFound(row.Arg1);
    }
    if (row.Res > 0) {
        Variant value;
        object->GetPublishedProperty(FSymbolTable.GetName(row.Arg1), row.Arg2, value);
        StoreCopy(row.Res, value);
    } else {
        DropArguments(row.Arg2);
    }
    ++N;
}

void TVOVCode::OperPutPublishedProperty() {
    const TVOVCodeRec row = CurrentRow();
    if (WriteArrayLength(row)) return;
    if (TPublishedTarget target; PublishedTargetOf(row, target)) {
        const Variant value = PopValue();
        DropArguments(row.Arg2 - 1);
        target.Object->WritePublished(*target.Instance, *target.Property, value);
        ++N;
        return;
    }
    TZOVOrovuzObject* object = PublishedOwner(row.Arg1);
    if (!object) {
        if (row.SavedOp != row.Op) return RunSavedOperation();
        PropertyNotFound(row.Arg1);
    }
    const Variant value = PopValue();
    DropArguments(row.Arg2 - 1);
    object->PutPublishedProperty(FSymbolTable.GetName(row.Arg1), value);
    ++N;
}
