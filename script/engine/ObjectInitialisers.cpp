#include "script/engine/ObjectInitialisers.h"

#include <utility>

#include "script/engine/ClassEngine.h"
#include "script/engine/ClassRecords.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/SymbolTable.h"

namespace {

// A row that sets one of the switches a static initialiser must see in force.
bool IsModeRow(const TVOVCodeRec& row) {
    for (const std::int32_t* op : {&OP_JS_OPERS_ON, &OP_JS_OPERS_OFF, &OP_UPCASE_ON, &OP_UPCASE_OFF, &OP_VBARRAYS_ON,
                                   &OP_VBARRAYS_OFF, &OP_DECLARE_ON, &OP_DECLARE_OFF})
        if (row.Op == *op) return true;
    return false;
}

// Brackets a nested run: the machine's state and the code's error event come back as they were.
class TNestedRun {
public:
    TNestedRun(TVOVCode& code, std::int32_t withScope) : FCode(code), FWithScope(withScope) {
        FPrevious = FCode.OnError;
        FCode.OnError = [this](const std::string& message) {
            if (FFailure.empty()) FFailure = message;
            if (FPrevious) FPrevious(message);
        };
        FCode.SaveState();
        if (FWithScope) FCode.WithStack.Push(FWithScope);
    }
    ~TNestedRun() {
        if (FWithScope) FCode.WithStack.Pop();
        FCode.RestoreState();
        FCode.OnError = std::move(FPrevious);
    }
    TNestedRun(const TNestedRun&) = delete;
    TNestedRun& operator=(const TNestedRun&) = delete;
    const std::string& Failure() const { return FFailure; }

private:
    TVOVCode& FCode;
    std::int32_t FWithScope;
    std::function<void(const std::string&)> FPrevious;
    std::string FFailure;
};

}  // namespace

std::string RunNested(TVOVCode& code, std::int32_t from, std::int32_t withScope, bool staticInitRun) {
    std::string failure;
    std::int32_t failingRow = 0;
    {
        TNestedRun run(code, withScope);
        code.N = from;
        code.Optimization = false;
        code.Terminated = false;
        if (staticInitRun) code.StaticInitRun = true;
        code.Run(0);
        failure = run.Failure();
        failingRow = code.ErrorN;
    }
    if (!failure.empty()) code.N = failingRow;
    return failure;
}

// The routine is entered as from a call row just before an appended HALT row, so that its
// return stops the nested run there.
std::string RunConstructorBlock(TVOVClassEngine& engine, TZOVOrovuzObject& object, std::int32_t routineID) {
    TVOVCode& code = engine.Code();
    TVOVSymbolTable& symbols = engine.SymbolTable();
    std::string failure;
    std::int32_t failingRow = 0;
    symbols.SaveState();
    try {
        TNestedRun run(code, 0);
        const std::int32_t halt = code.Add(OP_HALT, 0, 0, 0);
        code.N = halt - 1;
        code.Optimization = false;
        code.Terminated = false;
        Variant self = ScriptObjectToVariant(&object);
        code.CallSub(routineID, 0, &self, 0, false);
        --code.N;  // the run starts at the row after N: the routine's first row
        code.Run(0);
        failure = run.Failure();
        failingRow = code.ErrorN;
    } catch (...) {
        symbols.RestoreState();
        throw;
    }
    symbols.RestoreState();
    if (!failure.empty()) code.N = failingRow;
    return failure;
}

bool TVOVClassRec::InitStaticFields() {
    TVOVCode& code = FScripter->Code();
    TVOVSymbolTable& symbols = FScripter->SymbolTable();
    const std::int32_t root = symbols.RootNamespaceID();
    for (int i = 0; i < StaticInitList.Count(); ++i) {
        std::int32_t row = StaticInitList.GetID(i);
        while (row > 0 && row <= code.Card && IsModeRow(code.Row(row))) --row;
        if (!RunNested(code, row, root, true).empty()) return false;
    }
    for (int i = 0; i < MemberList.Count(); ++i) {
        const TVOVMemberRec* member = MemberList.GetRecord(i);
        if (member->Kind != KindVAR || !member->IsStatic() || member->InitPos <= 0) continue;
        // A global's piece that also stands in main code ends in HALT OR NOP.
        if (!RunNested(code, member->InitPos, root, true).empty()) return false;
        if (TZOVOrovuzObject* classObject = LiveClassObject()) {
            Variant value;
            symbols.GetVariant(member->ID, value);
            classObject->PutProperty(MemberList.GetNameID(i), value, 0);
        }
    }
    return true;
}
