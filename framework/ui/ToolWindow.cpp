/*
 * Supplies the run-time class record that ties TToolWindow to TWinControl.
 */
#include "framework/ui/ToolWindow.h"

#include "framework/core/Properties.h"

const TClassInfo& TToolWindow::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TToolWindow>("TToolWindow", &TWinControl::StaticClass());
    return info;
}
