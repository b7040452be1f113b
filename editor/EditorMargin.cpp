/*
 * Publishes four pixel gaps to the property system and passes every write through StoreClamped
 * with the bounds 0 and 100. Assign takes its values from another object of the same class by
 * calling those same setters inside one option update, and leaves any other source to the base
 * class.
 */
#include "editor/EditorMargin.h"

#include "editor/OptionSetters.h"
#include "framework/core/Properties.h"

const TClassInfo& TEditorMargin::StaticClass() {
    using C = TEditorMargin;
    // The last arguments repeat the field initialisers in the header, 19 for Left and 2 for Top,
    // so both places must change together.
    static const TPropInfo props[] = {
        Property<&C::Character, &C::SetCharacter>("Character", TypeInfos::Integer, 0),
        Property<&C::Left, &C::SetLeft>("Left", TypeInfos::Integer, 19),
        Property<&C::Line, &C::SetLine>("Line", TypeInfos::Integer, 0),
        Property<&C::Top, &C::SetTop>("Top", TypeInfos::Integer, 2),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorMargin", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TEditorMargin::SetCharacter(int value) { StoreClamped(*this, FCharacter, value, 0, 100); }
void TEditorMargin::SetLeft(int value) { StoreClamped(*this, FLeft, value, 0, 100); }
void TEditorMargin::SetLine(int value) { StoreClamped(*this, FLine, value, 0, 100); }
void TEditorMargin::SetTop(int value) { StoreClamped(*this, FTop, value, 0, 100); }
void TEditorMargin::SetUnderline(int value) { StoreClamped(*this, FUnderline, value, 0, 100); }

void TEditorMargin::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorMargin*>(source);
    // A null source fails the cast too and takes this path.
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    WithinOptionUpdate(*this, [&] {
        SetCharacter(other->FCharacter);
        SetLeft(other->FLeft);
        SetLine(other->FLine);
        SetTop(other->FTop);
        SetUnderline(other->FUnderline);
    });
}
