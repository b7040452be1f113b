#pragma once
#include "script/lib/bindings/BindingTable.h"

// The classes unit's table, in parts of related classes, each in registration order.
namespace classes_rows {

TBindingTable ListRows();         // TList, TThreadList, TInterfaceList, TBits
TBindingTable PersistentRows();   // TPersistent, TCollectionItem, TCollection, TOwnedCollection
TBindingTable StringsRows();      // TStrings, TStringList
TBindingTable StreamRows();       // TStream to TStreamAdapter
TBindingTable FilerRows();        // TFiler, TReader, TWriter
TBindingTable ParserAndThreadRows();
TBindingTable ComponentRows();    // TComponent, TBasicActionLink, TBasicAction
TBindingTable CurrentGroupRow();
// Point, SmallPoint, Rect and Bounds over the geometry records of the platform.
TBindingTable PointRoutineRows();
TBindingTable RoutineRows();      // the 51 routine headings

}  // namespace classes_rows
