#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/StringList.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/HitTest.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

using TTabChangingEvent = TEvent<TObject*, bool&>;
// How the tabs look: tabs on a page frame, a row of buttons, or buttons that rise only under the pointer.
enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };
namespace TypeInfos {
extern const TTypeInfo TabChangingEvent, ImageListRef, TabStyle;
}

// The system's tab control: a row (or rows) of tabs with captions and images. Choosing a tab
// asks OnChanging first, which may refuse, and raises OnChange after.
class TCustomTabControl : public TWinControl {
    TESS_CLASS(TCustomTabControl)
public:
    explicit TCustomTabControl(TComponent* owner);

    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* value);
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value);
    bool RaggedRight() const { return FRaggedRight; }
    void SetRaggedRight(bool value);
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int value);
    int TabWidth() const { return FTabWidth; }
    void SetTabWidth(int value);
    TTabOrientation TabPosition() const { return FTabPosition; }
    void SetTabPosition(TTabOrientation value);
    TTabStyle Style() const { return FStyle; }
    void SetStyle(TTabStyle value);

    // The tab at a client point, or -1.
    int IndexOfTabAt(int x, int y);
    // Where a client point lies: on a tab's icon or label, or nowhere, or outside the control.
    THitTests GetHitTestInfoAt(int x, int y);
    // A tab's rectangle in client coordinates (empty for no such tab).
    TRect TabRect(int index);
    // The rows of tabs a multi-line control shows.
    int RowCount();
    // Scrolls a single row of tabs by `delta` tabs with its arrows.
    void ScrollTabs(int delta);
    // What custom drawing draws on.
    TCanvas* Canvas() const { return FCanvas.get(); }
    // The area inside the tabs' frame, in client coordinates.
    TRect DisplayRect();
    void Notification(TComponent* component, TOperation operation) override;

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

protected:
    struct TTab {
        std::string Caption;
        int ImageIndex = -1;
    };
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& rect) const override;
    void Dispatch(TMessage& message) override;
    virtual bool CanChange();
    virtual void Change() { OnChange(this); }
    // The user chose the tab at `index`.
    virtual void TabChosen(int /*index*/) { Change(); }
    // The tabs the control shows, in order; the window follows them.
    virtual std::vector<TTab> CurrentTabs() const = 0;
    virtual int CurrentTabIndex() const = 0;
    void UpdateTabs();
    void SelectTab(int index);
    int WindowTabIndex() const;

private:
    void CNNotify(TMessage& message);
    void ApplyItemSize();
    std::unique_ptr<TControlCanvas> FCanvas;

    bool FHotTrack = false;
    TImageList* FImages = nullptr;
    bool FMultiLine = false;
    bool FRaggedRight = false;
    int FTabHeight = 0;
    int FTabWidth = 0;
    TTabOrientation FTabPosition = TTabOrientation::tpTop;
    TTabStyle FStyle = TTabStyle::tsTabs;
};

// Tabs made from a string list, without pages: the program shows what belongs to TabIndex.
class TTabControl : public TCustomTabControl {
    TESS_CLASS(TTabControl)
public:
    explicit TTabControl(TComponent* owner);
    ~TTabControl() override;

    TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(TStrings* value) { FTabs->Assign(value); }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int value);

protected:
    std::vector<TTab> CurrentTabs() const override;
    int CurrentTabIndex() const override { return FTabIndex; }
    void TabChosen(int index) override;

private:
    void TabsChanged(TObject*);
    std::unique_ptr<TStringList> FTabs;
    int FTabIndex = -1;
};

class TPageControl;

// One page of a page control. Its tab may be hidden (TabVisible) while the sheet still counts
// among the pages; PageIndex is its place among all pages and can be set to move it.
class TTabSheet : public TWinControl {
    TESS_CLASS(TTabSheet)
public:
    explicit TTabSheet(TComponent* owner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* value);
    int PageIndex() const;
    void SetPageIndex(int value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    // The index of its tab among the tabs shown, -1 when hidden.
    int TabIndex() const;

    void SetParent(TWinControl* parent) override;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void Dispatch(TMessage& message) override;

private:
    friend class TPageControl;
    void CMTextChanged(TMessage& message);
    void CMShowingChanged(TMessage& message);
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
    int FImageIndex = -1;
};

// Pages with tabs: one sheet shows at a time, chosen by its tab or by ActivePage.
class TPageControl : public TCustomTabControl {
    TESS_CLASS(TPageControl)
public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int value);
    // Every sheet, those with hidden tabs too.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int index) const;
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward);
    // The sheet whose tab is the index-th tab shown, or null.
    TTabSheet* PageOfTab(int tabIndex) const;

    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    void SetChildOrder(TComponent* child, int order) override;

protected:
    friend class TTabSheet;
    std::vector<TTab> CurrentTabs() const override;
    int CurrentTabIndex() const override;
    void TabChosen(int index) override;
    void AlignControls(TControl* control, TRect& rect) override;
    void Loaded() override;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void MovePage(TTabSheet* page, int index);
    void ShowActivePage();
    void Dispatch(TMessage& message) override;

private:
    void CMDialogKey(TMessage& message);
    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
};
