// Tab controls, tab sheets and page controls.
#include "framework/ui/TabControl.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Builds the binding table that exposes the tab controls, tab sheets and page controls to scripts.
// Each row pairs a Pascal heading with an adaptor that converts the script call into a C++ member
// call, and a Class row governs the rows after it until the next Class row. Methods receive the
// object as their first lambda parameter, while property accessors are parameterless or take just
// an index or value and fetch the object through ShimSelf. The function keeps no state of its own
// and returns the whole table by value.
TBindingTable TabRows() {
    using T = TCustomTabControl;
    using P = TPageControl;
    // Order carries meaning here: CreateHeading and Constructor() name no class, so only their
    // place below a Class row ties them to one. A Property row refers to its accessors by name, so
    // the names in the Shim heading and in the read or write part must match exactly. Reading
    // Pages[2], for example, calls TPageControl_GetPages with Index 2, which ends in Pages(2) on
    // the current object. Properties without a write part, such as PageCount, stay read-only for
    // scripts.
    return {
        Type(TypeInfos::HitTest),
        Type(TypeInfos::TabOrientation),
        Type(TypeInfos::TabStyle),
        Class(&TCustomTabControl::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<T>()),
        Method("function IndexOfTabAt(X, Y: Integer): Integer;",
               MakeMethodAdaptor<[](T* self, std::int32_t x, std::int32_t y) { return self->IndexOfTabAt(x, y); }>()),
        Method("function GetHitTestInfoAt(X, Y: Integer): THitTests;",
               MakeMethodAdaptor<[](T* self, std::int32_t x, std::int32_t y) { return MaskOf(self->GetHitTestInfoAt(x, y)); }>()),
        Method("function TabRect(Index: Integer): TRect;",
               MakeMethodAdaptor<[](T* self, std::int32_t index) { return self->TabRect(index); }>()),
        Method("function RowCount: Integer;", MakeMethodAdaptor<[](T* self) { return self->RowCount(); }>()),
        Method("procedure ScrollTabs(Delta: Integer);",
               MakeMethodAdaptor<[](T* self, std::int32_t delta) { self->ScrollTabs(delta); }>()),
        Shim("function TCustomTabControl_GetCanvas:TCanvas;", Reads<T, &T::Canvas>()),
        Property("property Canvas:TCanvas read TCustomTabControl_GetCanvas;"),
        Class(&TTabControl::StaticClass()),
        Method(CreateHeading, Constructor()),
        Class(&TTabSheet::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TTabSheet>()),
        Shim("function TTabSheet_GetPageControl:TPageControl;", Reads<TTabSheet, &TTabSheet::PageControl>()),
        Shim("procedure TTabSheet_PutPageControl(const Value: TPageControl);", Writes<TTabSheet, &TTabSheet::SetPageControl>()),
        Property("property PageControl:TPageControl read TTabSheet_GetPageControl write TTabSheet_PutPageControl;"),
        Shim("function TTabSheet_GetTabIndex:Integer;", Reads<TTabSheet, &TTabSheet::TabIndex>()),
        Property("property TabIndex:Integer read TTabSheet_GetTabIndex;"),
        Class(&TPageControl::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<P>()),
        Method("function FindNextPage(CurPage: TTabSheet;      GoForward, CheckTabVisible: Boolean): TTabSheet;",
               MakeMethodAdaptor<[](P* self, TTabSheet* page, bool forward, bool visible) {
                   // The two flags have the same type, so swapping them would still compile; their
                   // order has to follow GoForward, CheckTabVisible in the heading.
                   return self->FindNextPage(page, forward, visible);
               }>()),
        Method("procedure SelectNextPage(GoForward: Boolean);",
               MakeMethodAdaptor<[](P* self, bool forward) { self->SelectNextPage(forward); }>()),
        Shim("function TPageControl_GetActivePageIndex:Integer;", Reads<P, &P::ActivePageIndex>()),
        Shim("procedure TPageControl_PutActivePageIndex(const Value: Integer);", Writes<P, &P::SetActivePageIndex>()),
        Property("property ActivePageIndex:Integer read TPageControl_GetActivePageIndex write "
                 "TPageControl_PutActivePageIndex;"),
        Shim("function TPageControl_GetPageCount:Integer;", Reads<P, &P::PageCount>()),
        Property("property PageCount:Integer read TPageControl_GetPageCount;"),
        Shim("function TPageControl_GetPages(Index: Integer):TTabSheet;",
             MakeRoutineAdaptor<[](std::int32_t index) { return ShimSelf<P>()->Pages(index); }>()),
        Property("property Pages[Index: Integer]:TTabSheet read TPageControl_GetPages;"),
    };
}

}  // namespace comctrls_rows
