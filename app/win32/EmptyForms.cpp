/*
 * Registers two form classes under their string names, each with TForm as parent, and holds a
 * global pointer for each.
 */
#include "app/win32/EmptyForms.h"

#include "framework/core/Properties.h"
#include "theme/data/win32/SkinData.h"

TPrintForm* PrintForm = nullptr;
TSkinForm* SkinForm = nullptr;

const TClassInfo& TPrintForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPrintForm>("TPrintForm", &TForm::StaticClass());
    return info;
}

const TClassInfo& TSkinForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSkinForm>("TSkinForm", &TForm::StaticClass());
    return info;
}

// Looked up afresh at each call; null when no component of that name and type exists.
TSkinData* TSkinForm::SkinData() const { return dynamic_cast<TSkinData*>(FindComponent("SkinData")); }
