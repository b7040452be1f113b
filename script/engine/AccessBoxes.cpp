#include "script/engine/AccessBoxes.h"

#include <thread>

#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"

namespace {

// The object kind of the engine's boxes for a primitive kind (text, number, Boolean), in the
// order of TVOVAccessBoxes's kinds.
TVOVObjectKind ObjectKind(int kind) {
    constexpr TVOVObjectKind kinds[] = {TVOVObjectKind::String, TVOVObjectKind::Number, TVOVObjectKind::Boolean};
    return kinds[kind];
}

// Objects belong to the thread that made them (a run on another thread removes its own); a class
// the script declared since may have taken the kind's boxes over. Inline: every member read of a
// primitive asks it.
[[gnu::always_inline]] inline bool Reusable(const TZOVOrovuzObject* box, int kind, TVOVValueEngine& engine) {
    return box && box->ThreadID == std::this_thread::get_id() && engine.KindOf(*box) == ObjectKind(kind);
}

}  // namespace

int TVOVAccessBoxes::KindOf(const Variant& value) {
    switch (value.VType) {
    case varString:
    case varOleStr: return kString;
    case varInteger:
    case varDouble: return kNumber;
    case varBoolean: return kBoolean;
    default: return kKinds;
    }
}

// The value the class list's box of that kind holds for the primitive.
Variant TVOVAccessBoxes::BoxedValue(int kind, const Variant& value) {
    Variant primitive;
    if (kind == kString)
        primitive = AsTextVariant(value);
    else if (kind == kNumber)
        ToNumber(value, primitive);
    else
        ToBoolean(value, primitive);
    return primitive;
}

const Variant* TVOVAccessBoxes::KeptTextBox(TVOVValueEngine& engine) const {
    return Reusable(LiveScriptObject(FKept[kString]), kString, engine) ? &FKept[kString] : nullptr;
}

void TVOVAccessBoxes::Box(std::int32_t ref, const Variant& value, TVOVValueEngine& engine, Variant& result) {
    FLatest = TLatest();
    const int kind = KindOf(value);
    if (kind == kKinds) return ToObject(value, engine, result);
    TZOVOrovuzObject* box = LiveScriptObject(FKept[kind]);
    if (Reusable(box, kind, engine)) {
        box->SetDefaultValue(BoxedValue(kind, value));
        result = FKept[kind];
    } else {
        ToObject(value, engine, result);
        box = LiveScriptObject(result);
    }
    FKept[kind].Clear();
    if (box) FLatest = TLatest{ref, box->Serial(), kind};
}

bool TVOVAccessBoxes::TakeFresh(std::int32_t ref, const Variant& object) {
    const TLatest latest = FLatest;
    FLatest = TLatest();
    FTaken = TLatest();
    if (latest.Ref != ref) return false;
    const TZOVOrovuzObject* held = LiveScriptObject(object);
    if (!held || held->Serial() != latest.Serial) return false;
    FTaken = latest;
    return true;
}

void TVOVAccessBoxes::Keep(const Variant& object) {
    // A call that ran scripts may have taken another box meanwhile.
    const TZOVOrovuzObject* held = LiveScriptObject(object);
    if (held && held->Serial() == FTaken.Serial && FTaken.Kind < kKinds) FKept[FTaken.Kind] = object;
    FTaken = TLatest();
}

void TVOVAccessBoxes::KeepRead(std::int32_t ref, const Variant& object) {
    const TZOVOrovuzObject* held = LiveScriptObject(object);
    if (!IsLatest(ref) || !held || held->Serial() != FLatest.Serial) return;
    FKept[FLatest.Kind] = object;
    FLatest = TLatest();
}
