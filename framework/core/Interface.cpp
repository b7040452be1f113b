/*
 * Reference counting and interface queries for framework objects. QueryInterface answers the base
 * interface with a reference added and the implementing-object query with a bare TObject*, so
 * GetImplementorOfInterface, which uses the second, has nothing to release.
 */
#include "framework/core/Interface.h"

#include <cstring>

const TGUID IID_IInterface = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// Our own identifier: no platform interface uses it.
const TGUID IID_ImplementingObject = {0x6B1E0C5A, 0x93D4, 0x4F1B, {0x8A, 0x57, 0x2C, 0x61, 0xD0, 0x3E, 0x94, 0x1F}};

bool operator==(const TGUID& a, const TGUID& b) { return std::memcmp(&a, &b, sizeof(TGUID)) == 0; }

const TClassInfo& TInterfacedObject::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TInterfacedObject>("TInterfacedObject", &TObject::StaticClass());
    return info;
}

bool IsEqualGUID(const TGUID& a, const TGUID& b) { return a == b; }

std::int32_t TInterfacedObject::QueryInterface(const TGUID& iid, void** object) {
    // Cast to TObject* before it becomes void*: the two bases lie at different addresses, and
    // GetImplementorOfInterface casts back to exactly that type.
    if (iid == IID_ImplementingObject) {
        *object = static_cast<TObject*>(this);
        return S_OK_CODE;
    }
    if (iid == IID_IInterface) {
        AddRef();
        *object = static_cast<IInterface*>(this);
        return S_OK_CODE;
    }
    *object = nullptr;
    return E_NOINTERFACE_CODE;
}

std::uint32_t TInterfacedObject::AddRef() { return static_cast<std::uint32_t>(++FRefCount); }

std::uint32_t TInterfacedObject::Release() {
    // The decrement's own result is tested, since FRefCount must not be read again once another
    // thread may have freed the object.
    const std::int32_t count = --FRefCount;
    if (count == 0) delete this;
    return static_cast<std::uint32_t>(count);
}

TObject* GetImplementorOfInterface(IInterface* intf) {
    if (!intf) return nullptr;
    void* object = nullptr;
    return intf->QueryInterface(IID_ImplementingObject, &object) == S_OK_CODE ? static_cast<TObject*>(object) : nullptr;
}

std::int32_t IntfRefCount(IInterface* intf) {
    // The caller must hold a reference: from 0 the pair would count 1, then 0, and free the
    // object.
    const auto count = static_cast<std::int32_t>(intf->AddRef());
    intf->Release();
    return count - 1;
}
