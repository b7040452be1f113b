/*
 * Keeps three pointer lists in step with the lines by repeating each add, insert, delete and clear
 * on them.
 */
#include "editor/PointerStringList.h"

const TClassInfo& TPointerStringList::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TPointerStringList>("TPointerStringList", &TStringList::StaticClass());
    return info;
}

int TPointerStringList::Add(const std::string& s) {
    // Null reads back as 0, so a new line starts with zero words.
    FData.Add(nullptr);
    FItem.Add(nullptr);
    FItem2.Add(nullptr);
    return TStringList::Add(s);
}

void TPointerStringList::Insert(int index, const std::string& s) {
    // The pointer lists go first, so a bad index raises before the lines change.
    FData.Insert(index, nullptr);
    FItem.Insert(index, nullptr);
    FItem2.Insert(index, nullptr);
    TStringList::Insert(index, s);
}

void TPointerStringList::Delete(int index) {
    FData.Delete(index);
    FItem.Delete(index);
    FItem2.Delete(index);
    TStringList::Delete(index);
}

void TPointerStringList::Clear() {
    FData.Clear();
    FItem.Clear();
    FItem2.Clear();
    TStringList::Clear();
}
