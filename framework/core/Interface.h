#pragma once
#include <atomic>
#include <cstdint>

#include "framework/core/Object.h"

// A 16-byte interface identifier.
struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};
};

bool operator==(const TGUID& a, const TGUID& b);
static_assert(sizeof(TGUID) == 16);

// The platform's result codes of QueryInterface.
constexpr std::int32_t S_OK_CODE = 0;
constexpr std::int32_t E_NOINTERFACE_CODE = static_cast<std::int32_t>(0x80004002u);

// A reference-counted interface in the platform's layout: the table pointer at offset 0 and
// QueryInterface, AddRef and Release as its first three slots. Nothing deletes through this base.
class IInterface {
public:
    virtual std::int32_t QueryInterface(const TGUID& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IInterface() = default;
};

// The identifiers of the base interface and of the query for the framework object that implements
// an interface (answered with a TObject*, without taking a reference).
extern const TGUID IID_IInterface;
extern const TGUID IID_ImplementingObject;

// A framework object that implements interfaces: reference counted from 0, freed when the last
// reference goes; it answers the base interface and the implementing-object query.
class TInterfacedObject : public TObject, public IInterface {
    TESS_CLASS(TInterfacedObject)
public:
    std::int32_t QueryInterface(const TGUID& iid, void** object) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;
    std::int32_t RefCount() const { return FRefCount.load(); }

private:
    std::atomic<std::int32_t> FRefCount{0};
};

// The framework object behind an interface reference; null for null or an interface that does
// not answer the query.
TObject* GetImplementorOfInterface(IInterface* intf);
// The reference count, read by adding and releasing one reference (that one left out).
std::int32_t IntfRefCount(IInterface* intf);
bool IsEqualGUID(const TGUID& a, const TGUID& b);
