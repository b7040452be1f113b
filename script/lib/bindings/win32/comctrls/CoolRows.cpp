// Cool bars and their bands.
#include "framework/ui/CoolBar.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Builds the rows for a cool bar's band, its band collection and the bar itself, in that order.
// The band's constructor row uses the shared collection item adaptor, which wraps construction in
// the collection's BeginUpdate and EndUpdate, whereas the collection's own constructor takes the
// bar it is made for.
TBindingTable CoolRows() {
    using B = TCoolBand;
    using S = TCoolBands;
    // Member rows belong to the nearest Class row above them, so a new band member goes before the
    // row of TCoolBands. Height and CoolBar have readers only. Items passes its index on unchecked
    // and is the default property, so Bands[0] means Bands.Items[0] in a script.
    return {
        Class(&B::StaticClass()),
        Method(CollectionItemCreateHeading, CollectionItemConstructor()),
        Method(DestroyHeading, Destructor<B>()),
        Method(AssignHeading, Assign<B>()),
        Shim("function TCoolBand_GetHeight:Integer;", Reads<B, &B::Height>()),
        Property("property Height:Integer read TCoolBand_GetHeight;"),
        Class(&S::StaticClass()),
        Method("constructor Create(CoolBar: TCoolBar);", ConstructorWith<TCoolBar*>()),
        Method("function Add: TCoolBand;", MakeMethodAdaptor<[](S* self) { return self->Add(); }>()),
        Method("function FindBand(AControl: TControl): TCoolBand;",
               MakeMethodAdaptor<[](S* self, TControl* control) { return self->FindBand(control); }>()),
        Shim("function TCoolBands_GetCoolBar:TCoolBar;", Reads<S, &S::CoolBar>()),
        Property("property CoolBar:TCoolBar read TCoolBands_GetCoolBar;"),
        Shim("function TCoolBands_GetItems(Index: Integer):TCoolBand;",
             MakeRoutineAdaptor<[](std::int32_t i) { return ShimSelf<S>()->Items(i); }>()),
        Shim("procedure TCoolBands_PutItems(Index: Integer;const Value: TCoolBand);",
             MakeRoutineAdaptor<[](std::int32_t i, B* value) { ShimSelf<S>()->SetItems(i, value); }>()),
        Property("property Items[Index: Integer]:TCoolBand read TCoolBands_GetItems write TCoolBands_PutItems;default;"),
        Type(TypeInfos::CoolBandMaximize),
        Class(&TCoolBar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TCoolBar>()),
        Method(FlipChildrenHeading, MakeMethodAdaptor<[](TCoolBar* self, bool all) { self->FlipChildren(all); }>()),
    };
}

}  // namespace comctrls_rows
