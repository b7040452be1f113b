#pragma once
#include "framework/ui/ScrollBarKind.h"
#include "framework/ui/WinControl.h"

enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };
// Sender, the scroll code, and the position the scroll leads to (the handler may change it).
using TScrollEvent = TEvent<TObject*, TScrollCode, int&>;
namespace TypeInfos {
extern const TTypeInfo ScrollCode, ScrollEvent;
}

// The system's scroll-bar control: Position between Min and Max (less a page), moved by the
// arrows (SmallChange), the track (LargeChange) and the thumb. OnScroll hears every scroll code
// first and may change where it leads; OnChange follows every change of Position.
class TScrollBar : public TWinControl {
    TESS_CLASS(TScrollBar)
public:
    explicit TScrollBar(TComponent* owner);

    TScrollBarKind Kind() const { return FKind; }
    void SetKind(TScrollBarKind value);
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int SmallChange() const { return FSmallChange; }
    void SetSmallChange(int value) { FSmallChange = value; }
    int LargeChange() const { return FLargeChange; }
    void SetLargeChange(int value) { FLargeChange = value; }
    void SetParams(int position, int min, int max);
    // The largest position: the last page starts there.
    int LastPosition() const;

    TNotifyEvent OnChange;
    TScrollEvent OnScroll;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;

private:
    void CNScroll(TMessage& message);
    void ApplyToWindow();
    // Where a scroll code leads from the present position.
    int PositionAfter(TScrollCode code, int thumb) const;

    TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
    int FMin = 0;
    int FMax = 100;
    int FPageSize = 0;
    int FPosition = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
};
