#pragma once
#include "framework/core/Component.h"

class TDovUrurForm;

// A marker owned by a form nested inside a skinned form: it names the skinner of the outer form,
// and lives and dies with the nested form.
class TDovUrurSpy : public TComponent {
    TESS_CLASS(TDovUrurSpy)
public:
    explicit TDovUrurSpy(TComponent* owner) : TComponent(owner) {}
    TDovUrurForm* DovUrurForm = nullptr;
};
