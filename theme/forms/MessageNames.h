#pragma once
// A readable name for a window message, for the popup-menu skinner's debug trace. The trace goes
// to the theme engine's log routines, which keep nothing, so these names are never written
// anywhere by the program itself.
#include <cstdint>
#include <string>

// The message's name with what its parameters say, then ",wParam,lParam" in at least four
// lower-case hexadecimal digits each; an empty text for a message the table does not know.
// Message 7 carries the name "CBN_DROPDOWN" (the combo-box notification of that number), as the
// trace has always shown it.
void MsgtoStr(std::uint32_t msg, std::uint64_t wParam, std::int64_t lParam, std::string& text);
