#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/Object.h"
#include "framework/core/Variant.h"

class TVOVValueEngine;

// A text converted to the kind of a model value: a text for empty, null and texts, ToInteger for
// integers, ToNumber for doubles; any other model raises TZOVOrovuzFailure "Incompatible types".
void StringValueToVariant(const std::string& s, const Variant& like, Variant& result);
// Reads `size` bytes at the address as the kind of the model: for numbers 1 an unsigned byte,
// 2 an unsigned word, 4 an integer, 8 a double (another size leaves `result`); for a text the
// bytes themselves.
void UntypedValueToVariant(const void* address, std::size_t size, const Variant& like, Variant& result);
// Writes `size` bytes: the payload of an integer, double or Boolean, or the text padded with zeros.
void VariantToUntypedValue(const Variant& v, void* address, std::size_t size);

// One element of an open array of constants as host routines receive it: a tag and, at offset 8,
// the value or a pointer to it.
enum TVOVVarRecTag : std::uint8_t {
    vtInteger, vtBoolean, vtChar, vtExtended, vtString, vtPointer, vtPChar, vtObject, vtClass, vtWideChar,
    vtPWideChar, vtAnsiString, vtCurrency, vtVariant, vtInterface, vtWideString, vtInt64
};

struct TVOVVarRec {
    TVOVVarRecTag VType = vtInteger;
    union {
        std::int32_t VInteger = 0;
        bool VBoolean;
        char VChar;
        const double* VExtended;
        const unsigned char* VString;  // a short string: a length byte, then the bytes
        const void* VPointer;
        const char* VPChar;
        TObject* VObject;
        TClass VClass;
        char16_t VWideChar;
        const char16_t* VPWideChar;
        const std::string* VAnsiString;
        const std::int64_t* VCurrency;  // the value times 10000
        const Variant* VVariant;
        const void* VInterface;
        const std::u16string* VWideString;
        const std::int64_t* VInt64;
    };
};

static_assert(sizeof(TVOVVarRec) == 16);

// The script value of an element: a 64-bit integer gives its low 32 bits; an object its wrapper,
// a class its class object; an interface leaves `result`.
void TVarRecToVariant(const TVOVVarRec& r, TVOVValueEngine& engine, Variant& result);
