// The buttons unit: speed buttons and bitmap buttons as scripts see them, with DrawButtonFace.
#include "framework/ui/ButtonFace.h"
#include "framework/ui/GlyphButtons.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"

// A namespace of its own keeps these names apart from the other units built with them.
namespace buttons_unit {
namespace {

using namespace bindings;

constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";
constexpr const char* ClickHeading = "procedure Click; override;";

TRect DrawButtonFaceOf(TCanvas* canvas, const TRect& client, std::int32_t bevelWidth, TButtonStyle style, bool isRounded,
                       bool isDown, bool isFocused) {
    return DrawButtonFace(&Required(canvas), client, bevelWidth, style, isRounded, isDown, isFocused);
}

TBindingTable ButtonsTable() {
    return {
        Namespace("buttons"),
        Type(TypeInfos::ButtonLayout),
        Type(TypeInfos::ButtonState),
        Type(TypeInfos::ButtonStyle),
        Class(&TSpeedButton::StaticClass()),
        Method(CreateHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<TSpeedButton>()),
        Method(ClickHeading, MakeMethodAdaptor<[](TSpeedButton* self) { self->Click(); }>()),
        Type(TypeInfos::BitBtnKind),
        Class(&TBitBtn::StaticClass()),
        Method(CreateHeading, MakeClassAdaptor<&CreateWithOwner>()),
        Method(DestroyHeading, Destructor<TBitBtn>()),
        Method(ClickHeading, MakeMethodAdaptor<[](TBitBtn* self) { self->Click(); }>()),
        // The framework's heading, doubled blanks included.
        Routine("function DrawButtonFace(Canvas: TCanvas; const Client: TRect;  BevelWidth: Integer; Style: TButtonStyle; "
                "IsRounded, IsDown,  IsFocused: Boolean): TRect;",
                MakeRoutineAdaptor<&DrawButtonFaceOf>()),
    };
}

TBindingUnit Buttons("buttons", &ButtonsTable);

}  // namespace
}  // namespace buttons_unit

TBindingUnit* const ButtonsUnit = &buttons_unit::Buttons;
