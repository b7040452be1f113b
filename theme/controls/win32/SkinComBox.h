#pragma once
#include "theme/controls/win32/WinSubClass.h"

// A combo box's border, drop-down button and arrow from ComboButton, SunkEdge and ExtraImages,
// with the button hot under the mouse; the combo's lists are handed to the scroll-bar skinners.
class TSkinComBox : public TSkinControl {
    TESS_CLASS(TSkinComBox)
public:
    using TSkinControl::TSkinControl;
    ~TSkinComBox() override;

    void Init(TFormSkinner* skinForm, TSkinData* skinData, TCanvas* canvas, bool changeColor) override;
    void Inithwnd(HWND window, TSkinData* skinData, TCanvas* canvas, TFormSkinner* skinForm) override;
    void Unsubclass() override;
    bool BeforeProc(TMessage& message) override;
    void AfterProc(TMessage& message) override;
    void DrawControl(HDC dc, const TRect& r) override;
    void DrawControl1(HDC dc, const TRect& r);
    void SkinDropList();
    void FindBtn();
    // The first child window's procedure (a drop-down combo's edit field).
    void ButtonProc(TMessage& message);

    LONG_PTR FStyle = 0;
    LONG_PTR FExStyle = 0;
    HWND FListHandle = nullptr;
    HWND FBtnHandle = nullptr;
    WNDPROC FBtnInstance = nullptr;
    WNDPROC FBtnOldProc = nullptr;
    TSkinControl* FListScrollbar = nullptr;  // a simple combo's list; owned by the combo control
    TSkinControl* FDropScrollbar = nullptr;  // the drop-down list; owned by the combo control
    COMBOBOXINFO FComboInfo{};
    TRect FButtonRect;  // window-relative, for hot tracking

private:
    // The box handles its WM_PAINT: the frame painted on the way (BeginPaint's WM_NCPAINT) is
    // covered by the paint's own end, with no second paint of the whole box.
    bool FPainting = false;

    // Fills FComboInfo; false when the system cannot tell.
    bool ReadComboInfo();
    void AttachSimpleList();
    void GiveButtonBack();
    void FreeListSkinners();
    void SetHot(bool hot);
    void SetPressed(bool pressed);
    TComponent* ListOwner();
};

// The scroll-bar skinners a combo hands its lists to: the drop-down list's (a TComboxScrollBar)
// and a simple combo's list's (a TSkinScrollbarH). The scroll-bar skinners register them; until
// then a combo's lists keep the system's look.
using TComboListSkinnerMaker = TSkinControl* (*)(TComponent* owner);
void RegisterComboListSkinners(TComboListSkinnerMaker dropList, TComboListSkinnerMaker simpleList);
