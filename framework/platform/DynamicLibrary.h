#pragma once
#include <string>

namespace platform {

// A library loaded at run time (an optional interpreter, an import library). Loading can fail
// without an exception, since such libraries are optional; LastError says why.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    ~DynamicLibrary() { Unload(); }
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;

    bool Load(const std::string& path);
    void Unload();
    bool Loaded() const { return FHandle != nullptr; }
    // The platform's module handle (nullptr when nothing is loaded).
    void* Handle() const { return FHandle; }
    // The address of an exported symbol, or nullptr when the library does not export it.
    void* Symbol(const std::string& name) const;
    const std::string& LastError() const { return FLastError; }

private:
    void* FHandle = nullptr;
    std::string FLastError;
};

}  // namespace platform
