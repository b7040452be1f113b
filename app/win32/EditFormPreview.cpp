// The settings dialog's pages that change the preview, the colouring per file type and the
// theme page.
#include "app/win32/EditForm.h"
#include "app/win32/EmptyForms.h"
#include "app/win32/MainForm.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "editor/win32/FountainEditor.h"
#include "framework/core/Conversions.h"
#include "framework/core/FileNames.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FileListBox.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MessageDialogs.h"
#include "theme/data/win32/SkinData.h"
#include "widgets/win32/FontNameLists.h"

namespace {

// The literal is split because a hex escape swallows every hex digit after it: joined, \x81 and B
// would be read as one escape too large for a char.
const char* const MaxTabWidth = "\x8d\xc5\x91\xe5Tab\x95\x9d\x82\xc5\x82\xb7\x81" "B";  // 最大Tab幅です。
const char* const MinTabWidth = "\x8d\xc5\x8f\xacTab\x95\x9d\x82\xc5\x82\xb7\x81" "B";  // 最小Tab幅です。
// 一覧からファイルの種類を選択して下さい
const char* const NoFileType = "\x88\xea\x97\x97\x82\xa9\x82\xe7\x83t\x83@\x83" "C\x83\x8b\x82\xcc\x8e\xed\x97\xde\x82\xf0"
                               "\x91I\x91\xf0\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2";
// 選択したテーマファイルがありません
const char* const NoThemeFile = "\x91I\x91\xf0\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x82\xa0"
                                "\x82\xe8\x82\xdc\x82\xb9\x82\xf1";

void Notice(const char* text) { MessageDlg(text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}); }

}  // namespace

// With three rows and row 1 selected, Up gives 0 and Down gives 2; from row 2, Down gives -1. With
// no row selected both keys give -1.
int ItemAfterArrowKey(const TCustomListBox& list, WORD key) {
    const int index = list.ItemIndex();
    if (key == VK_UP && index > 0) return index - 1;
    if (key == VK_DOWN && index >= 0 && index + 1 < list.Items()->Count()) return index + 1;
    return -1;
}

// Handlers that change propSample end with this call, as the preview shows a change only once the
// whole set is copied to it. EditorProp1 is not touched.
void TEditForm::ShowSample() { Editor1->Assign(propSample); }

void TEditForm::cbRulaClick(TObject*) {
    propSample->Ruler()->SetVisible(cbRula->Checked());
    ShowSample();
}

// It looks at both radio buttons, so it gives the right range whichever of them was clicked; with
// neither checked the range stays.
void TEditForm::rbRula8Click(TObject*) {
    if (rbRula8->Checked())
        propSample->Ruler()->SetGaugeRange(8);
    else if (rbRula10->Checked())
        propSample->Ruler()->SetGaugeRange(10);
    ShowSample();
}

void TEditForm::cbLeftBarClick(TObject*) {
    propSample->Leftbar()->SetVisible(cbLeftBar->Checked());
    ShowSample();
}

void TEditForm::cbRowLineClick(TObject*) {
    propSample->Leftbar()->SetShowNumber(cbRowLine->Checked());
    ShowSample();
}

void TEditForm::cbAutoIndentClick(TObject*) {
    propSample->Caret()->AutoIndent = cbAutoIndent->Checked();
    ShowSample();
}

void TEditForm::cbFreeCursorClick(TObject*) {
    propSample->Caret()->FreeCaret = cbFreeCursor->Checked();
    ShowSample();
}

void TEditForm::cbReturnClick(TObject*) {
    propSample->Marks()->RetMark()->SetVisible(cbReturn->Checked());
    ShowSample();
}

void TEditForm::cbEofClick(TObject*) {
    propSample->Marks()->EofMark()->SetVisible(cbEof->Checked());
    ShowSample();
}

void TEditForm::cbUnderLineClick(TObject*) {
    propSample->Marks()->Underline()->SetVisible(cbUnderLine->Checked());
    ShowSample();
}

void TEditForm::StepTabWidth(bool up) {
    // The step starts from the text in the field, so a typed width counts. When there is no next
    // width, the field and propSample keep theirs and the direction picks the message.
    const std::optional<int> next = NextTabWidth(edtTab->Text(), up);
    if (next) {
        edtTab->SetText(std::to_string(*next));
        propSample->Caret()->SetTabSpaceCount(*next);
    } else {
        Notice(up ? MaxTabWidth : MinTabWidth);
    }
    ShowSample();
}

void TEditForm::lstFont1Click(TObject*) {
    // AfterConstruction finds Editor1, propSample and edtFont before lstFont1, so once this
    // pointer is set the others used below are set too. Moving lstFont1 up in that order would
    // break this check.
    if (!lstFont1) return;
    const int index = lstFont1->ItemIndex();
    if (index < 0) return;
    edtFont->SetText(lstFont1->Items()->Strings(index));
    propSample->Font()->SetName(edtFont->Text());
    ShowSample();
}

// The selection has not moved yet, so the name comes from the row the key leads to: Down on row 4
// takes row 5. Other keys apply the name already in the field again.
void TEditForm::lstFont1KeyDown(TObject*, WORD& key, TShiftState) {
    const int next = ItemAfterArrowKey(*lstFont1, key);
    if (next >= 0) edtFont->SetText(lstFont1->Items()->Strings(next));
    propSample->Font()->SetName(edtFont->Text());
    ShowSample();
}

void TEditForm::lstFontSizeMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    const int index = lstFontSize->ItemIndex();
    if (index >= 0) edtFontSize->SetText(lstFontSize->Items()->Strings(index));
    // Text that is not a number gives size 10 in the preview, while the field keeps the text.
    propSample->Font()->SetSize(StrToIntDef(edtFontSize->Text(), 10));
    ShowSample();
}

void TEditForm::lstFontSizeKeyDown(TObject*, WORD& key, TShiftState) {
    const int next = ItemAfterArrowKey(*lstFontSize, key);
    // As in the font list, the size is read from the row about to be selected, not from ItemIndex,
    // which would lag one key behind.
    if (next >= 0) edtFontSize->SetText(lstFontSize->Items()->Strings(next));
    propSample->Font()->SetSize(StrToIntDef(edtFontSize->Text(), 10));
    ShowSample();
}

void TEditForm::btnFileTypeClick(TObject*) {
    const int row = lstFileType->ItemIndex();
    // The row is used as an index into Form1->Fountains, so having no selection must stop here: -1
    // would turn into a huge index.
    if (row < 0) {
        Notice(NoFileType);
        return;
    }
    // The rows are in the order of the main window's fountains.
    TFormFountainEditor::Execute(&TFormFountainEditor::StaticClass(), Form1->Fountains[static_cast<std::size_t>(row)]);
}

// This only enables or disables the group; whether a theme file is used is read from the check box
// in ApplySettings.
void TEditForm::cbSkinClick(TObject*) { gbSkin->SetEnabled(cbSkin->Checked()); }

// The field is for display: ApplySettings and the preview button take the full path from the list,
// not this short name.
void TEditForm::lstSkinClick(TObject*) { edtSkinFile->SetText(ExtractFileName(lstSkin->FileName())); }

// The preview wears the chosen theme through its own theme component; the other windows keep
// the theme they have.
void TEditForm::btnSkinFormClick(TObject*) {
    const std::string path = lstSkin->FileName();
    // Catches a file that has gone since the list was filled, before the preview tries to load it.
    if (!FileExists(path)) {
        Notice(NoThemeFile);
        return;
    }
    // A preview form without a theme component still opens, just without the chosen theme; without
    // the form nothing happens.
    if (TSkinData* preview = SkinForm ? SkinForm->SkinData() : nullptr) preview->LoadFromFile(path);
    if (SkinForm) SkinForm->ShowModal();
}
