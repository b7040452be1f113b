#pragma once
#include <string>

// A modal dialog with a prompt, an edit box holding Default, and OK and Cancel buttons, owned by the
// active window. Returns the edited text, or Default when cancelled.
std::string ShowInputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default);
