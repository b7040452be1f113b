#include "framework/ui/ButtonFace.h"

#include "framework/core/Properties.h"
#include "framework/ui/Frame3D.h"

namespace {
constexpr const char* ButtonStyleNames[] = {"bsAutoDetect", "bsWin31", "bsNew"};
}
namespace TypeInfos {
constexpr TTypeInfo ButtonStyle = EnumTypeInfo("TButtonStyle", ButtonStyleNames);
}

TRect DrawButtonFace(TCanvas* canvas, const TRect& client, int bevelWidth, TButtonStyle style, bool isRounded,
                     bool isDown, bool isFocused) {
    TRect r = client;
    if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return r;
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetColor(clWindowFrame);
    canvas->FrameRect(r);
    if (isRounded) {
        canvas->SetPixels(r.Left, r.Top, clBtnFace);
        canvas->SetPixels(r.Right - 1, r.Top, clBtnFace);
        canvas->SetPixels(r.Left, r.Bottom - 1, clBtnFace);
        canvas->SetPixels(r.Right - 1, r.Bottom - 1, clBtnFace);
    }
    r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    if (isFocused && r.Right - r.Left > 2 && r.Bottom - r.Top > 2) {
        canvas->FrameRect(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (isDown) {
        // The older style shows the pressed face flat and shaded; the newer one sunk by its bevel.
        canvas->Pen()->SetColor(clBtnShadow);
        canvas->Polyline({{r.Left, r.Bottom - 1}, {r.Left, r.Top}, {r.Right, r.Top}});
        const int inset = style == TButtonStyle::bsWin31 ? 1 : bevelWidth;
        r = {r.Left + inset, r.Top + inset, r.Right, r.Bottom};
    } else {
        Frame3D(canvas, r, clBtnHighlight, clBtnShadow, bevelWidth);
    }
    canvas->Brush()->SetColor(clBtnFace);
    canvas->FillRect(r);
    return r;
}
