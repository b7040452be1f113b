#pragma once
#include "framework/ui/Messages.h"

class TCustomComboBox;
class TCustomForm;

// The combo boxes of the find, replace and grep dialogs.

// Adds the combo box's text to its list as the history rule says (app/ComboHistory.h); the
// text stays as it was typed.
void RememberComboText(TCustomComboBox& combo);

// A key typed into the edit inside a combo box reaches no window of the framework: the message
// loop hands it to the combo box, which passes it up to its form as CM_CHILDKEY. Forms whose
// combo boxes listen for keys call this from their Dispatch: it runs the form's OnKeyDown (when
// the form previews keys) and then the combo box's, and answers true when they used the key up.
bool ComboEditKeyDown(TCustomForm& form, TMessage& message);
