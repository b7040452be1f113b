/*
 * Gives scripts a regular-expression object over one TRegExpr: each input is turned into text, run
 * through the engine, and the outcome handed back as a Boolean, a text or a new script array. The
 * engine keeps the state of the last search, which the indexed readers set up at registration then
 * read. Of the searches, only Exec reads and moves LastIndex.
 */
#include "script/lib/regexp/RegExp.h"

#include <vector>

#include "framework/core/Properties.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/TypeTables.h"

namespace {
TVOVArray* TextArray(const std::vector<Variant>& values) {
    auto* array = new TVOVArray({}, typeVARIANT);
    array->PutLength(static_cast<std::int32_t>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::int32_t index[] = {static_cast<std::int32_t>(i)};
        array->Put(index, values[i]);
    }
    return array;
}
}  // namespace

RegExp::RegExp() : FRegExpr(std::make_unique<TRegExpr>()) {
    // A script's expression starts with the flags it can name off; its repetitions are greedy
    // whatever the engine's defaults say.
    FRegExpr->SetModifierG(true);
    // The engine copied its flags from program-wide defaults; setting both here keeps a changed
    // default from reaching scripts.
    SetIgnoreCase(false);
    SetMultiLine(false);
}

RegExp::~RegExp() = default;

bool RegExp::Test(const Variant& inputString) { return FRegExpr->Exec(VarToText(inputString)); }

TVOVArray* RegExp::Exec(const Variant& inputString) {
    const std::string text = VarToText(inputString);
    FRegExpr->SetInputString(text);
    // Positions are 1-based: for a 5-byte text a LastIndex of 6 is past the end, so this call
    // returns an empty array and the next one starts over at 1.
    if (LastIndex > static_cast<std::int32_t>(text.size())) {
        LastIndex = 1;
        return TextArray({});
    }
    if (!FRegExpr->ExecPos(LastIndex)) return TextArray({});
    std::vector<Variant> parts;
    for (int i = 0; i <= FRegExpr->GetSubExprMatchCount(); ++i) parts.emplace_back(FRegExpr->GetMatch(i));
    const std::int32_t length = FRegExpr->GetMatchLen(0);
    // A match at 4 of length 3 moves LastIndex to 7. An empty one at 4 moves it to 5, or the next
    // call would find it again.
    LastIndex = FRegExpr->GetMatchPos(0) + (length > 0 ? length : 1);
    return TextArray(parts);
}

TVOVArray* RegExp::Execute(const Variant& inputString) {
    std::vector<Variant> positions;
    for (bool found = FRegExpr->Exec(VarToText(inputString)); found; found = FRegExpr->ExecNext())
        positions.emplace_back(FRegExpr->GetMatchPos(0));
    return TextArray(positions);
}

// expression is the text to search, not the pattern; the false keeps the replacement from being
// expanded as a template.
std::string RegExp::Replace(const Variant& expression, const Variant& replaceStr) {
    return FRegExpr->Replace(VarToText(expression), VarToText(replaceStr), false);
}

std::string RegExp::toString() const {
    std::string text = "/" + GetSource() + "/";
    if (GetGlobal()) text += "g";
    if (GetIgnoreCase()) text += "i";
    if (GetMultiLine()) text += "m";
    return text;
}

const TClassInfo& RegExp::StaticClass() {
    // The expression and the input are texts: the property tables carry no variant values, and a
    // script's value is stored by its text either way.
    static const TPropInfo props[] = {
        Property<&RegExp::GetGlobal, &RegExp::SetGlobal>("Global", TypeInfos::Boolean),
        Property<&RegExp::GetIgnoreCase, &RegExp::SetIgnoreCase>("IgnoreCase", TypeInfos::Boolean),
        Property<&RegExp::GetMultiLine, &RegExp::SetMultiLine>("MultiLine", TypeInfos::Boolean),
        Property<&RegExp::LastIndex, &RegExp::LastIndex>("LastIndex", TypeInfos::Integer),
        Property<&RegExp::GetSource, &RegExp::SetSource>("Source", TypeInfos::String),
        Property<&RegExp::GetInput, &RegExp::SetInput>("Input", TypeInfos::String),
    };
    // Registration uses this object's address as the class, so there has to be one static
    // instance.
    static const TClassInfo info = ClassInfoOf<RegExp>("RegExp", &TPersistent::StaticClass(), props);
    return info;
}
