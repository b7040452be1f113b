/*
 * Implements the script-callable routines that make or find automation objects, look up routines
 * by name, evaluate text and show a message, plus the function that runs zodOvavo source inside an
 * engine. The routines read their arguments from the TVOVMethodBody, and those that give a value
 * leave it in the same block's result. Eval goes through RunBasicSource, which hands the common
 * source runner a zodOvavo parse entry. Code run that way uses the caller's argument block too, so
 * Eval has to put that block in order again before it stores its value.
 */
#include "script/lib/languages/ZodOvavoObjects.h"

#include <cstdint>

#include "framework/core/StringRoutines.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/lang/RunSource.h"
#include "script/lang/zodOvavo/ZodOvavoParser.h"
#include "script/lib/languages/AutomationCalls.h"
#include "script/lib/languages/AutomationObjects.h"
#include "script/lib/languages/ZodOvavoCalls.h"

namespace {

// The cast is unchecked, so the parser given to RunBasicSource has to be a TZODOvavoParser; Eval
// asks the engine for its "zodOvavo" parser.
void SourceElements(TVOVParser& parser) { static_cast<TZODOvavoParser&>(parser).Parse_SourceElements(); }

}  // namespace

Variant RunBasicSource(const std::string& text, TVOVClassEngine& engine, TVOVParser& parser) {
    return RunSourceInEngine(engine, parser, text, &SourceElements);
}

namespace zodovavolib {
namespace {

// Null when the class list has no ActiveXObject; both callers then return without setting a
// result.
TVOVClassRec* AutomationClass(const TVOVMethodBody& body) { return body.Scripter->ClassList().FindClassByName("ActiveXObject"); }

}  // namespace

void CreateObject(TVOVMethodBody& body) {
    TVOVClassRec* record = AutomationClass(body);
    if (!record) return;
    // The call has no receiver: the constructor gets a new object of its class to construct, which
    // is the call's value.
    TZOVOrovuzObject* object = record->CreateScriptObject("");
    object->RunStage = 1;
    body.SelfCell = object;
    Create_ActiveXObject(body);
    body.SelfCell = nullptr;
    SetValue(body, ScriptObjectToVariant(object));
}

void GetObject(TVOVMethodBody& body) {
    const std::string progId = Parameter(body, 0).GetAsString();
    // Tested before the running server is looked up, so without the class ActiveServer is not
    // reached.
    if (!AutomationClass(body)) return;
    SetValue(body, ScriptObjectToVariant(body.Scripter->CreateAutomationHolder(automation::ActiveServer(progId))));
}

void GetRef(TVOVMethodBody& body) {
    const std::string name = ToString(Argument(body, 0));
    const TVOVSymbolTable& symbols = body.Scripter->SymbolTable();
    // Symbol ids run from 1 to Card() inclusive. When no routine matches, the loop ends with the
    // result left as it was.
    for (std::int32_t id = 1; id <= symbols.Card(); ++id) {
        if (symbols.GetKind(id) == KindSUB && SameText(symbols.GetName(id), name)) return body.Result->SetAsInteger(id);
    }
}

void Eval(TVOVMethodBody& body) {
    const Variant x = Argument(body, 0);
    if (!IsString(x)) return SetValue(body, x);
    TVOVParser* parser = body.Scripter->ParserForEvaluation("zodOvavo");
    if (!parser) return;
    // Remembered before the run, because the calls made by the evaluated text can point the result
    // at another cell.
    Variant* result = body.Result->Cell;
    const Variant value = RunBasicSource(ToString(x), *body.Scripter, *parser);
    // The evaluated code made calls of its own through this argument block: it is this call's
    // again, with nothing of theirs left in it.
    body.Clear();
    body.Result->Cell = result;
    SetValue(body, value);
}

void MsgBox(TVOVMethodBody& body) { MessageReporter().Show("zovOrovuz", Parameter(body, 0).GetAsString(), TVOVMessageIcon::None); }

void InputBox(TVOVMethodBody& body) {
    ToString(Argument(body, 0));
    if (body.ParamCount > 1) ToString(body.GetParameter(1).GetAsVariant());
}

void RGB(TVOVMethodBody& body) {
    const auto part = [&](int i) { return static_cast<std::uint32_t>(body.GetParameter(i).GetAsInteger()); };
    // The first part is the lowest byte: (1, 2, 3) gives 1 + 512 + 196608 = 197121. The sum is
    // unsigned, so large parts wrap around instead of overflowing a signed integer.
    body.Result->SetAsInteger(static_cast<std::int32_t>(part(0) + part(1) * 256u + part(2) * 65536u));
}

}  // namespace zodovavolib
