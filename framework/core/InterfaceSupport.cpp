/*
 * Both overloads end in one QueryInterface call, whose reference passes to the caller; an object
 * is first cast to its interface side.
 */
#include "framework/core/InterfaceSupport.h"

bool Supports(IInterface* instance, const TGUID& iid, IInterface*& intf) {
    if (IInterface* old = intf) {
        // Nulled before the release, so code run by it finds no stale pointer.
        intf = nullptr;
        old->Release();
    }
    void* found = nullptr;
    if (!instance || instance->QueryInterface(iid, &found) != S_OK_CODE) return false;
    intf = static_cast<IInterface*>(found);
    return intf != nullptr;
}

bool Supports(TObject* instance, const TGUID& iid, IInterface*& intf) {
    return Supports(dynamic_cast<IInterface*>(instance), iid, intf);
}
