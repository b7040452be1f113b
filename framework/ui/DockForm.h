#pragma once
#include "framework/ui/Form.h"

// The small tool window a control floats in once it is undocked: it holds that one control,
// fills itself with it, and goes away when the control leaves.
class TCustomDockForm : public TCustomForm {
    TESS_CLASS(TCustomDockForm)
public:
    explicit TCustomDockForm(TComponent* owner);

protected:
    bool HasDescription() const override { return false; }
    void DoAddDockClient(TControl* client, const TRect& rect) override;
    void DoRemoveDockClient(TControl* client) override;
};
