// Members of texts read inside compiled loops (`k.length`, `k.charCodeAt(i)`): where the rows
// box the text into the box kept for texts and make the host call, a compiled loop reads the
// member's pure work on the text itself. It does so only where the rows' two rows would leave
// everything as they leave it but the box's text, which the loop gives it as the reference row
// does: the box is the one kept for texts, the reference symbol is as the call leaves it, and the
// call would reach a host routine of the box's class registered as pure.
#include "framework/core/Component.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/CompiledStretch.h"
#include "script/engine/Definition.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/ReferenceBinding.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolCells.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TextOrder.h"

namespace {

// The text a variable holds, as the reference row reads it; null for any other value, and for a
// symbol that borrows an element's cell (the array may let it go).
const Variant* HeldText(TVOVSymbolTable& table, std::int32_t id) {
    if (id <= 0 || id > table.Card()) return nullptr;
    const TVOVSymbolRec& entry = table.Rec(id);
    if (entry.Kind != KindVAR || BorrowsACell(table, entry)) return nullptr;
    const Variant* held = GetTerminal(entry.Addr);
    return held && held->VType == varString ? held : nullptr;
}

// Whether the box holds the very text: the reference row would put it in again.
bool BoxHolds(const TZOVOrovuzObject& box, const Variant& text) {
    const Variant value = box.DefaultValue();
    return value.VType == varString && BytesOf(value) == BytesOf(text);
}

}  // namespace

// The reference symbol as the call row leaves it: holding the member's value when the row stores
// into it (a variable in its own cell), else bound to the box.
bool TVOVCode::LeftAsTheCallLeavesIt(const TStretchTextMember& read, const Variant& box) {
    const TVOVSymbolRec& reference = FSymbolTable.Rec(read.Reference);
    if (Row(read.CallRow).Res != read.Reference) return RefersTo(FSymbolTable, read.Reference, box, read.Access);
    return reference.Kind == KindVAR && FSymbolTable.GetMemberAccess(read.Reference) == read.Access &&
           FSymbolTable.IsInternalAddress(reference.Addr);
}

bool TVOVCode::PrepareStretchTextMember(const TStretchTextMember& read, TPreparedTextMember& prepared) {
    if (!HostCaller) return false;
    const Variant* text = HeldText(FSymbolTable, read.Holder);
    if (!text) return false;
    const Variant* kept = FAccessBoxes.KeptTextBox(FValues);
    TZOVOrovuzObject* box = kept ? LiveScriptObject(*kept) : nullptr;
    if (!box || !LeftAsTheCallLeavesIt(read, *kept)) return false;
    const TVOVCodeRec& row = Row(read.CallRow);
    prepared.Native = PureTextMemberOn(*box, read, row, prepared.CountsArguments);
    if (!prepared.Native) return false;
    // The reference row made the box the latest, and the call took it and kept it again.
    FAccessBoxes.ForgetAll();
    prepared.Text = text;
    prepared.Box = box;
    prepared.BoxHoldsText = BoxHolds(*box, *text);
    return true;
}

// The member of the box's class the call row reaches, as ReferencedMember finds it: remembered
// by the row, or looked up. False for a name that may reach the class's constructor.
bool TVOVCode::FindTextMember(const TVOVClassRec& record, const TVOVCodeRec& row, std::int32_t ref, std::int32_t access,
                              const TVOVMemberRec*& member) const {
    if (RemembersMember(row, &record, access)) {
        member = reinterpret_cast<const TVOVMemberRec*>(row.ResCache);
        return true;
    }
    const std::string& name = FSymbolTable.GetName(ref);
    if (StrEql(name, record.Name) || StrEql(name, "New")) return false;
    member = record.FindMember(FSymbolTable.GetNameIndex(ref), static_cast<TVOVMemberAccess>(access), Upcase || record.IsCaseInsensitive());
    return true;
}

// As MemberCallOn reaches the member on the box: a member of the box's class that is a host
// routine reading only the called value, or, for a name the class and the box have none for, the
// class's catch-all reader, which reads only the value too (UnknownMemberCall, AccessUnknown).
TPureTextMember TVOVCode::PureTextMemberOn(TZOVOrovuzObject& box, const TStretchTextMember& read, const TVOVCodeRec& row,
                                           bool& countsArguments) {
    const TVOVClassRec* record = box.ClassRec;
    const auto access = static_cast<TVOVMemberAccess>(read.Access);
    const TVOVMemberRec* member = nullptr;
    if (!record || access == maMyBase || row.CallSubID != 0 || row.Res <= 0) return nullptr;
    // What was found for the same box of the unchanged class is found again (the rows read are as
    // translated, and names are as written while a stretch runs): the look-up is most of the cost
    // of a short loop's entry.
    if (StillFound(read.Memo, box, read.Memo.Member)) {
        countsArguments = read.Memo.Member != nullptr;
        return read.Memo.Native;
    }
    if (!FindTextMember(*record, row, read.Reference, access, member)) return nullptr;
    if (member) {
        if (member->IsPublished || HasModifier(member->Modifiers, modPRIVATE) || (row.AltID != 0 && row.AltID != member->ID))
            return nullptr;
        TVOVDefinition* def = member->Definition;
        if (!def || def->Kind != dkMethod || !def->ReadsCalledValueOnly) return nullptr;
        countsArguments = true;
        if (StillFound(read.Memo, box, member)) return read.Memo.Native;
        return Keep(read.Memo, box, member, HostCaller->PureTextMember(*def, std::string_view(), read.ArgumentCount));
    }
    TVOVClassDefinition* def = box.IsImported() ? box.GetClassDef() : nullptr;
    if (!def || !def->GetProcDef || !def->GetProcDef->ReadsCalledValueOnly || !box.Instance()) return nullptr;
    countsArguments = false;
    if (StillFound(read.Memo, box, nullptr)) return read.Memo.Native;
    return CatchAllTextMember(box, read.Reference, read.ArgumentCount, read.Memo);
}

// The pure work of the box's class's catch-all reader for the name, when neither the box's own
// properties nor its class's published names answer for it first.
TPureTextMember TVOVCode::CatchAllTextMember(TZOVOrovuzObject& box, std::int32_t reference, int argumentCount,
                                             TTextMemberMemo& memo) const {
    TVOVClassDefinition* def = box.IsImported() ? box.GetClassDef() : nullptr;
    if (!def || !def->GetProcDef || !def->GetProcDef->ReadsCalledValueOnly || !box.Instance()) return nullptr;
    const std::int32_t nameIndex = FSymbolTable.GetNameIndex(reference);
    if (box.SafeGet(nameIndex)) return nullptr;
    const TVOVClassEngine* engine = box.Scripter();
    if (!engine) return nullptr;
    const TVOVNameList& names = const_cast<TVOVClassEngine*>(engine)->NameList();
    if (nameIndex <= 0 || nameIndex >= names.Count()) return nullptr;
    const std::string& asRead = names.Get(nameIndex);
    if (box.HasPublishedProperty(asRead)) return nullptr;
    const TPureTextMember native = HostCaller->PureTextMember(*def->GetProcDef, asRead, argumentCount);
    // The box's own list answers for the name only where nothing else does: no prototype chain,
    // and no components a host may add to a component box.
    if (!box.FindsOwnPropertiesOnly() || box.Instance()->InheritsFrom(&TComponent::StaticClass())) return native;
    return Keep(memo, box, nullptr, native);
}

bool TVOVCode::StillFound(const TTextMemberMemo& memo, const TZOVOrovuzObject& box, const TVOVMemberRec* member) const {
    const TVOVMemberList& members = box.ClassRec->MemberList;
    return memo.Native && memo.Box == box.Handle() && memo.Class == box.ClassRec && memo.MemberCount == members.Count() &&
           memo.MemberGeneration == members.Generation() && memo.Caller == HostCaller && memo.Member == member &&
           memo.ListCount == box.PropertyList.Count() && memo.ListGeneration == box.PropertyList.Generation();
}

TPureTextMember TVOVCode::Keep(TTextMemberMemo& memo, const TZOVOrovuzObject& box, const TVOVMemberRec* member, TPureTextMember native) const {
    const TVOVMemberList& members = box.ClassRec->MemberList;
    memo = {box.Handle(), box.ClassRec, members.Count(), members.Generation(), HostCaller, member, box.PropertyList.Count(),
            box.PropertyList.Generation(), native};
    return native;
}

// The rows' read of a text member the class's catch-all reader answers (a text's length), on a
// fresh box: the row keeps what the look-up found, which costs several times the read itself, and
// the read then does what UnknownMemberCall would, nothing else. A box holding no text, a name
// the box or its class answers for, an inherited read or one with arguments go the rows' way.
bool TVOVCode::ReadKeptTextMember(const TVOVCodeRec& row, TZOVOrovuzObject& box) {
    if (!Optimization || !HostCaller || row.Res <= 0 || row.Arg2 != 0 || row.CallSubID != 0 || !box.ClassRec ||
        FSymbolTable.GetMemberAccess(row.Arg1) == maMyBase)
        return false;
    if (FTextMembersGeneration != RowsGeneration()) {
        FTextMembers.clear();
        FTextMembersGeneration = RowsGeneration();
    }
    TTextMemberMemo& memo = FTextMembers[N];
    const TPureTextMember native = StillFound(memo, box, nullptr) ? memo.Native : CatchAllTextMember(box, row.Arg1, 0, memo);
    if (!native) return false;
    const Variant text = box.DefaultValue();
    std::int32_t value = 0;
    if (text.VType != varString || !native(text.Text(), nullptr, value)) return false;
    FSymbolTable.SetKind(row.Res, KindVAR);
    StoreCopy(row.Res, Variant(value));
    ++N;
    return true;
}

// The rows' own call of such a member on a fresh box: the host call would pop the integer
// arguments, hand the box's text to the routine and put its integer in the result cell, nothing
// else; anything short of that (a text the box does not hold as such, an argument of another
// kind, a member that would fail) leaves the stack as it is for the host call.
bool TVOVCode::CallPureTextMember(const TVOVCodeRec& row, TVOVDefinition& definition, const TZOVOrovuzObject& box) {
    constexpr int kMostArguments = 4;
    const std::int32_t count = row.Arg2;
    if (!HostCaller || count < 0 || count > kMostArguments || Stack.Count() < count) return false;
    std::int32_t arguments[kMostArguments] = {};
    const TVOVStackItem* items = Stack.TopItems(count);
    for (int i = 0; i < count; ++i) {
        const Variant* cell = GetTerminal(reinterpret_cast<Variant*>(items[i]));
        // An element lent as the argument is the host call's to hand on (and end the lending).
        if (!cell || cell->VType != varInteger || (cell == FPassedElement.Copy && FPassedElement.ReadRow != 0)) return false;
        arguments[i] = cell->VInteger;
    }
    // Asked after the arguments: most calls of other members on texts give texts, and stop there.
    const TPureTextMember native = HostCaller->PureTextMember(definition, std::string_view(), count);
    if (!native) return false;
    const Variant text = box.DefaultValue();
    std::int32_t value = 0;
    if (text.VType != varString || !native(text.Text(), arguments, value)) return false;
    Variant* result = ResultCell(row.Res);
    if (!result || result == &Undefined) result = &ScratchResult;
    Stack.Drop(count);
    ParamCount = count;
    *result = Variant(value);
    ++N;
    return true;
}
