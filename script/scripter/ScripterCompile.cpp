// The compile pipeline of an engine: host definitions entering a compilation, one module framed
// and parsed, the undeclared-name check and the extra code of the languages.
#include <vector>

#include "framework/core/Format.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLock.h"
#include "script/engine/HostWrappers.h"
#include "script/engine/Operations.h"
#include "script/engine/ScriptObject.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionKinds.h"
#include "script/host/DefinitionList.h"
#include "script/lang/Parser.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/CallResolution.h"
#include "script/scripter/HostClassCopies.h"

namespace {

// Releases the read side of the engine-wide lock however the block is left.
class TReadLock {
public:
    // A TReadLock on the stack pairs each _BeginRead with one _EndRead, also when an exception or
    // an early return leaves the block.
    TReadLock() { _BeginRead(); }
    ~TReadLock() { _EndRead(); }
    // A copy would call _EndRead a second time for a single _BeginRead, so copying is ruled out.
    TReadLock(const TReadLock&) = delete;
    TReadLock& operator=(const TReadLock&) = delete;
};

bool IsOneOf(TVOVDefKind kind, std::initializer_list<TVOVDefKind> kinds) {
    for (TVOVDefKind k : kinds)
        if (k == kind) return true;
    return false;
}

// A null record counts as having no members, so the result of a failed class lookup can be passed
// straight in.
bool HasMember(const TVOVClassRec* record, const std::string& name) {
    return record && record->MemberList.GetMemberRec(name, true) != nullptr;
}

}  // namespace

// A definition without an owner belongs to the root namespace. For the others the owner's record
// is looked up by name and may be null, which callers must test.
TVOVClassRec* TVOVBaseScripter::OwnerRecord(const TVOVDefinition& def) {
    return def.Owner ? Classes.FindClassByName(def.Owner->Name) : Classes.FindClass(Symbols.RootNamespaceID());
}

// The first call adds the global definitions wholesale and returns. Later calls only bring the
// engine up to date: objects are compared by instance, constants and variables are added when the
// root namespace lacks their name, and other kinds are not revisited. The read lock is held
// throughout, because the shared DefinitionList is walked by index.
void TVOVBaseScripter::AddDefs() {
    TReadLock lock;
    if (!GlobalDefinitionsAdded) {
        AddGlobalDefinitions(*this);
        GlobalDefinitionsAdded = true;
        return;
    }
    // Found once: the root namespace's record is searched for by id, and stays while the
    // definitions add themselves.
    const TVOVClassRec* root = Classes.FindClass(Symbols.RootNamespaceID());
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        TVOVDefinition* def = DefinitionList->GetRecord(i);
        if (!def) continue;  // unregistered
        if (def->Kind == dkObject) {
            auto* object = static_cast<TVOVObjectDefinition*>(def);
            const TZOVOrovuzObject* held = VariantToScriptObject(object->Value);
            // The wrapper still stands for the registered instance, so neither the value nor the
            // member needs renewing.
            if (held && held->Instance() == object->Instance) continue;
            // The host replaced the instance, or this engine never wrapped it.
            object->Value = ScriptObjectToVariant(DelphiInstanceToScriptObject(object->Instance, *this, true));
            // A definition that already held a wrapper only gets the new value. Adding it to the
            // scripter is left to definitions that held none and whose name the root namespace
            // does not have yet.
            if (!held && !HasMember(root, def->Name)) def->AddToScripter(*this);
        } else if (IsOneOf(def->Kind, {dkConstant, dkVariable}) && !HasMember(root, def->Name)) {
            def->AddToScripter(*this);
        }
    }
}

// Puts the engine's own definitions into the class records again. Objects are wrapped afresh on
// each call, so a changed instance is picked up without the comparison AddDefs makes.
void TVOVBaseScripter::AddLocalDefs() {
    for (int i = 0; i < OwnDefinitions.Count(); ++i) {
        TVOVDefinition* def = OwnDefinitions.GetRecord(i);
        if (!def || !IsOneOf(def->Kind, {dkObject, dkInterface, dkConstant,
                                 dkVariable}))
            continue;
        if (def->Kind == dkObject) {
            auto* object = static_cast<TVOVObjectDefinition*>(def);
            // The class record has to exist before the instance is wrapped, so this comes ahead of
            // DelphiInstanceToScriptObject.
            EnsureClassRecord(object->Instance);
            object->Value = ScriptObjectToVariant(DelphiInstanceToScriptObject(object->Instance, *this, true));
        }
        // The earlier member of this name goes first, otherwise a repeated call would leave the
        // owner with two members for one definition.
        if (TVOVClassRec* owner = OwnerRecord(*def)) owner->MemberList.DeleteMember(def->Name, true);
        def->AddToScripter(*this);
    }
}

// Adds the host definition of the instance's class when the engine has no record for it. A class
// without a definition is passed over silently, so callers cannot take the record for granted
// afterwards. The lock is taken only once DefinitionList has to be read.
void TVOVBaseScripter::EnsureClassRecord(const TObject* instance) {
    if (!instance || Classes.FindClassByInstance(instance)) return;
    TReadLock lock;
    if (TVOVClassDefinition* def = DefinitionList->FindClassDef(instance->ClassType())) def->AddToScripter(*this);
}

// Compiles one module onto the end of the shared symbols, rows and classes, then links its jumps.
// Failures while parsing or linking become the engine's error record and a false result instead of
// an exception. A name without a module gives true and generates nothing, though AddDefs has
// already run by then.
bool TVOVBaseScripter::CompileModule(const std::string& name, TVOVParser& parser, bool checkOnly) {
    parser.SetScripter(this);
    AddDefs();
    const int index = Modules.IndexOf(name);
    TVOVModule* module = Modules.GetModule(index);
    if (!module) return true;
    // S1, P1 and C1 are the first positions this module will fill, and S2, P2 and C2 below are the
    // last. With 40 rows present P1 becomes 41, and if the module adds 35 rows, its OP_HALT
    // included, P2 is 75.
    module->S1 = Symbols.Card() + 1;
    module->P1 = Rows.Card + 1;
    module->C1 = Classes.Count() + 1;
    parser.ModuleIndex = index;
    ModuleBeingCompiled = index;
    parser.Scanner->SetSourceCode(module->GetTextStr());
    parser.CheckOnly = checkOnly;
    bool result = true;
    try {
        GenFramingRows(parser, index);
        parser.Call_SCANNER();
        parser.Parse_Program();
        // An entry left on the stack means a conditional block was still open at the end of the
        // text. Throwing inside the try turns it into an ordinary compile error.
        if (parser.Scanner->DefStack.Count() > 0) throw TZOVOrovuzFailure("Missing ENDIF directive");
        WriteDumps();
    } catch (const Exception& e) {
        // CreateErrorObject asks Rows for the module and line, so the current row is first moved
        // to the last one generated.
        Rows.N = Rows.Card;
        CreateErrorObject(e.Message(), parser.Scanner->Column);
        WriteDumps();
        // A check-only compile records the error for the caller but shows nothing.
        if (!checkOnly) ReportError();
        result = false;
    }
    // Generated after a failure as well, and before P2 is taken, so the module's range ends in a
    // halt either way.
    parser.Gen(OP_HALT, 0, 0, 0);
    module->S2 = Symbols.Card();
    module->P2 = Rows.Card;
    module->C2 = Classes.Count();
    // With an error pending the rows may be incomplete, so linking is skipped and result stays as
    // parsing left it.
    if (!IsError()) result = LinkModuleRows(*module, checkOnly) && result;
    return result;
}

// Opens the module with the root namespace in scope, on the parser's stacks and in the generated
// code alike. A class record named after the language with "Namespace" appended is added to the
// used namespaces if there is one.
void TVOVBaseScripter::GenFramingRows(TVOVParser& parser, int moduleIndex) {
    const std::int32_t root = Symbols.RootNamespaceID();
    parser.WithStack.Push(root);
    parser.Gen(OP_BEGIN_WITH, root, 0, 0);
    parser.UsingStack.Push(root);
    if (const TVOVClassRec* ns = Classes.FindClassByName(parser.LanguageName + "Namespace")) {
        parser.UsingStack.Push(ns->ClassID);
        parser.Gen(OP_USE_NAMESPACE, ns->ClassID, 0, 0);
    }
    parser.Gen(OP_SEPARATOR, moduleIndex, 0, 0);
}

bool TVOVBaseScripter::LinkModuleRows(TVOVModule& module, bool checkOnly) {
    // A jump to a label that was never set is the module's error too, reported at the jump.
    try {
        Rows.LinkGoTo(module.P1, module.P2);
        Rows.PeepholeOptimization(module.P1, module.P2);
        return true;
    } catch (const Exception& e) {
        Rows.N = Rows.Card;
        CreateErrorObject(e.Message(), Rows.Row(Rows.Card).Position);
        if (!checkOnly) ReportError();
        return false;
    }
}

// Goes through the names collected by AddIdToCheck. A name passes if its mapped id is a base type
// or a class record bears its name. The first one that does neither becomes the error and ends the
// check, so calls are examined only when no name failed.
void TVOVBaseScripter::CheckForUndeclared() {
    for (int i = 0; i < UnresolvedNames.Count(); ++i) {
        const TVovIDRec& record = *UnresolvedNames.GetRecord(i);
        const std::int32_t id = MapId(record.ID);
        const std::string name = Symbols.GetName(id);
        if (id >= 0 && id < VOVTypes.Count()) continue;
        if (Classes.FindClassByName(name)) continue;
        // AddIdToCheck stored the row count at the moment the name was read. Going back to that
        // row places the error at the name instead of at the end of the program.
        Rows.N = record.Card;
        CreateErrorObject(Format("Undeclared identifier %s", {name}), record.Position);
        return;
    }
    CheckCalls();
}

void TVOVBaseScripter::CheckCalls() { TVOVCallResolution(*this).Run(); }

// Each language that has extra code gets a module of its own, named "###" plus the language name,
// which is compiled like any other. The result of CompileModule is not used here, as Link tests
// IsError afterwards.
void TVOVBaseScripter::CompileExtraCode() {
    for (int i = 0; i < Parsers.Count(); ++i) {
        TVOVParser* parser = Parsers.GetParser(i);
        const std::string code = ExtraCode.GetCode(parser->LanguageName);
        if (code.empty()) continue;
        const std::string name = "###" + parser->LanguageName;
        AddModule(name, parser->LanguageName);
        AddCode(name, code);
        CompileModule(name, *parser, false);
    }
}

// Base types are tried before classes, so a class cannot hide a base type of the same name. An
// unknown name gives 0.
std::int32_t TVOVBaseScripter::TypeIDOfName(const std::string& typeName) const {
    const std::int32_t base = VOVTypes.GetTypeID(typeName);
    if (base >= 0) return base;
    const TVOVClassRec* record = Classes.FindClassByName(typeName);
    return record ? record->ClassID : 0;
}

// The sign of the id selects the source: positive ids are symbols, negative ones host definitions,
// and 0 or an id past the last symbol gives 0. If VOVTypes held 20 entries, id 5 would be a type
// and return itself, while id 30 would return the type of symbol 30.
std::int32_t TVOVBaseScripter::GetTypeID(std::int32_t id) const {
    if (id > 0 && id <= Symbols.Card()) return id < VOVTypes.Count() ? id : Symbols.GetType(id);
    if (id >= 0) return 0;
    const TVOVDefinition* def = HostDefinition(id);
    if (!def) return 0;
    switch (def->Kind) {
        case dkVariable: {
            // A variable keeps its type name apart from the base record's.
            const auto& variable = static_cast<const TVOVVariableDefinition&>(*def);
            return variable.TypeId > 0 ? variable.TypeId : TypeIDOfName(variable.VarTypeName);
        }
        // A constant declared without a type name takes the type of its value.
        case dkConstant: return def->TypeName.empty() ? GetVOVType(def->Value) : TypeIDOfName(def->TypeName);
        case dkMethod: {
            const std::int32_t type = TypeIDOfName(def->TypeName);
            // A method whose result type is missing or unknown is treated as returning a variant,
            // not as untyped.
            return type != 0 ? type : typeVARIANT;
        }
        default: return 0;
    }
}
