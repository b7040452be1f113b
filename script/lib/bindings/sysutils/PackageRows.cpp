// The package routines. A module is the number LoadPackage answered; the framework takes no
// other number for one, so no script number is ever freed or read as a library.
#include <cstdint>

#include "framework/core/Packages.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/sysutils/SysUtilsRows.h"

namespace sysutils_rows {

namespace {

using namespace bindings;

void* ModuleOf(TVOVHandle module) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(module.Value)); }

}  // namespace

TBindingTable PackageRows() {
    using H = TVOVHandle;
    return {
        Routine("function LoadPackage(const Name: string): HMODULE;", MakeRoutineAdaptor<[](const std::string& name) {
                    return H{static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(LoadPackage(name)))};
                }>()),
        Routine("procedure UnloadPackage(Module: HMODULE);", MakeRoutineAdaptor<[](H module) { UnloadPackage(ModuleOf(module)); }>()),
        // No script value is a routine's address: only a nil InfoProc passes, and the flags come back.
        Routine("procedure GetPackageInfo(Module: HMODULE; Param: Pointer; var Flags: Integer;  InfoProc: TPackageInfoProc);",
                MakeRoutineAdaptor<[](H module, H, std::int32_t& flags, H infoProc) {
                    NoAddress(infoProc);
                    int read = 0;
                    GetPackageInfo(ModuleOf(module), nullptr, read, nullptr);
                    flags = read;
                }>()),
        Routine("function GetPackageDescription(ModuleName: PChar): string;",
                MakeRoutineAdaptor<[](const std::string& name) { return GetPackageDescription(name.c_str()); }>()),
        Routine("procedure InitializePackage(Module: HMODULE);",
                MakeRoutineAdaptor<[](H module) { InitializePackage(ModuleOf(module)); }>()),
        Routine("procedure FinalizePackage(Module: HMODULE);", MakeRoutineAdaptor<[](H module) { FinalizePackage(ModuleOf(module)); }>()),
    };
}

}  // namespace sysutils_rows
