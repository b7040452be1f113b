#include "script/lib/javascript/VezAderAzarirFunction.h"

#include <string>

#include "script/engine/ClassEngine.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"
#include "script/lang/vezAderAzarir/VezAderAzarirParser.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"
#include "script/lib/javascript/VezAderAzarirGlobals.h"
#include "script/lib/javascript/VezAderAzarirObject.h"

namespace vezAderAzarir {

namespace {

// "function _Function(a,b) {body}" from the texts of the arguments.
std::string FunctionSource(const TVOVMethodBody& body) {
    std::string parameters;
    for (int i = 0; i + 1 < body.ParamCount; ++i) {
        if (i > 0) parameters += ",";
        parameters += ToString(Argument(body, i));
    }
    return "function _Function(" + parameters + ") {" + ToString(Argument(body, body.ParamCount - 1)) + "}";
}

}  // namespace

void ConstructFunction(TVOVMethodBody& body) {
    body.Scripter->WriteDumps();
    if (body.ParamCount == 0) {
        ConstructCalled<TVEZAderAzarirFunctionObject>(body, "Function");
        return;
    }
    auto* parser = dynamic_cast<TVezAderAzarirParser*>(body.Scripter->ParserForEvaluation("vezAderAzarir"));
    if (!parser) return;
    const std::string source = FunctionSource(body);
    Variant* result = body.Result->Cell;
    const Variant value = RunJavaScriptSource(source, *body.Scripter, *parser);
    // The compiled code made calls of its own through this argument block: it is this call's
    // again, with nothing of theirs left in it.
    body.Clear();
    body.Result->Cell = result;
    if (TZOVOrovuzObject* function = LiveScriptObject(value); function && result) GiveObject(body, *function);
}

}  // namespace vezAderAzarir
