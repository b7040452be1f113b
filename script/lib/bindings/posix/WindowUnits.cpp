// Without the framework's windows there are no dialogs to bind.
#include "script/lib/bindings/BindingUnits.h"

TBindingUnit* const DialogsUnit = nullptr;
TBindingUnit* const ComctrlsUnit = nullptr;
