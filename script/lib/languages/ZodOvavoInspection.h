#pragma once

class TVOVMethodBody;

// The type inspection of the zodOvavo run-time library: the engine's type codes (a script object
// is 14, a script string 256, an array 8192 and above) mapped to the language's.
namespace zodovavolib {

void IsArray(TVOVMethodBody& body);
// True for a value held as a Double: the type, not the value, decides.
void IsDate(TVOVMethodBody& body);
// IsEmpty and IsNull: both true for an empty and for a null value.
void IsUndefinedValue(TVOVMethodBody& body);
void IsNumeric(TVOVMethodBody& body);
void IsObject(TVOVMethodBody& body);
void VarType(TVOVMethodBody& body);
void TypeName(TVOVMethodBody& body);
void GetLocale(TVOVMethodBody& body);

}  // namespace zodovavolib
