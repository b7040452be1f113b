/*
 * Implements the option objects of the ruler, the left bar and the image bar. Each class publishes
 * its properties in a static table that names getter and setter, so a value set by property passes
 * through the same range limits as one set in code. The setters go through the shared StoreOption
 * and StoreClamped helpers, and Assign replays them inside one option update. An option therefore
 * lives in four places that must agree: field, setter, table entry and Assign.
 */
#include "editor/EditorBars.h"

#include "editor/OptionSetters.h"
#include "framework/core/Properties.h"

namespace {
// Copies a whole option object of one class with one notification, or defers to the framework.
template <class C, class Copy>
void AssignOption(C& self, const TPersistent* source, Copy copy) {
    // The cast also gives null for a null source, which then takes the framework's path like an
    // object of another class. An object derived from C is accepted, and its C part is copied.
    const auto* other = dynamic_cast<const C*>(source);
    if (!other) {
        // The qualified name calls the base version directly. A plain Assign call would dispatch
        // to the override that called this function and recurse without end.
        self.TNotifyPersistent::Assign(source);
        return;
    }
    // The setters called by copy would otherwise announce their changes one by one, with listeners
    // seeing a half-copied object.
    WithinOptionUpdate(self, [&] { copy(*other); });
}
}  // namespace

// ---- ruler

const TClassInfo& TEditorRuler::StaticClass() {
    using C = TEditorRuler;
    // The last value of each entry repeats the field's initializer in the header, for example 10
    // for GaugeRange. Change both together.
    static const TPropInfo props[] = {
        Property<&C::BkColor, &C::SetBkColor>("BkColor", TypeInfos::Color, clSilver),
        Property<&C::Color, &C::SetColor>("Color", TypeInfos::Color, clBlack),
        Property<&C::Edge, &C::SetEdge>("Edge", TypeInfos::Boolean, 1),
        Property<&C::GaugeRange, &C::SetGaugeRange>("GaugeRange", TypeInfos::Integer, 10),
        Property<&C::MarkColor, &C::SetMarkColor>("MarkColor", TypeInfos::Color, clBlack),
        Property<&C::Visible, &C::SetVisible>("Visible", TypeInfos::Boolean, 0),
    };
    // Built on the first call and kept for the life of the program, so the returned reference and
    // its address stay valid.
    static const TClassInfo info = ClassInfoOf<C>("TEditorRuler", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TEditorRuler::SetBkColor(TColor value) { StoreOption(*this, FBkColor, value); }
void TEditorRuler::SetColor(TColor value) { StoreOption(*this, FColor, value); }
void TEditorRuler::SetEdge(bool value) { StoreOption(*this, FEdge, value); }
// Integer division drops the odd unit after clamping: 9 gives 8, 3 gives 8 and 50 gives 10.
void TEditorRuler::SetGaugeRange(int value) { StoreOption(*this, FGaugeRange, std::clamp(value, 8, 10) / 2 * 2); }
void TEditorRuler::SetMarkColor(TColor value) { StoreOption(*this, FMarkColor, value); }
void TEditorRuler::SetVisible(bool value) { StoreOption(*this, FVisible, value); }

void TEditorRuler::Assign(const TPersistent* source) {
    // The source's fields are read directly, but the target is written through its setters, so the
    // range limits and change handling apply here too.
    AssignOption(*this, source, [this](const TEditorRuler& o) {
        SetBkColor(o.FBkColor);
        SetColor(o.FColor);
        SetEdge(o.FEdge);
        SetGaugeRange(o.FGaugeRange);
        SetMarkColor(o.FMarkColor);
        SetVisible(o.FVisible);
    });
}

// ---- left bar

const TClassInfo& TEditorLeftbar::StaticClass() {
    using C = TEditorLeftbar;
    // As with the ruler, the last values must stay equal to the header's initializers, such as 4
    // for Column and 8 for LeftMargin.
    static const TPropInfo props[] = {
        Property<&C::BkColor, &C::SetBkColor>("BkColor", TypeInfos::Color, clSilver),
        Property<&C::Color, &C::SetColor>("Color", TypeInfos::Color, clBlack),
        Property<&C::Column, &C::SetColumn>("Column", TypeInfos::Integer, 4),
        Property<&C::Edge, &C::SetEdge>("Edge", TypeInfos::Boolean, 1),
        Property<&C::LeftMargin, &C::SetLeftMargin>("LeftMargin", TypeInfos::Integer, 8),
        Property<&C::RightMargin, &C::SetRightMargin>("RightMargin", TypeInfos::Integer, 4),
        Property<&C::ShowNumber, &C::SetShowNumber>("ShowNumber", TypeInfos::Boolean, 1),
        Property<&C::ShowNumberMode, &C::SetShowNumberMode>("ShowNumberMode", TypeInfos::EditorShowNumberMode, nmRow),
        Property<&C::Visible, &C::SetVisible>("Visible", TypeInfos::Boolean, 0),
        Property<&C::ZeroBase, &C::SetZeroBase>("ZeroBase", TypeInfos::Boolean, 0),
        Property<&C::ZeroLead, &C::SetZeroLead>("ZeroLead", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorLeftbar", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TEditorLeftbar::SetBkColor(TColor value) { StoreOption(*this, FBkColor, value); }
void TEditorLeftbar::SetColor(TColor value) { StoreOption(*this, FColor, value); }
// A value outside the range is moved to the nearer limit and not refused: 0 becomes 1 and 12
// becomes 8.
void TEditorLeftbar::SetColumn(int value) { StoreClamped(*this, FColumn, value, 1, 8); }
void TEditorLeftbar::SetEdge(bool value) { StoreOption(*this, FEdge, value); }
// A negative margin becomes 0 and 250 becomes 100; the right margin follows the same rule.
void TEditorLeftbar::SetLeftMargin(int value) { StoreClamped(*this, FLeftMargin, value, 0, 100); }
void TEditorLeftbar::SetRightMargin(int value) { StoreClamped(*this, FRightMargin, value, 0, 100); }
void TEditorLeftbar::SetShowNumber(bool value) { StoreOption(*this, FShowNumber, value); }
void TEditorLeftbar::SetShowNumberMode(TEditorShowNumberMode value) { StoreOption(*this, FShowNumberMode, value); }
void TEditorLeftbar::SetVisible(bool value) { StoreOption(*this, FVisible, value); }
void TEditorLeftbar::SetZeroBase(bool value) { StoreOption(*this, FZeroBase, value); }
void TEditorLeftbar::SetZeroLead(bool value) { StoreOption(*this, FZeroLead, value); }

void TEditorLeftbar::Assign(const TPersistent* source) {
    // An option left out of this list would keep the target's old value after an Assign, with no
    // error to show it.
    AssignOption(*this, source, [this](const TEditorLeftbar& o) {
        SetBkColor(o.FBkColor);
        SetColor(o.FColor);
        SetColumn(o.FColumn);
        SetEdge(o.FEdge);
        SetLeftMargin(o.FLeftMargin);
        SetRightMargin(o.FRightMargin);
        SetShowNumber(o.FShowNumber);
        SetShowNumberMode(o.FShowNumberMode);
        SetVisible(o.FVisible);
        SetZeroBase(o.FZeroBase);
        SetZeroLead(o.FZeroLead);
    });
}

// ---- image bar

const TClassInfo& TEditorImagebar::StaticClass() {
    using C = TEditorImagebar;
    // Visible is 1 here, unlike in the tables of the other two bars, in step with its initializer.
    static const TPropInfo props[] = {
        Property<&C::DigitWidth, &C::SetDigitWidth>("DigitWidth", TypeInfos::Integer, 8),
        Property<&C::LeftMargin, &C::SetLeftMargin>("LeftMargin", TypeInfos::Integer, 2),
        Property<&C::MarkWidth, &C::SetMarkWidth>("MarkWidth", TypeInfos::Integer, 0),
        Property<&C::RightMargin, &C::SetRightMargin>("RightMargin", TypeInfos::Integer, 2),
        Property<&C::Visible, &C::SetVisible>("Visible", TypeInfos::Boolean, 1),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorImagebar", &TNotifyPersistent::StaticClass(), props);
    return info;
}

// The four sizes share the limits 0 and 100, so a width of 0 is a legal value and -5 is stored as
// 0.
void TEditorImagebar::SetDigitWidth(int value) { StoreClamped(*this, FDigitWidth, value, 0, 100); }
void TEditorImagebar::SetLeftMargin(int value) { StoreClamped(*this, FLeftMargin, value, 0, 100); }
void TEditorImagebar::SetMarkWidth(int value) { StoreClamped(*this, FMarkWidth, value, 0, 100); }
void TEditorImagebar::SetRightMargin(int value) { StoreClamped(*this, FRightMargin, value, 0, 100); }
void TEditorImagebar::SetVisible(bool value) { StoreOption(*this, FVisible, value); }

void TEditorImagebar::Assign(const TPersistent* source) {
    // DigitWidth and the other sizes were already limited when the source stored them, so they
    // arrive here unchanged.
    AssignOption(*this, source, [this](const TEditorImagebar& o) {
        SetDigitWidth(o.FDigitWidth);
        SetLeftMargin(o.FLeftMargin);
        SetMarkWidth(o.FMarkWidth);
        SetRightMargin(o.FRightMargin);
        SetVisible(o.FVisible);
    });
}
