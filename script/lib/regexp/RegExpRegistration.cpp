/*
 * Makes RegExp known to the script engine by pairing Pascal-style headers with C++ adaptors in the
 * definition list. Ordinary methods get their instance as the first argument, while the readers
 * behind the indexed properties take only an index and find the instance through _Self(). The
 * class has to be added first, because AddMethod looks its definition up, and each reader is
 * registered before the property that names it.
 */
#include "script/lib/regexp/RegExpRegistration.h"

#include "framework/base/Exception.h"
#include "script/engine/ScriptArray.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionList.h"
#include "script/host/Registration.h"
#include "script/lib/regexp/RegExp.h"

namespace {

// The instance an accessor routine is called for.
RegExp& Current() {
    // A null current object and one of another class both give null here. AdaptorIncompatibleTypes
    // must not return, since self is dereferenced right after it.
    auto* self = dynamic_cast<RegExp*>(_Self());
    if (!self) AdaptorIncompatibleTypes();
    return *self;
}

// Returns the new definition so that a caller can keep it, as toString does for the class's text
// form.
TVOVMethodDefinition* AddMethod(const std::string& header, const TVOVTypedAdaptor& adaptor) {
    const TClass cls = &RegExp::StaticClass();
    return DefinitionList->AddAdaptedMethod(header, adaptor, DefinitionList->FindClassDef(cls), cls, false);
}

// An accessor routine: it reads its instance through the current object, as the indexed
// properties' readers do.
void AddAccessor(const std::string& header, const TVOVTypedAdaptor& adaptor) {
    // The definition is made before the check because it supplies the parameter types, kinds and
    // result the adaptor is compared with.
    TVOVMethodDefinition* def = DefinitionList->AddFakeMethod(&RegExp::StaticClass(), header, nullptr);
    const bool hasResult = def->TypeSub == tsFunction;
    const std::string why =
        AdaptorMismatch(adaptor, def->ParamCount, def->ParamTypes, def->ParamKinds, def->ParamSizes, def->ByRefs, hasResult);
    // The adaptor is attached only once it fits; a mismatch stops registration and names the
    // header and the reason.
    if (!why.empty()) throw Exception("Adaptor does not fit " + header + ": " + why);
    def->Adaptor = adaptor;
}

}  // namespace

void Initialization_BASE_REGEXP() {
    const TClass cls = &RegExp::StaticClass();
    TVOVClassDefinition* def = DefinitionList->AddClass2(cls, nullptr, nullptr, nullptr, TVOVClassKind::ckClass);
    // A constructor has no instance yet, so its adaptor gets the class to create.
    AddMethod("constructor Create;", MakeClassAdaptor<[](TClass c) { return CreateObject(c); }>());
    AddMethod("destructor Destroy;", MakeMethodAdaptor<[](RegExp* self) { delete self; }>());
    AddMethod("procedure compile;", MakeMethodAdaptor<[](RegExp* self) { self->Compile(); }>());
    AddMethod("function test(const InputString: Variant): Boolean;",
              MakeMethodAdaptor<[](RegExp* self, const Variant& input) { return self->Test(input); }>());
    AddMethod("function execute(const InputString: Variant): TVovArray;",
              MakeMethodAdaptor<[](RegExp* self, const Variant& input) { return self->Execute(input); }>());
    AddMethod("function exec(const InputString: Variant): TVovArray;",
              MakeMethodAdaptor<[](RegExp* self, const Variant& input) { return self->Exec(input); }>());
    // A pattern object prints as its literal form.
    def->TextProcDef =
        AddMethod("function toString: String", MakeMethodAdaptor<[](RegExp* self) { return self->toString(); }>());
    AddMethod("function replace(const Expression, ReplaceStr: Variant): String;",
              MakeMethodAdaptor<[](RegExp* self, const Variant& expression, const Variant& replaceStr) {
                  return self->Replace(expression, replaceStr);
              }>());
    AddAccessor("function GetMatch(I: Integer): String;",
                MakeRoutineAdaptor<[](std::int32_t i) { return Current().RegExpr().GetMatch(i); }>());
    // Being the default property, match can be left out: re[0] reads the whole match and re[1] the
    // first sub-match.
    DefinitionList->AddProperty3(cls, "property match[I: Integer]: Variant read GetMatch; default;");
    AddAccessor("function GetMatchPos(I: Integer): Integer;",
                MakeRoutineAdaptor<[](std::int32_t i) { return std::int32_t(Current().RegExpr().GetMatchPos(i)); }>());
    DefinitionList->AddProperty3(cls, "property matchPos[I: Integer]: Variant read GetMatchPos;");
    AddAccessor("function GetMatchLen(I: Integer): Integer;",
                MakeRoutineAdaptor<[](std::int32_t i) { return std::int32_t(Current().RegExpr().GetMatchLen(i)); }>());
    DefinitionList->AddProperty3(cls, "property matchLen[I: Integer]: Variant read GetMatchLen;");
}
