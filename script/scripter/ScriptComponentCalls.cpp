// What a host asks of a compiled program: symbol ids of dotted names, values, and calls.
#include "framework/base/Exception.h"
#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// The id of member `name` of the class record `level` or of its ancestors, host definitions
// included; 0 when there is none.
std::int32_t RecordMemberOf(const TVOVBaseScripter& engine, const std::string& name, std::int32_t level, bool upCase) {
    // A member of the class itself hides one of the same name in an ancestor, because the walk
    // starts at the record and returns the first match. A level without a class record skips the
    // loop and gives 0.
    for (const TVOVClassRec* record = engine.Classes.FindClass(level); record; record = record->Ancestor)
        for (int i = 0; i < record->MemberList.Count(); ++i) {
            const std::string& member = engine.Symbols.NameList().Get(record->MemberList.GetNameID(i));
            if (upCase ? SameText(member, name) : member == name) return record->MemberList.GetRecord(i)->QueryID();
        }
    return 0;
}

// The id of `name` inside `level`: the program's own symbol, else a member of the level's class
// record (where the host's definitions are); the exact name first, then without regard to case.
std::int32_t MemberOf(const TVOVBaseScripter& engine, const std::string& name, std::int32_t level) {
    // The exact pass covers both the symbols and the class records before case is ignored. With a
    // script symbol "count" and a host member "Count" in one level, asking for "Count" therefore
    // gives the host's id.
    for (const bool upCase : {false, true}) {
        if (const std::int32_t id = engine.Symbols.LookUpID(name, level, upCase); id != 0) return id;
        if (const std::int32_t id = RecordMemberOf(engine, name, level, upCase); id != 0) return id;
    }
    return 0;
}

}  // namespace

std::int32_t ROvaVuzozude::GetMemberID(const std::string& fullName) const {
    const TVOVBaseScripter& engine = *FScripter;
    std::int32_t level = engine.Symbols.RootNamespaceID();
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = fullName.find('.', start);
        // For the last part dot is npos, so the unsigned difference is a huge count and substr
        // simply takes the rest of the name.
        const std::int32_t id = MemberOf(engine, fullName.substr(start, dot - start), level);
        if (dot == std::string::npos) return id;
        // The id becomes the next level, so it needs a class record. In "A.B.c" a failure at A or
        // B gives -1, while a missing c gives 0 from the return above.
        if (id == 0 || !engine.Classes.FindClass(id)) return -1;
        level = id;
        start = dot + 1;
    }
}

void ROvaVuzozude::GetValueByID(std::int32_t id, Variant& value) {
    // Negative ids pass on purpose, since they name host definitions. For 0 or an id past the
    // table the value stays untouched, so GetValue then returns an empty Variant.
    if (id == 0 || id > IDCount()) return;
    FScripter->Symbols.GetValue(id, value);
}

void ROvaVuzozude::SetValueByID(std::int32_t id, const Variant& value) {
    if (id >= 1 && id <= IDCount()) FScripter->Symbols.PutValue(id, value);
}

Variant ROvaVuzozude::GetValue(const std::string& fullName) {
    Variant value;
    GetValueByID(GetMemberID(fullName), value);
    return value;
}

void ROvaVuzozude::SetValue(const std::string& fullName, const Variant& value) { SetValueByID(GetMemberID(fullName), value); }

Variant ROvaVuzozude::CallFunction(const std::string& name, std::span<const TVOVVarRec> args, const std::string& objectName) {
    const int state = FScripter->State();
    // Only these two states lead to a compile here. A failed one returns an empty Variant instead
    // of throwing, so the caller has to ask IsError.
    if (state == ssInit || state == ssReadyToCompile) {
        Compile(false);
        if (IsError()) return Variant();
    }
    const std::int32_t subID = GetMemberID(name);
    // Host definitions have negative ids, so a host routine is refused here with the same message
    // as an unknown name.
    if (subID <= 0) throw Exception(Format("Function %s is not found!", {name}));
    return CallFunctionByID(subID, args, objectName.empty() ? 0 : GetMemberID(objectName));
}

Variant ROvaVuzozude::CallFunctionByID(std::int32_t subID, std::span<const TVOVVarRec> args, std::int32_t objectID) {
    // Cleared first, so that a call without an object, or with an id that GetValueByID skips, does
    // not get the object of the previous call.
    CallObject = Variant();
    if (objectID != 0) GetValueByID(objectID, CallObject);
    Variant result = FScripter->CallFunctionByID(subID, args, CallObject);
    ExtractCallStack();
    return result;
}

namespace {

TVOVParser& ParserOf(const ROvaVuzozude& scripter, const std::string& languageName) {
    TVOVParser* parser = scripter.FindParser(languageName);
    if (!parser) throw Exception("Unregistered language");
    return *parser;
}

}  // namespace

bool ROvaVuzozude::Eval(const std::string& expression, const std::string& languageName, Variant& result) {
    // The flag false asks for an expression with a result; EvalStatementList passes true and no
    // result. A missing parser throws before the engine is entered.
    return FScripter->EvalText(expression, ParserOf(*this, languageName), false, &result);
}

bool ROvaVuzozude::EvalStatementList(const std::string& text, const std::string& languageName) {
    return FScripter->EvalText(text, ParserOf(*this, languageName), true, nullptr);
}
