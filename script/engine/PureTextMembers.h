#pragma once
#include <cstdint>
#include <string>

// A host member of texts whose whole work is an integer read from the text and integer
// arguments: no cell, object or host state is read or written. It gives false where the member
// would fail (the member itself then runs and raises its error), and otherwise the very integer
// the member leaves. A compiled loop reads it on the text a variable holds instead of boxing the
// text and making the host call.
using TPureTextMember = bool (*)(const std::string& text, const std::int32_t* arguments, std::int32_t& result);
