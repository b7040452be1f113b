// The classes unit: the framework's lists, string lists, collections, streams, filers, parser,
// threads, components and actions, with the class library's routines, as scripts see them.
#include "framework/core/Alignment.h"
#include "framework/core/LibraryTypeInfos.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/classes/ClassesRows.h"

namespace {

using namespace bindings;

TBindingTable ConstantRows() {
    return {
        Constant("SoFromBeginning", Variant(0)), Constant("SoFromCurrent", Variant(1)),
        Constant("SoFromEnd", Variant(2)),       Constant("FmCreate", Variant(0xFFFF)),
        Constant("ScShift", Variant(0x2000)),    Constant("ScCtrl", Variant(0x4000)),
        Constant("ScAlt", Variant(0x8000)),      Constant("ScNone", Variant(0)),
    };
}

TBindingTable ClassesTable() {
    TBindingTable table{Namespace("classes")};
    Append(table, ConstantRows());
    Append(table, {Type(TypeInfos::Alignment), Type(TypeInfos::BiDiMode), Type(TypeInfos::Duplicates),
                   Type(TypeInfos::ListNotification)});
    Append(table, classes_rows::ListRows());
    Append(table, classes_rows::PersistentRows());
    Append(table, classes_rows::StringsRows());
    Append(table, classes_rows::StreamRows());
    Append(table, classes_rows::FilerRows());
    Append(table, classes_rows::ParserAndThreadRows());
    Append(table, classes_rows::ComponentRows());
    Append(table, classes_rows::CurrentGroupRow());
    // Headings naming a set of bytes take the engine's sets.
    Append(table, {TypeAlias("TSysCharSet", "Set")});
    Append(table, classes_rows::RoutineRows());
    return table;
}

TBindingUnit Classes("classes", &ClassesTable);

}  // namespace

TBindingUnit* const ClassesUnit = &Classes;
