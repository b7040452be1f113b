#pragma once
#include <string>

#include "framework/core/Object.h"

class TFiler;

// An object that can be copied from another (Assign) and stored in component streams.
class TPersistent : public TObject {
    TESS_CLASS(TPersistent)
public:
    // Copies `source` into this object. A class that knows how to copy from the source overrides
    // Assign; otherwise the source is asked (AssignTo); when neither knows, EConvertError.
    virtual void Assign(const TPersistent* source);
    // The name by which stored descriptions and designers name this object: the owner's path and
    // the class name (components and collection items give their own names).
    virtual std::string GetNamePath() const;
    // The object this one belongs to, which GetNamePath and component streams follow.
    virtual TPersistent* GetOwner() const { return nullptr; }
    // Declares properties stored in another way than the published ones (binary data, lists).
    virtual void DefineProperties(TFiler& filer);

protected:
    virtual void AssignTo(TPersistent* dest) const;
    [[noreturn]] void AssignError(const TPersistent* source) const;
};
