#pragma once
#include "framework/ui/ActionLink.h"

class TControl;

// Keeps a control's caption, enabled and visible state, hint and OnClick with its action, each
// only while the control's value is still the action's.
class TControlActionLink : public TActionLink {
    TESS_CLASS(TControlActionLink)
public:
    explicit TControlActionLink(TObject* client);

    void SetCaption(const std::string& value) override;
    void SetEnabled(bool value) override;
    void SetHint(const std::string& value) override;
    void SetVisible(bool value) override;

protected:
    TControl* Control() const { return FControl; }
    bool IsOnExecuteLinked() const override;
    void SetOnExecute(const TNotifyEvent& handler) override;

private:
    TControl* FControl;
};

// The link of a windowed control with its action.
class TWinControlActionLink : public TControlActionLink {
    TESS_CLASS(TWinControlActionLink)
public:
    using TControlActionLink::TControlActionLink;
};
