/*
 * Builds the class record on first use, with TList as ancestor.
 */
#include "framework/core/ClassList.h"

const TClassInfo& TClassList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TClassList>("TClassList", &TList::StaticClass());
    return info;
}
