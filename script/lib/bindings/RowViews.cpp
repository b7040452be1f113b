/*
 * Gives scripts bounds-checked access to the bytes of bitmap rows, through views the running
 * engine keeps as temporary objects under the row's address. RowView finds or makes a view, Aim
 * ties it to the row and its watchers, and At is the gate that both reads and writes pass. When
 * the rows move, the view drops to length 0, which refuses every index and also tells RowView to
 * aim it anew.
 */
#include "script/lib/bindings/RowViews.h"

#include <memory>

#include "script/engine/EngineFailure.h"
#include "script/host/Registration.h"
#include "script/scripter/ScriptComponent.h"

const TClassInfo& TByteArray::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TByteArray>("TByteArray", &TObject::StaticClass());
    return info;
}

TByteArray::~TByteArray() {
    if (FWatchers) FWatchers->Remove(this);
}

// Leaves the old watcher list before joining the new one, so the destructor has a single list to
// leave.
void TByteArray::Aim(std::uint8_t* row, int length, TRowWatchers& watchers) {
    if (FWatchers) FWatchers->Remove(this);
    FRow = row;
    FLength = length;
    FWatchers = &watchers;
    watchers.Add(this);
}

// With FWatchers cleared, neither Aim nor the destructor goes back to the old list, which may
// vanish with its bitmap.
void TByteArray::RowsMoved() {
    FRow = nullptr;
    FLength = 0;
    FWatchers = nullptr;
}

std::uint8_t& TByteArray::At(int i) const {
    if (i < 0 || i >= FLength) throw TZOVOrovuzFailure("Index out of range");
    return FRow[i];
}

// The cast keeps the low byte: 300 is stored as 44.
void TByteArray::Put(int i, int value) { At(i) = static_cast<std::uint8_t>(value); }

int TByteArray::Get(int i) const { return At(i); }

TByteArray* RowView(void* row, int length, TRowWatchers& watchers) {
    auto* scripter = dynamic_cast<ROvaVuzozude*>(_Scripter());
    if (!scripter) throw TZOVOrovuzFailure("Row views need a running script engine");
    TVOVVarRec key;
    key.VType = vtPointer;
    key.VPointer = row;
    auto* view = static_cast<TByteArray*>(scripter->FindTempObject(key));
    if (view) {
        // A view that still has a length is returned as it stands, and `length` and `watchers` go
        // unused.
        if (view->Length() == 0) view->Aim(static_cast<std::uint8_t*>(row), length, watchers);
        return view;
    }
    auto made = std::make_unique<TByteArray>(static_cast<std::uint8_t*>(row), length, watchers);
    view = made.get();
    scripter->AddTempObject(key, std::move(made));
    return view;
}
