// Track bars, progress bars and up-downs.
#include "framework/ui/RangeControls.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Binds track bars and progress bars, passing their tick and step calls straight to the control.
// The constructor rows of the two classes are identical, so a row's place behind its Class row is
// what tells them apart; enumerations stand ahead of the class they go with.
TBindingTable RangeRows() {
    return {
        Type(TypeInfos::TrackBarOrientation),
        Type(TypeInfos::TickMark),
        Type(TypeInfos::TickStyle),
        Class(&TTrackBar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure SetTick(Value: Integer);",
               MakeMethodAdaptor<[](TTrackBar* self, std::int32_t value) { self->SetTick(value); }>()),
        Type(TypeInfos::ProgressBarOrientation),
        Class(&TProgressBar::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure StepIt;", MakeMethodAdaptor<[](TProgressBar* self) { self->StepIt(); }>()),
        Method("procedure StepBy(Delta: Integer);",
               MakeMethodAdaptor<[](TProgressBar* self, std::int32_t delta) { self->StepBy(delta); }>()),
    };
}

// Declares the up-down enumerations, then TCustomUpDown and TUpDown with a constructor each and no
// further members.
TBindingTable UpDownRows() {
    return {
        Type(TypeInfos::UDAlignButton),
        Type(TypeInfos::UDOrientation),
        Type(TypeInfos::UDBtnType),
        Type(TypeInfos::UpDownDirection),
        Class(&TCustomUpDown::StaticClass()),
        Method(CreateHeading, Constructor()),
        Class(&TUpDown::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
}

}  // namespace comctrls_rows
