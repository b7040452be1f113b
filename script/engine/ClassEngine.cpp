/*
 * Holds the engine's base part: it creates and clears the object containers, sorts script objects
 * into kinds for the value conversions, and turns primitives, host instances and classes into
 * script objects. Boxing and name lookups go through ClassList() and SymbolTable(), which a
 * derived engine supplies, so they work only while that derived part exists. The two event-handler
 * functions throw and the parser lookup returns null unless a derived engine overrides them.
 */
#include "script/engine/ClassEngine.h"

#include <algorithm>


#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineHeapObjects.h"
#include "script/engine/FieldList.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/NameList.h"
#include "script/engine/ObjectRegistry.h"
#include "script/engine/SymbolTable.h"

TVOVClassEngine::TVOVClassEngine()
    : FAutomationHolders(std::make_unique<TVOVAutomationHolders>()),
      FRunObjects(std::make_unique<TVOVRunObjects>()),
      FHeap(std::make_unique<TVOVCompileTimeHeap>()),
      FObjects(std::make_unique<TZOVOrovuzObjectList>(*this)),
      FFieldList(std::make_unique<TVOVFieldList>()) {
    // Counted last: if creating a member throws, the destructor does not run and the count stays
    // balanced.
    ++LiveEngines;
}

TVOVClassEngine::~TVOVClassEngine() { --LiveEngines; }

std::atomic<int> TVOVClassEngine::LiveEngines{0};

void TVOVClassEngine::FreeObjects() {
    FObjects->Clear();
    FHeap->Clear();
    FAutomationHolders->Clear();
    FRunObjects->Clear();
}

bool TVOVClassEngine::IsForbiddenClass(TClass cls) const {
    return std::find(FForbiddenClasses.begin(), FForbiddenClasses.end(), cls) != FForbiddenClasses.end();
}

TVOVParser* TVOVClassEngine::ParserForEvaluation(const std::string&) { return nullptr; }

void TVOVClassEngine::InstallEventHandler(TZOVOrovuzObject&, const TPropInfo&, const Variant&) {
    throw TZOVOrovuzFailure("Incompatible types");
}

TMethod TVOVClassEngine::EventMethodFor(const TTypeInfo&, const Variant&) { throw TZOVOrovuzFailure("Incompatible types"); }

TVOVNameList& TVOVClassEngine::NameList() { return SymbolTable().NameList(); }

// The order of tests decides the kind. An object without a class record is Plain even if it has a
// host instance, and one whose record is StringClassRec is String even with an instance, because
// the host test comes last.
TVOVObjectKind TVOVClassEngine::KindOf(const TZOVOrovuzObject& object) const {
    const TVOVClassRec* record = object.ClassRec;
    if (!record) return TVOVObjectKind::Plain;
    if (record->ClassKind == TVOVClassKind::ckArray) return TVOVObjectKind::Array;
    if (record->ClassKind == TVOVClassKind::ckStructure) return TVOVObjectKind::Structure;
    // Taken from the record because ClassList() is not const and cannot be called here.
    const TVOVClassList& list = record->GetClassList();
    if (record == list.DateClassRec) return TVOVObjectKind::Date;
    if (record == list.FunctionClassRec || record->AncestorName == "Function") return TVOVObjectKind::Function;
    if (record == list.StringClassRec) return TVOVObjectKind::String;
    if (record == list.BooleanClassRec) return TVOVObjectKind::Boolean;
    if (record == list.NumberClassRec) return TVOVObjectKind::Number;
    if (object.Instance() || object.HostClass) return TVOVObjectKind::HostInstance;
    return TVOVObjectKind::Plain;
}

TZOVOrovuzObject* TVOVClassEngine::Box(TVOVObjectKind kind, const Variant& primitive) {
    TVOVClassList& list = ClassList();
    switch (kind) {
        case TVOVObjectKind::Boolean: return list.CreateBooleanObject(primitive);
        case TVOVObjectKind::Number: return list.CreateNumberObject(primitive);
        case TVOVObjectKind::String: return list.CreateStringObject(primitive);
        case TVOVObjectKind::Date: return list.CreateDateObject(primitive);
        // Every other kind lands here, so passing Array or Plain also yields a function object.
        default: return list.CreateFunctionObject(primitive);
    }
}

TZOVOrovuzObject* TVOVClassEngine::WrapInstance(TObject* instance) { return DelphiInstanceToScriptObject(instance, *this, true); }

TZOVOrovuzObject* TVOVClassEngine::WrapClass(TClass cls) { return DelphiClassToScriptObject(cls, *this); }

TZOVOrovuzObject* TVOVClassEngine::CreateAutomationHolder(const Variant& dispatch) {
    auto* holder = new ActiveXObject(this);  // owned by the holder list from here on
    holder->Value = dispatch;
    return DelphiInstanceToScriptObject(holder, *this, true);
}

std::int32_t CreateNameIndex(const std::string& name, TVOVClassEngine& engine) { return engine.NameList().Add(name); }

// The index must come from the name list of the same engine, as CreateNameIndex returns it.
std::int32_t NameIndexToUpperCaseIndex(std::int32_t index, TVOVClassEngine& engine) {
    return engine.NameList().UpperCaseIndex(index);
}
