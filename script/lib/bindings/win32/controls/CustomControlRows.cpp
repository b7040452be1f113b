// The graphic and custom control bases and the hint window.
#include "framework/ui/CustomControl.h"
#include "framework/ui/HintWindow.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/controls/ControlsRows.h"

namespace controls_rows {

namespace {

// A message a script asks the hint window about: its number, as the untyped messages carry it.
bool IsHintMsg(THintWindow* self, TVOVHandle& message) {
    MSG msg{};
    msg.message = static_cast<UINT>(message.Value);
    return self->IsHintMsg(msg);
}

}  // namespace

TBindingTable CustomControlRows() {
    using namespace bindings;
    using H = THintWindow;
    constexpr const char* CreateOverride = "constructor Create(AOwner: TComponent); override;";
    return {
        Class(&TGraphicControl::StaticClass()),
        Method(CreateOverride, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<TGraphicControl>()),
        Class(&TCustomControl::StaticClass()),
        Method(CreateOverride, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<TCustomControl>()),
        Class(&THintWindow::StaticClass()),
        Method(CreateOverride, MakeClassAdaptor<&CreateWithOwner>()),
        Method("procedure ActivateHint(Rect: TRect; const AHint: string); virtual;",
               MakeMethodAdaptor<[](H* self, const TRect& r, const std::string& hint) { self->ActivateHint(r, hint); }>()),
        // The hint data is the caller's own address: scripts have none to give but nil.
        Method("procedure ActivateHintData(Rect: TRect; const AHint: string; AData: Pointer); virtual;",
               MakeMethodAdaptor<[](H* self, const TRect& r, const std::string& hint, TVOVHandle data) {
                   NoAddress(data);
                   self->ActivateHintData(r, hint, nullptr);
               }>()),
        Method("function CalcHintRect(MaxWidth: Integer; const AHint: string; AData: Pointer): TRect; virtual;",
               MakeMethodAdaptor<[](H* self, std::int32_t maxWidth, const std::string& hint, TVOVHandle data) {
                   NoAddress(data);
                   return self->CalcHintRect(maxWidth, hint, nullptr);
               }>()),
        Method("function IsHintMsg(var Msg: TMsg): Boolean; virtual;", MakeMethodAdaptor<&IsHintMsg>()),
        Method("procedure ReleaseHandle;", MakeMethodAdaptor<[](H* self) { self->ReleaseHandle(); }>()),
    };
}

}  // namespace controls_rows
