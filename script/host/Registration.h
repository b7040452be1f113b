#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Interface.h"
#include "framework/core/Object.h"
#include "framework/core/Variant.h"
#include "script/engine/TypedAdaptor.h"
#include "script/host/DefinitionKinds.h"

struct TTypeInfo;

// The functions through which host code makes its namespaces, classes, routines, properties,
// fields, variables, constants and types known to every script engine of the process. Each adds
// a definition to DefinitionList and stores UserData in it (scripts never see it). OwnerIndex -1
// is the top level; any other value is the Index of the owning namespace or class definition, as
// the functions returning an index give it (a definition's symbol id is minus its Index).

std::int32_t RegisterNamespace(const std::string& name, std::int32_t ownerIndex, std::int32_t userData);
// Adds the class with its ancestors. A class whose upper-cased name holds "CLASS" turns every
// method parameter already registered with its name as type name into a CLASS parameter.
std::int32_t RegisterClassType(TClass cls, std::int32_t ownerIndex, std::int32_t userData);
// With the member reader and writer of names the class has no member for.
std::int32_t RegisterClassTypeEx(TClass cls, TVOVMethodImpl readProc, TVOVMethodImpl writeProc,
                                 std::int32_t ownerIndex, std::int32_t userData);
std::int32_t RegisterRTTItype(const TTypeInfo& typeInfo, std::int32_t userData);
std::int32_t RegisterInterfaceType(const std::string& name, const TGUID& guid, const std::string& parentName,
                                   const TGUID& parentGuid, std::int32_t ownerIndex, std::int32_t userData);
std::int32_t RegisterEnumTypeByDef(const std::string& definition, std::int32_t userData);
std::int32_t RegisterRecordType(const std::string& name, std::int32_t size, std::int32_t ownerIndex,
                                std::int32_t userData);

void RegisterTypeAlias(const std::string& name, const std::string& typeName);
void RegisterDynamicArrayType(const std::string& name, const std::string& elemTypeName, std::int32_t ownerIndex,
                              std::int32_t userData);
void RegisterStaticArrayType(const std::string& name, const std::string& elemTypeName, std::int32_t ownerIndex,
                             std::int32_t userData);
void RegisterRecordField(std::int32_t recordIndex, const std::string& fieldName, const std::string& typeName,
                         std::int32_t offset, std::int32_t userData);

// A method of `cls` at a native address (C-ABI code). With `fake` a plain routine the engine calls
// after setting __Self to the instance.
void RegisterMethod(TClass cls, const std::string& header, void* address, bool fake, std::int32_t userData);
// A method of our own framework, called through its typed adaptor; a heading the adaptor does not
// fit is refused with an Exception and adds nothing.
void RegisterMethod(TClass cls, const std::string& header, const TVOVTypedAdaptor& adaptor, std::int32_t userData);
// With `fake` an accessor routine of the framework, called through its typed adaptor with the
// instance available through _Self (or, for a heading holding "__", as the adaptor's first
// parameter).
void RegisterMethod(TClass cls, const std::string& header, const TVOVTypedAdaptor& adaptor, bool fake,
                    std::int32_t userData);
// The method at the address stored at `addressRef`; with `fake` the location itself.
void RegisterBCBMethod(TClass cls, const std::string& header, void* addressRef, bool fake, std::int32_t userData);
// A method of an interface given by its type information or its GUID; a positive `index` is its
// slot in the interface.
void RegisterInterfaceMethod(const TTypeInfo& typeInfo, const std::string& header, std::int32_t index,
                             std::int32_t userData);
void RegisterInterfaceMethod(const TGUID& guid, const std::string& header, std::int32_t index, std::int32_t userData);
// Nothing is stored when the declaration is not accepted.
void RegisterProperty(TClass cls, const std::string& declaration, std::int32_t userData);
void RegisterInterfaceProperty(const TGUID& guid, const std::string& declaration, std::int32_t userData);
// A static routine at a native address; a heading and address already registered at the top
// level reuse that definition.
void RegisterRoutine(const std::string& header, void* address, std::int32_t ownerIndex, std::int32_t userData);
// A static routine of our own framework, called through its typed adaptor; a `special` one the
// call carries out itself.
void RegisterRoutine(const std::string& header, const TVOVTypedAdaptor& adaptor, std::int32_t ownerIndex,
                     std::int32_t userData, TVOVFrameworkRoutine special = TVOVFrameworkRoutine::frNone);
// Wrapper-style routines and methods (ParamCount -1: any number of arguments). The Ex forms give
// declared type ids (one per parameter and one for the result) and by-reference flags; a count
// that does not fit raises Exception "Incorrect type number in RegisterStdRoutineEx" (or
// "...RegisterStdMethodEx") before anything is added.
void RegisterStdRoutine(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount, std::int32_t ownerIndex,
                        std::int32_t userData);
void RegisterStdRoutineEx(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                          const std::vector<std::int32_t>& types, std::int32_t ownerIndex, std::int32_t userData);
void RegisterStdRoutineEx2(const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                           const std::vector<std::int32_t>& types, const std::vector<bool>& byRefs,
                           std::int32_t ownerIndex, std::int32_t userData);
void RegisterStdMethod(TClass cls, const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                       std::int32_t userData);
void RegisterStdMethodEx(TClass cls, const std::string& name, TVOVMethodImpl proc, std::int32_t paramCount,
                         const std::vector<std::int32_t>& types, std::int32_t userData);
void RegisterField(TClass cls, const std::string& fieldName, const std::string& typeName, std::int32_t offset,
                   std::int32_t userData);

void RegisterConstant(const std::string& name, const Variant& value, std::int32_t ownerIndex, std::int32_t userData);
// An Integer constant when the value lies in -2147483647..2147483647, else a Double.
void RegisterInt64Constant(const std::string& name, std::int64_t value, std::int32_t ownerIndex,
                           std::int32_t userData);
void RegisterVariable(const std::string& name, const std::string& typeName, void* address, std::int32_t ownerIndex,
                      std::int32_t userData);
// A variable of our own framework: a STRING is a std::string, the other types have their C++
// sizes (a CHAR one byte, a WORD two).
void RegisterFrameworkVariable(const std::string& name, const std::string& typeName, void* address,
                               std::int32_t ownerIndex, std::int32_t userData);

// The host instance and the script component of the host call in progress: process-wide, set by
// the engine (under the engine-wide write lock) just before it calls an accessor routine, and put
// back as they were when that call returns or fails.
extern TObject* __Self;
extern TObject* __Scripter;
TObject* _Self();
TObject* _Scripter();

// Loads a library and calls its "RegisterDllProcs" with the registration table; every definition
// the call added records the library's handle, which is returned. A library that cannot be loaded
// gives 0. A library without that export raises Exception "Import library <name> does not export
// RegisterDllProcs" and is unloaded; a registration that failed inside the call raises its
// message afterwards (the library stays loaded, since what it registered lives in it).
std::int64_t LoadImportLibrary(const std::string& fileName);
// Unloads the library; the definitions it added stay in the list.
void FreeImportLibrary(std::int64_t handle);

extern const double vovVersion;
extern const std::int32_t vovCompiledModuleVersion;
// Copies of operation codes for OnRunningSync handlers, set by InitRegistrationData.
extern std::int32_t _OP_CALL;
extern std::int32_t _OP_PRINT;
extern std::int32_t _OP_GET_PUBLISHED_PROPERTY;
extern std::int32_t _OP_PUT_PUBLISHED_PROPERTY;
extern std::int32_t _OP_PUT_PROPERTY;
void InitRegistrationData();
