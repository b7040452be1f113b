/*
 * Supplies the class information of action links and answers a link's action as a TCustomAction,
 * or null for another kind.
 */
#include "framework/ui/ActionLink.h"

#include "framework/ui/Action.h"

const TClassInfo& TActionLink::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TActionLink>("TActionLink", &TBasicActionLink::StaticClass());
    return info;
}

TCustomAction* TActionLink::CustomAction() const { return dynamic_cast<TCustomAction*>(FAction); }
