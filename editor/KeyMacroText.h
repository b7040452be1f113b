#pragma once
#include <string>
#include <string_view>

#include "editor/KeyMacroData.h"
#include "framework/base/Exception.h"

// A keyboard-macro file is text, one line a record, CR LF at the end of each:
//   CN_CHAR: 48386, CharCode: 65, KeyData: 1966081, Shift: 0, Ctrl: 0, Alt: 0 // A
// with the character as a comment for a person reading it (none after a key press).

class EKeyMacroData : public Exception {
public:
    using Exception::Exception;
};

std::string KeyMacroLine(const TKeyMacroData& data);
std::string KeyMacroText(const TKeyMacroDataList& list);

// Reads the records of a macro file into `list` (after what it holds). Raises EKeyMacroData,
// naming the line, for a line with fewer than six numbers or a record the recorder cannot have
// made (another message, a value that does not fit its field).
void ReadKeyMacroText(std::string_view text, TKeyMacroDataList& list);
