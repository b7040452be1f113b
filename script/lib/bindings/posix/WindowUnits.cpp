// Without the framework's windows there are no controls or dialogs to bind.
#include "script/lib/bindings/BindingUnits.h"

TBindingUnit* const ControlsUnit = nullptr;
TBindingUnit* const DialogsUnit = nullptr;
