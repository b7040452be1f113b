/*
 * Makes, copies, releases and names variant values, chiefly those that own something beyond their
 * 16 bytes. The inline members of Variant handle plain values themselves and call AssignOwning or
 * ReleaseOwned for the rest. Texts share a counted body, interfaces are counted through AddRef and
 * Release, and arrays are duplicated in full. Dereference turns a reference to a host variable
 * into a value that stands on its own.
 */
#include "framework/core/Variant.h"

#include <bit>
#include <cstring>

#include "framework/core/Interface.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantErrors.h"

namespace {

template <class Body>
void Release(Body* body) {
    // fetch_sub gives the count before the decrement, so 1 means this was the last holder. The
    // acquire-release order makes the other holders' earlier use of the body visible before it is
    // deleted.
    if (body && body->RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete body;
}

template <class Body>
void Retain(Body* body) {
    // Relaxed order is enough: the source variant already holds a reference, so the body cannot go
    // away meanwhile.
    if (body) body->RefCount.fetch_add(1, std::memory_order_relaxed);
}

const std::string kNoText;
const std::u16string kNoOleText;

}  // namespace

// The body starts with a count of 1, which is this variant's own reference.
Variant::Variant(std::string_view text) : VType(varString) { VString = new TVarString{{1}, std::string(text)}; }

Variant::Variant(std::u16string_view text) : VType(varOleStr) {
    VOleStr = new TVarOleString{{1}, std::u16string(text)};
}

Variant Variant::Null() { return Typed(varNull, 0); }

Variant Variant::Int64(std::int64_t value) { return Typed(varInt64, std::bit_cast<std::uint64_t>(value)); }
Variant Variant::Currency(std::int64_t scaled) { return Typed(varCurrency, std::bit_cast<std::uint64_t>(scaled)); }
Variant Variant::Date(double days) { return Typed(varDate, std::bit_cast<std::uint64_t>(days)); }
// Going through uint32_t keeps a negative code out of the upper half: -1 is stored as
// 0x00000000FFFFFFFF.
Variant Variant::Error(std::int32_t code) { return Typed(varError, static_cast<std::uint32_t>(code)); }

// No reference is taken for the bits, so they must not be a pointer that the type code would make
// the variant release.
Variant Variant::Typed(TVarType type, std::uint64_t bits) {
    Variant v;
    v.VType = type;
    v.VBits = bits;
    return v;
}

Variant Variant::Interface(TVarType type, IInterface* value) {
    Variant v;
    v.VType = type;
    v.VUnknown = value;
    if (value) value->AddRef();
    return v;
}

Variant Variant::ByRef(TVarType type, void* address) {
    Variant v;
    // The mask drops the array and by-reference flags of the given type: 0x200C becomes 0x400C.
    v.VType = static_cast<TVarType>((type & varTypeMask) | varByRef);
    v.VPointer = address;
    return v;
}

// The new value is complete in a local before the old one is cleared. An array copy that throws
// therefore leaves the target unchanged, and the source may be an element of the array being
// replaced.
void Variant::AssignOwning(const Variant& other) {
    Variant copy;
    RawCopy(copy, other);
    switch (other.VType) {
    case varString: Retain(other.VString); break;
    case varOleStr: Retain(other.VOleStr); break;
    case varDispatch:
    case varUnknown:
        if (other.VUnknown) other.VUnknown->AddRef();
        break;
    default:
        if (other.IsArray() && !other.IsByRef() && other.VArray) {
            // Until its own body exists the copy must not hold the source's: a copy that fails
            // part-way would otherwise free the source's elements with itself.
            copy.VArray = nullptr;
            copy.VArray = new TVarArray(*other.VArray);
        }
        break;
    }
    Clear();
    RawCopy(*this, copy);
    // The target now owns what the local held; marking the local empty keeps its destructor from
    // releasing it.
    copy.VType = varEmpty;
}

void Variant::ReleaseOwned() noexcept {
    switch (VType) {
    case varString: Release(VString); break;
    case varOleStr: Release(VOleStr); break;
    case varDispatch:
    case varUnknown:
        if (VUnknown) VUnknown->Release();
        break;
    default:
        // Deleting the body destroys its elements, which release their own contents in turn.
        if (IsArray() && !IsByRef()) delete VArray;
        break;
    }
}

const std::string& Variant::Text() const { return VType == varString && VString ? VString->Value : kNoText; }

const std::u16string& Variant::OleText() const {
    return VType == varOleStr && VOleStr ? VOleStr->Value : kNoOleText;
}

namespace {

// Reads the host variable according to its element code. Texts are host string objects, not
// counted bodies, and are copied into a new body. A referenced Variant is copied as it is, so only
// one level of reference is followed.
Variant ReadReferenced(TVarType type, const void* address) {
    Variant v;
    switch (type) {
    case varVariant: return *static_cast<const Variant*>(address);
    case varString: return Variant(*static_cast<const std::string*>(address));
    case varOleStr: return Variant(std::u16string_view(*static_cast<const std::u16string*>(address)));
    case varDispatch:
    case varUnknown: return Variant::Interface(type, *static_cast<IInterface* const*>(address));
    case varSmallint:
    case varBoolean:
    // Copying bytes asks no alignment of the address, and the payload bytes not copied stay zero
    // from the empty v.
    case varWord: std::memcpy(&v.VBits, address, 2); break;
    case varShortInt:
    case varByte: std::memcpy(&v.VBits, address, 1); break;
    case varInteger:
    case varSingle:
    case varError:
    case varLongWord: std::memcpy(&v.VBits, address, 4); break;
    case varDouble:
    case varCurrency:
    case varDate:
    case varInt64: std::memcpy(&v.VBits, address, 8); break;
    default: throw EVariantInvalidOpError();
    }
    v.VType = type;
    return v;
}

}  // namespace

Variant Dereference(const Variant& value) {
    if (!value.IsByRef()) return value;
    if (!value.VPointer) throw EVariantInvalidOpError();
    return ReadReferenced(static_cast<TVarType>(value.VType & varTypeMask), value.VPointer);
}

std::string VarTypeName(TVarType type) {
    static const char* const names[] = {"Empty",    "Null",     "Smallint", "Integer",  "Single",    "Double",
                                        "Currency", "Date",     "OleStr",   "Dispatch", "Error",     "Boolean",
                                        "Variant",  "Unknown",  "Object",   "",         "ShortInt",  "Byte",
                                        "Word",     "LongWord", "Int64",    "Alias"};
    const TVarType code = type & varTypeMask;
    // The table is indexed by code, and varString (256) lies beyond it, so it is tested first. For
    // 0x200C the code is 12, giving "Array of Variant".
    std::string name = code == varString ? "String" : code < std::size(names) ? names[code] : "Unknown";
    if (type & varArray) name = "Array of " + name;
    if (type & varByRef) name += " by reference";
    return name;
}
