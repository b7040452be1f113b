#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

class IInterface;
struct TVarArray;

// Type codes of a variant. Codes 14 and 21 have no meaning here: a value of either code is carried
// untouched (copying and clearing never follow its pointer).
using TVarType = std::uint16_t;
constexpr TVarType varEmpty = 0;
constexpr TVarType varNull = 1;
constexpr TVarType varSmallint = 2;
constexpr TVarType varInteger = 3;
constexpr TVarType varSingle = 4;
constexpr TVarType varDouble = 5;
constexpr TVarType varCurrency = 6;   // fixed point: the value times 10000 in 64 bits
constexpr TVarType varDate = 7;       // days since 1899-12-30
constexpr TVarType varOleStr = 8;     // UTF-16 text
constexpr TVarType varDispatch = 9;
constexpr TVarType varError = 10;
constexpr TVarType varBoolean = 11;   // 16 bits: -1 true, 0 false
constexpr TVarType varVariant = 12;   // element code of arrays of variants; by reference only
constexpr TVarType varUnknown = 13;
constexpr TVarType varScriptObject = 14;
constexpr TVarType varShortInt = 16;
constexpr TVarType varByte = 17;
constexpr TVarType varWord = 18;
constexpr TVarType varLongWord = 19;
constexpr TVarType varInt64 = 20;
constexpr TVarType varAlias = 21;
constexpr TVarType varString = 256;   // code page 932 byte string
constexpr TVarType varTypeMask = 0x0FFF;
constexpr TVarType varArray = 0x2000;
constexpr TVarType varByRef = 0x4000;

// The shared, reference-counted body of a byte string or a wide string value.
template <class Text>
struct TVarTextBody {
    std::atomic<std::int32_t> RefCount{1};
    Text Value;
};
using TVarString = TVarTextBody<std::string>;
using TVarOleString = TVarTextBody<std::u16string>;

// The 16-byte variant record: the type code in the first word, the payload at offset 8 (a 32-bit
// value in its low 4 bytes, a double or a 64-bit value in all 8, or a pointer). Copying a Variant
// copies what it holds (strings shared, interfaces referenced, arrays duplicated); RawCopy copies
// the 16 bytes and nothing else. A by-reference value (code | varByRef) points at a host variable
// of the element code; it never owns it.
class Variant {
public:
    TVarType VType = varEmpty;
    std::uint16_t Reserved1 = 0;
    std::uint16_t Reserved2 = 0;
    std::uint16_t Reserved3 = 0;
    union {
        std::uint64_t VBits = 0;
        std::int32_t VInteger;
        std::int16_t VSmallint;
        std::int8_t VShortInt;
        std::uint8_t VByte;
        std::uint16_t VWord;
        std::uint32_t VLongWord;
        std::int64_t VInt64;
        float VSingle;
        double VDouble;
        std::int64_t VCurrency;
        double VDate;
        std::int16_t VBoolean;
        std::int32_t VError;
        TVarString* VString;
        TVarOleString* VOleStr;
        IInterface* VDispatch;
        IInterface* VUnknown;
        TVarArray* VArray;
        void* VPointer;
    };

    Variant() = default;
    Variant(std::int32_t value) : VType(varInteger) { VInteger = value; }
    Variant(double value) : VType(varDouble) { VDouble = value; }
    Variant(bool value) : VType(varBoolean) { VBoolean = value ? -1 : 0; }
    Variant(const char* text) : Variant(std::string_view(text ? text : "")) {}
    Variant(std::string_view text);
    Variant(const std::string& text) : Variant(std::string_view(text)) {}
    Variant(std::u16string_view text);

    static Variant Null();
    static Variant Int64(std::int64_t value);
    static Variant Currency(std::int64_t scaled);  // scaled: the value times 10000
    static Variant Date(double days);
    static Variant Error(std::int32_t code);
    static Variant Typed(TVarType type, std::uint64_t bits);  // a plain value of a scalar code
    // An interface value (varDispatch or varUnknown); the variant takes a reference of its own.
    static Variant Interface(TVarType type, IInterface* value);
    // A reference to a host variable holding a value of `type`.
    static Variant ByRef(TVarType type, void* address);

    // Most values are numbers, Booleans or empty and own nothing: those are copied, replaced and
    // dropped inline as their 16 bytes; only a value that owns something takes the call.
    Variant(const Variant& other) {
        if (OwnsNothing(other.VType))
            RawCopy(*this, other);
        else
            AssignOwning(other);
    }
    Variant(Variant&& other) noexcept {
        RawCopy(*this, other);
        other.VType = varEmpty;
        other.VBits = 0;
    }
    Variant& operator=(const Variant& other) {
        if (this == &other) return *this;
        if (OwnsNothing(VType) && OwnsNothing(other.VType))
            RawCopy(*this, other);
        else
            AssignOwning(other);
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        if (this == &other) return *this;
        if (!OwnsNothing(VType)) ReleaseOwned();
        RawCopy(*this, other);
        other.VType = varEmpty;
        other.VBits = 0;
        return *this;
    }
    ~Variant() {
        if (!OwnsNothing(VType)) ReleaseOwned();
    }

    // Releases what the value holds and makes it empty.
    void Clear() {
        if (!OwnsNothing(VType)) ReleaseOwned();
        VType = varEmpty;
        Reserved1 = Reserved2 = Reserved3 = 0;
        VBits = 0;
    }
    // The 16 bytes only: no reference is taken or released.
    static void RawCopy(Variant& dest, const Variant& source) {
        std::memcpy(static_cast<void*>(&dest), static_cast<const void*>(&source), sizeof(Variant));
    }
    // Whether a value of this code holds nothing to share, copy or release: numbers, Booleans,
    // dates, empty, null, references to host variables and the two codes carried untouched.
    static bool OwnsNothing(TVarType type) {
        constexpr std::uint64_t owning = std::uint64_t{1} << varOleStr | std::uint64_t{1} << varDispatch |
                                         std::uint64_t{1} << varUnknown;
        if (type < 64) return (owning >> type & 1) == 0;
        return (type & varByRef) != 0 || (type != varString && (type & varArray) == 0);
    }

    TVarType Type() const { return VType; }
    bool IsByRef() const { return (VType & varByRef) != 0; }
    bool IsArray() const { return (VType & varArray) != 0; }
    // The text of a varString value (empty for any other code).
    const std::string& Text() const;
    const std::u16string& OleText() const;

private:
    // The out-of-line halves for values that own something (texts, interfaces, arrays).
    void AssignOwning(const Variant& other);
    void ReleaseOwned() noexcept;
};

static_assert(sizeof(Variant) == 16);
static_assert(std::is_standard_layout_v<Variant>);

// A by-reference value read as the plain value it points at; any other value copied.
Variant Dereference(const Variant& value);

// The name of a type code for messages ("Integer", "String", "Array of Variant", ...).
std::string VarTypeName(TVarType type);
