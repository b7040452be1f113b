/*
 * Describes a colour set's published properties to the framework and copies one set into another.
 * Assign takes over the seven values and then announces one change. AssignTo sends a copy that
 * starts from the other side through the same Assign, so there is one place to extend when a field
 * is added.
 */
#include "widgets/win32/ShineBtnColors.h"

#include "framework/core/Properties.h"

const TClassInfo& TShineBtnColors::StaticClass() {
    // A row's last argument repeats the field's initialiser in the header, and the two must change
    // together. Color has none, because the second constructor lets each set start with its own
    // face colour.
    static const TPropInfo props[] = {
        Property<&TShineBtnColors::Color, &TShineBtnColors::SetColor>("Color", TypeInfos::Color),
        Property<&TShineBtnColors::Highlight, &TShineBtnColors::SetHighlight>("Highlight", TypeInfos::Color, clBtnHighlight),
        Property<&TShineBtnColors::Shadow, &TShineBtnColors::SetShadow>("Shadow", TypeInfos::Color, clBtnShadow),
        Property<&TShineBtnColors::DarkShadow, &TShineBtnColors::SetDarkShadow>("DarkShadow", TypeInfos::Color, clWindowFrame),
        Property<&TShineBtnColors::GradColor, &TShineBtnColors::SetGradColor>("GradColor", TypeInfos::Color, clBlue),
        Property<&TShineBtnColors::GradVertical, &TShineBtnColors::SetGradVertical>("GradVertical", TypeInfos::Boolean, 0),
        Property<&TShineBtnColors::Gradation, &TShineBtnColors::SetGradation>("Gradation", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<TShineBtnColors>("TShineBtnColors", &TPersistent::StaticClass(), props);
    return info;
}

TShineBtnColors::TShineBtnColors() = default;
TShineBtnColors::TShineBtnColors(TColor color) : FColor(color) {}

// Writes the fields directly instead of through the setters, so listeners hear one change instead
// of up to seven; they hear it even if no value differed. A null source or one of another class
// goes to the base.
void TShineBtnColors::Assign(const TPersistent* source) {
    if (const auto* other = dynamic_cast<const TShineBtnColors*>(source)) {
        FColor = other->FColor;
        FHighlight = other->FHighlight;
        FShadow = other->FShadow;
        FDarkShadow = other->FDarkShadow;
        FGradColor = other->FGradColor;
        FGradVertical = other->FGradVertical;
        FGradation = other->FGradation;
        OnChange(this);
        return;
    }
    TPersistent::Assign(source);
}

void TShineBtnColors::AssignTo(TPersistent* dest) const {
    if (auto* other = dynamic_cast<TShineBtnColors*>(dest)) {
        other->Assign(this);
        return;
    }
    TPersistent::AssignTo(dest);
}
