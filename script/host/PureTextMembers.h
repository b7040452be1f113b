#pragma once
#include <string>
#include <string_view>

#include "script/engine/PureTextMembers.h"
#include "script/host/DefinitionKinds.h"

// Declares that wrapper routine `proc`, called on a text's box, does nothing but compute an
// integer from the text and its integer arguments, as `native` does: compiled loops call `native`
// in its place. `name` is the member a catch-all reader answers so (the reader is told the name
// it reads); empty for a routine that is the member itself. `arguments` is the count `native`
// reads: a routine that gives a missing argument a value of its own is another work. Registered
// once, by the library that owns both.
void RegisterPureTextMember(TVOVMethodImpl proc, const std::string& name, TPureTextMember native, int arguments);
// The pure work registered for `proc` reading member `name` (empty for the routine itself) with
// that many arguments; null for any other.
TPureTextMember PureTextMemberOf(TVOVMethodImpl proc, std::string_view name, int arguments);
