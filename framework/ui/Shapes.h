/*
 * Declares two painted controls and the enums that choose their look. TBevel takes its colours
 * from its style alone, while TShape owns a brush and a pen that callers may change in place, each
 * change leading to a repaint.
 */
#pragma once
#include "framework/ui/CustomControl.h"
#include "framework/ui/Panel.h"

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };
enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
namespace TypeInfos {
extern const TTypeInfo BevelShape, BevelStyle, ShapeType;
}

// A sunken or raised box, frame or line drawn on the parent.
class TBevel : public TGraphicControl {
    TESS_CLASS(TBevel)
public:
    explicit TBevel(TComponent* owner);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    // These starting values match the 0 given for both properties in the table in StaticClass, so
    // change them together.
    TBevelShape FShape = TBevelShape::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

// A rectangle, rounded rectangle or ellipse drawn with its Pen and filled with its Brush.
class TShape : public TGraphicControl {
    TESS_CLASS(TShape)
public:
    explicit TShape(TComponent* owner);
    ~TShape() override;

    TBrush* Brush() const { return FBrush.get(); }
    // FBrush itself is not replaced, so the OnChange binding made in the constructor stays in
    // force; the same holds for FPen.
    void SetBrush(TBrush* value) { FBrush->Assign(value); }
    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* value) { FPen->Assign(value); }
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType value);

protected:
    void Paint() override;

private:
    void StyleChanged(TObject*) { Invalidate(); }

    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TPen> FPen;
    TShapeType FShape = TShapeType::stRectangle;
};
