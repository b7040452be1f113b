/*
 * Finds the component description stored as a raw data resource under a class name, and builds a
 * component from it through a memory stream and a reader.
 */
#include "framework/ui/StoredDescription.h"

#include "framework/core/MemoryStream.h"
#include "framework/core/Reader.h"
#include "framework/ui/WinApi.h"
#include "framework/ui/UiErrors.h"

std::string FindDescription(TClass cls, TClass base) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (; cls && cls != base && cls->InheritsFrom(base); cls = cls->Parent) {
        HRSRC resource = FindResourceA(instance, cls->Name, reinterpret_cast<LPCSTR>(RT_RCDATA));
        // Moves on to the parent class, so the nearest class with a resource wins.
        if (!resource) continue;
        HGLOBAL loaded = LoadResource(instance, resource);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        if (bytes) return std::string(bytes, SizeofResource(instance, resource));
    }
    return {};
}

void ReadDescription(TComponent* root, TClass base) {
    TClass cls = root->ClassType();
    const std::string bytes = FindDescription(cls, base);
    // The message names the root's own class, although its ancestors were searched as well.
    if (bytes.empty()) throw EResNotFound(std::string("Resource ") + cls->Name + " not found");
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing left the position at the end; the reader has to start at the first byte.
    stream.SetPosition(0);
    TReader reader(stream);
    reader.ReadRootComponent(root);
}
