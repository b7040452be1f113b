#pragma once
#include <type_traits>

#include "framework/core/Collection.h"
#include "framework/core/Object.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"

// The comctrls unit's table, in parts of related classes, each in registration order.
namespace comctrls_rows {

TBindingTable TabRows();          // the tab and page controls
TBindingTable BarRows();          // status bar and header, with their panels and sections
TBindingTable TreeRows();         // tree nodes, node lists and tree views
TBindingTable RangeRows();        // track bar and progress bar
TBindingTable RichRows();         // rich edits, their attributes and the converters of their files
TBindingTable UpDownRows();
TBindingTable HotKeyRows();
TBindingTable ListRows();         // list columns, items, work areas, icon options and list views
TBindingTable AnimateRows();
TBindingTable ToolRows();         // tool buttons and tool bars
TBindingTable CoolRows();         // cool bars and their bands
TBindingTable CalendarRows();     // month calendars, date-time pickers and their colours
TBindingTable PagerRows();
TBindingTable RoutineRows();      // the unit's routines and version constants
TBindingTable SubItemsRows();     // the namesake class, last

constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";
constexpr const char* CollectionItemCreateHeading = "constructor Create(Collection: TCollection); override;";
constexpr const char* AssignHeading = "procedure Assign(Source: TPersistent); override;";
constexpr const char* FlipChildrenHeading = "procedure FlipChildren(AllLevels: Boolean); override;";

inline TVOVTypedAdaptor Constructor() { return MakeClassAdaptor<&bindings::CreateWithOwner>(); }
// A constructor taking the one object the class is made with (its collection, bar or view).
template <class Arg>
TVOVTypedAdaptor ConstructorWith() {
    return MakeClassAdaptor<[](TClass cls, Arg arg) { return ConstructObject(cls, static_cast<TObject*>(arg)); }>();
}
// A collection item's constructor. The collection hears of the item once it is whole, as with
// its Add: the item's base constructor joins it before the members of its own class exist.
inline TVOVTypedAdaptor CollectionItemConstructor() {
    return MakeClassAdaptor<[](TClass cls, TCollection* collection) -> TObject* {
        if (!collection) return ConstructObject(cls, static_cast<TObject*>(collection));
        collection->BeginUpdate();
        TObject* item = nullptr;
        try {
            item = ConstructObject(cls, static_cast<TObject*>(collection));
        } catch (...) {
            collection->EndUpdate();
            throw;
        }
        collection->EndUpdate();
        return item;
    }>();
}
template <class T>
TVOVTypedAdaptor Assign() {
    return MakeMethodAdaptor<[](T* self, TPersistent* source) { self->Assign(source); }>();
}

// A shim reading one property of the current object through its framework reader.
template <class C, auto Reader>
TVOVTypedAdaptor Reads() {
    return MakeRoutineAdaptor<[] { return (ShimSelf<C>()->*Reader)(); }>();
}

template <class M>
struct WriterValue;
template <class C, class A>
struct WriterValue<void (C::*)(A)> {
    using Type = std::remove_cvref_t<A>;
};
// A shim writing one property of the current object through its framework writer.
template <class C, auto Writer>
TVOVTypedAdaptor Writes() {
    using A = typename WriterValue<decltype(Writer)>::Type;
    return MakeRoutineAdaptor<[](const A& value) { (ShimSelf<C>()->*Writer)(value); }>();
}

// A window handle, an item id or an image index: values the engine does not type, carried as
// they are.
template <class V>
TVOVHandle Untyped(V value) {
    if constexpr (std::is_pointer_v<V>) return {reinterpret_cast<std::intptr_t>(value)};
    else return {static_cast<std::int64_t>(value)};
}
inline int ImageIndex(TVOVHandle value) { return static_cast<int>(value.Value); }

// A sort callback: scripts pass nil, which sorts as the framework does without one.
inline std::nullptr_t NoCallback(TVOVHandle callback) {
    bindings::NoAddress(callback);
    return nullptr;
}

}  // namespace comctrls_rows
