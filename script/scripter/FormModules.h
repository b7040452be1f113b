#pragma once
#include <string>

class TStrings;

// Script source made from stored form descriptions, for form modules and for units a script
// uses that exist only as a form and its unit source.

// The units of a unit source's uses clause that the host registered as classes or namespaces,
// appended to `names` in the clause's order.
void UsedNamesOf(const TStrings& unitSource, TStrings& names);
// The form file converted to a unit in the language, with the registered units of the unit
// file's uses clause and its event handlers; an empty unit file name converts the form alone.
std::string ConvertDelphiForm1(const std::string& formFileName, const std::string& unitFileName,
                               const std::string& languageName);
// The form file converted to a unit in the language, with the given used names.
std::string ConvertDelphiForm2(const std::string& formFileName, const TStrings& usedNames,
                               const std::string& languageName);
