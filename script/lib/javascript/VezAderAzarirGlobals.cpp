/*
 * Gives scripts their global functions and the way to run source text inside the running program.
 * Eval fetches the engine's parser and passes the text to RunJavaScriptSource, which compiles and
 * runs it. The number functions convert their first argument and leave the result untouched when
 * there is none. NaN is here an ordinary double with a value of its own, so it is found by plain
 * comparison.
 */
#include "script/lib/javascript/VezAderAzarirGlobals.h"

#include <cmath>
#include <string_view>

#include "framework/core/Conversions.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptValue.h"
#include "script/lang/RunSource.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lib/javascript/DecimalReading.h"

namespace {

// The cast is unchecked: the parser handed to RunJavaScriptSource must be a TVezAderAzarirParser.
// Eval makes sure of it with a dynamic_cast.
void SourceElements(TVOVParser& parser) { static_cast<TVezAderAzarirParser&>(parser).Parse_SourceElements(); }

}  // namespace

Variant RunJavaScriptSource(const std::string& text, TVOVClassEngine& engine, TVOVParser& parser) {
    // The added semicolon closes a last statement written without one: "1+2" is run as "1+2;".
    return RunSourceInEngine(engine, parser, text + ";", &SourceElements);
}

namespace vezAderAzarir {

void Eval(TVOVMethodBody& body) {
    const Variant x = body.GetParameter(0).GetAsVariant();
    // Only text is evaluated; a number or an object is given back as it is.
    if (x.Type() != varString) {
        body.Result->SetAsVariant(x);
        return;
    }
    auto* parser = dynamic_cast<TVezAderAzarirParser*>(body.Scripter->ParserForEvaluation("vezAderAzarir"));
    if (!parser) return;
    // Kept because the evaluated code reuses this argument block, and Clear would lose where the
    // caller wants its result.
    Variant* result = body.Result->Cell;
    const Variant value = RunJavaScriptSource(ToString(x), *body.Scripter, *parser);
    // The evaluated code made calls of its own through this argument block: it is this call's
    // again, with nothing of theirs left in it.
    body.Clear();
    body.Result->Cell = result;
    if (result) body.Result->SetAsVariant(value);
}

void ParseInt(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return;
    std::string text = ToString(body.GetParameter(0).GetAsVariant());
    double value = 0;
    // ReadDecimal gives 0 when the whole text was read, else the position, from 1, where it
    // stopped. "12px" stops at 3, so "12" is read again and gives 12; "abc" stops at 1 and ends as
    // NaN.
    int stop = text == "NaN" ? 1 : ReadDecimal(text, value);
    // A number followed by other text is read up to where it stops.
    if (stop > 1) stop = ReadDecimal(text.substr(0, static_cast<std::size_t>(stop - 1)), value);
    if (stop != 0) {
        body.Result->SetAsVariant(Variant(NaN));
        return;
    }
    // The fraction is cut towards zero: 3.9 gives 3 and -3.9 gives -3.
    body.Result->SetAsInteger(StrToInt(FloatToStr(std::trunc(value))));
}

void ParseFloat(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return;
    const std::string text = ToString(body.GetParameter(0).GetAsVariant());
    // Unlike ParseInt, passes the whole text on and does not cut it where the number ends.
    body.Result->SetAsVariant(Variant(text == "NaN" ? NaN : StrToFloat(text)));
}

void IsNaNRoutine(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return;
    Variant number;
    ToNumber(body.GetParameter(0).GetAsVariant(), number);
    // Equality works because this NaN is not the IEEE one, which never equals itself. Numbers that
    // come back as another type than double cannot be it.
    body.Result->SetAsBoolean(number.Type() == varDouble && VarToDouble(number) == NaN);
}

void Alert(TVOVMethodBody& body) {
    for (int i = 0; i < body.ParamCount; ++i) ErrMessageBox(ToString(body.GetParameter(i).GetAsVariant()));
}

}  // namespace vezAderAzarir
