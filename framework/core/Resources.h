#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Object.h"

class TComponent;

// Where the stored descriptions of forms come from: binary component streams kept as named
// resources. The program reads its own module's resources; tests hand over bytes.
class TResourceSource {
public:
    virtual ~TResourceSource() = default;
    // The bytes of the resource with this name (letter case ignored), or nothing.
    virtual std::optional<std::string> Find(std::string_view name) const = 0;
};

// Resources held in memory.
class TMemoryResources : public TResourceSource {
public:
    void Add(std::string_view name, std::string bytes);
    std::optional<std::string> Find(std::string_view name) const override;

private:
    std::map<std::string, std::string> FResources;
};

// A resource that is not there.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

// Reads the stored description named `resourceName` into `instance` (or a new component of the
// stored class when it is null); EResNotFound when there is none.
TComponent* ReadComponentRes(const TResourceSource& resources, std::string_view resourceName, TComponent* instance);

// Reads into `instance` the stored description of each class from just below `rootAncestor`
// down to the instance's own class, each kept under its class name, so a derived form first
// gets its ancestor's parts and then its own. Returns whether any was found.
bool InitInheritedComponent(const TResourceSource& resources, TComponent* instance, TClass rootAncestor);

// Reads the stored description named `resName` into `instance`; false (and nothing read) when
// there is none.
bool InitComponentRes(const TResourceSource& resources, std::string_view resName, TComponent* instance);
// A new component of the class the module's stored description `resName` names (the program's
// own module when `module` is null).
TComponent* ReadComponentResEx(void* module, std::string_view resName);

// A file that holds one description in its resource form, named after the root's class.
TComponent* ReadComponentResFile(const std::string& fileName, TComponent* instance);
void WriteComponentResFile(const std::string& fileName, TComponent* instance);
