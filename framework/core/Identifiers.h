#pragma once
#include <string>
#include <string_view>

// Identifiers of the framework (class, component, property and method names) are ASCII and
// compared without regard to letter case.
bool SameIdent(std::string_view a, std::string_view b);
std::string IdentKey(std::string_view name);  // the form used as a case-free map key

// A letter or underscore followed by letters, digits and underscores.
bool IsValidIdent(std::string_view name);
