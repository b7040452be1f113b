#pragma once
#include <cstdint>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/SysUtilsTypeInfos.h"

// Packages: libraries that carry package information, a data resource "PACKAGEINFO" of text lines
//   <flags>                 the package's flags (the Pf bits)
//   C <flags> <unit>        a unit the package contains (flags: the Uf bits)
//   R <flags> <package>     a package it requires
// They may export "Initialize" and "Finalize", procedures without arguments that start and end
// their units, and may carry their description in a data resource "DESCRIPTION". Only Windows
// programs carry resources, so elsewhere no library is a package.
class EPackageError : public Exception {
public:
    using Exception::Exception;
};

using TPackageInfoProc = void (*)(const std::string& name, TNameType nameType, std::uint8_t flags, void* param);

// Loads the library and initialises it, answering its module. A library that cannot be loaded,
// or that carries no (or broken) package information, raises EPackageError and is not kept.
void* LoadPackage(const std::string& name);
// Finalises a loaded package and unloads it.
void UnloadPackage(void* module);
// Only modules LoadPackage answered are packages here; any other raises EPackageError. Each runs
// the package's procedure once until the other runs.
void InitializePackage(void* module);
void FinalizePackage(void* module);
// The package's flags; `infoProc` (when given) is told of each unit in the order they are listed.
void GetPackageInfo(void* module, void* param, int& flags, TPackageInfoProc infoProc);
// The description of the package library `moduleName` ("" when it carries none); the library is
// loaded only while its resource is read.
std::string GetPackageDescription(const char* moduleName);
