#pragma once
#include <cstdint>
#include <string>

#include "framework/core/CustomMemoryStream.h"

// The resource type of plain data.
constexpr int RCDataResourceType = 10;
// A resource name or type given by number, in the pointer form the system takes.
inline const char* MakeIntResource(int id) { return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(id)); }

// A read-only stream over a module's resource (the program's own when the instance is null),
// found by name or by number and by type; EResNotFound when the module has no such resource.
// Writing raises EStreamError.
class TResourceStream : public TCustomMemoryStream {
    TESS_CLASS(TResourceStream)
public:
    TResourceStream(void* instance, const std::string& resName, const char* resType);
    // The resource numbered `resId`.
    TResourceStream(void* instance, int resId, const char* resType);
    static TResourceStream* CreateFromID(void* instance, int resId, const char* resType) {
        return new TResourceStream(instance, resId, resType);
    }

    std::int64_t Write(const void* buffer, std::int64_t count) override;

private:
    void Initialize(void* instance, const char* name, const std::string& shownName, const char* resType);

    std::string FData;
};
