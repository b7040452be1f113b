#pragma once
#include <oaidl.h>

#include "framework/core/Variant.h"

// Framework variants to and from OLE VARIANTs, each value with its own VARIANT type: texts (byte
// strings from code page 932 and OLE strings) as new BSTRs, interfaces with a reference of their
// own, variant arrays as SAFEARRAYs of VARIANTs and back. An error value (a missing argument)
// goes out as VT_ERROR DISP_E_PARAMNOTFOUND. The caller clears what ToOleVariant made.
namespace automation {

// Raises EVariantTypeCastError for a value no VARIANT can carry (a script object, an alias).
void ToOleVariant(const Variant& value, VARIANT& out);
// A VARIANT's value, followed through references; an OLE string stays an OLE string.
Variant FromOleVariant(const VARIANT& value);

SAFEARRAY* ToSafeArray(const Variant& array);
Variant FromSafeArray(const SAFEARRAY* array);

}  // namespace automation
