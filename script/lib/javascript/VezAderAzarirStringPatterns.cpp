// The pattern methods of String: match, replace, search and split, over the script libraries'
// regular expressions.
#include <memory>
#include <string>
#include <vector>

#include "script/engine/ClassEngine.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptPrinting.h"
#include "script/lib/javascript/VezAderAzarirArray.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"
#include "script/lib/javascript/VezAderAzarirString.h"
#include "script/lib/javascript/VezAderAzarirTexts.h"
#include "script/lib/regexp/RegExp.h"

namespace vezAderAzarir {

namespace {

// The RegExp a script value holds; null for any other value.
RegExp* RegExpOf(const Variant& v) {
    TZOVOrovuzObject* object = LiveScriptObject(v);
    return object ? dynamic_cast<RegExp*>(object->LiveInstance()) : nullptr;
}

Variant FirstArgument(const TVOVMethodBody& body) {
    return body.ParamCount > 0 ? body.GetParameter(0).GetAsVariant() : Variant();
}

// The pattern of match and split: a RegExp's source (its flags stay behind), else the text.
std::string PatternOf(const Variant& v) {
    if (const RegExp* regexp = RegExpOf(v)) return regexp->GetSource();
    return v.Type() == varEmpty ? std::string() : ToString(v);
}

// The RegExp of replace and search: the argument's, else a temporary one over its text.
class TPatternArgument {
public:
    explicit TPatternArgument(const TVOVMethodBody& body) : FRegExp(RegExpOf(FirstArgument(body))) {
        if (FRegExp) return;
        FOwn = std::make_unique<RegExp>();
        FOwn->SetSource(_ToStr(*body.Scripter, FirstArgument(body)));
        FRegExp = FOwn.get();
    }
    RegExp& operator*() const { return *FRegExp; }
    RegExp* operator->() const { return FRegExp; }

private:
    RegExp* FRegExp;
    std::unique_ptr<RegExp> FOwn;
};

// The RegExp over a text pattern for replace, kept for the next call: given the same text again
// its expression stays compiled, where a replace in a loop compiled it at every call. Replacing
// reads none of the RegExp's own state (its flags stay as made, its position is not used).
RegExp& TextPattern(const std::string& text) {
    thread_local std::unique_ptr<RegExp> kept;
    if (!kept) kept = std::make_unique<RegExp>();
    kept->SetSource(text);
    return *kept;
}

void SetNamed(TVEZAderAzarirObject& object, TVOVClassEngine& engine, const char* name, const Variant& value) {
    object.SetProperty(CreateNameIndex(name, engine), value);
}

}  // namespace

void Match(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    const Variant argument = FirstArgument(body);
    const RegExp* regexp = RegExpOf(argument);
    const bool global = regexp && regexp->GetGlobal();
    TRegExpr expression;
    expression.SetExpression(PatternOf(argument));
    std::vector<Variant> found;
    for (bool ok = expression.Exec(s); ok; ok = global && expression.ExecNext()) found.emplace_back(expression.GetMatch(0));
    TVEZAderAzarirArrayObject& array = *NewVezAderAzarirArray(*body.Scripter, found);
    const int position = expression.GetMatchPos(0);
    SetNamed(array, *body.Scripter, "index", Variant(position));
    SetNamed(array, *body.Scripter, "lastIndex", Variant(position + expression.GetMatchLen(0)));
    SetNamed(array, *body.Scripter, "input", Variant(s));
    GiveObject(body, array);
}

void Replace(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    const Variant replacement = body.ParamCount > 1 ? body.GetParameter(1).GetAsVariant() : Variant();
    const Variant pattern = FirstArgument(body);
    RegExp* regexp = RegExpOf(pattern);
    if (!regexp) regexp = &TextPattern(_ToStr(*body.Scripter, pattern));
    body.Result->SetAsString(regexp->Replace(Variant(s), Variant(ToString(replacement))));
}

// The match from the RegExp's search position on, as an Array of its texts with "index".
void Search(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    const TPatternArgument regexp(body);
    const std::unique_ptr<TVOVArray> texts(regexp->Exec(Variant(s)));
    std::vector<Variant> items;
    for (std::int32_t i = 0; i < texts->GetLength(); ++i) {
        const std::int32_t index[] = {i};
        items.push_back(texts->Get(index));
    }
    TVEZAderAzarirArrayObject& array = *NewVezAderAzarirArray(*body.Scripter, items);
    const Variant position(regexp->RegExpr().GetMatchPos(0));
    SetNamed(array, *body.Scripter, "index", position);
    body.Result->SetAsVariant(position);
}

void Split(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    TRegExpr expression;
    expression.SetExpression(PatternOf(FirstArgument(body)));
    std::vector<Variant> pieces;
    std::int32_t from = 1;
    for (bool ok = expression.Exec(s); ok; ok = expression.ExecNext()) {
        const std::int32_t position = expression.GetMatchPos(0);
        pieces.emplace_back(Copy(s, from, position - from));
        from = position + expression.GetMatchLen(0);
    }
    pieces.emplace_back(Copy(s, from, static_cast<std::int32_t>(s.size()) - from + 1));
    GiveObject(body, *NewVezAderAzarirArray(*body.Scripter, pieces));
}

}  // namespace vezAderAzarir
