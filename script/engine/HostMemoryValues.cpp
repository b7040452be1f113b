/*
 * Converts between raw host memory and script values by base type id, with one switch for each
 * direction. Reading loads the native width and makes an integer, Boolean, text or double of it.
 * Writing first converts the script value by the engine's own rules, through ToInteger, ToString
 * and the two helpers below, then stores it in the native width. The two switches must agree on
 * each type's width, or a value would not read back as it was written.
 */
#include "script/engine/HostMemoryValues.h"

#include <cstring>
#include <string>

#include "script/engine/EngineFailure.h"
#include "script/engine/ScriptConversions.h"
#include "script/engine/RawMemory.h"
#include "script/engine/TypeTables.h"

namespace {

// ToNumber may leave an integer instead of a double, so both are taken; a result of another type
// counts as 0.0.
double AsDouble(const Variant& v) {
    Variant number;
    ToNumber(v, number);
    return number.VType == varDouble ? number.VDouble : number.VType == varInteger ? number.VInteger : 0.0;
}

bool AsBoolean(const Variant& v) {
    Variant b;
    ToBoolean(v, b);
    return b.VBoolean != 0;
}

}  // namespace

void ReadHostValue(std::int32_t typeId, const void* address, Variant& result) {
    switch (typeId) {
        case typeBYTE: result = Variant(static_cast<std::int32_t>(LoadRaw<std::uint8_t>(address))); return;
        // The signed load matters: the byte 0xFF reads as -1 here but as 255 under typeBYTE.
        case typeSHORTINT: result = Variant(static_cast<std::int32_t>(LoadRaw<std::int8_t>(address))); return;
        case typeWORD: result = Variant(static_cast<std::int32_t>(LoadRaw<std::uint16_t>(address))); return;
        case typeSMALLINT: result = Variant(static_cast<std::int32_t>(LoadRaw<std::int16_t>(address))); return;
        case typeINTEGER:
        case typeCARDINAL:  // read as signed, as everywhere in the engine
        case typeENUMERATION: result = Variant(LoadRaw<std::int32_t>(address)); return;
        case typeINT64: result = Variant(static_cast<std::int32_t>(LoadRaw<std::int64_t>(address))); return;
        case typeBOOLEAN: result = Variant(LoadRaw<std::uint8_t>(address) != 0); return;
        case typeWORDBOOL: result = Variant(LoadRaw<std::uint16_t>(address) != 0); return;
        case typeLONGBOOL: result = Variant(LoadRaw<std::uint32_t>(address) != 0); return;
        case typeCHAR: result = Variant(std::string(1, LoadRaw<char>(address))); return;
        case typeDOUBLE: result = Variant(LoadRaw<double>(address)); return;
        case typeSINGLE: result = Variant(static_cast<double>(LoadRaw<float>(address))); return;
        case typeSTRING: result = Variant(*static_cast<const std::string*>(address)); return;
        default: throw TZOVOrovuzFailure("Incompatible types");
    }
}

void WriteHostValue(std::int32_t typeId, void* address, const Variant& value) {
    switch (typeId) {
        case typeBYTE:
        // One store serves both signs, as the cast keeps the low 8 bits: 300 is stored as 44, and
        // -1 as 0xFF.
        case typeSHORTINT: StoreRaw(address, static_cast<std::uint8_t>(ToInteger(value))); return;
        case typeWORD:
        case typeSMALLINT: StoreRaw(address, static_cast<std::uint16_t>(ToInteger(value))); return;
        case typeINTEGER:
        case typeCARDINAL:
        case typeENUMERATION: StoreRaw(address, ToInteger(value)); return;
        case typeINT64: StoreRaw(address, static_cast<std::int64_t>(ToInteger(value))); return;
        case typeBOOLEAN: StoreRaw(address, static_cast<std::uint8_t>(AsBoolean(value))); return;
        // True sets every bit in the two wide Booleans, while typeBOOLEAN stores 1; reading tests
        // for nonzero, so both come back true.
        case typeWORDBOOL: StoreRaw(address, static_cast<std::uint16_t>(AsBoolean(value) ? 0xFFFF : 0)); return;
        case typeLONGBOOL: StoreRaw(address, static_cast<std::uint32_t>(AsBoolean(value) ? 0xFFFFFFFFu : 0)); return;
        case typeCHAR: {
            const std::string text = ToString(value);
            // Only the first character is stored; an empty text stores the zero character.
            StoreRaw(address, text.empty() ? '\0' : text[0]);
            return;
        }
        case typeDOUBLE: StoreRaw(address, AsDouble(value)); return;
        case typeSINGLE: StoreRaw(address, static_cast<float>(AsDouble(value))); return;
        // This assigns to an existing object, so the address must already hold a constructed
        // std::string.
        case typeSTRING: *static_cast<std::string*>(address) = ToString(value); return;
        default: throw TZOVOrovuzFailure("Incompatible types");
    }
}
