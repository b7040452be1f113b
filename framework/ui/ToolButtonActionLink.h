#pragma once
#include "framework/ui/ControlActionLink.h"

class TToolButton;

// The control link, and the button's down state and image follow the action's check mark and
// image too.
class TToolButtonActionLink : public TControlActionLink {
    TESS_CLASS(TToolButtonActionLink)
public:
    explicit TToolButtonActionLink(TObject* client);

    void SetChecked(bool value) override;
    void SetImageIndex(int value) override;

private:
    TToolButton* FButton;
};
