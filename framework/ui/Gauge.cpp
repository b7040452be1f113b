/*
 * The setters store a value and ask for a repaint, and Paint derives the whole picture from the
 * fields each time. The numeric setters keep FMinValue <= FProgress <= FMaxValue, which
 * PercentDone relies on to stay within 0 to 100. Bars, pie, needle and text all use that whole
 * percentage, so the picture moves in steps of one percent.
 */
#include "framework/ui/Gauge.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Properties.h"

namespace {
// In the order of TGaugeKind, since a name is found by the value's position.
constexpr const char* GaugeKindNames[] = {"gkText", "gkHorizontalBar", "gkVerticalBar", "gkPie", "gkNeedle"};
}
namespace TypeInfos {
constexpr TTypeInfo GaugeKind = EnumTypeInfo("TGaugeKind", GaugeKindNames);
}

const TClassInfo& TGauge::StaticClass() {
    // The last argument agrees with the field's initial value in the class: Kind's 1 is
    // gkHorizontalBar. Change the two together.
    static const TPropInfo props[] = {
        Property<&TGauge::BackColor, &TGauge::SetBackColor>("BackColor", TypeInfos::Color, clWhite),
        Property<&TGauge::BorderStyle, &TGauge::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle, 1),
        Property<&TGauge::ForeColor, &TGauge::SetForeColor>("ForeColor", TypeInfos::Color, clBlack),
        Property<&TGauge::Kind, &TGauge::SetKind>("Kind", TypeInfos::GaugeKind, 1),
        Property<&TGauge::MaxValue, &TGauge::SetMaxValue>("MaxValue", TypeInfos::Integer, 100),
        Property<&TGauge::MinValue, &TGauge::SetMinValue>("MinValue", TypeInfos::Integer, 0),
        Property<&TGauge::Progress, &TGauge::SetProgress>("Progress", TypeInfos::Integer, 0),
        Property<&TGauge::ShowText, &TGauge::SetShowText>("ShowText", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<TGauge>("TGauge", &TGraphicControl::StaticClass(), props);
    return info;
}

TGauge::TGauge(TComponent* owner) : TGraphicControl(owner) {
    // Paint covers the whole client area itself, so nothing behind it has to be drawn first.
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleFlag::csOpaque});
    SetBounds(0, 0, 100, 100);
}

void TGauge::SetBackColor(TColor value) {
    FBackColor = value;
    Invalidate();
}

void TGauge::SetForeColor(TColor value) {
    FForeColor = value;
    Invalidate();
}

void TGauge::SetKind(TGaugeKind value) {
    FKind = value;
    Invalidate();
}

void TGauge::SetMinValue(int value) {
    FMinValue = value;
    // A minimum above the maximum drags the maximum along, because std::clamp needs its limits in
    // order. From 0..100, a minimum of 150 makes all three values 150.
    if (FMaxValue < value) FMaxValue = value;
    FProgress = std::clamp(FProgress, FMinValue, FMaxValue);
    Invalidate();
}

void TGauge::SetMaxValue(int value) {
    FMaxValue = value;
    // The same rule the other way: from 0..100, a maximum of -5 takes the minimum and the progress
    // to -5.
    if (FMinValue > value) FMinValue = value;
    FProgress = std::clamp(FProgress, FMinValue, FMaxValue);
    Invalidate();
}

void TGauge::SetProgress(int value) {
    // The limits in force now count: with 0..100, setting Progress to 150 and then MaxValue to 200
    // leaves Progress at 100.
    value = std::clamp(value, FMinValue, FMaxValue);
    if (value == FProgress) return;
    FProgress = value;
    Invalidate();
}

void TGauge::SetShowText(bool value) {
    FShowText = value;
    Invalidate();
}

void TGauge::SetBorderStyle(TBorderStyle value) {
    FBorderStyle = value;
    Invalidate();
}

int TGauge::PercentDone() const {
    // Widened first, since the difference of two ints can overflow an int. An empty range counts
    // as 0 percent.
    const long long range = static_cast<long long>(FMaxValue) - FMinValue;
    if (range <= 0) return 0;
    // Rounds down, so 100 appears only at the maximum: 199 in 0..200 gives 99.
    return static_cast<int>((static_cast<long long>(FProgress) - FMinValue) * 100 / range);
}

void TGauge::Paint() {
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    if (FBorderStyle == TBorderStyle::bsSingle) {
        canvas->Brush()->SetColor(clBlack);
        canvas->FrameRect(r);
        // All later drawing, the text included, stays inside the border.
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    canvas->Brush()->SetColor(FBackColor);
    canvas->FillRect(r);
    const int percent = PercentDone();
    canvas->Brush()->SetColor(FForeColor);
    canvas->Pen()->SetColor(FForeColor);
    switch (FKind) {
        case TGaugeKind::gkHorizontalBar:
            canvas->FillRect({r.Left, r.Top, r.Left + r.Width() * percent / 100, r.Bottom});
            break;
        case TGaugeKind::gkVerticalBar:
            // Grows upward from the bottom: 98 pixels of height at 25 percent fill the lowest 24.
            canvas->FillRect({r.Left, r.Bottom - r.Height() * percent / 100, r.Right, r.Bottom});
            break;
        case TGaugeKind::gkPie:
        case TGaugeKind::gkNeedle: {
            // The angle runs clockwise from twelve o'clock, hence sine for x and minus cosine for
            // y. At 25 percent the point lies straight to the right of the centre. Pie uses it
            // only as a direction, so its distance does not matter.
            const double angle = 3.14159265358979 * 2 * percent / 100;
            const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
            const int x = cx + static_cast<int>(std::lround(std::sin(angle) * r.Width()));
            const int y = cy - static_cast<int>(std::lround(std::cos(angle) * r.Height()));
            if (FKind == TGaugeKind::gkPie) {
                // At 0 and 100 percent both radial lines of Pie point to the top and cannot tell
                // empty from full, so these cases are handled apart. Pie sweeps counterclockwise,
                // which is why the progress point comes first and the top second.
                if (percent >= 100) canvas->Ellipse(r.Left, r.Top, r.Right, r.Bottom);
                else if (percent > 0) canvas->Pie(r.Left, r.Top, r.Right, r.Bottom, x, y, cx, r.Top);
            } else {
                canvas->MoveTo(cx, cy);
                // Half the width and height put the tip on the ellipse that fits the rectangle.
                canvas->LineTo(cx + static_cast<int>(std::lround(std::sin(angle) * r.Width() / 2)),
                               cy - static_cast<int>(std::lround(std::cos(angle) * r.Height() / 2)));
            }
            break;
        }
        case TGaugeKind::gkText:
            break;
    }
    if (!FShowText) return;
    const std::string text = std::to_string(percent) + "%";
    HDC dc = canvas->Handle();
    // Without this the text would paint a box in the background colour over the gauge.
    SetBkMode(dc, TRANSPARENT);
    // Grey reads over both the filled and the empty part of a bar.
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(FKind == TGaugeKind::gkText ? FForeColor : clGray)));
    RECT tr = r.ToRECT();
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
