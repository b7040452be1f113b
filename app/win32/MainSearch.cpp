// Find and replace on the active page: the text and options the dialogs leave for finding
// again, the search with its scroll-or-beep rule, replacing from the start of the text, and the
// double-click that selects a URL, a mail address or a word.
#include <algorithm>

#include "app/ReplaceAll.h"
#include "app/win32/FindForm.h"
#include "app/win32/FormReplace.h"
#include "app/win32/MainForm.h"
#include "app/win32/SearchTexts.h"
#include "editor/fountains/FountainParser.h"
#include "editor/win32/Editor.h"
#include "framework/base/Exception.h"
#include "framework/core/Properties.h"
#include "framework/core/Strings.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/FindDialog.h"
#include "framework/ui/MessageDialogs.h"

namespace {

// Closes the replace dialog and focuses the page however a replace ends.
class TReplaceEnding {
public:
    explicit TReplaceEnding(TEditor* editor) : FEditor(editor) {}
    ~TReplaceEnding() {
        if (FormReplace) FormReplace->Close();
        if (FEditor && FEditor->CanFocus()) FEditor->SetFocus();
    }

private:
    TEditor* FEditor;
};

// The platform's own question box with Yes, No and Cancel.
int AskToReplace() {
    HWND owner = FormReplace && FormReplace->HandleAllocated() ? FormReplace->Handle() : nullptr;
    return MessageBoxA(owner, ReplaceQuestion, ReplaceQuestionCaption, MB_YESNOCANCEL);
}

// The match being asked about is shown where the replace dialog does not cover it, and painted
// before the question comes: the question box stops the program until it is answered.
void ShowMatchClearOfDialog(TEditor& editor) {
    const int rows = editor.VisibleRowCount();
    if (editor.Row() < editor.TopRow() || editor.Row() >= editor.TopRow() + rows)
        editor.SetTopRow(editor.Row() - rows / 3);
    if (FormReplace && FormReplace->HandleAllocated() && IsWindowVisible(FormReplace->Handle())) {
        RECT dialog{}, page{};
        GetWindowRect(FormReplace->Handle(), &dialog);
        GetWindowRect(editor.Handle(), &page);
        const int height = std::max(editor.RowHeight(), 1);
        const int top = page.top + editor.TopMargin() + (editor.Row() - editor.TopRow()) * height;
        if (top + height > dialog.top && top < dialog.bottom) {
            // Above the dialog when a row fits there, else just below it.
            const int above = (dialog.top - page.top - editor.TopMargin()) / height;
            const int below = (dialog.bottom - page.top - editor.TopMargin() + height - 1) / height;
            if (above >= 1) editor.SetTopRow(editor.Row() - above / 2);
            else if (below < rows) editor.SetTopRow(editor.Row() - below);
        }
    }
    UpdateWindow(editor.Handle());
}

}  // namespace

void TForm1::FindFromDialog(const std::string& text, const TFindBoxes& boxes, bool down) {
    FindText = text;
    FindOptions = BuildFindOptions(boxes);
    SavedFindOptions = FindOptions;
    if (down) FindOptions.Include(sfrDown);
    FindNext();
}

void TForm1::FindNext() {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    TSearchInfo info{editor->GetSelStart(), editor->GetSelLength()};
    if (!SearchText(editor->Lines()->Text(), info, FindText, FindOptions)) return;
    editor->SetSelStart(info.Start);
    editor->SetSelLength(info.Length);
    // A match near an edge of the window is brought a third of the way down; one already well
    // in view only sounds.
    const int rows = editor->VisibleRowCount();
    const int distance = editor->Row() - editor->TopRow();
    if (distance > (4 * rows) / 5 || distance < rows / 5) editor->SetTopRow(editor->Row() - rows / 3);
    else MessageBeep(0);
}

void TForm1::ReplaceDialogReplace(TObject* sender) {
    auto* button = dynamic_cast<TButton*>(sender);
    if (!button) throw Exception("Invalid class typecast");
    TEditor* editor = ActiveInfo().Editor;
    TReplaceEnding ending(editor);
    if (!editor || !FormReplace) return;
    const bool all = button->Name() == "btnReplaceAll";
    FindText = FormReplace->cmbFind->Text();
    FindOptions = BuildFindOptions(FindBoxesOf(*FormReplace));
    FindOptions.Include(sfrDown);
    const std::string replacement = FormReplace->cmbReplace->Text();
    const int count = all ? ReplaceAllInEditor(*editor, FindText, replacement, FindOptions)
                          : ReplaceOneByOne(*editor, replacement);
    if (count == 0) MessageDlg(ReplaceNothingFound, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    else if (all) MessageDlg(std::to_string(count) + ReplacedCountSuffix, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    else MessageDlg(ReplaceFinished, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

int TForm1::ReplaceOneByOne(TEditor& editor, const std::string& replacement) {
    int count = 0;
    TSearchInfo info{0, 0};
    while (SearchText(editor.Lines()->Text(), info, FindText, FindOptions)) {
        editor.SetSelStart(info.Start);
        editor.SetSelLength(info.Length);
        ShowMatchClearOfDialog(editor);
        const int answer = AskToReplace();
        if (answer == IDCANCEL) break;
        // A read-only page keeps its text: the search steps over the match.
        if (answer == IDNO || editor.ReadOnly()) continue;
        editor.SetSelText(replacement);
        ++count;
        // The search goes on after the inserted text, so a replacement holding the pattern is
        // not found again.
        info.Length = static_cast<std::int32_t>(replacement.size());
    }
    return count;
}

void TForm1::acFindExecute(TObject*) {
    if (!FindForm) return;
    TEditor* editor = ActiveInfo().Editor;
    FindForm->cmbFind->SetText(editor ? editor->GetSelText() : std::string());
    FindForm->ShowModal();
}

void TForm1::acReplaceExecute(TObject*) {
    if (!FormReplace) return;
    TEditor* editor = ActiveInfo().Editor;
    FormReplace->cmbFind->SetText(editor ? editor->GetSelText() : std::string());
    FormReplace->ShowModal();
}

void TForm1::acNextFindExecute(TObject*) { FindAgain(true); }
void TForm1::acBackFindExecute(TObject*) { FindAgain(false); }

void TForm1::FindAgain(bool down) {
    if (FindText.empty()) return;
    FindOptions = SavedFindOptions;
    if (down) FindOptions.Include(sfrDown);
    FindNext();
}

void TForm1::FindDialogFind(TObject* sender) {
    auto* dialog = dynamic_cast<TFindDialog*>(sender);
    if (!dialog) return;
    const TFindOptions options = dialog->Options();
    FindText = dialog->FindText();
    FindOptions = StandardDialogFindOptions(options.Contains(TFindOption::frMatchCase), options.Contains(TFindOption::frWholeWord));
    SavedFindOptions = FindOptions;
    if (options.Contains(TFindOption::frDown)) FindOptions.Include(sfrDown);
    FindNext();
    dialog->CloseDialog();
}

void TForm1::ReplaceDialogFind(TObject* sender) {
    auto* dialog = dynamic_cast<TFindDialog*>(sender);
    if (!dialog) return;
    const TFindOptions options = dialog->Options();
    FindText = dialog->FindText();
    FindOptions = StandardDialogFindOptions(options.Contains(TFindOption::frMatchCase), options.Contains(TFindOption::frWholeWord));
    FindOptions.Include(sfrDown);
    FindNext();
}

void TForm1::edtDummyDblClick(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    if (!editor->SelectedData()) {
        const TTokenKind kind = editor->TokenFromCaret();
        if (kind == tokUrl || kind == tokMail) editor->SelectTokenFromCaret();
        else editor->SelectWordFromCaret();
    }
    // Holds the selection against the button's release that follows.
    Sleep(200);
    Application->ProcessMessages();
}

std::span<const TMethodEntry> SearchCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acFindExecute>("acFindExecute"),
        PublishedMethod<&TForm1::acReplaceExecute>("acReplaceExecute"),
        PublishedMethod<&TForm1::acNextFindExecute>("acNextFindExecute"),
        PublishedMethod<&TForm1::acBackFindExecute>("acBackFindExecute"),
        PublishedMethod<&TForm1::FindDialogFind>("FindDialogFind"),
        PublishedMethod<&TForm1::ReplaceDialogFind>("ReplaceDialogFind"),
        PublishedMethod<&TForm1::ReplaceDialogReplace>("ReplaceDialogReplace"),
        PublishedMethod<&TForm1::edtDummyDblClick>("edtDummyDblClick"),
    };
    return methods;
}
