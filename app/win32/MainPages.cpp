// The main window's pages: making one in a slot, the status bar, the handlers every page
// editor gets, and closing pages.
#include "app/StatusTexts.h"
#include "app/win32/MainForm.h"
#include "app/win32/MainTexts.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Label.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"
#include "framework/ui/PopupMenu.h"
#include "theme/data/win32/SkinData.h"
#include "widgets/win32/CutePageControl.h"

bool TForm1::NewPage() {
    if (PageCount >= TPageSlots::MaxPages) {
        MessageDlg(TooManyPages, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return false;
    }
    FEditorChange = edtDummy->OnChange;
    FEditorEnter = edtDummy->OnEnter;
    FEditorDblClick = edtDummy->OnDblClick;
    FEditorMouseDown = edtDummy->OnMouseDown;
    FEditorMouseMove = edtDummy->OnMouseMove;
    FEditorMouseUp = edtDummy->OnMouseUp;
    FEditorKeyPress = edtDummy->OnKeyPress;

    const int slot = Slots.TakeSlot();
    EDITOR_INFO& info = EditorInfo[static_cast<std::size_t>(slot)];
    TTabSheet* sheet = info.Sheet;
    if (sheet) {
        sheet->SetName("pts" + std::to_string(slot));
        sheet->SetCaption(Untitled);
        sheet->SetPageIndex(PageControl1->PageCount() - 1);
        sheet->SetTabVisible(true);
    } else {
        sheet = new TTabSheet(this);
        sheet->SetPageControl(PageControl1);
        sheet->SetName("pts" + std::to_string(slot));
        sheet->SetCaption(Untitled);
        sheet->SetPopupMenu(PMenu1);
        info.Sheet = sheet;
    }
    ++PageCount;

    TEditor* editor = new TEditor(this);
    info.Editor = editor;
    editor->SetName("Memo" + std::to_string(slot));
    editor->SetParent(sheet);
    editor->SetAlign(TAlign::alClient);
    editor->SetPopupMenu(PDummy);
    editor->Assign(EditorProp1);
    editor->Lines()->Clear();

    PageControl1->SetActivePage(sheet);
    if (editor->CanFocus()) editor->SetFocus();
    editor->OnChange = FEditorChange;
    editor->OnEnter = FEditorEnter;
    editor->OnDblClick = FEditorDblClick;
    editor->OnMouseDown = FEditorMouseDown;
    editor->OnMouseMove = FEditorMouseMove;
    editor->OnMouseUp = FEditorMouseUp;
    editor->OnKeyPress = FEditorKeyPress;
    editor->SetModified(false);
    editor->SetFountain(Fountains[0]);
    info.FileType = 0;

    Slots.PageMade();
    UpdateStatusBar();
    // Controls are discovered when a themed window is first activated; a page made later would
    // keep an unthemed sheet and the system's scroll bars beside themed pages. Controls already
    // skinned are skipped, and without a theme on the main window this does nothing.
    if (SkinData1 && SkinData1->Active()) SkinData1->UpdateSkinControl(this, nullptr);
    return true;
}

int TForm1::ActiveSlot() const {
    TTabSheet* sheet = PageControl1 ? PageControl1->ActivePage() : nullptr;
    return sheet ? PageSlotOfSheet(sheet->Name()) : 0;
}

void TForm1::UpdateStatusBar() {
    EDITOR_INFO& info = ActiveInfo();
    info.CharCode = ShownCharCode(info.CharCode, CodeSettings.WriteCharCode);
    info.LineCode = ShownLineCode(info.LineCode, CodeSettings.WriteLineCode);
    pnlCharCode->SetCaption(CharCodeText(info.CharCode));
    pnlLineCode->SetCaption(LineCodeText(info.LineCode));
    pnlFileType->SetCaption(FileTypeText(info.FileType));
    msgBar->SetCaption(MessageText(info.Path));
}

// Runs on every keystroke: only a change of the scroll bars costs anything.
void TForm1::edtDummyChange(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    const auto wanted = editor->ListCount() > editor->VisibleRowCount() ? TEditorScrollStyle::ssBoth : TEditorScrollStyle::ssNone;
    if (editor->ScrollBars() == wanted) return;
    editor->SetScrollBars(wanted);
    // An editor without bars was left to the system when the theme discovered it; once its bars
    // come, the theme takes it for a scrolling control. Controls already skinned are skipped.
    if (wanted == TEditorScrollStyle::ssBoth && SkinData1 && SkinData1->Active()) SkinData1->UpdateSkinControl(this, nullptr);
}

// A tab typed over a selection indents its lines instead of replacing them (a read-only page
// keeps its text: the editor refuses the indent).
void TForm1::edtDummyKeyPress(TObject*, char& key) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor || key != '\t' || !editor->Selected()) return;
    key = 0;
    editor->SelTabIndent();
}

// While a grep writes into its result page, no page closes.
void TForm1::acCloseExecute(TObject*) {
    if (PageCount == 0 || GrepRunning) return;
    if (CloseActivePage(true)) UpdateStatusBar();
}

void TForm1::acAllCloseExecute(TObject*) {
    if (PageCount == 0 || GrepRunning) return;
    const int rounds = PageControl1->PageCount();
    for (int i = 0; i < rounds; ++i)
        if (!CloseActivePage(false)) return;
    UpdateStatusBar();
}

bool TForm1::CloseActivePage(bool addRecent) {
    const int slot = ActiveSlot();
    EDITOR_INFO& info = EditorInfo[static_cast<std::size_t>(slot)];
    if (info.Editor->Modified() && info.Editor->Lines()->Count() > 0) {
        const int answer = MessageDlg(SaveQuestion, TMsgDlgType::mtWarning, mbYesNoCancel);
        if (answer == mrCancel) return false;
        // A page is only discarded once its text is safely in the file.
        if (answer == mrYes && !SavePage(info)) return false;
    }
    // Only a page that really closes becomes recent (a save may also have given it its name).
    if (addRecent) AddRecentFile(info.Path);
    ClosePageOfSlot(slot);
    return true;
}

// The tab that comes to the front when a page goes: the next one to its right, else the
// nearest to its left.
TTabSheet* TForm1::NeighbourTab(TTabSheet* sheet) const {
    const int index = sheet->PageIndex();
    for (int i = index + 1; i < PageControl1->PageCount(); ++i)
        if (PageControl1->Pages(i)->TabVisible()) return PageControl1->Pages(i);
    for (int i = index - 1; i >= 0; --i)
        if (PageControl1->Pages(i)->TabVisible()) return PageControl1->Pages(i);
    return nullptr;
}

void TForm1::ClosePageOfSlot(int slot) {
    EDITOR_INFO& info = EditorInfo[static_cast<std::size_t>(slot)];
    const bool pageGoes = PageCount > 1;
    if (pageGoes) {
        TTabSheet* next = NeighbourTab(info.Sheet);
        info.Sheet->SetTabVisible(false);
        if (next) PageControl1->SetActivePage(next);
        delete info.Editor;
        info.Editor = nullptr;
        --PageCount;
    } else {
        info.Editor->Lines()->Clear();
        info.Editor->SetModified(false);
        info.Sheet->SetCaption(Untitled);
    }
    info.Path.clear();
    info.Title.clear();
    info.Spare.clear();
    info.FileType = info.CharCode = info.LineCode = 0;
    info.Replaced = false;
    if (pageGoes) Slots.PageClosed(slot);
}

void TForm1::ApplyEditorPropToEditors(TWinControl* root) {
    std::vector<TWinControl*> controls;
    root->GetTabOrderList(controls);
    for (TWinControl* control : controls)
        if (control->ClassName() == "TEditor" && control->Name() != "Memo") control->Assign(EditorProp1);
}
