#pragma once
#include <cstdint>
#include <string>

#include "framework/core/Variant.h"

class TVOVClassEngine;

// Host memory read and written as script values, by engine type id. The layouts are this 64-bit
// program's: pointer-sized slots are 8 bytes; STRING, PCHAR and WIDESTRING slots hold texts of
// the layout of NativeStrings.h (nil for the empty text), and writing releases the old text; a
// TVarRec is 16 bytes, an 8-byte payload followed by its type byte. The caller guarantees that
// `address` points at memory of the type's layout.

// Reads the memory at `address` into `result`; type ids that produce no value leave `result` as
// the caller set it. `engine` may be nil: sets and host objects are then not converted. A RECORD
// or ARRAY becomes an object of the class `typeName` of the engine's class list that works on the
// host memory in place; a name the list lacks raises TZOVOrovuzFailure
// "Class <typeName> is not registered".
void GetVariantValue(TVOVClassEngine* engine, const void* address, std::int32_t typeId, const std::string& typeName,
                     Variant& result);
// Writes `value` into the memory at `address`. Conversion failures are the variant conversions'.
void PutVariantValue(TVOVClassEngine* engine, void* address, const Variant& value, std::int32_t typeId);

// A one-dimensional variant array (bounds 0 to count - 1) of the elements of a native dynamic
// array.
Variant DynamicArrayToVariant(TVOVClassEngine* engine, const void* data, std::int32_t elemType);
// A new native dynamic array of the elements 0 to the high bound of the array's first dimension.
void* VariantToDynamicArray(TVOVClassEngine* engine, const Variant& value, std::int32_t elemType);
// Releases what the elements own (texts, variants, the blocks of TVarRec elements) and the array.
void EraseDynamicArray(TVOVClassEngine* engine, void* data, std::int32_t elemType);
// Copies the first `count` elements of `from` into the zero-filled array `to`: elements that own
// data (texts, variants, TVarRec blocks) get their own, the rest are copied byte for byte.
void CopyDynamicArrayElements(TVOVClassEngine* engine, const void* from, void* to, std::int32_t count,
                              std::int32_t elemType, int elemSize);
// Gives up one reference of a counted array: with the last one the array is erased as above.
void ReleaseDynamicArray(TVOVClassEngine* engine, void* data, std::int32_t elemType);

// A character array of `count` bytes held in place (a record's "array[0..N] of Char"): its text
// runs to the first null or the array's end. A text written into it is cut to the array, never
// inside a double-byte character, and the bytes after it become nulls.
Variant ReadCharArray(const void* address, std::int32_t count);
void WriteCharArray(void* address, std::int32_t count, const Variant& value);

// The value times 10000 in 64 bits, the platform's currency.
std::int64_t ToCurrency(const Variant& value);
