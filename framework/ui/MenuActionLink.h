#pragma once
#include "framework/ui/ActionLink.h"

class TMenuItem;

// Keeps a menu item in step with its action: caption, check mark, enabled and visible state,
// help context, hint, image, shortcut and OnClick, each while the item's value is the action's.
class TMenuActionLink : public TActionLink {
    TESS_CLASS(TMenuActionLink)
public:
    explicit TMenuActionLink(TObject* client);

    void SetCaption(const std::string& value) override;
    void SetChecked(bool value) override;
    void SetEnabled(bool value) override;
    void SetHelpContext(int value) override;
    void SetHint(const std::string& value) override;
    void SetImageIndex(int value) override;
    void SetShortCut(TShortCut value) override;
    void SetVisible(bool value) override;

protected:
    bool IsOnExecuteLinked() const override;
    void SetOnExecute(const TNotifyEvent& handler) override;

private:
    TMenuItem* FItem;
};
