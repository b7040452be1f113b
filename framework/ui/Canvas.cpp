#include "framework/ui/Canvas.h"

#include <algorithm>

#include "framework/core/Properties.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Control.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/GdiObjects.h"
#include "framework/ui/Graphic.h"
#include "framework/ui/WinControl.h"

namespace {

std::vector<POINT> ToPOINTs(const std::vector<TPoint>& points) {
    std::vector<POINT> result;
    result.reserve(points.size());
    for (const TPoint& p : points) result.push_back({p.X, p.Y});
    return result;
}

// The raster operation that keeps the destination where the source is set: dest AND NOT source.
constexpr DWORD DSna = 0x00220326;

}  // namespace

const TClassInfo& TCanvas::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TCanvas::Brush, &TCanvas::SetBrush>("Brush", TypeInfos::Brush),
        Property<&TCanvas::CopyMode, &TCanvas::SetCopyMode>("CopyMode", TypeInfos::Integer, cmSrcCopy),
        Property<&TCanvas::Font, &TCanvas::SetFont>("Font", TypeInfos::Font),
        Property<&TCanvas::Pen, &TCanvas::SetPen>("Pen", TypeInfos::Pen),
        Property<&TCanvas::OnChange, &TCanvas::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&TCanvas::OnChanging, &TCanvas::OnChanging>("OnChanging", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TCanvas>("TCanvas", &TPersistent::StaticClass(), props);
    return info;
}

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {
    FPen->OnChange.Bind<&TCanvas::PenChanged>(this);
    FBrush->OnChange.Bind<&TCanvas::BrushChanged>(this);
    FFont->OnChange.Bind<&TCanvas::FontChanged>(this);
}

TCanvas::~TCanvas() {
    SetHandle(nullptr);
    if (FPenHandle) gdi::Delete(FPenHandle);
    if (FBrushHandle) gdi::Delete(FBrushHandle);
    if (FFontHandle) gdi::Delete(FFontHandle);
}

// Code that draws on the handle itself finds the pen, brush and font selected.
HDC TCanvas::Handle() {
    RequirePen();
    RequireBrush();
    RequireFont();
    return FHandle;
}

void TCanvas::SetHandle(HDC dc) {
    if (dc == FHandle) return;
    if (FHandle) DeselectHandles();
    FHandle = dc;
}

void TCanvas::RequireHandle() {
    if (!FHandle) CreateHandle();
    if (!FHandle) throw Exception("Canvas does not allow drawing");
}

void TCanvas::DeselectHandles() {
    if (!FHandle) return;
    if (FOldPen) SelectObject(FHandle, FOldPen);
    if (FOldBrush) SelectObject(FHandle, FOldBrush);
    if (FOldFont) SelectObject(FHandle, FOldFont);
    FOldPen = FOldBrush = FOldFont = nullptr;
}

void TCanvas::RequirePen() {
    RequireHandle();
    if (FOldPen) return;
    if (!FPenHandle) FPenHandle = gdi::Made(CreatePenHandle(*FPen));
    FOldPen = SelectObject(FHandle, FPenHandle);
    static constexpr int modes[] = {R2_BLACK, R2_WHITE, R2_NOP, R2_NOT, R2_COPYPEN, R2_NOTCOPYPEN, R2_MERGEPENNOT,
                                    R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN, R2_MERGEPEN, R2_NOTMERGEPEN,
                                    R2_MASKPEN, R2_NOTMASKPEN, R2_XORPEN, R2_NOTXORPEN};
    SetROP2(FHandle, modes[static_cast<int>(FPen->Mode())]);
}

void TCanvas::RequireBrush() {
    RequireHandle();
    if (FOldBrush) return;
    if (!FBrushHandle) FBrushHandle = gdi::Made(CreateBrushHandle(*FBrush));
    FOldBrush = SelectObject(FHandle, FBrushHandle);
    UnrealizeObject(FBrushHandle);
    SetBkColor(FHandle, ColorRef(FBrush->Color()));
    SetBkMode(FHandle, FBrush->Style() == TBrushStyle::bsSolid ? OPAQUE : TRANSPARENT);
}

void TCanvas::RequireFont() {
    RequireHandle();
    if (FOldFont) return;
    if (!FFontHandle) FFontHandle = gdi::Made(CreateFontHandle(*FFont));
    FOldFont = SelectObject(FHandle, FFontHandle);
    SetTextColor(FHandle, ColorRef(FFont->Color()));
}

void TCanvas::PenChanged(TObject*) {
    if (FHandle && FOldPen) {
        SelectObject(FHandle, FOldPen);
        FOldPen = nullptr;
    }
    if (FPenHandle) gdi::Delete(FPenHandle);
    FPenHandle = nullptr;
}

void TCanvas::BrushChanged(TObject*) {
    if (FHandle && FOldBrush) {
        SelectObject(FHandle, FOldBrush);
        FOldBrush = nullptr;
    }
    if (FBrushHandle) gdi::Delete(FBrushHandle);
    FBrushHandle = nullptr;
}

void TCanvas::FontChanged(TObject*) {
    if (FHandle && FOldFont) {
        SelectObject(FHandle, FOldFont);
        FOldFont = nullptr;
    }
    if (FFontHandle) gdi::Delete(FFontHandle);
    FFontHandle = nullptr;
}

TPoint TCanvas::PenPos() {
    RequireHandle();
    POINT p;
    GetCurrentPositionEx(FHandle, &p);
    return {p.x, p.y};
}

TRect TCanvas::ClipRect() {
    RequireHandle();
    RECT r;
    GetClipBox(FHandle, &r);
    return TRect::From(r);
}

void TCanvas::MoveTo(int x, int y) {
    RequireHandle();
    MoveToEx(FHandle, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
    Changing();
    RequirePen();
    RequireBrush();
    ::LineTo(FHandle, x, y);
    Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Changing();
    RequirePen();
    RequireBrush();
    ::Rectangle(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::FillRect(const TRect& r) {
    Changing();
    RequireBrush();
    const RECT rect = r.ToRECT();
    ::FillRect(FHandle, &rect, FBrushHandle);
    Changed();
}

void TCanvas::FrameRect(const TRect& r) {
    Changing();
    RequireBrush();
    const RECT rect = r.ToRECT();
    ::FrameRect(FHandle, &rect, FBrushHandle);
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& r) {
    Changing();
    RequireBrush();
    const RECT rect = r.ToRECT();
    ::DrawFocusRect(FHandle, &rect);
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
    Changing();
    RequirePen();
    RequireBrush();
    const std::vector<POINT> p = ToPOINTs(points);
    ::Polygon(FHandle, p.data(), static_cast<int>(p.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
    Changing();
    RequirePen();
    RequireBrush();
    const std::vector<POINT> p = ToPOINTs(points);
    ::Polyline(FHandle, p.data(), static_cast<int>(p.size()));
    Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Changing();
    RequirePen();
    RequireBrush();
    ::Ellipse(FHandle, x1, y1, x2, y2);
    Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
    Changing();
    RequirePen();
    RequireBrush();
    ::RoundRect(FHandle, x1, y1, x2, y2, x3, y3);
    Changed();
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequirePen();
    RequireBrush();
    ::Arc(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequirePen();
    RequireBrush();
    ::Pie(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Changing();
    RequirePen();
    RequireBrush();
    ::Chord(FHandle, x1, y1, x2, y2, x3, y3, x4, y4);
    Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    Changing();
    RequireFont();
    RequireBrush();
    ExtTextOutA(FHandle, x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), nullptr);
    Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
    Changing();
    RequireFont();
    RequireBrush();
    const RECT rect = r.ToRECT();
    UINT options = ETO_CLIPPED;
    if (FBrush->Style() != TBrushStyle::bsClear) options |= ETO_OPAQUE;
    ExtTextOutA(FHandle, x, y, options, &rect, text.data(), static_cast<UINT>(text.size()), nullptr);
    Changed();
}

TPoint TCanvas::TextExtent(const std::string& text) {
    RequireFont();
    SIZE size{};
    GetTextExtentPoint32A(FHandle, text.data(), static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequireHandle();
    graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
    Changed();
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
    if (!graphic || graphic->Empty()) return;
    Changing();
    RequireHandle();
    graphic->Draw(this, r);
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect) {
    Changing();
    RequireBrush();
    HDC from = source->Handle();
    StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), from, sourceRect.Left, sourceRect.Top,
               sourceRect.Width(), sourceRect.Height(), FCopyMode);
    Changed();
}

void TCanvas::BrushCopy(const TRect& dest, TBitmap* bitmap, const TRect& sourceRect, TColor color) {
    if (!bitmap) return;
    Changing();
    RequireBrush();
    const int w = sourceRect.Width(), h = sourceRect.Height();
    HDC source = bitmap->Canvas()->Handle();
    HDC copyDc = gdi::Made(CreateCompatibleDC(FHandle));
    HBITMAP copy = gdi::Made(CreateCompatibleBitmap(FHandle, w, h));
    HGDIOBJ oldCopy = SelectObject(copyDc, copy);
    HDC maskDc = gdi::Made(CreateCompatibleDC(FHandle));
    HBITMAP mask = gdi::Made(CreateBitmap(w, h, 1, 1, nullptr));
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    HDC paintDc = gdi::Made(CreateCompatibleDC(FHandle));
    HBITMAP paint = gdi::Made(CreateCompatibleBitmap(FHandle, w, h));
    HGDIOBJ oldPaint = SelectObject(paintDc, paint);

    BitBlt(copyDc, 0, 0, w, h, source, sourceRect.Left, sourceRect.Top, SRCCOPY);
    // The mask is set where the source has the colour.
    const COLORREF oldBack = SetBkColor(source, ColorRef(color));
    BitBlt(maskDc, 0, 0, w, h, source, sourceRect.Left, sourceRect.Top, SRCCOPY);
    SetBkColor(source, oldBack);
    SetBkColor(copyDc, RGB(255, 255, 255));
    SetTextColor(copyDc, RGB(0, 0, 0));
    BitBlt(copyDc, 0, 0, w, h, maskDc, 0, 0, DSna);
    const RECT all{0, 0, w, h};
    ::FillRect(paintDc, &all, FBrushHandle);
    SetBkColor(paintDc, RGB(255, 255, 255));
    SetTextColor(paintDc, RGB(0, 0, 0));
    BitBlt(paintDc, 0, 0, w, h, maskDc, 0, 0, SRCAND);
    BitBlt(copyDc, 0, 0, w, h, paintDc, 0, 0, SRCPAINT);
    StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), copyDc, 0, 0, w, h, SRCCOPY);

    SelectObject(paintDc, oldPaint);
    gdi::Delete(paint);
    gdi::DeleteContext(paintDc);
    SelectObject(maskDc, oldMask);
    gdi::Delete(mask);
    gdi::DeleteContext(maskDc);
    SelectObject(copyDc, oldCopy);
    gdi::Delete(copy);
    gdi::DeleteContext(copyDc);
    Changed();
}

TColor TCanvas::Pixels(int x, int y) {
    RequireHandle();
    return static_cast<TColor>(GetPixel(FHandle, x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    Changing();
    RequireHandle();
    SetPixel(FHandle, x, y, ColorRef(color));
    Changed();
}

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle style) {
    Changing();
    RequireBrush();
    ExtFloodFill(FHandle, x, y, ColorRef(color), style == TFillStyle::fsSurface ? FLOODFILLSURFACE : FLOODFILLBORDER);
    Changed();
}

void TCanvas::Lock() {
    FLock.lock();
    ++FLockCount;
}

bool TCanvas::TryLock() {
    if (!FLock.try_lock()) return false;
    ++FLockCount;
    return true;
}

void TCanvas::Unlock() {
    --FLockCount;
    FLock.unlock();
}

namespace {
std::vector<TControlCanvas*>& CanvasesWithContexts() {
    static std::vector<TControlCanvas*> list;
    return list;
}
}  // namespace

const TClassInfo& TControlCanvas::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TControlCanvas>("TControlCanvas", &TCanvas::StaticClass());
    return info;
}

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* control) {
    if (control == FControl) return;
    FreeHandle();
    FControl = control;
}

void TControlCanvas::CreateHandle() {
    if (!FControl) return;
    auto* win = dynamic_cast<TWinControl*>(FControl);
    TWinControl* host = win ? win : FControl->Parent();
    if (!host) return;
    FWindow = host->Handle();
    FDeviceContext = GetDCEx(FWindow, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!win) {
        SetViewportOrgEx(FDeviceContext, FControl->Left(), FControl->Top(), nullptr);
        IntersectClipRect(FDeviceContext, 0, 0, FControl->Width(), FControl->Height());
    }
    SetHandle(FDeviceContext);
    UpdateTextFlags();
    CanvasesWithContexts().push_back(this);
}

void TControlCanvas::UpdateTextFlags() {
    HDC dc = HandleAllocated() ? Handle() : nullptr;
    if (!FControl || !dc) return;
    const UINT align = GetTextAlign(dc);
    SetTextAlign(dc, FControl->UseRightToLeftReading() ? align | TA_RTLREADING : align & ~TA_RTLREADING);
}

void TControlCanvas::FreeHandle() {
    if (!FDeviceContext) return;
    SetHandle(nullptr);
    ReleaseDC(FWindow, FDeviceContext);
    FDeviceContext = nullptr;
    FWindow = nullptr;
    std::erase(CanvasesWithContexts(), this);
}

void TControlCanvas::FreeDeviceContexts() {
    const std::vector<TControlCanvas*> list = CanvasesWithContexts();
    for (TControlCanvas* canvas : list)
        if (canvas->LockCount() == 0) canvas->FreeHandle();
}

void TControlCanvas::PaintOn(HDC dc, const std::function<void()>& paint) {
    Lock();
    FreeHandle();
    SetHandle(dc);
    if (FControl) {
        Font()->Assign(FControl->Font());
        Brush()->SetColor(FControl->Color());
        UpdateTextFlags();
    }
    try {
        paint();
    } catch (...) {
        SetHandle(nullptr);
        Unlock();
        throw;
    }
    SetHandle(nullptr);
    Unlock();
}
