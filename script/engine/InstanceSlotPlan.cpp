/*
 * Decides which members of a class line get a slot in a new instance, and records the outcome as a
 * reusable plan. MakeSlotPlan runs AddInstanceSlot over a scratch list and notes each slot that
 * really appeared, then the start values that belong to those slots. SlotPlanFits compares the
 * stored row count, member counts and generations with the present ones to tell whether the plan
 * still holds.
 */
#include "script/engine/InstanceSlotPlan.h"

#include "script/engine/ClassLine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

TInstanceSlotRule InstanceSlotRuleOf(const TVOVMemberRec& member) {
    if (member.Kind == KindVAR) return member.IsStatic() ? TInstanceSlotRule::FromSymbol : TInstanceSlotRule::Own;
    if (member.Kind == KindPROP) return member.IsPublished ? TInstanceSlotRule::Own : TInstanceSlotRule::Property;
    if (member.Kind == KindSUB) return member.IsStatic() ? TInstanceSlotRule::None : TInstanceSlotRule::Own;
    // A constant the host registered on the class reads the same through an instance.
    if (member.Kind == KindCONST) return member.ID > 0 ? TInstanceSlotRule::FromSymbol : TInstanceSlotRule::Own;
    return TInstanceSlotRule::None;
}

TVOVProperty* AddInstanceSlot(TVOVPropertyList& slots, TZOVOrovuzObject* owner, std::int32_t key,
                              TVOVMemberRec* member, TVOVSymbolTable& symbols, TVOVNameList& names) {
    const TInstanceSlotRule rule = InstanceSlotRuleOf(*member);
    if (rule == TInstanceSlotRule::None) return nullptr;
    // This comes before the key lookup: a property whose name is already there gets null, not the
    // existing slot.
    if (rule == TInstanceSlotRule::Property && slots.FindProperty(key, names)) return nullptr;
    if (TVOVProperty* existing = slots.GetObject(key)) return existing;
    // A FromSymbol slot is given the symbol's own cell, so instances share its value; the others
    // are given Undefined.
    const Variant* cell = rule == TInstanceSlotRule::FromSymbol ? symbols.GetAddr(member->ID) : &Undefined;
    return slots.Add(key, owner, cell, member);
}

bool SlotPlanFits(const TInstanceSlotPlan& plan, std::int32_t rows) {
    // A plan with no classes never fits, so a default-made one is not mistaken for a usable one.
    if (plan.Rows != rows || plan.Line.empty()) return false;
    for (const TInstanceSlotPlan::TLineClass& planned : plan.Line) {
        const TVOVClassRec& c = *planned.Record;
        if (planned.Members != c.MemberList.Count() || planned.Generation != c.MemberList.Generation()) return false;
    }
    return true;
}

std::shared_ptr<const TInstanceSlotPlan> MakeSlotPlan(const TClassLine& line, std::int32_t rows,
                                                      TVOVSymbolTable& symbols, TVOVNameList& names,
                                                      std::int32_t constructorBlock) {
    auto shared = std::make_shared<TInstanceSlotPlan>();
    TInstanceSlotPlan& plan = *shared;
    plan.Rows = rows;
    plan.ConstructorBlock = constructorBlock;
    // The slots are worked out on a list of their own, as a new object's would be.
    TVOVPropertyList made;
    for (const TVOVClassRec* c : line) {
        // Counts members that get no slot too, so Room is never less than the number of planned
        // slots.
        plan.Room += c->MemberList.Count();
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            TVOVMemberRec* member = c->MemberList.GetRecord(i);
            const std::int32_t key = c->MemberList.GetNameID(i);
            // A repeated key returns its existing slot, not null, so only a grown count shows that
            // a new one was made.
            const int before = made.Count();
            AddInstanceSlot(made, nullptr, key, member, symbols, names);
            if (made.Count() != before)
                plan.Slots.push_back({key, member, InstanceSlotRuleOf(*member) == TInstanceSlotRule::FromSymbol});
        }
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            TVOVMemberRec* member = c->MemberList.GetRecord(i);
            if (member->Kind != KindVAR || member->IsStatic() || member->InitPos <= 0) continue;
            const std::int32_t key = c->MemberList.GetNameID(i);
            const int slot = made.IndexOf(key);
            // The slot found by key may belong to a class earlier in the line; the start value is
            // planned only when this very member holds it.
            if (slot >= 0 && made.GetRecord(slot)->Member == member) plan.StartValues.push_back({slot, key, member, i});
        }
        // The ends are running totals: classes adding 3 and then 2 slots get 3 and 5, so each
        // class's slots start where the previous one's end.
        plan.Line.push_back({c, c->MemberList.Count(), c->MemberList.Generation(), static_cast<int>(plan.Slots.size()),
                             static_cast<int>(plan.StartValues.size())});
    }
    return shared;
}
