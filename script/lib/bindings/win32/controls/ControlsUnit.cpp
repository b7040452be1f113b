// The controls unit: the base classes of the visual controls, drag and dock objects, the mouse
// object and the unit's routines as scripts see them. It starts first.
#include "framework/core/DragMode.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/DockTree.h"
#include "framework/ui/Panel.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace {

using namespace bindings;
using namespace controls_rows;

// "MrNone" stays in the namespace; the other modal results are top-level names.
TBindingTable ConstantRows() {
    TBindingTable rows{Constant("CM_BASE", Variant(0xB000)), Constant("CN_BASE", Variant(0xBC00)),
                       Constant("MrNone", Variant(0))};
    const char* const modalResults[] = {"mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore",
                                        "mrYes", "mrNo", "mrAll", "mrNoToAll", "mrYesToAll"};
    int value = 1;
    for (const char* name : modalResults) rows.push_back(TopLevelConstant(name, Variant(value++)));
    return rows;
}

TBindingTable ControlsTable() {
    TBindingTable table{Namespace("controls")};
    Append(table, ConstantRows());
    Append(table, {Type(TypeInfos::DragMessage), Type(TypeInfos::Align)});
    Append(table, DragObjectRows());
    Append(table, {Type(TypeInfos::MouseButton), Type(TypeInfos::DragMode), Type(TypeInfos::DragState),
                   Type(TypeInfos::DragKind), Type(TypeInfos::AnchorKind)});
    Append(table, {Type(TypeInfos::DockOrientation)});
    Append(table, ControlRows());
    Append(table, {Type(TypeInfos::ImeMode), Type(TypeInfos::BevelCut), Type(TypeInfos::BevelEdge),
                   Type(TypeInfos::BevelKind)});
    Append(table, WinControlRows());
    Append(table, CustomControlRows());
    Append(table, DockRows());
    Append(table, MouseRows());
    Append(table, controls_rows::RoutineRows());
    Append(table, {Constant("CTL3D_ALL", Variant(0xFFFF))});
    Append(table, WindowMessageRoutineRows());
    Append(table, ImeRoutineRows());
    return table;
}

TBindingUnit Controls("controls", &ControlsTable);

}  // namespace

TBindingUnit* const ControlsUnit = &Controls;
