/*
 * Adds what a host offers to scripts (namespaces, types, methods, routines, constants, variables)
 * to the global DefinitionList. Nearly every function makes one Add call there and stores the
 * caller's userData on the result; those that return an index give the value later calls take as
 * ownerIndex or recordIndex, so owners are registered before their members. An import library
 * registers through a table of C-callable wrappers around the same functions. LoadImportLibrary
 * runs it, marks the new definitions with the library's handle and raises any failure afterwards.
 */
#include "script/host/Registration.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "framework/base/Exception.h"
#include "framework/core/StringRoutines.h"
#include "framework/platform/DynamicLibrary.h"
#include "script/engine/Operations.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/ImportTable.h"

// One pair for the whole process, not one per thread; both are null until assigned, and _Self and
// _Scripter return whatever is there at the time of the call.
TObject* __Self = nullptr;
TObject* __Scripter = nullptr;
TObject* _Self() { return __Self; }
TObject* _Scripter() { return __Scripter; }

const double vovVersion = 2.8;
const std::int32_t vovCompiledModuleVersion = 1;
std::int32_t _OP_CALL = 0;
std::int32_t _OP_PRINT = 0;
std::int32_t _OP_GET_PUBLISHED_PROPERTY = 0;
std::int32_t _OP_PUT_PUBLISHED_PROPERTY = 0;
std::int32_t _OP_PUT_PROPERTY = 0;

// Copies the engine's operation codes into the variables above, which hold 0 until this has run;
// call it before reading them.
void InitRegistrationData() {
    _OP_CALL = OP_CALL;
    _OP_PRINT = OP_PRINT;
    _OP_GET_PUBLISHED_PROPERTY = OP_GET_PUBLISHED_PROPERTY;
    _OP_PUT_PUBLISHED_PROPERTY = OP_PUT_PUBLISHED_PROPERTY;
    _OP_PUT_PROPERTY = OP_PUT_PROPERTY;
}

namespace {

// An ownerIndex of -1 means no owner, that is, top level; any other value is looked up as a
// definition's index.
TVOVDefinition* OwnerOf(std::int32_t ownerIndex) {
    return ownerIndex == -1 ? nullptr : DefinitionList->GetRecordByIndex(ownerIndex);
}

// Returns `def` itself, so that it can wrap an Add call inside a larger expression. A null passes
// through untouched, but callers that go on to use the result need a real definition. The cast
// makes a userData of -1 the unsigned 4294967295.
template <class Def>
Def* WithUserData(Def* def, std::int32_t userData) {
    if (def) def->UserData = static_cast<std::uint32_t>(userData);
    return def;
}

// A missing definition gives -1, the same value OwnerOf reads as no owner.
std::int32_t IndexOf(const TVOVDefinition* def) { return def ? def->Index : -1; }

// Method parameters registered before a class whose name holds "CLASS" was, and typed by its name.
void RetypeClassParameters(const std::string& className) {
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        TVOVDefinition* d = DefinitionList->GetRecord(i);
        if (!d || d->Kind != TVOVDefKind::dkMethod) continue;
        auto* method = static_cast<TVOVMethodDefinition*>(d);
        // The names may be fewer than the parameters, so the smaller count is the limit.
        // ParamCount can be -1 (any number of arguments); raised to 0 first, it gives no rounds,
        // where a direct cast to size_t would make it a huge number.
        const std::size_t params =
            std::min(method->ParamTypeNames.size(), static_cast<std::size_t>(std::max(method->ParamCount, 0)));
        for (std::size_t p = 0; p < params; ++p)
            if (SameText(method->ParamTypeNames[p], className)) method->ParamTypes[p] = typeCLASS;
    }
}

// The declared types of a wrapper-style routine: `types` holds one id per parameter and one for
// the result (`byRefs`, when given, one flag for each).
void SetDeclaredTypes(TVOVMethodDefinition& def, const std::vector<std::int32_t>& types,
                      const std::vector<bool>* byRefs) {
    // The size counts the result too: two parameters need three entries, with the result's type at
    // index 2.
    def.ResizeParams(static_cast<int>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i) {
        def.ParamTypes[i] = types[i];
        def.ByRefs[i] = byRefs ? (*byRefs)[i] : false;
    }
}

// A paramCount of 2 needs three types, two for the parameters and one for the result. The
// subtraction is done in signed 64 bits, so an empty list counts as -1 instead of wrapping round
// to a huge value.
void CheckTypeCount(std::int32_t paramCount, std::size_t typeCount, const char* function) {
    if (static_cast<std::int64_t>(typeCount) - 1 != paramCount)
        throw Exception(std::string("Incorrect type number in ") + function);
}

// The top-level routine of that heading already registered with the same entry (`same` tells): a
// host that registers its routines before every run (as the application's page runs do) adds them
// once.
template <class Same>
TVOVMethodDefinition* FindTopLevelRoutine(const std::string& header, Same same) {
    for (int i = 0; i < DefinitionList->Count(); ++i) {
        TVOVDefinition* d = DefinitionList->GetRecord(i);
        // Routines with an owner are passed over: the same heading inside a namespace is another
        // routine.
        if (!d || d->Kind != TVOVDefKind::dkMethod || d->Owner) continue;
        auto* method = static_cast<TVOVMethodDefinition*>(d);
        // The entry is compared first, which spares most string comparisons. The headings must be
        // equal character for character; one more space or another letter case makes a different
        // routine.
        if (same(*method) && method->Header == header) return method;
    }
    return nullptr;
}

}  // namespace

std::int32_t RegisterNamespace(const std::string& name, std::int32_t ownerIndex, std::int32_t userData) {
    return IndexOf(WithUserData(DefinitionList->AddNamespace(name, OwnerOf(ownerIndex)), userData));
}

std::int32_t RegisterClassType(TClass cls, std::int32_t ownerIndex, std::int32_t userData) {
    TVOVClassDefinition* def = WithUserData(
        DefinitionList->AddClass2(cls, OwnerOf(ownerIndex), nullptr, nullptr, TVOVClassKind::ckClass), userData);
    // Runs after the class is added, for methods that named it earlier. The name test ignores case
    // and spares other classes the pass over the whole list: "TPageClass" gets it, "TPage" does
    // not.
    if (UpperCase(cls->Name).find("CLASS") != std::string::npos) RetypeClassParameters(cls->Name);
    return IndexOf(def);
}

// Gives the class definition a read and a write routine, where RegisterClassType passes null for
// both. It makes no RetypeClassParameters pass.
std::int32_t RegisterClassTypeEx(TClass cls, TVOVMethodImpl readProc, TVOVMethodImpl writeProc,
                                 std::int32_t ownerIndex, std::int32_t userData) {
    return IndexOf(WithUserData(
        DefinitionList->AddClass2(cls, OwnerOf(ownerIndex), readProc, writeProc, TVOVClassKind::ckClass), userData));
}

std::int32_t RegisterRTTItype(const TTypeInfo& typeInfo, std::int32_t userData) {
    return IndexOf(WithUserData(DefinitionList->AddRTTIType(typeInfo), userData));
}

std::int32_t RegisterInterfaceType(const std::string& name, const TGUID& guid, const std::string& parentName,
                                   const TGUID& parentGuid, std::int32_t ownerIndex, std::int32_t userData) {
    return IndexOf(WithUserData(
        DefinitionList->AddInterfaceType(name, guid, parentName, parentGuid, OwnerOf(ownerIndex)), userData));
}

std::int32_t RegisterEnumTypeByDef(const std::string& definition, std::int32_t userData) {
    return IndexOf(WithUserData(DefinitionList->AddEnumTypeByDef(definition), userData));
}

std::int32_t RegisterRecordType(const std::string& name, std::int32_t size, std::int32_t ownerIndex,
                                std::int32_t userData) {
    return IndexOf(WithUserData(DefinitionList->AddRecordType(name, size, OwnerOf(ownerIndex)), userData));
}

// Goes to the engine's alias table and not to DefinitionList, so there is no index to return and
// no userData to keep.
void RegisterTypeAlias(const std::string& name, const std::string& typeName) { AddTypeAlias(name, typeName); }

void RegisterDynamicArrayType(const std::string& name, const std::string& elemTypeName, std::int32_t ownerIndex,
                              std::int32_t userData) {
    WithUserData(DefinitionList->AddDynamicArrayType(name, elemTypeName, OwnerOf(ownerIndex)), userData);
}

void RegisterStaticArrayType(const std::string& name, const std::string& elemTypeName, std::int32_t ownerIndex,
                             std::int32_t userData) {
    TVOVClassDefinition* def = DefinitionList->AddDynamicArrayType(name, elemTypeName, OwnerOf(ownerIndex));
    // A static array is registered as a dynamic one and told apart by this flag alone.
    WithUserData(def, userData)->IsStaticArray = true;
}

// recordIndex is the value RegisterRecordType returned. It is looked up directly, without OwnerOf,
// so -1 has no special meaning here.
void RegisterRecordField(std::int32_t recordIndex, const std::string& fieldName, const std::string& typeName,
                         std::int32_t offset, std::int32_t userData) {
    WithUserData(DefinitionList->AddRecordField(DefinitionList->GetRecordByIndex(recordIndex), fieldName, typeName,
                                                offset),
                 userData);
}

void RegisterMethod(TClass cls, const std::string& header, void* address, bool fake, std::int32_t userData) {
    WithUserData(fake ? DefinitionList->AddFakeMethod(cls, header, address)
                      : DefinitionList->AddMethod2(cls, header, address),
                 userData);
}

// The owner is found from `cls` through FindClassDef, so the class has to be registered before its
// methods.
void RegisterMethod(TClass cls, const std::string& header, const TVOVTypedAdaptor& adaptor, std::int32_t userData) {
    WithUserData(DefinitionList->AddAdaptedMethod(header, adaptor, DefinitionList->FindClassDef(cls), cls, false),
                 userData);
}

void RegisterMethod(TClass cls, const std::string& header, const TVOVTypedAdaptor& adaptor, bool fake,
                    std::int32_t userData) {
    if (!fake) return RegisterMethod(cls, header, adaptor, userData);
    WithUserData(DefinitionList->AddAdaptedFakeMethod(cls, header, adaptor), userData);
}

// addressRef points to a variable that holds the method's address. That variable is read once,
// here, so it must already be filled in; for a fake method addressRef itself is passed on as the
// address.
void RegisterBCBMethod(TClass cls, const std::string& header, void* addressRef, bool fake, std::int32_t userData) {
    RegisterMethod(cls, header, fake ? addressRef : *static_cast<void**>(addressRef), fake, userData);
}

void RegisterInterfaceMethod(const TTypeInfo& typeInfo, const std::string& header, std::int32_t index,
                             std::int32_t userData) {
    TVOVMethodDefinition* def = WithUserData(DefinitionList->AddMethod5(typeInfo, header), userData);
    // Only a positive index replaces the one AddMethod5 left in the definition; 0 or a negative
    // one keeps it.
    if (index > 0) def->IntfMethodIndex = index;
}

void RegisterInterfaceMethod(const TGUID& guid, const std::string& header, std::int32_t index, std::int32_t userData) {
    TVOVMethodDefinition* def = WithUserData(DefinitionList->AddMethod6(guid, header), userData);
    // The same rule as for the overload above: 0 or less keeps the index AddMethod6 left.
    if (index > 0) def->IntfMethodIndex = index;
}

void RegisterProperty(TClass cls, const std::string& declaration, std::int32_t userData) {
    WithUserData(DefinitionList->AddProperty3(cls, declaration), userData);
}

void RegisterInterfaceProperty(const TGUID& guid, const std::string& declaration, std::int32_t userData) {
    WithUserData(DefinitionList->AddInterfaceProperty(guid, declaration), userData);
}

void RegisterRoutine(const std::string& header, void* address, std::int32_t ownerIndex, std::int32_t userData) {
    const auto sameAddress = [address](const TVOVMethodDefinition& m) { return m.Address == address; };
    // A repeated top-level registration with the same heading and address finds the earlier
    // definition, which then only gets the new userData. With an owner there is no such search,
    // and AddMethod1 is called each time.
    TVOVMethodDefinition* def = ownerIndex == -1 ? FindTopLevelRoutine(header, sameAddress) : nullptr;
    if (!def) def = DefinitionList->AddMethod1(header, address, OwnerOf(ownerIndex), true);
    WithUserData(def, userData);
}

void RegisterRoutine(const std::string& header, const TVOVTypedAdaptor& adaptor, std::int32_t ownerIndex,
                     std::int32_t userData, TVOVFrameworkRoutine special) {
    // Adaptors count as the same when their Invoke entries are equal; their other fields are not
    // compared, and a definition found this way keeps the adaptor it has.
    const auto sameAdaptor = [&adaptor](const TVOVMethodDefinition& m) { return m.Adaptor.Invoke == adaptor.Invoke; };
    TVOVMethodDefinition* def = ownerIndex == -1 ? FindTopLevelRoutine(header, sameAdaptor) : nullptr;
    if (!def) def = DefinitionList->AddAdaptedMethod(header, adaptor, OwnerOf(ownerIndex), nullptr, true);
    // Set on a found definition as well as on a new one, so the last registration decides both
    // userData and Special.
    WithUserData(def, userData)->Special = special;
}

// Takes a bare name and a parameter count in place of a heading, so no parameter types are
// declared. It does not look for an earlier registration as RegisterRoutine does.
void RegisterStdRoutine(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount, std::int32_t ownerIndex,
                        std::int32_t userData) {
    WithUserData(DefinitionList->AddMethod3(name, proc, paramCount, OwnerOf(ownerIndex), true), userData);
}

void RegisterStdRoutineEx(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                          const std::vector<std::int32_t>& types, std::int32_t ownerIndex, std::int32_t userData) {
    // Checked before anything is added, so a wrong count throws with DefinitionList unchanged.
    CheckTypeCount(paramCount, types.size(), "RegisterStdRoutineEx");
    TVOVMethodDefinition* def = DefinitionList->AddMethod3(name, proc, paramCount, OwnerOf(ownerIndex), true);
    SetDeclaredTypes(*WithUserData(def, userData), types, nullptr);
}

void RegisterStdRoutineEx2(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                           const std::vector<std::int32_t>& types, const std::vector<bool>& byRefs,
                           std::int32_t ownerIndex, std::int32_t userData) {
    // A paramCount of -1 takes its number from the list, so the check passes: three types give 2,
    // and 3 - 1 is 2. The -1 itself still goes to AddMethod3.
    CheckTypeCount(paramCount == -1 ? static_cast<std::int32_t>(types.size()) - 1 : paramCount, types.size(),
                   "RegisterStdRoutineEx");
    // SetDeclaredTypes reads byRefs at every index of `types`, the result's included, so a shorter
    // list would be read past its end.
    if (byRefs.size() != types.size()) throw Exception("Incorrect type number in RegisterStdRoutineEx");
    TVOVMethodDefinition* def = DefinitionList->AddMethod3(name, proc, paramCount, OwnerOf(ownerIndex), true);
    SetDeclaredTypes(*WithUserData(def, userData), types, &byRefs);
}

void RegisterStdMethod(TClass cls, const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                       std::int32_t userData) {
    WithUserData(DefinitionList->AddMethod4(cls, name, proc, paramCount, false), userData);
}

void RegisterStdMethodEx(TClass cls, const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                         const std::vector<std::int32_t>& types, std::int32_t userData) {
    // As in RegisterStdRoutineEx, the count is checked before the method is added.
    CheckTypeCount(paramCount, types.size(), "RegisterStdMethodEx");
    TVOVMethodDefinition* def = DefinitionList->AddMethod4(cls, name, proc, paramCount, false);
    SetDeclaredTypes(*WithUserData(def, userData), types, nullptr);
}

void RegisterField(TClass cls, const std::string& fieldName, const std::string& typeName, std::int32_t offset,
                   std::int32_t userData) {
    WithUserData(DefinitionList->AddField(cls, fieldName, typeName, offset), userData);
}

void RegisterConstant(const std::string& name, const Variant& value, std::int32_t ownerIndex, std::int32_t userData) {
    WithUserData(
        DefinitionList->AddConstant(name, value, OwnerOf(ownerIndex), true, TVOVClassKind::ckNone, nullptr),
        userData);
}

void RegisterInt64Constant(const std::string& name, std::int64_t value, std::int32_t ownerIndex,
                           std::int32_t userData) {
    // Values from -2147483647 to 2147483647 become 32-bit integers and all others doubles:
    // 2147483648 is stored as 2147483648.0. A double holds whole numbers exactly up to 2^53, so
    // 9007199254740993 becomes 9007199254740992.
    const bool fits = value >= -2147483647 && value <= 2147483647;
    RegisterConstant(name, fits ? Variant(static_cast<std::int32_t>(value)) : Variant(static_cast<double>(value)),
                     ownerIndex, userData);
}

void RegisterVariable(const std::string& name, const std::string& typeName, void* address, std::int32_t ownerIndex,
                      std::int32_t userData) {
    WithUserData(DefinitionList->AddVariable(name, typeName, address, OwnerOf(ownerIndex), nullptr), userData);
}

void RegisterFrameworkVariable(const std::string& name, const std::string& typeName, void* address,
                               std::int32_t ownerIndex, std::int32_t userData) {
    TVOVVariableDefinition* variable = DefinitionList->AddVariable(name, typeName, address, OwnerOf(ownerIndex), nullptr);
    // The one difference from RegisterVariable; AddVariable is not given this flag, so it is set
    // on the definition it returns.
    variable->FrameworkLayout = true;
    WithUserData(variable, userData);
}

// Import libraries.

namespace {

// The first failure of a registration made by an import library; no exception may pass back
// through the library's C code, so the loader raises it once the library's call has returned.
std::string ImportFailure;

// Runs `f` and turns an exception into onFailure, so the library's code carries on after a failed
// call. Only the first message is kept, since later failures may merely follow from it.
template <class F>
auto Guarded(F f, decltype(f()) onFailure) -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception& e) {
        if (ImportFailure.empty()) ImportFailure = e.what();
    } catch (...) {
        if (ImportFailure.empty()) ImportFailure = "Unknown failure";
    }
    return onFailure;
}

// For calls without a result: the inner lambda returns a dummy 0, because the overload above needs
// a value to give back on failure.
template <class F>
void Guarded(F f) {
    Guarded([&] { f(); return 0; }, 0);
}

TClass ClassOf(const void* cls) { return static_cast<TClass>(cls); }

// The entries are matched to the fields of TVOVImportTable by position, so their order must follow
// that declaration. The lambdas capture nothing, which lets them convert to plain function
// pointers. Those that return an index answer -1 on failure.
const TVOVImportTable ImportTable = {
    [](const char* name, std::int32_t owner, std::int32_t userData) {
        // `name` becomes a std::string inside the guarded lambda, so an exception from that
        // conversion is caught too.
        return Guarded([&] { return RegisterNamespace(name, owner, userData); }, -1);
    },
    [](const void* cls, std::int32_t owner, std::int32_t userData) {
        return Guarded([&] { return RegisterClassType(ClassOf(cls), owner, userData); }, -1);
    },
    [](const void* typeInfo, std::int32_t userData) {
        return Guarded([&] { return RegisterRTTItype(*static_cast<const TTypeInfo*>(typeInfo), userData); }, -1);
    },
    [](const void* cls, const char* header, void* address, std::int32_t fake, std::int32_t userData) {
        Guarded([&] { RegisterMethod(ClassOf(cls), header, address, fake != 0, userData); });
    },
    [](const void* cls, const char* header, void* addressRef, std::int32_t fake, std::int32_t userData) {
        Guarded([&] { RegisterBCBMethod(ClassOf(cls), header, addressRef, fake != 0, userData); });
    },
    [](const void* cls, const char* declaration, std::int32_t userData) {
        Guarded([&] { RegisterProperty(ClassOf(cls), declaration, userData); });
    },
    [](const char* header, void* address, std::int32_t owner, std::int32_t userData) {
        Guarded([&] { RegisterRoutine(header, address, owner, userData); });
    },
    [](const char* name, const void* value, std::int32_t owner, std::int32_t userData) {
        // The pointer is read as a Variant of the host, so the library must be built with the same
        // Variant layout.
        Guarded([&] { RegisterConstant(name, *static_cast<const Variant*>(value), owner, userData); });
    },
    [](const char* name, const char* typeName, void* address, std::int32_t owner, std::int32_t userData) {
        Guarded([&] { RegisterVariable(name, typeName, address, owner, userData); });
    },
};

// Owns the loaded libraries by handle. An entry must stay as long as scripts may call the
// addresses its library registered.
std::map<std::int64_t, std::unique_ptr<platform::DynamicLibrary>>& ImportLibraries() {
    static std::map<std::int64_t, std::unique_ptr<platform::DynamicLibrary>> libraries;
    return libraries;
}

}  // namespace

std::int64_t LoadImportLibrary(const std::string& fileName) {
    auto library = std::make_unique<platform::DynamicLibrary>();
    // A file that cannot be loaded is reported by 0, while one that loads but lacks the entry
    // point is an exception.
    if (!library->Load(fileName)) return 0;
    auto registerProcs = reinterpret_cast<TVOVRegisterDllProcs>(library->Symbol("RegisterDllProcs"));
    if (!registerProcs) throw Exception("Import library " + fileName + " does not export RegisterDllProcs");
    const std::int64_t handle = reinterpret_cast<std::intptr_t>(library->Handle());
    // Marks where the library's definitions begin: if this is 120 and the library adds 121 to 135,
    // the loop below gives exactly those 15 its handle.
    const std::int32_t lastIndex = DefinitionList->LastIndex;
    // Clears any message left from before, so that a failure found after the call belongs to this
    // library.
    ImportFailure.clear();
    registerProcs(&ImportTable);
    for (int i = 0; i < DefinitionList->Count(); ++i)
        if (TVOVDefinition* d = DefinitionList->GetRecord(i); d && d->Index > lastIndex) d->LibHandle = handle;
    // Stored before the failure is raised: definitions made before it stay in the list and may
    // point into the library's code, which must therefore remain loaded.
    ImportLibraries()[handle] = std::move(library);
    // The exchange empties ImportFailure while its text moves into the exception.
    if (!ImportFailure.empty()) throw Exception(std::exchange(ImportFailure, std::string()));
    return handle;
}

// Erasing the entry destroys its DynamicLibrary; an unknown handle, such as the 0 of a failed
// load, changes nothing. DefinitionList is not touched here.
void FreeImportLibrary(std::int64_t handle) { ImportLibraries().erase(handle); }
