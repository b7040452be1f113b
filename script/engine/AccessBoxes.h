#pragma once
#include <array>
#include <cstdint>

#include "framework/core/Variant.h"

class TVOVValueEngine;
class TZOVOrovuzObject;

// The objects member references box primitives into, for a member of a text, a number or a
// Boolean. To a script every such access makes a new object (which it may keep as `this`, or
// give properties that the next access does not see). But a box whose only use was a call of a
// host routine that reads just its value cannot be held by anything: it carries the next
// primitive of its kind, instead of a new object joining the engine's object list at every call
// on a primitive (and staying there until the run ends).
class TVOVAccessBoxes {
public:
    // `value`, a primitive, as an object for the member reference `ref`: a box kept for its kind,
    // given the value, else a new box (nothing for undefined, null and interfaces, as ToObject).
    void Box(std::int32_t ref, const Variant& value, TVOVValueEngine& engine, Variant& result);
    // A reference was given an object it did not box.
    void Forget() { FLatest = TLatest(); }
    // A member call began on a reference given an object it did not box: no box is fresh.
    void ForgetAll() { FLatest = FTaken = TLatest(); }
    // A member call on reference `ref` holding `object` begins: whether the object is the box
    // the latest reference made, for `ref`. Any member call ends that box's freshness.
    bool TakeFresh(std::int32_t ref, const Variant& object);
    // The fresh box's call read only its value: the box is kept for the next primitive of its kind.
    void Keep(const Variant& object);
    // Whether `ref` holds the box the latest reference made, with no member call on it since.
    bool IsLatest(std::int32_t ref) const { return FLatest.Ref == ref && FLatest.Kind < kKinds; }
    // A member of that box was read as a value through `ref`, which nothing reads again before
    // it is bound again: the box is kept for the next primitive of its kind.
    void KeepRead(std::int32_t ref, const Variant& object);
    // The box Box would give a text now without making one (null when it would make one).
    const Variant* KeptTextBox(TVOVValueEngine& engine) const;

private:
    // The primitives whose boxes are lent, by the kind ToObject boxes them into.
    enum { kString, kNumber, kBoolean, kKinds };
    static int KindOf(const Variant& value);
    static Variant BoxedValue(int kind, const Variant& value);
    struct TLatest {
        std::int32_t Ref = 0;
        std::uint64_t Serial = 0;
        int Kind = kKinds;
    };
    TLatest FLatest;
    TLatest FTaken;  // the fresh box of the member call under way
    std::array<Variant, kKinds> FKept;
};
