#pragma once
#include "framework/core/Resources.h"

// The data resources of a loaded module (the program itself when the handle is null).
class TModuleResources : public TResourceSource {
public:
    explicit TModuleResources(void* module = nullptr) : FModule(module) {}
    std::optional<std::string> Find(std::string_view name) const override;

private:
    void* FModule;
};
