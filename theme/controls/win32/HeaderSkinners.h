#pragma once
#include "framework/ui/WinApi.h"

#include <vector>

#include "theme/controls/win32/ScrollbarSkinners.h"

// Header controls (a list view's column titles, or a framework header control) painted from the
// theme's header picture, with the item under the mouse shown hot.
class TSkinHeader : public TSkinControl {
    TESS_CLASS(TSkinHeader)
public:
    explicit TSkinHeader(TComponent* owner);

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) override;
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void DrawItem(HIMAGELIST images, TCanvas* canvas, int index, const RECT& rect);

    // Each item's rectangle less 3 pixels at either side, as last painted.
    std::vector<RECT> FItemRects;
    int FHotItem = -1;

private:
    bool HasPicture() const;
    void SetHotItem(int item);
};

// A list view: overlay scroll bars and border as every list, and its header skinned.
class TSkinListView : public TSkinScrollbar {
    TESS_CLASS(TSkinListView)
public:
    explicit TSkinListView(TComponent* owner);

    void InitScrollbar(TWinControl* control, TSkinData* skinData, TFormSkinner* skinForm, TCanvas* canvas) override;

    TSkinHeader* FHeader = nullptr;
};
