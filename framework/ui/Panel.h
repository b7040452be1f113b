/*
 * Declares the bevelled container and its concrete class; the setters live in the source file
 * because they also trigger layout, repainting or window recreation.
 */
#pragma once
#include "framework/ui/CustomControl.h"
#include "framework/ui/StdControlTypes.h"

// The order matters: the name table and the numeric property defaults in Panel.cpp follow it, with
// bvNone as 0 and bvRaised as 2.
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
namespace TypeInfos {
extern const TTypeInfo BevelCut;
}

// A container with an outer and an inner bevel, a border between them, and a caption drawn
// at its Alignment. Children are laid out inside the bevels.
class TCustomPanel : public TCustomControl {
    TESS_CLASS(TCustomPanel)
public:
    explicit TCustomPanel(TComponent* owner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // Reports the same value that places the caption.
    TAlignment GetControlsAlignment() const override { return FAlignment; }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

protected:
    void CreateParams(TCreateParams& params) override;
    void AdjustClientRect(TRect& rect) const override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    void CMTextChanged(TMessage& message);
    // Called by the setters that can change the children's area.
    void Changed();

    TAlignment FAlignment = TAlignment::taCenter;
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    // In pixels for each bevel; the setter raises anything below 1 to 1.
    int FBevelWidth = 1;
    // The setter turns negative values into 0.
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
};

// Adds no behaviour of its own, just a separate class identity.
class TPanel : public TCustomPanel {
    TESS_CLASS(TPanel)
public:
    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};
