/*
 * Maintains the history lists of combo boxes and gives keys typed in their inner edits to the key
 * handlers of the form and the box.
 */
#include "app/win32/DialogCombos.h"

#include <string>
#include <vector>

#include "app/ComboHistory.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Form.h"

void RememberComboText(TCustomComboBox& combo) {
    TStrings* list = combo.Items();
    std::vector<std::string> items;
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Strings(i));
    const std::string text = combo.Text();
    const std::size_t before = items.size();
    RememberComboText(items, text);
    // The same count with the same last item is taken as no change, and the list is left alone.
    if (items.size() == before && (items.empty() || items.back() == list->Strings(list->Count() - 1))) return;
    list->BeginUpdate();
    list->Clear();
    for (const std::string& item : items) list->Add(item);
    list->EndUpdate();
    combo.SetText(text);
}

bool ComboEditKeyDown(TCustomForm& form, TMessage& message) {
    if (message.Msg != CM_CHILDKEY) return false;
    auto* combo = dynamic_cast<TCustomComboBox*>(reinterpret_cast<TObject*>(message.LParam));
    // Keys of the combo box's own window (a list-only one) take the ordinary road.
    if (!combo || !combo->HandleAllocated() || GetFocus() == combo->Handle()) return false;
    WORD key = static_cast<WORD>(message.WParam);
    const TShiftState shift = KeyDataToShiftState(0);
    if (form.KeyPreview()) form.OnKeyDown(&form, key, shift);
    // A handler uses a key up by setting it to 0. The form goes first, so its 0 keeps the key from
    // the combo box.
    if (key != 0) combo->OnKeyDown(combo, key, shift);
    if (key != 0) return false;
    message.Result = 1;
    return true;
}
