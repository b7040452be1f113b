// The comctrls unit: the framework's common controls as scripts see them.
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace {

using namespace bindings;
using namespace comctrls_rows;

// Opens the table with the namespace row, then appends the parts in registration order; a part
// that mentions another part's class depends on that order.
TBindingTable ComctrlsTable() {
    TBindingTable table{Namespace("comctrls")};
    Append(table, TabRows());
    Append(table, BarRows());
    Append(table, TreeRows());
    Append(table, RangeRows());
    Append(table, RichRows());
    Append(table, UpDownRows());
    Append(table, HotKeyRows());
    Append(table, ListRows());
    Append(table, AnimateRows());
    Append(table, ToolRows());
    Append(table, CoolRows());
    Append(table, CalendarRows());
    Append(table, PagerRows());
    // Qualified so that a function of the same name in bindings, also opened above, could not make
    // the call ambiguous.
    Append(table, comctrls_rows::RoutineRows());
    Append(table, SubItemsRows());
    return table;
}

TBindingUnit Comctrls("comctrls", &ComctrlsTable);

}  // namespace

// An address constant, so it is set before any dynamic initialization runs.
TBindingUnit* const ComctrlsUnit = &Comctrls;
