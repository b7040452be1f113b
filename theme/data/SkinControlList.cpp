/*
 * Publishes four owned string lists as properties of a persistent class, pairing each getter with
 * a setter that copies into the existing list, so the pointer a getter returns stays the same for
 * the life of the object.
 */
#include "theme/data/SkinControlList.h"

#include "framework/core/Properties.h"

const TClassInfo& TSkinControlList::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSkinControlList::Edit, &TSkinControlList::SetEdit>("Edit", TypeInfos::Strings),
        Property<&TSkinControlList::Checkbox, &TSkinControlList::SetCheckbox>("Checkbox", TypeInfos::Strings),
        Property<&TSkinControlList::Radiobutton, &TSkinControlList::SetRadiobutton>("Radiobutton", TypeInfos::Strings),
        Property<&TSkinControlList::Combobox, &TSkinControlList::SetCombobox>("Combobox", TypeInfos::Strings),
    };
    static const TClassInfo info = ClassInfoOf<TSkinControlList>("TSkinControlList", &TPersistent::StaticClass(), props);
    return info;
}

// The setters call Assign on these lists without a null check, so all four must exist from
// construction on.
TSkinControlList::TSkinControlList()
    : FEdit(std::make_unique<TStringList>()),
      FCheckbox(std::make_unique<TStringList>()),
      FRadiobutton(std::make_unique<TStringList>()),
      FCombobox(std::make_unique<TStringList>()) {}

TSkinControlList::~TSkinControlList() = default;
