// The pattern methods of String: match, replace, search and split, over the script libraries'
// regular expressions.
#include <memory>
#include <string>
#include <string_view>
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

// The RegExp a pattern method runs: the argument's own, else one over a text. The one over a
// text is kept for the next call on this thread, so that a pattern method in a loop compiles its
// expression once (it recompiles only for another text, and a bad pattern fails every time). It
// goes back without its input and at its first position: no text of a call outlives the call,
// and the next search starts at the beginning as in a new RegExp. A pattern method run while the
// kept one is in use (inside another) takes one of its own.
class TPatternArgument {
public:
    // Replace and search: the argument's RegExp, else one over the argument's text.
    explicit TPatternArgument(const TVOVMethodBody& body) : FRegExp(RegExpOf(FirstArgument(body))) {
        if (!FRegExp) Take(_ToStr(*body.Scripter, FirstArgument(body)));
    }
    // Match and split: one over the text, whatever the argument was.
    explicit TPatternArgument(const std::string& text) { Take(text); }
    ~TPatternArgument() {
        if (!FKept) return;
        FRegExp->RegExpr().ForgetInput();
        FRegExp->LastIndex = 1;
        Kept().InUse = false;
    }
    TPatternArgument(const TPatternArgument&) = delete;
    TPatternArgument& operator=(const TPatternArgument&) = delete;

    RegExp& operator*() const { return *FRegExp; }
    RegExp* operator->() const { return FRegExp; }

private:
    struct TKept {
        std::unique_ptr<RegExp> Pattern;
        bool InUse = false;
    };
    static TKept& Kept() {
        thread_local TKept kept;
        return kept;
    }
    void Take(const std::string& text) {
        TKept& kept = Kept();
        if (kept.InUse) {
            FOwn = std::make_unique<RegExp>();
            FRegExp = FOwn.get();
        } else {
            if (!kept.Pattern) kept.Pattern = std::make_unique<RegExp>();
            kept.InUse = FKept = true;
            FRegExp = kept.Pattern.get();
        }
        FRegExp->SetSource(text);
    }

    RegExp* FRegExp = nullptr;
    std::unique_ptr<RegExp> FOwn;
    bool FKept = false;
};

// How many pieces the places the literal is found at cut the searched text into.
std::size_t PiecesAt(std::string_view searched, std::string_view literal) {
    std::size_t count = 1;
    for (std::size_t at = searched.find(literal); at != std::string_view::npos; at = searched.find(literal, at + literal.size())) ++count;
    return count;
}

// The pieces between the places a search for the literal finds, as the search finds them: the
// leftmost first, then each after the one before, in the text up to its first zero byte (where
// a search's input ends); the last piece is the rest of the whole text. Most patterns given to
// split are such a separator, which needs no matcher.
void SplitAtLiteral(std::string_view s, std::string_view literal, std::vector<Variant>& pieces) {
    const std::string_view searched = s.substr(0, s.find('\0'));
    pieces.reserve(PiecesAt(searched, literal));
    std::size_t from = 0;
    for (std::size_t at = searched.find(literal); at != std::string_view::npos; at = searched.find(literal, from)) {
        pieces.emplace_back(s.substr(from, at - from));
        from = at + literal.size();
    }
    pieces.emplace_back(s.substr(from));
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
    const TPatternArgument pattern(PatternOf(argument));
    TRegExpr& expression = pattern->RegExpr();
    std::vector<Variant> found;
    for (bool ok = expression.Exec(s); ok; ok = global && expression.ExecNext()) found.emplace_back(expression.GetMatch(0));
    TVEZAderAzarirArrayObject& array = *NewVezAderAzarirArray(*body.Scripter, found);
    const int position = expression.GetMatchPos(0);
    SetNamed(array, *body.Scripter, "index", Variant(position));
    SetNamed(array, *body.Scripter, "lastIndex", Variant(position + expression.GetMatchLen(0)));
    SetNamed(array, *body.Scripter, "input", Variant(s));
    GiveObject(body, array);
}

// The texts go to the expression as they are: a loop replacing in a text pays for no copies.
void Replace(TVOVMethodBody& body) {
    const Variant s = CalledTextValue(body);
    const Variant replacement = body.ParamCount > 1 ? body.GetParameter(1).GetAsVariant() : Variant();
    const TPatternArgument regexp(body);
    body.Result->SetAsString(regexp->RegExpr().Replace(s.Text(), ToString(replacement), false));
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
    const TPatternArgument pattern(PatternOf(FirstArgument(body)));
    TRegExpr& expression = pattern->RegExpr();
    std::vector<Variant> pieces;
    if (const std::string_view literal = expression.WholeLiteralText(); !literal.empty()) {
        SplitAtLiteral(s, literal, pieces);
        GiveObject(body, *NewVezAderAzarirArray(*body.Scripter, std::move(pieces)));
        return;
    }
    std::int32_t from = 1;
    for (bool ok = expression.Exec(s); ok; ok = expression.ExecNext()) {
        const std::int32_t position = expression.GetMatchPos(0);
        pieces.emplace_back(Copy(s, from, position - from));
        from = position + expression.GetMatchLen(0);
    }
    pieces.emplace_back(Copy(s, from, static_cast<std::int32_t>(s.size()) - from + 1));
    GiveObject(body, *NewVezAderAzarirArray(*body.Scripter, std::move(pieces)));
}

}  // namespace vezAderAzarir
