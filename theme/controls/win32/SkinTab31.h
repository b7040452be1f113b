#pragma once
#include <memory>

#include "theme/controls/win32/WinSubClass.h"

class TSkinUpDown;

// A tab set (tabs hanging below a line) drawn from the theme's Tabs picture turned upside down,
// its scroller given to an up-down skinner with the arrows side by side. The tab set is read
// through its published properties: Tabs, TabIndex, FirstIndex, StartMargin and EndMargin.
class TSkinTab31 : public TSkinControl {
    TESS_CLASS(TSkinTab31)
public:
    explicit TSkinTab31(TComponent* owner);
    ~TSkinTab31() override;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    bool BeforeProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void SkinChange() override;

    void inittab();

    std::unique_ptr<TBitmap> FTabImage;
    TSkinUpDown* FUpDown = nullptr;
    TWinControl* FScroller = nullptr;

private:
    bool ScrollerVisible() const;
};
