/*
 * Presents a module resource as a memory stream that can be read but not written. Both
 * constructors pass through Initialize, which looks the resource up, keeps its bytes in the object
 * and points the base stream at them.
 */
#include "framework/core/ResourceStream.h"

#include <optional>

#include "framework/core/Resources.h"
#include "framework/platform/ModuleResources.h"

const TClassInfo& TResourceStream::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TResourceStream>("TResourceStream", &TCustomMemoryStream::StaticClass());
    return info;
}

TResourceStream::TResourceStream(void* instance, const std::string& resName, const char* resType) {
    Initialize(instance, resName.c_str(), resName, resType);
}

TResourceStream::TResourceStream(void* instance, int resId, const char* resType) {
    // A numbered resource's name is a number in pointer form, not readable text, so the message
    // gets its own form, such as "#5".
    Initialize(instance, MakeIntResource(resId), "#" + std::to_string(resId), resType);
}

void TResourceStream::Initialize(void* instance, const char* name, const std::string& shownName, const char* resType) {
    std::optional<std::string> bytes = platform::FindModuleResourceOf(instance, name, resType);
    if (!bytes) throw EResNotFound("Resource " + shownName + " not found");
    // The bytes must reach FData before its address is taken, because the base stream goes on
    // using that buffer.
    FData = std::move(*bytes);
    SetPointer(FData.data(), static_cast<std::int64_t>(FData.size()));
}

std::int64_t TResourceStream::Write(const void*, std::int64_t) {
    throw EStreamError("Can't write to a read-only resource stream");
}
