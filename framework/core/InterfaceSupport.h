#pragma once
#include "framework/core/Interface.h"

// Whether an instance gives an interface. `intf` is an out parameter: what it held is released
// first; it then holds the interface with a reference of its own, or null.
bool Supports(IInterface* instance, const TGUID& iid, IInterface*& intf);
// An object that implements no interfaces gives none.
bool Supports(TObject* instance, const TGUID& iid, IInterface*& intf);
