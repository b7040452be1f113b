// "new C(a, b)" compiles to four steps: CREATE OBJECT into a temporary, a member reference
// (CREATE REF) from it to the constructor's name, the pushes of the arguments and the CALL
// CONSTRUCTOR row. With no event raised per row, no breakpoint and no stepping, the creating row
// goes on to the next three itself, where they have this shape and the call row remembers the
// constructor for the object's class: the reference is bound and the arguments pushed as their
// rows would, and the call is made compiled. A call the compiled form does not take is left to its
// row, which finds everything as the rows before it would have left it. A call row remembering
// that the class has no constructor gives the object made straight away, as that row does.
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/ObjectReferenceBinding.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"

void TVOVCode::CallFreshConstructor(std::int32_t made) {
    if (!MayRunCompiled() || Upcase || OnRunningSync || Terminated || N >= Card) return;
    const TVOVCodeRec& reference = CurrentRow();
    const std::int32_t ref = reference.Res;
    if (reference.Op != OP_CREATE_REF || reference.Arg1 != made || reference.Arg1Cache != 0 || ref <= 0) return;
    // The pushes, with the padding between them, up to the call.
    std::int32_t at = N + 1;
    std::int32_t pushes = 0;
    for (; at <= Card; ++at) {
        const std::int32_t op = FProg[static_cast<std::size_t>(at)].Op;
        if (op == FOP_PUSH)
            ++pushes;
        else if (op != OP_NOP)
            break;
    }
    if (at > Card) return;
    const TVOVCodeRec& call = FProg[static_cast<std::size_t>(at)];
    // A class without a constructor has its call emitted as a plain call.
    if ((call.Op != OP_CALL_CONSTRUCTOR && call.Op != OP_CALL) || call.Arg1 != ref || call.Arg2 != pushes || call.CallSubID != 0)
        return;
    const TVOVSymbolRec& holder = FSymbolTable.Entry(made);
    const Variant* held = holder.Kind == KindVAR ? GetTerminal(holder.Addr) : nullptr;
    TZOVOrovuzObject* object = held ? LiveScriptObject(*held) : nullptr;
    if (!object || !object->ClassRec || object->ClassRec->ClassKind == ckEnum) return;
    TVOVMemberRec* member = RememberedCallMember(call, *object->ClassRec, reference.Arg2 & 0x7F);
    if (!member) return GiveFreshObject(made, N - 1, at, *object);
    if (call.Op != OP_CALL_CONSTRUCTOR) return;
    if (call.AltID != 0 && call.AltID != member->ID)
        if (TVOVMemberRec* chosen = member->Owner->MemberList.GetMemberRecByID(call.AltID)) member = chosen;
    const std::int32_t method = member->ID;
    if (member->IsPublished || member->Definition || method <= 0 || FSymbolTable.GetKind(method) != KindSUB) return;
    // The reference row, as it binds a variable's object.
    if (!BindObjectInPlace(FSymbolTable, ref, *held, reference.Arg2 & 0xFF)) return;
    FAccessBoxes.ForgetAll();
    for (++N; N < at; ++N)
        if (CurrentRow().Op == FOP_PUSH) Stack.Push(FSymbolTable.Entry(static_cast<std::int32_t>(CurrentRow().Arg1Cache)).Addr);
    const Variant& self = *GetTerminal(FSymbolTable.Entry(ref).Addr);
    CallCompiledMethod(call, method, *object, self);
}

// The call of a constructor the class does not have, its row remembering that, gives the object
// the creating row `create` made, as the rows' call of an unknown member does (UnknownMemberCall).
void TVOVCode::GiveFreshObject(std::int32_t made, std::int32_t create, std::int32_t at, const TZOVOrovuzObject& object) {
    const TVOVCodeRec& reference = CurrentRow();
    const TVOVCodeRec& call = FProg[static_cast<std::size_t>(at)];
    if (object.Instance() || !RemembersAbsentConstructor(at, create, reference.Arg2 & 0x7F, *object.ClassRec)) return;
    const Variant& held = *GetTerminal(FSymbolTable.Entry(made).Addr);
    if (!BindObjectInPlace(FSymbolTable, reference.Res, held, reference.Arg2 & 0xFF)) return;
    FAccessBoxes.ForgetAll();
    N = at;
    FSymbolTable.SetKind(call.Res, KindVAR);
    Variant created;
    FSymbolTable.GetVariant(made, created);
    StoreCopy(call.Res, created);
    ++N;
}
