// What a host asks of a compiled program: symbol ids of dotted names, values, and calls.
#include "framework/base/Exception.h"
#include "framework/core/Format.h"
#include "framework/core/StringRoutines.h"
#include "script/engine/ClassList.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// The id of `name` directly inside `level`: the exact name first, then without regard to case.
std::int32_t MemberOf(const TVOVSymbolTable& symbols, const std::string& name, std::int32_t level) {
    const std::int32_t id = symbols.LookUpID(name, level, false);
    return id != 0 ? id : symbols.LookUpID(name, level, true);
}

}  // namespace

std::int32_t ROvaVuzozude::GetMemberID(const std::string& fullName) const {
    const TVOVBaseScripter& engine = *FScripter;
    std::int32_t level = engine.Symbols.RootNamespaceID();
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = fullName.find('.', start);
        const std::int32_t id = MemberOf(engine.Symbols, fullName.substr(start, dot - start), level);
        if (dot == std::string::npos) return id;
        if (id <= 0 || !engine.Classes.FindClass(id)) return -1;
        level = id;
        start = dot + 1;
    }
}

void ROvaVuzozude::GetValueByID(std::int32_t id, Variant& value) {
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
    if (state == ssInit || state == ssReadyToCompile) {
        Compile(false);
        if (IsError()) return Variant();
    }
    const std::int32_t subID = GetMemberID(name);
    if (subID <= 0) throw Exception(Format("Function %s is not found!", {name}));
    return CallFunctionByID(subID, args, objectName.empty() ? 0 : GetMemberID(objectName));
}

Variant ROvaVuzozude::CallFunctionByID(std::int32_t subID, std::span<const TVOVVarRec> args, std::int32_t objectID) {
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
    return FScripter->EvalText(expression, ParserOf(*this, languageName), false, &result);
}

bool ROvaVuzozude::EvalStatementList(const std::string& text, const std::string& languageName) {
    return FScripter->EvalText(text, ParserOf(*this, languageName), true, nullptr);
}
