/*
 * Moving transfers the handle and leaves the source null, so one object owns it.
 */
#include "framework/platform/DynamicLibrary.h"

#include <utility>

namespace platform {

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : FHandle(std::exchange(other.FHandle, nullptr)), FLastError(std::move(other.FLastError)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        // The next line overwrites the handle, so the old library goes first.
        Unload();
        FHandle = std::exchange(other.FHandle, nullptr);
        FLastError = std::move(other.FLastError);
    }
    return *this;
}

}  // namespace platform
