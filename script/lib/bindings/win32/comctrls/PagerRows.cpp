// Page scrollers.
#include "framework/ui/PageScroller.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Binds the page scroller in one table: its three enumerations come first because the
// GetButtonState heading uses two of them, and the adaptor passes the button and the resulting
// state as typed values.
TBindingTable PagerRows() {
    return {
        Type(TypeInfos::PageScrollerOrientation),
        Type(TypeInfos::PageScrollerButton),
        Type(TypeInfos::PageScrollerButtonState),
        Class(&TPageScroller::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("function GetButtonState(Button: TPageScrollerButton): TPageScrollerButtonState;",
               MakeMethodAdaptor<[](TPageScroller* self, TPageScrollerButton button) { return self->GetButtonState(button); }>()),
    };
}

}  // namespace comctrls_rows
