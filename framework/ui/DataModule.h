#pragma once
#include <new>

#include "framework/core/Component.h"
#include "framework/ui/ControlTypes.h"

// A container of non-visual components (action lists, timers, dialogs) read from its stored
// description as a form is, without a window. The screen lists every data module while it lives.
// The design offset and size say where the container stood when it was laid out; they are kept
// for the description and do nothing at run time.
class TDataModule : public TComponent {
    TESS_CLASS(TDataModule)
public:
    explicit TDataModule(TComponent* owner);
    ~TDataModule() override;
    // As with forms, OnDestroy runs before the derived module's members go, whichever way the
    // module is freed.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(TDataModule* module, std::destroying_delete_t);
    static void operator delete(void* memory) { ::operator delete(memory); }

    // Reads the stored description of a derived class, then raises OnCreate.
    void AfterConstruction() override;
    // Raises OnDestroy once, for a module whose construction finished, then marks the module as
    // going; every delete calls it.
    void BeforeDestruction() override;

    TPoint DesignOffset() const { return FDesignOffset; }
    void SetDesignOffset(TPoint value) { FDesignOffset = value; }
    TPoint DesignSize() const { return FDesignSize; }
    void SetDesignSize(TPoint value) { FDesignSize = value; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

protected:
    // The design offset and size are stored as Left, Top, Width and Height.
    void DefineProperties(TFiler& filer) override;

private:
    TPoint FDesignOffset{};
    TPoint FDesignSize{};
    bool FConstructed = false;
};
