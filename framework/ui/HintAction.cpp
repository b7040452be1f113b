#include "framework/ui/HintAction.h"

const TClassInfo& THintAction::StaticClass() {
    static const TClassInfo info = ClassInfoOf<THintAction>("THintAction", &TCustomAction::StaticClass());
    return info;
}
