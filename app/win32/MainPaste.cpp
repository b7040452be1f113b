// Paste with processing: the clipboard's text, transformed as the paste dialog says, replaces
// the selection of the active page.
#include "app/PasteTransforms.h"
#include "app/win32/MainForm.h"
#include "app/win32/PasteForm.h"
#include "editor/EditorCaret.h"
#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/ComboBox.h"

namespace {

// The transformation of the checked radio button, tested in the dialog's order; quoting when
// none of the others is checked.
std::string Transformed(const TPasteForm& dialog, TEditor& editor, const std::string& text) {
    if (dialog.IsChecked("rbLow")) return PasteFullWidth(text);
    if (dialog.IsChecked("rbUpper")) return PasteHalfWidth(text);
    if (dialog.IsChecked("rbKomoji")) return PasteLowerCase(text);
    if (dialog.IsChecked("rbOmoji")) return PasteUpperCase(text);
    if (dialog.IsChecked("rbKana")) return PasteKatakana(text);
    if (dialog.IsChecked("rbHira")) return PasteHiragana(text);
    if (dialog.IsChecked("rbTab")) return PasteSpacesToTabs(text, editor.Caret()->TabSpaceCount());
    if (dialog.IsChecked("rbSpace"))
        return PasteTabsToSpaces(text, [&editor](std::string_view line) { return editor.ExpandTab(line); });
    if (dialog.IsChecked("rbAsc")) return PasteSortedAscending(text);
    if (dialog.IsChecked("rbDsc")) return PasteSortedDescending(text);
    return PasteQuoted(text, dialog.cmbInyou->Text());
}

}  // namespace

void TForm1::acPaste2Execute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!PasteForm || !editor) return;
    if (PasteForm->ShowModal() != mrOk) return;
    editor->SetSelText(Transformed(*PasteForm, *editor, Clipboard()->AsText()));
}

std::span<const TMethodEntry> PasteCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acPaste2Execute>("acPaste2Execute"),
    };
    return methods;
}
