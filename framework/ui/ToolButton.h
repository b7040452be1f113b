#pragma once
#include "framework/ui/CustomControl.h"

class TToolBar;
class TPopupMenu;

enum class TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };

// One button of a tool bar. The tool bar's system control draws and presses it; the button
// keeps its properties, follows its action (caption, check, enabled, visible, image, hint) and
// gets the clicks.
class TToolButton : public TGraphicControl {
    TESS_CLASS(TToolButton)
public:
    explicit TToolButton(TComponent* owner);
    ~TToolButton() override;

    TToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TToolButtonStyle style);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool Grouped() const { return FGrouped; }
    void SetGrouped(bool value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    bool Indeterminate() const { return FIndeterminate; }
    void SetIndeterminate(bool value);
    bool Marked() const { return FMarked; }
    void SetMarked(bool value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool value);
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* menu);
    // The position among the tool bar's buttons, or -1.
    int Index() const;
    // Drops the button's menu down on its tool bar and tracks it; false when there is none.
    bool CheckMenuDropdown();
    // The command number the tool bar's system control knows the button by.
    int Command() const { return FCommand; }

    void SetParent(TWinControl* parent) override;
    // Public so a click can be sent; the tool bar has already pressed, checked or released the
    // button on the screen.
    using TGraphicControl::Click;

protected:
    friend class TToolBar;
    std::unique_ptr<TActionLink> CreateActionLink() override;
    void ActionChange(TBasicAction* sender, bool checkDefaults) override;
    void Dispatch(TMessage& message) override;
    void Notification(TComponent* component, TOperation operation) override;

    TToolBar* ToolBar() const;

private:
    // The system control must show a change of the button (`rebuild` when its kind changed).
    void ButtonChanged(bool rebuild = false);

    TToolButtonStyle FStyle = TToolButtonStyle::tbsButton;
    int FImageIndex = -1;
    bool FDown = false;
    bool FGrouped = false;
    bool FAllowAllUp = false;
    bool FIndeterminate = false;
    bool FMarked = false;
    bool FWrap = false;
    TPopupMenu* FDropdownMenu = nullptr;
    int FCommand = 0;
};

// The states the system's tool bar keeps for a button.
enum class TToolButtonState { tbsChecked, tbsPressed, tbsEnabled, tbsHidden, tbsIndeterminate, tbsWrap, tbsEllipses, tbsMarked };

namespace TypeInfos {
extern const TTypeInfo ToolButtonStyle, ToolButtonState;
}

// Drops a button's menu down, as the button itself does; a null button has none.
void CheckToolMenuDropdown(TToolButton* button);
