/*
 * Holds the colour and visibility of single marks and groups five of them under one owner. Each
 * mark is created with its change event bound to the owner, so a change to a mark travels up
 * through the owner's ChangedProc. Assigning to the group copies values into the existing marks
 * and never replaces the mark objects.
 */
#include "editor/EditorMarks.h"

#include "editor/OptionSetters.h"
#include "framework/core/Properties.h"

const TClassInfo& TEditorMark::StaticClass() {
    using C = TEditorMark;
    static const TPropInfo props[] = {
        Property<&C::Color, &C::SetColor>("Color", TypeInfos::Color, clGray),
        Property<&C::Visible, &C::SetVisible>("Visible", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorMark", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TEditorMark::SetColor(TColor value) { StoreOption(*this, FColor, value); }
void TEditorMark::SetVisible(bool value) { StoreOption(*this, FVisible, value); }

void TEditorMark::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorMark*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // The fields are written directly, not through the setters, so that copying both values ends
    // in a single Changed call. That call is made even when nothing differs.
    FColor = other->FColor;
    FVisible = other->FVisible;
    Changed();
}

const TClassInfo& TEditorMarks::StaticClass() {
    using C = TEditorMarks;
    static const TPropInfo props[] = {
        Property<&C::EofMark, &C::SetEofMark>("EofMark", TypeInfos::EditorMark),
        Property<&C::RetMark, &C::SetRetMark>("RetMark", TypeInfos::EditorMark),
        Property<&C::WrapMark, &C::SetWrapMark>("WrapMark", TypeInfos::EditorMark),
        Property<&C::HideMark, &C::SetHideMark>("HideMark", TypeInfos::EditorMark),
        Property<&C::Underline, &C::SetUnderline>("Underline", TypeInfos::EditorMark),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorMarks", &TNotifyPersistent::StaticClass(), props);
    return info;
}

TEditorMarks::TEditorMarks() = default;

// Runs from the field initialisers in the header, while the owner is still being built; it may
// therefore rely on the base part only, which is complete by then.
std::unique_ptr<TEditorMark> TEditorMarks::NewMark() {
    auto mark = std::make_unique<TEditorMark>();
    mark->OnChange.Bind<&TNotifyPersistent::ChangedProc>(static_cast<TNotifyPersistent*>(this));
    return mark;
}

void TEditorMarks::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorMarks*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // Each of the five assignments reports a change of its own, hence the shared option update
    // around them.
    WithinOptionUpdate(*this, [&] {
        SetEofMark(other->EofMark());
        SetRetMark(other->RetMark());
        SetWrapMark(other->WrapMark());
        SetHideMark(other->HideMark());
        SetUnderline(other->Underline());
    });
}
