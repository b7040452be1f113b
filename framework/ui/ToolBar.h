#pragma once
#include <memory>
#include <vector>

#include "framework/ui/ToolWindow.h"

class TCanvas;
class TImageList;
class TToolBar;
class TToolButton;
class TToolBarDockObject;

// What the system says of a button it is about to draw.
enum class TCustomDrawStateFlag { cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault, cdsHot };
using TCustomDrawState = TSet<TCustomDrawStateFlag>;
// Drawing the tool bar's background, and one button, before (or instead of) the system: the
// handler draws on the tool bar's Canvas and clears DefaultDraw to leave the system nothing to do.
using TTBCustomDrawEvent = TEvent<TToolBar*, TRect, bool&>;
using TTBCustomDrawBtnEvent = TEvent<TToolBar*, TToolButton*, TCustomDrawState, bool&>;

// A row of tool buttons on the system's tool-bar control: the buttons are the tool bar's child
// TToolButton components, in the order they were added; the images come from Images.
class TToolBar : public TToolWindow {
    TESS_CLASS(TToolBar)
public:
    explicit TToolBar(TComponent* owner);
    ~TToolBar() override;

    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    // Raises the list index error for an index outside 0 .. ButtonCount - 1.
    TToolButton* Buttons(int index) const;
    // Drops the button's menu down under it and tracks it until it closes; false when the
    // button has no drop-down menu.
    bool TrackMenu(TToolButton* button);
    // The buttons keep their order in either reading direction.
    void FlipChildren(bool) override {}
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    int ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(int value);
    int ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(int value);
    bool ShowCaptions() const { return FShowCaptions; }
    void SetShowCaptions(bool value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    bool List() const { return FList; }
    void SetList(bool value);
    bool Wrapable() const { return FWrapable; }
    void SetWrapable(bool value);
    int Indent() const { return FIndent; }
    void SetIndent(int value);
    // The number of rows the buttons take.
    int RowCount();

    void WndProc(TMessage& message) override;

    // The device context the system draws on, while a custom-draw event runs.
    TCanvas* Canvas() const { return FCanvas.get(); }
    TTBCustomDrawEvent OnCustomDraw;
    TTBCustomDrawBtnEvent OnCustomDrawButton;

protected:
    friend class TToolButton;
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;
    // A drag to dock the bar carries it in a tool-bar dock object unless a handler gave one.
    void DoStartDock(TDragObject*& dragObject) override;
    void AddButton(TToolButton* button);
    void RemoveButton(TToolButton* button);
    // One button's state, image and caption as the system control shows them.
    void UpdateButton(TToolButton* button);
    // All buttons handed to the system control again.
    void RecreateButtons();

private:
    void UpdateButtonBounds();
    void CNCommand(TMessage& message);
    void CNNotify(TMessage& message);
    LRESULT CustomDraw(LPARAM notify);  // an NMTBCUSTOMDRAW
    void WMSize(TMessage& message);
    void PassToSystem(TMessage& message) { DefaultHandler(message); }

    std::vector<TToolButton*> FButtons;
    std::unique_ptr<TToolBarDockObject> FDockObject;
    std::unique_ptr<TCanvas> FCanvas;
    TImageList* FImages = nullptr;
    int FButtonWidth = 23;
    int FButtonHeight = 22;
    bool FShowCaptions = false;
    bool FFlat = false;
    bool FList = false;
    bool FWrapable = true;
    int FIndent = 0;
    bool FUpdatingBounds = false;
};
