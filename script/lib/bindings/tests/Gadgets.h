#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Component.h"
#include "framework/core/Method.h"
#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"
#include "script/engine/TypedAdaptor.h"
#include "script/lib/bindings/BindingUnit.h"

// A small framework of gadgets and the binding unit "gadgets" that makes it known to scripts,
// with a heading for each kind of adaptor.
enum class TGadgetMode { gmIdle, gmBusy, gmBroken };
using TGadgetModes = TSet<TGadgetMode>;

struct TGadgetPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
template <>
inline constexpr bool IsAdaptorRecord<TGadgetPoint> = true;

// A record as large as a keyboard's state: one byte per key, the high bit set while it is down.
struct TGadgetKeys {
    std::uint8_t Keys[256] = {};
};
template <>
inline constexpr bool IsAdaptorRecord<TGadgetKeys> = true;

namespace TypeInfos {
extern const TTypeInfo GadgetMode, GadgetModes;
}

class TGadget : public TComponent {
    TESS_CLASS(TGadget)
public:
    explicit TGadget(TComponent* owner) : TComponent(owner) {}
    ~TGadget() override;

    // The level is no published property: scripts reach it through the unit's shims. Setting it
    // fires OnChange.
    std::int32_t Level() const { return FLevel; }
    void SetLevel(std::int32_t value);
    TGadgetPoint Where() const { return FWhere; }
    void SetWhere(TGadgetPoint value) { FWhere = value; }
    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent event) { FOnChange = event; }

    static int Destroyed;

private:
    std::int32_t FLevel = 0;
    TGadgetPoint FWhere;
    TNotifyEvent FOnChange;
};

// A gadget with no constructor of its own in the unit: scripts make it through TGadget's.
class TSmallGadget : public TGadget {
    TESS_CLASS(TSmallGadget)
public:
    using TGadget::TGadget;
};

// A class whose constructor takes a gadget and a size, listed in its class-info record.
class TGadgetPart : public TObject {
    TESS_CLASS(TGadgetPart)
public:
    TGadgetPart(TGadget* gadget, std::int32_t size) : Gadget(gadget), Size(size) {}
    TGadget* Gadget;
    std::int32_t Size;
};

// A class no unit registers.
class TLooseThing : public TObject {
    TESS_CLASS(TLooseThing)
};

extern TBindingUnit GadgetsUnit;
// What the unit's shims saw as the current object before and after the gadget's event.
extern TObject* SelfBeforeChange;
extern TObject* SelfAfterChange;
