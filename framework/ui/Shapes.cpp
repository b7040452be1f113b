/*
 * Paints two decorative controls, a bevel and a geometric figure. Their setters store a value and
 * call Invalidate, and Paint then works everything out from the current fields and size. TBevel
 * draws pairs of highlight and shadow colours; TShape fits a rectangle to its pen width and draws
 * one of three figures in it.
 */
#include "framework/ui/Shapes.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"

namespace {
// The name lists follow the order of the enums in the header, so a new enumerator needs its name
// at the same place here.
constexpr const char* BevelShapeNames[] = {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine",
                                           "bsRightLine", "bsSpacer"};
constexpr const char* BevelStyleNames[] = {"bsLowered", "bsRaised"};
constexpr const char* ShapeTypeNames[] = {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse",
                                          "stCircle"};
}  // namespace
namespace TypeInfos {
constexpr TTypeInfo BevelShape = EnumTypeInfo("TBevelShape", BevelShapeNames);
constexpr TTypeInfo BevelStyle = EnumTypeInfo("TBevelStyle", BevelStyleNames);
constexpr TTypeInfo ShapeType = EnumTypeInfo("TShapeType", ShapeTypeNames);
}  // namespace TypeInfos

const TClassInfo& TBevel::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TBevel::Shape, &TBevel::SetShape>("Shape", TypeInfos::BevelShape, 0),
        Property<&TBevel::Style, &TBevel::SetStyle>("Style", TypeInfos::BevelStyle, 0),
    };
    static const TClassInfo info = ClassInfoOf<TBevel>("TBevel", &TGraphicControl::StaticClass(), props);
    return info;
}

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csReplicatable});
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value) {
    FStyle = value;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas* canvas = Canvas();
    // The light seems to come from the top left: a dark upper edge with a light lower one looks
    // sunken, the reverse looks raised.
    const TColor top = FStyle == TBevelStyle::bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottom = FStyle == TBevelStyle::bsLowered ? clBtnHighlight : clBtnShadow;
    const int w = Width(), h = Height();
    // The callers pass w or h as the end, one past the last pixel, because a GDI line leaves out
    // its end point.
    auto line = [&](TColor color, int x1, int y1, int x2, int y2) {
        canvas->Pen()->SetColor(color);
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    switch (FShape) {
        case TBevelShape::bsBox: {
            TRect r = ClientRect();
            Frame3D(canvas, r, top, bottom, 1);
            break;
        }
        case TBevelShape::bsFrame: {
            // Two one-colour frames, set off by one pixel, look like a groove or a ridge. At 50 by
            // 50 the first spans 0 to 49 and the second 1 to 50, so together they fill the
            // control; the second is drawn over the first where they cross.
            TRect outer{0, 0, w - 1, h - 1}, inner{1, 1, w, h};
            Frame3D(canvas, outer, top, top, 1);
            Frame3D(canvas, inner, bottom, bottom, 1);
            break;
        }
        case TBevelShape::bsTopLine:
            line(top, 0, 0, w, 0);
            line(bottom, 0, 1, w, 1);
            break;
        case TBevelShape::bsBottomLine:
            // The pair takes the last two rows, 48 and 49 at a height of 50, so both stay inside
            // the control.
            line(top, 0, h - 2, w, h - 2);
            line(bottom, 0, h - 1, w, h - 1);
            break;
        case TBevelShape::bsLeftLine:
            line(top, 0, 0, 0, h);
            line(bottom, 1, 0, 1, h);
            break;
        case TBevelShape::bsRightLine:
            line(top, w - 2, 0, w - 2, h);
            line(bottom, w - 1, 0, w - 1, h);
            break;
        // A spacer takes up room in a layout and paints nothing.
        case TBevelShape::bsSpacer:
            break;
    }
}

const TClassInfo& TShape::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TShape::Brush, &TShape::SetBrush>("Brush", TypeInfos::Brush),
        Property<&TShape::Pen, &TShape::SetPen>("Pen", TypeInfos::Pen),
        Property<&TShape::Shape, &TShape::SetShape>("Shape", TypeInfos::ShapeType, 0),
    };
    static const TClassInfo info = ClassInfoOf<TShape>("TShape", &TGraphicControl::StaticClass(), props);
    return info;
}

TShape::TShape(TComponent* owner)
    : TGraphicControl(owner), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()) {
    SetBounds(0, 0, 65, 65);
    // Without these bindings, a colour set directly on the Brush or Pen object would not repaint
    // the shape.
    FBrush->OnChange.Bind<&TShape::StyleChanged>(this);
    FPen->OnChange.Bind<&TShape::StyleChanged>(this);
}

TShape::~TShape() = default;

void TShape::SetShape(TShapeType value) {
    FShape = value;
    Invalidate();
}

void TShape::Paint() {
    TCanvas* canvas = Canvas();
    canvas->SetPen(FPen.get());
    canvas->SetBrush(FBrush.get());
    const int pw = FPen->Width();
    // The pen is centred on the outline, so half its width reaches outwards. A pen of 5 on a width
    // of 65 starts at 2 and is 65 - 5 + 1 = 61 wide, which keeps the stroke inside the control.
    const int inset = pw / 2;
    int x = inset, y = inset;
    int w = Width() - pw + 1, h = Height() - pw + 1;
    // For a pen width of 0 the sum above gives one pixel too many, 66 for a width of 65, which is
    // taken off here.
    if (pw == 0) {
        --w;
        --h;
    }
    const bool square = FShape == TShapeType::stSquare || FShape == TShapeType::stRoundSquare || FShape == TShapeType::stCircle;
    if (square) {
        // The equal-sided figures use the shorter side and are centred along the longer one: 65 by
        // 41 gives a side of 41 and moves x by 12.
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    switch (FShape) {
        case TShapeType::stRectangle:
        case TShapeType::stSquare:
            canvas->Rectangle(x, y, x + w, y + h);
            break;
        case TShapeType::stRoundRect:
        case TShapeType::stRoundSquare: {
            // The rounding follows the size, a quarter of the shorter side: 65 / 4 gives 16.
            const int corner = std::min(w, h) / 4;
            canvas->RoundRect(x, y, x + w, y + h, corner, corner);
            break;
        }
        case TShapeType::stEllipse:
        case TShapeType::stCircle:
            canvas->Ellipse(x, y, x + w, y + h);
            break;
    }
}
