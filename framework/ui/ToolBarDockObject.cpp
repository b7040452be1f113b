/*
 * Supplies the run-time class record that ties TToolBarDockObject to TDragDockObject.
 */
#include "framework/ui/ToolBarDockObject.h"

const TClassInfo& TToolBarDockObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TToolBarDockObject>("TToolBarDockObject", &TDragDockObject::StaticClass());
    return info;
}
