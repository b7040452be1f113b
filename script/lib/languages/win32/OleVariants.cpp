/*
 * Converts values between the framework's Variant and OLE's VARIANT, in both directions.
 * ToOleVariant and FromOleVariant handle single values and pass arrays to ToSafeArray and
 * FromSafeArray, which call them back for each element, so arrays inside arrays work too. Both
 * array functions walk the elements through ForEachIndex, which ties a flat element number to an
 * index vector. A VARIANT or SAFEARRAY made for the caller belongs to the caller, who must clear
 * or destroy it.
 */
#include "script/lib/languages/win32/OleVariants.h"

#include <oleauto.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/core/VariantArray.h"
#include "framework/core/VariantErrors.h"
#include "framework/platform/CodePage.h"
#include "script/lib/languages/win32/OleResult.h"

namespace automation {
namespace {

// Takes the length from the view, so embedded nulls survive. The caller owns the result, which is
// never null: a failed allocation raises.
BSTR NewBstr(std::u16string_view text) {
    BSTR made = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
    if (!made) RaiseOleSysError(E_OUTOFMEMORY);
    return made;
}

// A null BSTR counts as an empty string, as OLE Automation has it.
std::u16string TextOf(BSTR text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text ? text : L""), SysStringLen(text));
}

// These two casts change only the pointer's static type; no reference is added or released.
IInterface* AsInterface(IUnknown* unknown) { return reinterpret_cast<IInterface*>(unknown); }
IUnknown* AsUnknown(IInterface* intf) { return reinterpret_cast<IUnknown*>(intf); }

// Calls `visit` with the index vector (one index per dimension, first dimension first) of each
// element in storage order: the first index runs fastest, as in framework variant arrays.
template <class Visit>
void ForEachIndex(const std::vector<LONG>& lows, const std::vector<LONG>& counts, Visit visit) {
    // With lows {0, 1} and counts {2, 3} the total is 6 and the visits are (0,1), (1,1), (0,2),
    // (1,2), (0,3), (1,3). A count of 0 in one dimension makes the total 0, so nothing is visited.
    std::size_t total = 1;
    for (LONG count : counts) total *= static_cast<std::size_t>(count);
    std::vector<LONG> index(lows);
    for (std::size_t n = 0; n < total; ++n) {
        visit(n, index.data());
        for (std::size_t d = 0; d < index.size(); ++d) {
            // Works like an odometer: an index that passes its end goes back to its low bound and
            // the loop carries on to the next dimension; otherwise the step is done.
            if (++index[d] < lows[d] + counts[d]) break;
            index[d] = lows[d];
        }
    }
}

// A raw element of a typed SAFEARRAY as a VARIANT of the array's element type.
void ReadElement(const SAFEARRAY* array, VARTYPE type, LONG* index, VARIANT& out) {
    VariantInit(&out);
    SAFEARRAY* source = const_cast<SAFEARRAY*>(array);
    if (type == VT_VARIANT) {
        // A VARIANT element fills the whole of `out`, its type included, so no type is set
        // afterwards.
        OleCheck(SafeArrayGetElement(source, index, &out));
    } else if (type == VT_DECIMAL) {
        OleCheck(SafeArrayGetElement(source, index, &out.decVal));
        // decVal covers the whole VARIANT, including the bytes of vt, so the type has to be
        // written after the element.
        out.vt = VT_DECIMAL;
    } else {
        // The value members of a VARIANT share one address, so llVal serves as the target for an
        // element of another type as well. Strings and interfaces arrive as the caller's own copy
        // or reference, which is why the caller clears `out`.
        OleCheck(SafeArrayGetElement(source, index, &out.llVal));
        out.vt = type;
    }
}

}  // namespace

void ToOleVariant(const Variant& given, VARIANT& out) {
    VariantInit(&out);
    const Variant value = Dereference(given);
    if (value.IsArray()) {
        // The type is set only after the conversion has succeeded. If it raises, `out` is still
        // VT_EMPTY and owns nothing.
        out.parray = ToSafeArray(value);
        out.vt = VT_ARRAY | VT_VARIANT;
        return;
    }
    switch (value.VType) {
    case varEmpty: out.vt = VT_EMPTY; return;
    case varNull: out.vt = VT_NULL; return;
    case varSmallint: out.vt = VT_I2; out.iVal = value.VSmallint; return;
    case varInteger: out.vt = VT_I4; out.lVal = value.VInteger; return;
    case varSingle: out.vt = VT_R4; out.fltVal = value.VSingle; return;
    case varDouble: out.vt = VT_R8; out.dblVal = value.VDouble; return;
    case varCurrency: out.vt = VT_CY; out.cyVal.int64 = value.VCurrency; return;
    case varDate: out.vt = VT_DATE; out.date = value.VDate; return;
    // The BSTR is made before vt is set, for the same reason: a failed allocation leaves `out`
    // empty.
    case varOleStr: out.bstrVal = NewBstr(value.OleText()); out.vt = VT_BSTR; return;
    case varString: out.bstrVal = NewBstr(platform::AnsiToWide(value.Text())); out.vt = VT_BSTR; return;
    case varDispatch:
    case varUnknown:
        out.vt = value.VType == varDispatch ? VT_DISPATCH : VT_UNKNOWN;
        out.punkVal = AsUnknown(value.VDispatch);
        // The VARIANT gets its own reference, which VariantClear releases later. A null interface
        // stays null.
        if (out.punkVal) out.punkVal->AddRef();
        return;
    // An error value goes out as the standard mark of an omitted optional argument, whatever code
    // it holds.
    case varError: out.vt = VT_ERROR; out.scode = DISP_E_PARAMNOTFOUND; return;
    // OLE's true is -1, not 1, so the value is mapped and not copied.
    case varBoolean: out.vt = VT_BOOL; out.boolVal = value.VBoolean ? VARIANT_TRUE : VARIANT_FALSE; return;
    case varShortInt: out.vt = VT_I1; out.cVal = static_cast<CHAR>(value.VShortInt); return;
    case varByte: out.vt = VT_UI1; out.bVal = value.VByte; return;
    case varWord: out.vt = VT_UI2; out.uiVal = value.VWord; return;
    case varLongWord: out.vt = VT_UI4; out.ulVal = value.VLongWord; return;
    case varInt64: out.vt = VT_I8; out.llVal = value.VInt64; return;
    default: throw EVariantTypeCastError("Invalid variant type conversion: " + VarTypeName(value.VType));
    }
}

Variant FromOleVariant(const VARIANT& value) {
    // Arrays are tested first because an array passed by reference has the VT_BYREF bit as well
    // and would otherwise go to the branch for single values. A null reference leads to a null
    // array, which becomes Null.
    if (value.vt & VT_ARRAY) {
        const SAFEARRAY* array = (value.vt & VT_BYREF) ? (value.pparray ? *value.pparray : nullptr) : value.parray;
        return FromSafeArray(array);
    }
    // The VARIANT referred to may itself hold an array or a reference, so it goes through the
    // whole conversion again. A null pointer gives an empty Variant.
    if (value.vt == (VT_BYREF | VT_VARIANT)) return value.pvarVal ? FromOleVariant(*value.pvarVal) : Variant();
    if (value.vt & VT_BYREF) {
        // The referenced value, read as a plain VARIANT of the same type.
        VARIANT plain;
        VariantInit(&plain);
        OleCheck(VariantCopyInd(&plain, const_cast<VARIANT*>(&value)));
        const Variant result = FromOleVariant(plain);
        VariantClear(&plain);
        return result;
    }
    switch (value.vt) {
    case VT_EMPTY: return Variant();
    case VT_NULL: return Variant::Null();
    // The value is passed as its 16 bits without sign extension: -7 goes in as 65529. VT_I1 below
    // does the same with 8 bits.
    case VT_I2: return Variant::Typed(varSmallint, static_cast<std::uint16_t>(value.iVal));
    case VT_I4: return Variant(static_cast<std::int32_t>(value.lVal));
    case VT_INT: return Variant(static_cast<std::int32_t>(value.intVal));
    case VT_R4: {
        Variant single;
        single.VType = varSingle;
        single.VSingle = value.fltVal;
        return single;
    }
    case VT_R8: return Variant(value.dblVal);
    case VT_CY: return Variant::Currency(value.cyVal.int64);
    case VT_DATE: return Variant::Date(value.date);
    // The temporary string lives until the end of the whole expression, so the view stays valid
    // while the Variant is built.
    case VT_BSTR: return Variant(std::u16string_view(TextOf(value.bstrVal)));
    case VT_DISPATCH: return Variant::Interface(varDispatch, AsInterface(value.pdispVal));
    case VT_UNKNOWN: return Variant::Interface(varUnknown, AsInterface(value.punkVal));
    case VT_ERROR: return Variant::Error(static_cast<std::int32_t>(value.scode));
    case VT_BOOL: return Variant(value.boolVal != VARIANT_FALSE);
    case VT_I1: return Variant::Typed(varShortInt, static_cast<std::uint8_t>(value.cVal));
    case VT_UI1: return Variant::Typed(varByte, value.bVal);
    case VT_UI2: return Variant::Typed(varWord, value.uiVal);
    case VT_UI4: return Variant::Typed(varLongWord, value.ulVal);
    case VT_UINT: return Variant::Typed(varLongWord, value.uintVal);
    case VT_I8: return Variant::Int64(value.llVal);
    default: {
        // Other numbers (VT_DECIMAL, VT_UI8) as the nearest Double.
        VARIANT real;
        VariantInit(&real);
        // A type that has no conversion to Double raises here. A Double owns nothing, so `real`
        // needs no clearing.
        OleCheck(VariantChangeType(&real, const_cast<VARIANT*>(&value), 0, VT_R8));
        return Variant(real.dblVal);
    }
    }
}

// The result is an array of VARIANTs with the same bounds as the source; the caller must destroy
// it.
SAFEARRAY* ToSafeArray(const Variant& array) {
    const int dims = VarArrayDimCount(array);
    std::vector<SAFEARRAYBOUND> bounds(static_cast<std::size_t>(dims));
    std::vector<LONG> lows, counts;
    for (int d = 1; d <= dims; ++d) {
        const LONG low = VarArrayLowBound(array, d);
        // Bounds are inclusive: 1 to 3 gives 3 - 1 + 1 = 3 elements. An empty dimension, with its
        // high bound one below the low one, gives 0.
        const LONG count = VarArrayHighBound(array, d) - low + 1;
        bounds[static_cast<std::size_t>(d - 1)] = {static_cast<ULONG>(count), low};
        lows.push_back(low);
        counts.push_back(count);
    }
    SAFEARRAY* made = SafeArrayCreate(VT_VARIANT, static_cast<UINT>(dims), bounds.data());
    if (!made) RaiseOleSysError(E_OUTOFMEMORY);
    try {
        ForEachIndex(lows, counts, [&](std::size_t n, LONG* index) {
            VARIANT element;
            ToOleVariant(VarArrayFlat(array, static_cast<std::int32_t>(n)), element);
            const HRESULT put = SafeArrayPutElement(made, index, &element);
            // SafeArrayPutElement stores a copy, so the local element is cleared in either case,
            // and only then is the result checked; checking first would leak it on failure.
            VariantClear(&element);
            OleCheck(put);
        });
    } catch (...) {
        // Destroying the array also frees the elements already stored in it.
        SafeArrayDestroy(made);
        throw;
    }
    return made;
}

Variant FromSafeArray(const SAFEARRAY* array) {
    // A missing array becomes Null, not an empty array.
    if (!array) return Variant::Null();
    SAFEARRAY* source = const_cast<SAFEARRAY*>(array);
    const UINT dims = SafeArrayGetDim(source);
    VARTYPE type = VT_EMPTY;
    OleCheck(SafeArrayGetVartype(source, &type));
    std::vector<std::int32_t> bounds;
    std::vector<LONG> lows, counts;
    for (UINT d = 1; d <= dims; ++d) {
        LONG low = 0, high = -1;
        OleCheck(SafeArrayGetLBound(source, d, &low));
        OleCheck(SafeArrayGetUBound(source, d, &high));
        // VarArrayCreate gets the bounds as low and high pairs: an array of 0..1 by 1..3 gives {0,
        // 1, 1, 3}.
        bounds.push_back(low);
        bounds.push_back(high);
        lows.push_back(low);
        counts.push_back(high - low + 1);
    }
    Variant result = VarArrayCreate(bounds);
    ForEachIndex(lows, counts, [&](std::size_t n, LONG* index) {
        VARIANT element;
        // Outside the try block: if the read fails, the element owns nothing yet.
        ReadElement(array, type, index, element);
        try {
            VarArrayFlat(result, static_cast<std::int32_t>(n)) = FromOleVariant(element);
        } catch (...) {
            // The element may own a string, array or reference, so it is cleared both when the
            // conversion raises and after it succeeds.
            VariantClear(&element);
            throw;
        }
        VariantClear(&element);
    });
    return result;
}

}  // namespace automation
