#include "script/engine/InstanceSlotPlan.h"

#include "script/engine/ClassLine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"

namespace {

bool HasFieldInitialisers(const TVOVClassRec& c) {
    for (int i = 0; i < c.MemberList.Count(); ++i) {
        const TVOVMemberRec* member = c.MemberList.GetRecord(i);
        if (member->Kind == KindVAR && !member->IsStatic() && member->InitPos > 0) return true;
    }
    return false;
}

}  // namespace

bool SlotPlanFits(const TInstanceSlotPlan& plan, const TClassLine& line, std::int32_t rows) {
    if (plan.Rows != rows || plan.Line.empty() || plan.Line.size() != line.size()) return false;
    std::size_t at = 0;
    for (const TVOVClassRec* c : line) {
        const TInstanceSlotPlan::TLineClass& planned = plan.Line[at++];
        if (planned.Record != c || planned.Members != c->MemberList.Count() || planned.Generation != c->MemberList.Generation())
            return false;
    }
    return true;
}

void MakeSlotPlan(TInstanceSlotPlan& plan, const TClassLine& line, std::int32_t rows, TVOVNameList& names,
                  std::int32_t constructorBlock) {
    plan = {};
    plan.Rows = rows;
    for (const TVOVClassRec* c : line) plan.Line.push_back({c, c->MemberList.Count(), c->MemberList.Generation()});
    for (const TVOVClassRec* c : line)
        if (HasFieldInitialisers(*c)) return;
    // The slots are worked out on a list of their own, by the same rules as a new object's:
    // a key met again keeps its first slot, a property its name (in any case) already has is left.
    TVOVPropertyList made;
    auto add = [&](std::int32_t key, TVOVMemberRec* member, bool fromSymbol) {
        if (made.GetObject(key)) return;
        made.Add(key, nullptr, &Undefined, member);
        plan.Slots.push_back({key, member, fromSymbol});
    };
    for (const TVOVClassRec* c : line) {
        plan.Room += c->MemberList.Count();
        for (int i = 0; i < c->MemberList.Count(); ++i) {
            TVOVMemberRec* member = c->MemberList.GetRecord(i);
            const std::int32_t key = c->MemberList.GetNameID(i);
            if (member->Kind == KindVAR) {
                add(key, member, member->IsStatic());
            } else if (member->Kind == KindPROP) {
                if (member->IsPublished || !made.FindProperty(key, names)) add(key, member, false);
            } else if (member->Kind == KindSUB && !member->IsStatic()) {
                add(key, member, false);
            } else if (member->Kind == KindCONST) {
                add(key, member, member->ID > 0);
            }
        }
    }
    plan.ConstructorBlock = constructorBlock;
    plan.Usable = true;
}
