// The scope queries over the level stack and the name look-up of the parser base.
#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/Parser.h"

std::int32_t TVOVParser::CurrLevel() const {
    return LevelStack.Count() == 0 ? 0 : static_cast<std::int32_t>(LevelStack.Top());
}

// Levels are counted from 1 at the bottom, and the walk stops at 2, so the bottom entry is never
// considered. The innermost routine is found even when a class has been opened above it.
std::int32_t TVOVParser::CurrSubID() const {
    for (int i = LevelStack.Count(); i >= 2; --i) {
        const auto id = static_cast<std::int32_t>(LevelStack.GetItem(i));
        if (GetKind(id) == KindSUB) return id;
    }
    return 0;
}

std::int32_t TVOVParser::CurrClassID() const {
    for (int i = LevelStack.Count(); i >= 2; --i) {
        const auto id = static_cast<std::int32_t>(LevelStack.GetItem(i));
        if (GetKind(id) == KindTYPE) return id;
    }
    return 0;
}

// The routine directly above the innermost class, not the innermost routine: with levels 0, class
// A, method m, nested routine n this gives m, where CurrSubID gives n. With the class itself on
// top there is no method yet, and the result is 0.
std::int32_t TVOVParser::CurrMethodID() const {
    for (int i = LevelStack.Count(); i >= 2; --i) {
        if (GetKind(static_cast<std::int32_t>(LevelStack.GetItem(i))) != KindTYPE) continue;
        if (i == LevelStack.Count()) return 0;
        const auto above = static_cast<std::int32_t>(LevelStack.GetItem(i + 1));
        return GetKind(above) == KindSUB ? above : 0;
    }
    return 0;
}

// Gives 0 outside a method and in a static one. A method that is not yet a member of its class
// raises, so it must be registered before this is called.
std::int32_t TVOVParser::CurrThisID() const {
    const std::int32_t method = CurrMethodID();
    if (method == 0) return 0;
    const TVOVMemberInfo member = Scripter->FindMemberByID(CurrClassID(), method);
    if (!member.Found) throw TZOVOrovuzFailure(Format("Property \"%s\" not found", {GetName(method)}));
    if (HasModifier(member.Modifiers, modSTATIC)) return 0;
    return TVOVSymbolTable::GetThisID(method);
}

// Gives -1 both when sub is not open and when no routine encloses it. Classes in between are
// skipped: with routine f, class C and method m open in that order, the outer routine of m is f.
std::int32_t TVOVParser::GetOuterSubID(std::int32_t sub) const {
    for (int i = LevelStack.Count(); i >= 1; --i) {
        if (static_cast<std::int32_t>(LevelStack.GetItem(i)) != sub) continue;
        for (int j = i - 1; j >= 2; --j) {
            const auto id = static_cast<std::int32_t>(LevelStack.GetItem(j));
            if (GetKind(id) == KindSUB) return id;
        }
        return -1;
    }
    return -1;
}

bool TVOVParser::IsNestedSub(std::int32_t sub) const { return GetOuterSubID(sub) > 0; }

// Innermost routine first.
std::vector<std::int32_t> TVOVParser::OpenSubIDs() const {
    std::vector<std::int32_t> subs;
    for (int i = LevelStack.Count(); i >= 2; --i) {
        const auto id = static_cast<std::int32_t>(LevelStack.GetItem(i));
        if (GetKind(id) == KindSUB) subs.push_back(id);
    }
    return subs;
}

std::int32_t TVOVParser::CurrResultID() const {
    std::int32_t sub = CurrSubID();
    if (sub <= 0) return sub;
    // A nested routine is used by its own id. One that is not nested is looked up again by name in
    // the current class, and the id of the member found there owns the result variable; without
    // such a member there is no result.
    if (!IsNestedSub(sub)) {
        const TVOVMemberInfo member = Scripter->FindMember(CurrClassID(), GetName(sub), UpCase, false);
        if (!member.Found || member.ID == 0) return 0;
        sub = member.ID;
    }
    return TVOVSymbolTable::GetResultID(sub);
}

// The members of the current class come first, then the namespaces in use, the last used first.
// At the top level the root's own names (the host's top-level registrations) come after the
// namespaces, so a language's library routine wins over a top-level name another library gave.
std::int32_t TVOVParser::InUsing(std::string_view name) const {
    const std::int32_t current = CurrClassID();
    const bool atRoot = current == SymbolTable->RootNamespaceID();
    if (!atRoot) {
        const TVOVMemberInfo member = Scripter->FindMember(current, name, UpCase, true);
        // Found decides, not the sign of the id: a host member comes back with a negative one,
        // which GenEvalWith handles by looking the name up at run time.
        if (member.Found) return member.ID;
    }
    for (int i = UsingStack.Count(); i >= 1; --i) {
        const TVOVMemberInfo used =
            Scripter->FindMember(static_cast<std::int32_t>(UsingStack.GetItem(i)), name, UpCase, false);
        if (used.Found) return used.ID;
    }
    if (atRoot) {
        const TVOVMemberInfo member = Scripter->FindMember(current, name, UpCase, true);
        if (member.Found) return member.ID;
    }
    return 0;
}

// Searches the open levels from the innermost out, then the class and namespaces through InUsing,
// and level 0 last. The first hit wins, so a local hides a member of the same name; 0 means the
// name is unknown.
std::int32_t TVOVParser::LookUpID(std::string_view name) const {
    for (int i = LevelStack.Count(); i >= 2; --i) {
        const std::int32_t id = SymbolTable->LookUpID(name, static_cast<std::int32_t>(LevelStack.GetItem(i)), UpCase);
        if (id != 0) return id;
    }
    if (Scripter) {
        const std::int32_t used = InUsing(name);
        if (used != 0) return used;
    }
    return SymbolTable->LookUpID(name, 0, UpCase);
}

// Searches the innermost level alone, so a name declared further out gives no hit.
std::int32_t TVOVParser::LookUpLocalID(std::string_view name) const {
    return SymbolTable->LookUpID(name, CurrLevel(), UpCase);
}
