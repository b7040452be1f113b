// Without the framework's windows there are no controls, dialogs or forms to bind.
#include "script/lib/bindings/BindingUnits.h"

TBindingUnit* const ControlsUnit = nullptr;
TBindingUnit* const DialogsUnit = nullptr;
TBindingUnit* const GraphicsUnit = nullptr;
TBindingUnit* const FormsUnit = nullptr;
TBindingUnit* const ComctrlsUnit = nullptr;
TBindingUnit* const ExtctrlsUnit = nullptr;
TBindingUnit* const MenusUnit = nullptr;
TBindingUnit* const StdCtrlsUnit = nullptr;
TBindingUnit* const ButtonsUnit = nullptr;
