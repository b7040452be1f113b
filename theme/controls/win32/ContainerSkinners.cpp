// Group boxes, panels and face-coloured controls in the theme.
#include "framework/ui/Canvas.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/WinControl.h"
#include "theme/controls/win32/ContainerSkinners.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/Skinners.h"

const TClassInfo& TSkinGroupBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinGroupBox>("TSkinGroupBox", &TSkinControl::StaticClass());
    return info;
}

const TClassInfo& TSkinBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinBox>("TSkinBox", &TSkinControl::StaticClass());
    return info;
}

const TClassInfo& TSkinTransObj::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinTransObj>("TSkinTransObj", &TSkinControl::StaticClass());
    return info;
}

// The mode hangs on FControl, which the base call may set, so it is chosen afterwards. Mode 1
// makes BeforeProc take WM_PAINT over.
void TSkinGroupBox::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    TSkinControl::Init(skinForm, skinData, canvas, changeColor);
    if (FControl) FMode = 1;
}

// The base class sees each message first and can end it there. In mode 1 WM_PAINT then goes to
// WMPaint and false keeps the control from painting as well.
bool TSkinGroupBox::BeforeProc(TMessage& message) {
    const bool passOn = TSkinControl::BeforeProc(message);
    if (!passOn || FMode == 0 || message.Msg != WM_PAINT) return passOn;
    WMPaint(message);
    return false;
}

void TSkinGroupBox::DrawControl(HDC dc, const TRect& r) { DefaultDraw(dc, r); }

void TSkinGroupBox::DefaultDraw(HDC dc, const TRect& r) {
    FCaption = GetWndText(FHandle);
    // The window text comes first; the Caption property serves a framework control whose window
    // text is empty.
    if (FCaption.empty() && FControl) FCaption = GetStringProp(FControl, "Caption");
    if (FControl) FillBG(dc, r);

    // The caption's font: the framework control's own, else the window's.
    TCanvas canvas;
    canvas.SetHandle(dc);
    const COLORREF oldText = GetTextColor(dc), oldBack = GetBkColor(dc);
    const int oldMode = GetBkMode(dc);
    HGDIOBJ oldFont = nullptr;
    const auto* font = FControl ? dynamic_cast<TFont*>(GetObjProp(FControl, "Font", nullptr)) : nullptr;
    if (font) {
        canvas.Font()->Assign(font);
        canvas.Handle();
        SetTextColor(dc, ColorRef(font->Color()));
    } else if (auto windowFont = reinterpret_cast<HFONT>(SendMessageA(FHandle, WM_GETFONT, 0, 0))) {
        oldFont = SelectObject(dc, windowFont);
    }
    // Measured only after the font is selected, since the frame's top line runs through the middle
    // of the caption: a height of 16 puts it at y = 7.
    const int h = TextHeight(dc, "0");

    if (FMode == 0) {
        // Over the system's frame.
        HBRUSH face = CreateSolidBrush(ColorRef(FaceColour()));
        // Two nested one-pixel rings in the face colour wipe out the frame the system has drawn,
        // starting at the same y as the rounded one below.
        RECT outer{0, h / 2 - 1, r.Right, r.Bottom};
        FrameRect(dc, &outer, face);
        InflateRect(&outer, -1, -1);
        FrameRect(dc, &outer, face);
        DeleteObject(face);
    }
    const TColor shadow = FSkinData ? FSkinData->Colors[csButtonShadow] : clBtnShadow;
    HPEN pen = CreatePen(PS_SOLID, 1, ColorRef(shadow));
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    // RoundRect fills its inside with the current brush; the null brush leaves the background and
    // whatever is already painted there.
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, 1, h / 2 - 1, r.Right - 1, r.Bottom - 1, 5, 5);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);

    SetBkColor(dc, ColorRef(FaceColour()));
    // The opaque text background is what cuts the frame's line behind the caption, so it must be
    // drawn after the RoundRect.
    SetBkMode(dc, OPAQUE);
    UINT format = DT_EXPANDTABS;
    RECT place = r.ToRECT();
    if (GetWindowLongEx(FHandle, GWL_EXSTYLE) & WS_EX_RIGHT) {
        place.right -= 8;
        format = CheckBiDi(format | DT_RIGHT);
    } else {
        place.left += 8;
    }
    if (!FCaption.empty()) Tnt_DrawTextW(dc, FCaption, place, format);

    // The dc belongs to the caller, so its colours, mode and font go back as they were, and the
    // local canvas lets go of it before it is destroyed.
    SetBkColor(dc, oldBack);
    SetBkMode(dc, oldMode);
    SetTextColor(dc, oldText);
    if (oldFont) SelectObject(dc, oldFont);
    canvas.SetHandle(nullptr);
    // In mode 1 the control's own painting is skipped, so its child controls are painted from
    // here, last, to lie over the frame.
    if (FControl && FMode == 1) FControl->PaintControls(dc, nullptr);
}

// Does not call the base Init but sets the fields itself. The FInited test matters for FOldColor:
// a second run would save the theme's colour as the original, and Unsubclass could no longer
// restore it.
void TSkinBox::Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) {
    if (FInited) return;
    auto* control = dynamic_cast<TWinControl*>(Owner());
    if (!control) return;
    FChangeColor = changeColor;
    FollowTheme(skinData);
    FCanvas = canvas;
    FControl = control;
    FHandle = control->Handle();
    FSkinForm = skinForm;
    if (FSkinForm) FSkinForm->AddControlList(this);
    if (FChangeColor) {
        SetParentBK(true);
        FOldColor = control->Color();
        control->SetColor(FaceColour());
    }
    FInited = true;
    FStatus = 1;
}

// Undoes the colour change of Init, and does nothing when Init was told to leave the colour alone
// or never got a control.
void TSkinBox::Unsubclass() {
    if (!FChangeColor || !FControl) return;
    SetParentBK(false);
    FControl->SetColor(FOldColor);
}

bool TSkinTransObj::BeforeProc(TMessage& message) {
    switch (message.Msg) {
    // Only the background colour of a dc passed in WParam is set; the control still paints itself.
    case WM_PAINT:
        if (message.WParam) SetBkColor(reinterpret_cast<HDC>(message.WParam), ColorRef(FaceColour()));
        return true;
    case WM_ERASEBKGND:
        ERASEBKGND(message);
        return false;
    default: return TSkinControl::BeforeProc(message);
    }
}

void TSkinTransObj::ERASEBKGND(TMessage& message) {
    TRect r;
    if (TakeWindowRect(r)) FillBG(reinterpret_cast<HDC>(message.WParam), r);
    // Nonzero tells Windows the background is erased, so the control's default erasing does not
    // follow; it is set even when no rectangle was obtained.
    message.Result = 1;
}
