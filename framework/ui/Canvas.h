#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/core/GraphicsObjects.h"
#include "framework/ui/ControlTypes.h"

class TGraphic;
class TBitmap;
class TControl;

enum class TFillStyle { fsSurface, fsBorder };
// A raster operation of CopyRect and Draw (SRCCOPY, SRCAND, SRCPAINT, …).
using TCopyMode = DWORD;
constexpr TCopyMode cmBlackness = BLACKNESS, cmDstInvert = DSTINVERT, cmMergeCopy = MERGECOPY,
                    cmMergePaint = MERGEPAINT, cmNotSrcCopy = NOTSRCCOPY, cmNotSrcErase = NOTSRCERASE,
                    cmPatCopy = PATCOPY, cmPatInvert = PATINVERT, cmPatPaint = PATPAINT, cmSrcAnd = SRCAND,
                    cmSrcCopy = SRCCOPY, cmSrcErase = SRCERASE, cmSrcInvert = SRCINVERT, cmSrcPaint = SRCPAINT,
                    cmWhiteness = WHITENESS;

// Drawing on a device context with the framework's pen, brush and font: their GDI objects are
// made when a drawing operation needs them and remade after they change. A canvas that has no
// device context asks CreateHandle for one (a control's window, a bitmap's memory context).
class TCanvas : public TPersistent {
    TESS_CLASS(TCanvas)
public:
    TCanvas();
    ~TCanvas() override;

    HDC Handle();
    void SetHandle(HDC dc);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* pen) { FPen->Assign(pen); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* brush) { FBrush->Assign(brush); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    TPoint PenPos();
    void SetPenPos(TPoint p) { MoveTo(p.X, p.Y); }
    TCopyMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TCopyMode mode) { FCopyMode = mode; }
    TRect ClipRect();

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r);
    void DrawFocusRect(const TRect& r);
    void Polygon(const std::vector<TPoint>& points);
    void Polyline(const std::vector<TPoint>& points);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void TextOut(int x, int y, const std::string& text);
    void TextRect(const TRect& r, int x, int y, const std::string& text);
    TPoint TextExtent(const std::string& text);
    int TextWidth(const std::string& text) { return TextExtent(text).X; }
    int TextHeight(const std::string& text) { return TextExtent(text).Y; }
    void Draw(int x, int y, TGraphic* graphic);
    void StretchDraw(const TRect& r, TGraphic* graphic);
    // Copies a rectangle of another canvas with CopyMode.
    void CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect);
    // Copies a rectangle of a bitmap, painting its pixels of `color` with the brush instead.
    void BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& sourceRect, TColor color);
    TColor Pixels(int x, int y);
    void SetPixels(int x, int y, TColor color);
    void FloodFill(int x, int y, TColor color, TFillStyle style);

    // Serialises drawing from several threads on one canvas.
    void Lock();
    bool TryLock();
    void Unlock();
    int LockCount() const { return FLockCount; }
    // Takes the pen, brush and font out of the device context, so the next drawing selects them
    // anew (after someone else drew on the context with objects of their own).
    void Refresh() { DeselectHandles(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    virtual void CreateHandle() {}
    virtual void Changing() { OnChanging(this); }
    virtual void Changed() { OnChange(this); }
    // Puts the GDI objects of the pen, brush and font into the device context when stale.
    void RequirePen();
    void RequireBrush();
    void RequireFont();
    void RequireHandle();
    void DeselectHandles();

private:
    void PenChanged(TObject*);
    void BrushChanged(TObject*);
    void FontChanged(TObject*);

    HDC FHandle = nullptr;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    HPEN FPenHandle = nullptr;
    HBRUSH FBrushHandle = nullptr;
    HFONT FFontHandle = nullptr;
    HGDIOBJ FOldPen = nullptr;
    HGDIOBJ FOldBrush = nullptr;
    HGDIOBJ FOldFont = nullptr;
    TCopyMode FCopyMode = cmSrcCopy;
    std::recursive_mutex FLock;
    int FLockCount = 0;
};

// The canvas of a control: it draws on the control's window (a graphic control's part of its
// parent's window) with a device context that is given back when the application goes idle.
class TControlCanvas : public TCanvas {
    TESS_CLASS(TControlCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;

    TControl* Control() const { return FControl; }
    void SetControl(TControl* control);
    void FreeHandle();
    // Text of a control that reads right to left is written so.
    void UpdateTextFlags();
    // Runs `paint` with the canvas drawing on `dc` (the one a WM_PAINT gives), in the control's
    // font and colour.
    void PaintOn(HDC dc, const std::function<void()>& paint);
    // Gives back the device contexts of every control canvas.
    static void FreeDeviceContexts();

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HDC FDeviceContext = nullptr;
    HWND FWindow = nullptr;
};
