/*
 * Moves data between raw host memory or tagged argument records and script values. Where raw bytes
 * or a text carry no type, the caller passes a sample value whose type selects the conversion;
 * types without a rule raise "Incompatible types". Writing back to memory copies the payload
 * without converting it.
 */
#include "script/engine/ScriptRawValues.h"

#include <algorithm>
#include <cstring>

#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/ScriptObject.h"

namespace {

[[noreturn]] void Incompatible() { throw TZOVOrovuzFailure("Incompatible types"); }

bool IsTextOrNothing(TVarType type) {
    return type == varEmpty || type == varNull || type == varOleStr || type == varString;
}

// One and two bytes are read unsigned, four signed: FF gives 255, FFFF 65535 and FFFFFFFF -1.
// Other sizes read eight bytes, so the caller must filter the size first. The copies through
// memcpy allow an unaligned address.
Variant ReadNumber(const void* address, std::size_t size) {
    switch (size) {
    case 1: return Variant(std::int32_t(*static_cast<const std::uint8_t*>(address)));
    case 2: {
        std::uint16_t word;
        std::memcpy(&word, address, 2);
        return Variant(std::int32_t(word));
    }
    case 4: {
        std::int32_t integer;
        std::memcpy(&integer, address, 4);
        return Variant(integer);
    }
    default: {
        double number;
        std::memcpy(&number, address, 8);
        return Variant(number);
    }
    }
}

// The first byte is the length, so 02 41 42 gives "AB", and zeros inside the text are kept.
std::string ShortString(const unsigned char* bytes) {
    return bytes ? std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]) : std::string();
}

}  // namespace

void StringValueToVariant(const std::string& s, const Variant& like, Variant& result) {
    if (IsTextOrNothing(like.VType))
        result = Variant(s);
    else if (like.VType == varInteger)
        result = Variant(ToInteger(Variant(s)));
    else if (like.VType == varDouble)
        ToNumber(Variant(s), result);
    else
        Incompatible();
}

void UntypedValueToVariant(const void* address, std::size_t size, const Variant& like, Variant& result) {
    if (like.VType == varInteger || like.VType == varDouble) {
        // The sample only says that a number is wanted; the size picks its form, so eight bytes
        // give a double even for an integer sample. Any other size, such as 3, leaves the result
        // as it was.
        if (size == 1 || size == 2 || size == 4 || size == 8) result = ReadNumber(address, size);
        return;
    }
    if (like.VType != varString) Incompatible();
    // Takes exactly `size` bytes, without looking for a terminating zero.
    result = Variant(std::string_view(static_cast<const char*>(address), size));
}

void VariantToUntypedValue(const Variant& v, void* address, std::size_t size) {
    switch (v.VType) {
    case varInteger:
    case varDouble:
    // Unlike a text, a number does not clear the rest: bytes beyond the payload keep their old
    // content.
    case varBoolean: std::memcpy(address, &v.VBits, std::min(size, sizeof v.VBits)); return;
    case varString: {
        // A short text fills the rest with zeros rather than reading past its end.
        const std::string& text = v.Text();
        // "ab" into four bytes gives 61 62 00 00, while "abcdef" gives "abcd" with no terminating
        // zero.
        const std::size_t copied = std::min(size, text.size());
        std::memcpy(address, text.data(), copied);
        std::memset(static_cast<char*>(address) + copied, 0, size - copied);
        return;
    }
    default: Incompatible();
    }
}

// Wide or long data comes by pointer, and a null pointer there gives zero, an empty text or an
// undefined value.
void TVarRecToVariant(const TVOVVarRec& r, TVOVValueEngine& engine, Variant& result) {
    switch (r.VType) {
    case vtInteger: result = Variant(r.VInteger); return;
    case vtBoolean: result = Variant(r.VBoolean); return;
    case vtChar: result = Variant(std::string(1, r.VChar)); return;
    case vtExtended: result = Variant(r.VExtended ? *r.VExtended : 0.0); return;
    case vtString: result = Variant(ShortString(r.VString)); return;
    case vtPointer: result = Variant::Int64(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(r.VPointer))); return;
    case vtPChar: result = Variant(r.VPChar ? r.VPChar : ""); return;
    case vtObject: result = ScriptObjectToVariant(engine.WrapInstance(r.VObject)); return;
    case vtClass: result = ScriptObjectToVariant(engine.WrapClass(r.VClass)); return;
    // A wide character arrives as its code, 65 for "A", whereas vtChar gives a one-character text.
    case vtWideChar: result = Variant(std::int32_t(r.VWideChar)); return;
    case vtPWideChar: result = Variant(std::u16string_view(r.VPWideChar ? r.VPWideChar : u"")); return;
    case vtAnsiString: result = Variant(r.VAnsiString ? *r.VAnsiString : std::string()); return;
    case vtCurrency: result = Variant::Currency(r.VCurrency ? *r.VCurrency : 0); return;
    case vtVariant: result = r.VVariant ? *r.VVariant : Variant(); return;
    // The result keeps its former content, so the caller must have set it beforehand.
    case vtInterface: return;
    // The temporary string lives to the end of the statement, long enough for the view to be read.
    case vtWideString: result = Variant(std::u16string_view(r.VWideString ? *r.VWideString : std::u16string())); return;
    case vtInt64: result = Variant(static_cast<std::int32_t>(r.VInt64 ? *r.VInt64 : 0)); return;
    }
}
