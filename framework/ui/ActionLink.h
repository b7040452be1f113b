#pragma once
#include <string>

#include "framework/core/BasicAction.h"
#include "framework/ui/ShortCuts.h"

class TCustomAction;

// A link to a TCustomAction: when one of the action's properties changes, the link's setter of
// that property runs before the action stores the new value, so a client can tell whether its
// own value still follows the action (it equals the action's old value) or was set apart.
class TActionLink : public TBasicActionLink {
    TESS_CLASS(TActionLink)
public:
    using TBasicActionLink::TBasicActionLink;

    TCustomAction* CustomAction() const;

    virtual void SetCaption(const std::string&) {}
    virtual void SetChecked(bool) {}
    virtual void SetEnabled(bool) {}
    virtual void SetHelpContext(int) {}
    virtual void SetHint(const std::string&) {}
    virtual void SetImageIndex(int) {}
    virtual void SetShortCut(TShortCut) {}
    virtual void SetVisible(bool) {}
};
