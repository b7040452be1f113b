/*
 * Loads package libraries, runs their start and end procedures and reads the information in their
 * resources. LoadPackage checks the package information first, then enters the library in a map
 * keyed by module handle, then initialises it. The other calls that take a module look it up in
 * that map, so an unknown handle raises. One mutex guards the map and its Initialized flags.
 */
#include "framework/core/Packages.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "framework/core/Format.h"
#include "framework/platform/DynamicLibrary.h"
#include "framework/platform/ModuleResources.h"

namespace {

struct TPackageUnit {
    TNameType NameType;
    std::uint8_t Flags;
    std::string Name;
};

struct TPackageInfo {
    int Flags = 0;
    std::vector<TPackageUnit> Units;
};

struct TLoadedPackage {
    std::unique_ptr<platform::DynamicLibrary> Library;
    bool Initialized = false;
};

std::mutex PackagesLock;

std::map<void*, TLoadedPackage>& LoadedPackages() {
    static std::map<void*, TLoadedPackage> packages;
    return packages;
}

// A text resource up to its first null, if the resource compiler added one.
std::optional<std::string> ResourceText(void* module, const char* name) {
    std::optional<std::string> text = platform::FindModuleResource(module, name);
    if (text) text->resize(text->find('\0') == std::string::npos ? text->size() : text->find('\0'));
    return text;
}

// Nothing when the module carries no package information; EPackageError when it is broken.
std::optional<TPackageInfo> ReadPackageInfo(void* module, const std::string& name) {
    const std::optional<std::string> text = ResourceText(module, "PACKAGEINFO");
    if (!text) return std::nullopt;
    const auto broken = [&name] { return EPackageError(Format("The package information of '%s' is broken", {name})); };
    std::istringstream lines(*text);
    TPackageInfo info;
    if (!(lines >> info.Flags)) throw broken();
    char kind = 0;
    // Read as an int because extracting into a std::uint8_t takes a single character: "16" would
    // give '1'. The range check then makes the narrowing cast exact.
    int flags = 0;
    std::string unit;
    // Each entry is three fields parted by blanks, so "C 16 Main" gives a contained unit Main with
    // flags 16.
    while (lines >> kind) {
        if ((kind != 'C' && kind != 'R') || !(lines >> flags >> unit) || flags < 0 || flags > 255) throw broken();
        info.Units.push_back({kind == 'C' ? TNameType::ntContainsUnit : TNameType::ntRequiresPackage, static_cast<std::uint8_t>(flags), unit});
    }
    return info;
}

// Call with PackagesLock held. The reference stays valid while other packages come and go, since
// std::map does not move its entries, but not once this one is erased.
TLoadedPackage& PackageAt(void* module) {
    const auto found = LoadedPackages().find(module);
    if (found == LoadedPackages().end()) throw EPackageError("The module is not a loaded package");
    return found->second;
}

// Both exports are optional; a missing one is skipped.
void RunExport(const platform::DynamicLibrary& library, const char* name) {
    if (auto procedure = reinterpret_cast<void (*)()>(library.Symbol(name))) procedure();
}

}  // namespace

void* LoadPackage(const std::string& name) {
    auto library = std::make_unique<platform::DynamicLibrary>();
    if (!library->Load(name)) throw EPackageError(Format("Cannot load package '%s': %s", {name, library->LastError()}));
    // Done before the library is registered, so on failure the unique_ptr drops it and the map is
    // untouched.
    if (!ReadPackageInfo(library->Handle(), name))
        throw EPackageError(Format("'%s' is not a package: it carries no package information", {name}));
    void* module = library->Handle();
    {
        const std::lock_guard<std::mutex> lock(PackagesLock);
        LoadedPackages()[module].Library = std::move(library);
    }
    try {
        InitializePackage(module);
    } catch (...) {
        // A package whose units fail to start is not kept.
        const std::lock_guard<std::mutex> lock(PackagesLock);
        LoadedPackages().erase(module);
        throw;
    }
    return module;
}

void UnloadPackage(void* module) {
    // Raises for an unknown module. This must come before the erase, because the Finalize
    // procedure lives in the library.
    FinalizePackage(module);
    const std::lock_guard<std::mutex> lock(PackagesLock);
    LoadedPackages().erase(module);
}

void InitializePackage(void* module) {
    const platform::DynamicLibrary* library = nullptr;
    {
        const std::lock_guard<std::mutex> lock(PackagesLock);
        TLoadedPackage& package = PackageAt(module);
        // The flag is tested and set under one lock, so of several callers only one goes on to run
        // the procedure.
        if (package.Initialized) return;
        package.Initialized = true;
        library = package.Library.get();
    }
    // Runs after the lock is released: std::mutex is not recursive, so an Initialize that loads
    // another package would otherwise lock up.
    RunExport(*library, "Initialize");
}

void FinalizePackage(void* module) {
    const platform::DynamicLibrary* library = nullptr;
    {
        const std::lock_guard<std::mutex> lock(PackagesLock);
        TLoadedPackage& package = PackageAt(module);
        if (!package.Initialized) return;
        package.Initialized = false;
        library = package.Library.get();
    }
    // Outside the lock for the same reason as in InitializePackage.
    RunExport(*library, "Finalize");
}

void GetPackageInfo(void* module, void* param, int& flags, TPackageInfoProc infoProc) {
    {
        const std::lock_guard<std::mutex> lock(PackagesLock);
        // Called only for its exception on an unknown module.
        PackageAt(module);
    }
    // LoadPackage registers only modules whose information it could read, so the optional has a
    // value here. The empty name would appear only in an error message.
    const TPackageInfo info = *ReadPackageInfo(module, "");
    flags = info.Flags;
    if (!infoProc) return;
    for (const TPackageUnit& unit : info.Units) infoProc(unit.Name, unit.NameType, unit.Flags, param);
}

std::string GetPackageDescription(const char* moduleName) {
    platform::DynamicLibrary library;
    // A null name is treated as an empty one, since building a std::string from null is undefined.
    if (!library.Load(moduleName ? moduleName : ""))
        throw EPackageError(Format("Cannot load package '%s': %s", {std::string(moduleName ? moduleName : ""), library.LastError()}));
    return ResourceText(library.Handle(), "DESCRIPTION").value_or("");
}
