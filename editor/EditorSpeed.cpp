/*
 * Publishes the editor's speed settings as named properties and copies them from one object to
 * another. Both paths work on the plain fields directly, so a new setting has to be added to the
 * property table and to Assign.
 */
#include "editor/EditorSpeed.h"

#include "framework/core/Properties.h"

const TClassInfo& TEditorSpeed::StaticClass() {
    using C = TEditorSpeed;
    // The last argument of each entry repeats the field's initial value in the class, so change
    // the two together.
    static const TPropInfo props[] = {
        Property<&C::CaretVerticalAc, &C::CaretVerticalAc>("CaretVerticalAc", TypeInfos::EditorSpeedRange, 2),
        Property<&C::InitBracketsFull, &C::InitBracketsFull>("InitBracketsFull", TypeInfos::Boolean, 0),
        Property<&C::PageVerticalRange, &C::PageVerticalRange>("PageVerticalRange", TypeInfos::EditorSpeedRange, 2),
        Property<&C::PageVerticalRangeAc, &C::PageVerticalRangeAc>("PageVerticalRangeAc", TypeInfos::EditorSpeedRange, 2),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorSpeed", &TPersistent::StaticClass(), props);
    return info;
}

void TEditorSpeed::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorSpeed*>(source);
    // A null source or one of another class ends up here and is left to the base class.
    if (!other) {
        TPersistent::Assign(source);
        return;
    }
    CaretVerticalAc = other->CaretVerticalAc;
    PageVerticalRange = other->PageVerticalRange;
    PageVerticalRangeAc = other->PageVerticalRangeAc;
    InitBracketsFull = other->InitBracketsFull;
}
