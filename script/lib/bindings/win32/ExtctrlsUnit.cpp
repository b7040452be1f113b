// The extctrls unit: shapes, paint boxes, images, bevels, timers, panels, notebooks, the sectioned
// header, radio groups, splitters and control bars as scripts see them, with Frame3D and
// NotebookHandlesNeeded.
#include "framework/ui/ControlBar.h"
#include "framework/ui/Frame3D.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Header.h"
#include "framework/ui/Image.h"
#include "framework/ui/Notebook.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Shapes.h"
#include "framework/ui/Splitter.h"
#include "framework/ui/Timer.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"
#include "script/lib/bindings/win32/UnknownTypes.h"

// A namespace of its own keeps these names apart from the other units built with them.
namespace extctrls_unit {
namespace {

using namespace bindings;

// Builds the table that gives scripts the shapes, images, timers, panels, notebooks, headers and
// control bars, plus two free routines. ExtctrlsTable joins three groups of rows, and Made
// supplies the rows that open most classes in them. Extra methods and properties are appended
// straight after their class, since such rows name no class themselves. Property shims reach their
// object through ShimSelf, while methods receive it as their first parameter.
constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";
// Used by the custom radio group and the custom control bar. The heading is the same, but each has
// its own adaptor because the lambda's first parameter names the class.
constexpr const char* FlipChildrenHeading = "procedure FlipChildren(AllLevels: Boolean); override;";

// Makes a new adaptor for each row that asks for one; the owner is the only argument in the
// heading.
TVOVTypedAdaptor Constructor() { return MakeClassAdaptor<&CreateWithOwner>(); }

// A class with the constructor its table row names, and its destructor when it has one.
TBindingTable Made(TClass cls, bool destructor) {
    // Two rows are the minimum: Made for TPaintBox with false gives the class and its constructor,
    // while TShape with true gives three rows, the destructor last.
    TBindingTable rows{Class(cls), Method(CreateHeading, Constructor())};
    // The class is known here only as a run-time value, which cannot be a template argument, so
    // the destructor adaptor is written for the common base TComponent.
    if (destructor) rows.push_back(Method(DestroyHeading, Destructor<TComponent>()));
    return rows;
}

// Covers the drawn controls and the timer. The shape type precedes TShape, and the two bevel types
// precede TBevel.
TBindingTable GraphicRows() {
    TBindingTable rows{Type(TypeInfos::ShapeType)};
    Append(rows, Made(&TShape::StaticClass(), true));
    Append(rows, Made(&TPaintBox::StaticClass(), false));
    Append(rows, Made(&TImage::StaticClass(), true));
    // These rows continue TImage, so they must directly follow its Made call; a class put between
    // them would take over the Canvas property. The bevel types share the batch only because
    // TBevel comes next.
    Append(rows, {Shim("function TImage_GetCanvas:TCanvas;", MakeRoutineAdaptor<[] { return ShimSelf<TImage>()->Canvas(); }>()),
                  Property("property Canvas:TCanvas read TImage_GetCanvas;"),
                  Type(TypeInfos::BevelStyle), Type(TypeInfos::BevelShape)});
    Append(rows, Made(&TBevel::StaticClass(), false));
    Append(rows, Made(&TTimer::StaticClass(), true));
    return rows;
}

// The custom panel and custom radio group are written out by hand, and each is followed by its
// plain descendant, which adds just a constructor row.
TBindingTable ContainerRows() {
    TBindingTable rows{
        Class(&TCustomPanel::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("function GetControlsAlignment: TAlignment; override;",
               MakeMethodAdaptor<[](TCustomPanel* self) { return Passed(self->GetControlsAlignment()); }>()),
        // The panel's constructor is its ancestor's, making the class the script named.
        Class(&TPanel::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
    Append(rows, Made(&TPage::StaticClass(), false));
    Append(rows, Made(&TNotebook::StaticClass(), true));
    Append(rows, Made(&THeader::StaticClass(), true));
    // Continues THeader from the line above. SectionWidth is an indexed property, so the index
    // comes first in both accessors: setting SectionWidth[2] to 50 calls the setter with x 2 and
    // value 50, which becomes SetSectionWidth(2, 50). The index is handed on as given.
    Append(rows, {
        Shim("function THeader_GetSectionWidth(X: Integer):Integer;",
             MakeRoutineAdaptor<[](std::int32_t x) { return ShimSelf<THeader>()->SectionWidth(x); }>()),
        Shim("procedure THeader_PutSectionWidth(X: Integer;const Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t x, std::int32_t value) { ShimSelf<THeader>()->SetSectionWidth(x, value); }>()),
        Property("property SectionWidth[X: Integer]:Integer read THeader_GetSectionWidth write THeader_PutSectionWidth;"),
        Class(&TCustomRadioGroup::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<TComponent>()),
        Method(FlipChildrenHeading,
               MakeMethodAdaptor<[](TCustomRadioGroup* self, bool allLevels) { self->FlipChildren(allLevels); }>()),
        Class(&TRadioGroup::StaticClass()),
        Method(CreateHeading, Constructor()),
    });
    return rows;
}

// Covers the splitter and the control bars, with the resize type before the splitter and the band
// option type before the control bar.
TBindingTable BarRows() {
    TBindingTable rows{Type(TypeInfos::ResizeStyle)};
    Append(rows, Made(&TSplitter::StaticClass(), true));
    Append(rows, {Type(TypeInfos::BandPaintOption)});
    Append(rows, Made(&TCustomControlBar::StaticClass(), true));
    // Continues TCustomControlBar. The Picture setter puts its argument through Required, which
    // yields a reference, and takes the address again for SetPicture. TControlBar closes the
    // batch, so further rows for the custom class belong above it.
    Append(rows, {
        Method(FlipChildrenHeading,
               MakeMethodAdaptor<[](TCustomControlBar* self, bool allLevels) { self->FlipChildren(allLevels); }>()),
        Method("procedure StickControls; virtual;", MakeMethodAdaptor<[](TCustomControlBar* self) { self->StickControls(); }>()),
        Shim("function TCustomControlBar_GetPicture:TPicture;",
             MakeRoutineAdaptor<[] { return ShimSelf<TCustomControlBar>()->Picture(); }>()),
        Shim("procedure TCustomControlBar_PutPicture(const Value: TPicture);",
             MakeRoutineAdaptor<[](TPicture* value) { ShimSelf<TCustomControlBar>()->SetPicture(&Required(value)); }>()),
        Property("property Picture:TPicture read TCustomControlBar_GetPicture write TCustomControlBar_PutPicture;"),
        Class(&TControlBar::StaticClass()),
        Method(CreateHeading, Constructor()),
    });
    return rows;
}

// The colours are framework numbers the engine does not know yet; the rectangle comes back moved
// inside the frame.
void Frame3DOf(TCanvas* canvas, TRect& rect, TVOVHandle topColor, TVOVHandle bottomColor, std::int32_t width) {
    // The rectangle is passed on by reference, so the framework's change to it reaches the
    // script's var parameter. Both colours are converted the same way, top before bottom, as in
    // the heading.
    Frame3D(&Required(canvas), rect, static_cast<TColor>(Passed32(topColor)), static_cast<TColor>(Passed32(bottomColor)),
            width);
}

// The groups are independent lists; only the namespace row has to lead. The two free routines come
// after all the classes, so TNotebook is already in the table when a heading names it.
TBindingTable ExtctrlsTable() {
    TBindingTable table{Namespace("extctrls")};
    Append(table, GraphicRows());
    Append(table, ContainerRows());
    Append(table, BarRows());
    Append(table, {
        Routine("procedure Frame3D(Canvas: TCanvas; var Rect: TRect;  TopColor, BottomColor: TColor; Width: Integer);",
                MakeRoutineAdaptor<&Frame3DOf>()),
        Routine("procedure NotebookHandlesNeeded(Notebook: TNotebook);",
                MakeRoutineAdaptor<[](TNotebook* notebook) { NotebookHandlesNeeded(notebook); }>()),
    });
    return table;
}

// Only the function's address is stored here. The unit name and the Namespace row in ExtctrlsTable
// must stay the same.
TBindingUnit Extctrls("extctrls", &ExtctrlsTable);

}  // namespace
}  // namespace extctrls_unit

// Gives code outside the unnamed namespace its one way to reach the unit object.
TBindingUnit* const ExtctrlsUnit = &extctrls_unit::Extctrls;
