#pragma once
#include "framework/ui/WinApi.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "framework/ui/CustomControl.h"

// Shapes taken from bitmaps: the pixels of a bitmap's key colour (its bottom-left pixel) are
// outside, all others inside. The shape is kept as the system's region data and stored with the
// form as "RgnData", so a loaded form need not compute it again.

using TRegionData = std::vector<std::uint8_t>;

// The region data of the bitmap's shape. Normalises the bitmap's pixel format in place (1 and 4
// bits become 8; 15, 16, 32 bits and device bitmaps become 24). Raises EInvalidGraphic for an
// empty bitmap, one of width or height 0, or a row of more runs than a region may hold.
TRegionData CreateRegionDataFromBitmap(TBitmap* bitmap);
// The three colour bytes of two 24-bit pixels are equal.
bool SameRgbColor(const std::uint8_t* a, const std::uint8_t* b);

// A windowless button that shows Glyph1, Glyph2 while pressed, or Glyph3 while disabled, and
// takes presses only inside the shape of Glyph1.
class TRgnBtn : public TGraphicControl {
    TESS_CLASS(TRgnBtn)
public:
    explicit TRgnBtn(TComponent* owner);
    ~TRgnBtn() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TBitmap* GetGlyph(int index) const;
    void SetGlyph(int index, TBitmap* value);
    TBitmap* Glyph1() const { return GetGlyph(1); }
    void SetGlyph1(TBitmap* value) { SetGlyph(1, value); }
    TBitmap* Glyph2() const { return GetGlyph(2); }
    void SetGlyph2(TBitmap* value) { SetGlyph(2, value); }
    TBitmap* Glyph3() const { return GetGlyph(3); }
    void SetGlyph3(TBitmap* value) { SetGlyph(3, value); }

    const TRegionData& RegionData() const { return FRgnData; }
    HRGN Region() const { return FRgn; }
    bool Pressed() const { return FPressed; }
    // Builds the region from the region data, scaled to the button.
    void UpdateRgn();
    void DestroyRgn();

    void SetBounds(int left, int top, int width, int height) override;
    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void Dispatch(TMessage& message) override;

private:
    void ReadRgnData(TStream& stream);
    void WriteRgnData(TStream& stream);

    bool FAutoSize = false;
    std::unique_ptr<TBitmap> FGlyphs[3];
    std::unique_ptr<TBitmap> FWork;
    bool FPressed = false;
    TRegionData FRgnData;
    HRGN FRgn = nullptr;
};

// A windowless picture whose shape can become the window region of its parent form.
class TRgn : public TGraphicControl {
    TESS_CLASS(TRgn)
public:
    explicit TRgn(TComponent* owner);
    ~TRgn() override;

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TBitmap* RgnBitmap() const { return FRgnBitmap.get(); }
    void SetRgnBmp(TBitmap* value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool Shown() const { return FShown; }
    void SetShown(bool value) { FShown = value; }

    const TRegionData& RegionData() const { return FRgnData; }
    // The shape scaled to the control and moved to its place, in the parent's coordinates.
    HRGN Region() const { return FRgn; }
    void MakeMask();
    void UpdateRgn();
    void DestoryRgn();
    // Makes the shape the parent window's region; the system owns the region from then on.
    void SetWndRgn();

    void SetBounds(int left, int top, int width, int height) override;
    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Paint() override;
    void Dispatch(TMessage& message) override;

private:
    std::unique_ptr<TBitmap> FRgnBitmap;
    std::unique_ptr<TBitmap> FWork;
    std::unique_ptr<TBitmap> FMasked;
    std::unique_ptr<TBitmap> FMask;
    bool FAutoSize = false;
    TRegionData FRgnData;
    HRGN FRgn = nullptr;
    bool FShown = true;
    bool FTransparent = false;
};

// Joins the shapes of several TRgn of its owner form into the form's window region.
class TRgnList : public TComponent {
    TESS_CLASS(TRgnList)
public:
    explicit TRgnList(TComponent* owner);
    ~TRgnList() override;

    bool AutoClear() const { return FAutoClear; }
    void SetAutoClear(bool value) { FAutoClear = value; }
    void Add(TRgn* rgn);
    void Delete(TRgn* rgn);
    int Count() const { return static_cast<int>(FList.size()); }
    TRgn* Items(int index) const { return FList.at(static_cast<std::size_t>(index)); }
    void Clear() { FList.clear(); }
    void SetWndRgn();

    TNotifyEvent OnShowWnd;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool FAutoClear = true;
    std::vector<TRgn*> FList;
    std::vector<TGraphicControl*> FOthers;
};

// Puts the region classes into the class registry.
void RegisterRegionClasses();
