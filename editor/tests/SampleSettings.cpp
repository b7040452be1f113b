/*
 * Describes a small settings component, its margin object and its bracket items to the property
 * system, so that property code has integers, a boolean, an enumeration, strings, an owned object
 * and a collection to work on. Each StaticClass ties the class's own properties to the info of its
 * parent class, which is how inherited ones such as FileExtList are found. Changes to the margin
 * end in Changed, and the settings bind themselves to the margin's OnChange to hear of them.
 */
#include "SampleSettings.h"

#include "framework/core/Properties.h"

namespace {
constexpr const char* CaretNames[] = {"csBar", "csBlock", "csUnderline"};
constexpr TTypeInfo CaretType = EnumTypeInfo("TSampleCaret", CaretNames);
constexpr TTypeInfo MarginType = ClassTypeInfo("TSampleMargin", &TSampleMargin::StaticClass);
constexpr TTypeInfo CollectionType = ClassTypeInfo("TNotifyCollection", &TNotifyCollection::StaticClass);
}  // namespace

const TClassInfo& TSampleMargin::StaticClass() {
    // Function-local statics are built on the first call, and the parent's info is fetched by a
    // call too, so the order in which source files are initialised does not matter.
    static const TPropInfo props[] = {
        Property<&TSampleMargin::Left, &TSampleMargin::SetLeft>("Left", TypeInfos::Integer, 19),
        Property<&TSampleMargin::Line, &TSampleMargin::SetLine>("Line", TypeInfos::Integer, 0),
    };
    static const TClassInfo info = ClassInfoOf<TSampleMargin>("TSampleMargin", &TNotifyPersistent::StaticClass(), props);
    return info;
}

void TSampleMargin::SetLeft(int value) {
    // Writing the same value again raises no change.
    if (FLeft == value) return;
    FLeft = value;
    Changed();
}

void TSampleMargin::SetLine(int value) {
    if (FLine == value) return;
    FLine = value;
    Changed();
}

void TSampleMargin::Assign(const TPersistent* source) {
    auto* margin = dynamic_cast<const TSampleMargin*>(source);
    // The cast gives null for a null source as well as for another class; both are left to the
    // base class.
    if (!margin) return TNotifyPersistent::Assign(source);
    // Writes the fields directly and not through the setters, so an assignment raises one change
    // instead of up to two. It is raised even when the values were equal.
    FLeft = margin->FLeft;
    FLine = margin->FLine;
    Changed();
}

const TClassInfo& TSampleBracket::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSampleBracket::LeftBracket, &TSampleBracket::LeftBracket>("LeftBracket", TypeInfos::String),
        Property<&TSampleBracket::RightBracket, &TSampleBracket::RightBracket>("RightBracket", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TSampleBracket>("TSampleBracket", &TCollectionItem::StaticClass(), props);
    return info;
}

const TClassInfo& TSampleSettings::StaticClass() {
    // The order here is the order in which a walk reports the properties. Brackets is the only one
    // given without a setter.
    static const TPropInfo props[] = {
        Property<&TSampleSettings::TabWidth, &TSampleSettings::TabWidth>("TabWidth", TypeInfos::Integer, 8),
        Property<&TSampleSettings::WordWrap, &TSampleSettings::WordWrap>("WordWrap", TypeInfos::Boolean, 0),
        Property<&TSampleSettings::Caret, &TSampleSettings::Caret>("Caret", CaretType, 0),
        Property<&TSampleSettings::FontName, &TSampleSettings::FontName>("FontName", TypeInfos::String),
        Property<&TSampleSettings::Margin, &TSampleSettings::SetMargin>("Margin", MarginType),
        Property<&TSampleSettings::Brackets>("Brackets", CollectionType),
    };
    static const TClassInfo info =
        ClassInfoOf<TSampleSettings>("TSampleSettings", &TFileExtComponent::StaticClass(), props);
    return info;
}

// The collection is told the class of its items and gets the settings as its owner. FMargin must
// already exist when the body binds its OnChange.
TSampleSettings::TSampleSettings(TComponent* owner)
    : TFileExtComponent(owner),
      FBrackets(std::make_unique<TNotifyCollection>(&TSampleBracket::StaticClass(), this)) {
    FMargin->OnChange.Bind<&TSampleSettings::MarginChanged>(this);
    InitFileExtList();
}

void TSampleSettings::InitFileExtList() {
    FileExtList()->Add(".txt");
    FileExtList()->Add(".doc");
}
