// The Forms unit: forms, frames, scroll boxes, the screen, monitors and the application as
// scripts see them. The framework's application and screen end the table as the namespace's
// objects "Application" and "Screen".
#include "framework/ui/ActiveForm.h"
#include "framework/ui/Application.h"
#include "framework/ui/ControlScrollBar.h"
#include "framework/ui/Form.h"
#include "framework/ui/Screen.h"
#include "framework/ui/ScrollBarKind.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/win32/forms/FormsRows.h"

namespace {

using namespace bindings;
using namespace forms_rows;

TBindingTable FormsTable() {
    TBindingTable table{Namespace("Forms")};
    Append(table, ScrollingRows());
    Append(table, FormRows());
    Append(table, ScreenRows());
    Append(table, {Type(TypeInfos::TimerMode)});
    Append(table, ApplicationRows());
    Append(table, forms_rows::RoutineRows());
    Append(table, {Object("Application", [] { return static_cast<TObject*>(Application); }),
                   Object("Screen", [] { return static_cast<TObject*>(Screen); })});
    return table;
}

TBindingUnit Forms("Forms", &FormsTable);

}  // namespace

TBindingUnit* const FormsUnit = &Forms;
