#pragma once
#include "framework/ui/WinControl.h"

enum class TPageScrollerOrientation { soHorizontal, soVertical };
enum class TPageScrollerButton { sbFirst, sbLast };
enum class TPageScrollerButtonState { bsNormal, bsInvisible, bsGrayed, bsDepressed, bsHot };
namespace TypeInfos {
extern const TTypeInfo PageScrollerOrientation, PageScrollerButton, PageScrollerButtonState;
}

// The system's pager: it shows part of one control larger than itself (a long tool bar) and
// scrolls it by the arrow buttons at its ends.
class TPageScroller : public TWinControl {
    TESS_CLASS(TPageScroller)
public:
    explicit TPageScroller(TComponent* owner);

    // The control scrolled; it becomes the pager's child.
    TWinControl* Control() const { return FControl; }
    void SetControl(TWinControl* value);
    TPageScrollerOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TPageScrollerOrientation value);
    // How far the control is scrolled, in pixels; setting it without a control raises
    // EInvalidOperation.
    int Position() const;
    void SetPosition(int value);
    TPageScrollerButtonState GetButtonState(TPageScrollerButton button) const;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void CNNotify(TMessage& message);
    void ShowChild();

    TWinControl* FControl = nullptr;
    TPageScrollerOrientation FOrientation = TPageScrollerOrientation::soHorizontal;
    int FPosition = 0;
};
