/*
 * Declares controls that hold a position between two limits, each built on a system common
 * control. They share one pattern: the fields hold the settings while there is no window, the
 * setters pass changes to a live window, and CreateParams and CreateWnd apply the fields to a new
 * one. The track bar and the up-down also override Dispatch to turn the control's messages into
 * events. TCustomUpDown carries the shared arrow behaviour, and its virtual CanChange decides
 * whether a press may move the position.
 */
#pragma once
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

// btNext stands for an increase of the position and btPrev for a decrease.
enum class TUDBtnType { btNext, btPrev };
// tsAuto draws marks at every Frequency positions, tsManual leaves them to SetTick.
enum class TTickStyle { tsNone, tsAuto, tsManual };
enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };
// The side of its partner an up-down sits on, and the way a click moves it.
enum class TUDAlignButton { udLeft, udRight };
enum class TUpDownDirection { updNone, updUp, updDown };
using TUDClickEvent = TEvent<TObject*, TUDBtnType>;
namespace TypeInfos {
// Defined in RangeControls.cpp; this declaration is also what makes those constants visible to
// other source files.
extern const TTypeInfo UDBtnType, TickStyle, TickMark, UDClickEvent, UDAlignButton, UpDownDirection;
}

// The system's progress bar: Position between Min and Max.
class TProgressBar : public TWinControl {
    TESS_CLASS(TProgressBar)
public:
    explicit TProgressBar(TComponent* owner);

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    // Asks the control while a window exists and answers FPosition otherwise.
    int Position() const;
    void SetPosition(int value);
    int Step() const { return FStep; }
    void SetStep(int value);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool value);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation value);
    // Goes through SetPosition and so stops at the limit: at 95 with a step of 10 the bar ends at
    // 100, whereas the control's own step message would start again from the minimum.
    void StepIt() { SetPosition(Position() + FStep); }
    void StepBy(int delta) { SetPosition(Position() + delta); }

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    int FMin = 0;
    int FMax = 100;
    // May lag behind the control while a window exists; DestroyWnd brings it up to date before the
    // window goes.
    int FPosition = 0;
    int FStep = 10;
    bool FSmooth = false;
    TProgressBarOrientation FOrientation = TProgressBarOrientation::pbHorizontal;
};

// The system's track bar: a slider with tick marks; moving it raises OnChange.
class TTrackBar : public TWinControl {
    TESS_CLASS(TTrackBar)
public:
    explicit TTrackBar(TComponent* owner);

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Frequency() const { return FFrequency; }
    void SetFrequency(int value);
    int LineSize() const { return FLineSize; }
    void SetLineSize(int value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark value);
    // Puts a tick mark at a position of a control with manual ticks.
    void SetTick(int value);

    // Raised when the user moves the slider and also when SetPosition changes the position, so a
    // handler that sets another position is entered again.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void Dispatch(TMessage& message) override;

private:
    void CNScroll(TMessage& message);
    int FMin = 0;
    int FMax = 10;
    // The last position set or reported, against which CNScroll tells a real move from a repeated
    // message.
    int FPosition = 0;
    int FFrequency = 1;
    int FLineSize = 1;
    int FPageSize = 2;
    TTrackBarOrientation FOrientation = TTrackBarOrientation::trHorizontal;
    TTickStyle FTickStyle = TTickStyle::tsAuto;
    TTickMark FTickMarks = TTickMark::tmBottomRight;
};

// The system's up-down arrows, optionally showing Position in the Associate control's text.
class TCustomUpDown : public TWinControl {
    TESS_CLASS(TCustomUpDown)
public:
    explicit TCustomUpDown(TComponent* owner);

    TWinControl* Associate() const { return FAssociate; }
    // The associate is not owned. Null detaches it, and every call recreates the window.
    void SetAssociate(TWinControl* value);
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const;
    void SetPosition(int value);
    int Increment() const { return FIncrement; }
    void SetIncrement(int value);
    TUDOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TUDOrientation value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool value);
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool value);
    bool Thousands() const { return FThousands; }
    void SetThousands(bool value);

    void Notification(TComponent* component, TOperation operation) override;

    // Raised after the position has changed, with the direction of the change.
    TUDClickEvent OnClick;
    // Raised before the change. A handler has no way to answer, so refusing takes an override of
    // CanChange.
    TNotifyEvent OnChanging;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    // An arrow was pressed; answers whether the position may change.
    virtual bool CanChange(TUDBtnType button);
    // Called by CNScroll once FPosition holds the new position; an override that does not call
    // this one suppresses OnClick.
    virtual void ArrowClicked(TUDBtnType button) { OnClick(this, button); }

private:
    void CNNotify(TMessage& message);
    void CNScroll(TMessage& message);

    // Set to null by Notification when the control it points to is destroyed.
    TWinControl* FAssociate = nullptr;
    int FMin = 0;
    int FMax = 100;
    // Besides surviving the window, it is the earlier position from which CNScroll works out the
    // direction, so it must be kept current.
    int FPosition = 0;
    int FIncrement = 1;
    TUDOrientation FOrientation = TUDOrientation::udVertical;
    bool FWrap = false;
    bool FArrowKeys = true;
    bool FThousands = true;
};

// Adds no behaviour to TCustomUpDown, only its published properties.
class TUpDown : public TCustomUpDown {
    TESS_CLASS(TUpDown)
public:
    explicit TUpDown(TComponent* owner) : TCustomUpDown(owner) {}
};

// Two arrow buttons with no value of their own: each press raises OnUpClick or OnDownClick.
class TSpinButton : public TCustomUpDown {
    TESS_CLASS(TSpinButton)
public:
    explicit TSpinButton(TComponent* owner);

    // Both events are raised from CanChange, while the control is still asking whether it may
    // move.
    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    // Raises the event of the pressed arrow and always answers false.
    bool CanChange(TUDBtnType button) override;
};
