#pragma once
#include "framework/ui/CustomControl.h"

enum class TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };
namespace TypeInfos {
extern const TTypeInfo GaugeKind;
}

// A progress display drawn on the parent: a bar, a pie or a needle filled to Progress between
// MinValue and MaxValue, with the percentage written over it.
class TGauge : public TGraphicControl {
    TESS_CLASS(TGauge)
public:
    explicit TGauge(TComponent* owner);

    TColor BackColor() const { return FBackColor; }
    void SetBackColor(TColor value);
    TColor ForeColor() const { return FForeColor; }
    void SetForeColor(TColor value);
    TGaugeKind Kind() const { return FKind; }
    void SetKind(TGaugeKind value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    int Progress() const { return FProgress; }
    void SetProgress(int value);
    bool ShowText() const { return FShowText; }
    void SetShowText(bool value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // 0 to 100.
    int PercentDone() const;
    void AddProgress(int value) { SetProgress(FProgress + value); }

protected:
    void Paint() override;

private:
    TColor FBackColor = clWhite;
    TColor FForeColor = clBlack;
    TGaugeKind FKind = TGaugeKind::gkHorizontalBar;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FProgress = 0;
    bool FShowText = true;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
};
