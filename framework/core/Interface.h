#pragma once
#include <cstdint>

// A 16-byte interface identifier.
struct TGUID {
    std::uint32_t D1 = 0;
    std::uint16_t D2 = 0;
    std::uint16_t D3 = 0;
    std::uint8_t D4[8] = {};
};

bool operator==(const TGUID& a, const TGUID& b);

// The platform's "no such interface" result of QueryInterface.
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
