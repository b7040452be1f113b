/*
 * Binds the settings dialog to its stored controls, fills them from the main window's settings and
 * writes them back when the user confirms. FormShow copies EditorProp1 into the preview editor and
 * into propSample, and sets the editor controls from propSample. ApplySettings reads the controls
 * into Form1's settings; both confirming buttons call it first and then spread the result to the
 * page editors, and only OK goes on to write settings to disk. Form1 must exist whenever the
 * dialog is shown or confirmed.
 */
#include "app/win32/EditForm.h"

#include <algorithm>

#include "app/win32/EditorPropKeys.h"
#include "app/win32/MainForm.h"
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMarks.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/base/Exception.h"
#include "framework/core/FileNames.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/IniFiles.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FileListBox.h"
#include "framework/ui/GroupBox.h"
#include "theme/data/SkinStore.h"
#include "theme/data/win32/SkinData.h"
#include "framework/ui/Image.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/TreeView.h"
#include "widgets/win32/FontNameLists.h"
#include "widgets/win32/Region.h"
#include "widgets/win32/Wizard.h"

TEditForm* EditForm = nullptr;

namespace {

// 指定したテーマファイルが存在しませんので / テーマ設定を初期値に戻します
const char* const MissingThemeMessage =
    "\x8ew\x92\xe8\x82\xb5\x82\xbd\x83" "e\x81[\x83}\x83t\x83@\x83" "C\x83\x8b\x82\xaa\x91\xb6\x8d\xdd\x82\xb5\x82\xdc\x82\xb9"
    "\x82\xf1\x82\xcc\x82\xc5\r\n"
    "\x83" "e\x81[\x83}\x90\xdd\x92\xe8\x82\xf0\x8f\x89\x8a\xfa\x92l\x82\xc9\x96\xdf\x82\xb5\x82\xdc\x82\xb7";

// A control of the stored description; a description without it cannot make the dialog.
template <class T>
T* Find(TComponent& owner, const std::string& name) {
    // A control that has the right name but another class fails the cast and throws just as a
    // missing one does.
    T* found = dynamic_cast<T*>(owner.FindComponent(name));
    if (!found) throw Exception("EditForm: " + name + " is missing");
    return found;
}

}  // namespace

const TClassInfo& TEditForm::StaticClass() {
    using C = TEditForm;
    // The strings are the names by which a stored description can refer to the handlers, so a
    // renamed handler needs its new name there too.
    static const TMethodEntry methods[] = {
        PublishedMethod<&C::FormShow>("FormShow"),
        PublishedMethod<&C::tvMenuClick>("tvMenuClick"),
        PublishedMethod<&C::tvMenuKeyUp>("tvMenuKeyUp"),
        PublishedMethod<&C::cbRulaClick>("cbRulaClick"),
        PublishedMethod<&C::rbRula8Click>("rbRula8Click"),
        PublishedMethod<&C::cbLeftBarClick>("cbLeftBarClick"),
        PublishedMethod<&C::cbRowLineClick>("cbRowLineClick"),
        PublishedMethod<&C::cbAutoIndentClick>("cbAutoIndentClick"),
        PublishedMethod<&C::cbFreeCursorClick>("cbFreeCursorClick"),
        PublishedMethod<&C::cbReturnClick>("cbReturnClick"),
        PublishedMethod<&C::cbEofClick>("cbEofClick"),
        PublishedMethod<&C::cbUnderLineClick>("cbUnderLineClick"),
        PublishedMethod<&C::csbTabUpClick>("csbTabUpClick"),
        PublishedMethod<&C::csbTabDownClick>("csbTabDownClick"),
        PublishedMethod<&C::lstFont1Click>("lstFont1Click"),
        PublishedMethod<&C::lstFont1KeyDown>("lstFont1KeyDown"),
        PublishedMethod<&C::lstFontSizeMouseDown>("lstFontSizeMouseDown"),
        PublishedMethod<&C::lstFontSizeKeyDown>("lstFontSizeKeyDown"),
        PublishedMethod<&C::btnFileTypeClick>("btnFileTypeClick"),
        PublishedMethod<&C::cbSkinClick>("cbSkinClick"),
        PublishedMethod<&C::lstSkinClick>("lstSkinClick"),
        PublishedMethod<&C::btnSkinFormClick>("btnSkinFormClick"),
        PublishedMethod<&C::cmbMenuChange>("cmbMenuChange"),
        PublishedMethod<&C::lstShoriMouseDown>("lstShoriMouseDown"),
        PublishedMethod<&C::lstShoriKeyDown>("lstShoriKeyDown"),
        PublishedMethod<&C::btnHenshuClick>("btnHenshuClick"),
        PublishedMethod<&C::btnOkClick>("btnOkClick"),
        PublishedMethod<&C::btnUpdateClick>("btnUpdateClick"),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditForm", &TForm::StaticClass(), {}, methods);
    return info;
}

// The base class runs first, then each control is looked up once by name and kept as a pointer for
// the handlers. One missing control throws, so the dialog does not come up half bound. The order
// of the lookups matters to lstFont1Click, which takes a set lstFont1 as a sign that the controls
// it uses are there.
void TEditForm::AfterConstruction() {
    TForm::AfterConstruction();
    EditForm = this;
    TComponent& self = *this;
    tvMenu = Find<TTreeView>(self, "tvMenu");
    // Every page's node is in sight: the tree is short.
    tvMenu->FullExpand();
    Page = Find<TWizard>(self, "Page");
    Editor1 = Find<TEditor>(self, "Editor1");
    propSample = Find<TEditorProp>(self, "propSample");
    cbAutoIndent = Find<TCheckBox>(self, "cbAutoIndent");
    cbFreeCursor = Find<TCheckBox>(self, "cbFreeCursor");
    cbRula = Find<TCheckBox>(self, "cbRula");
    rbRula8 = Find<TRadioButton>(self, "rbRula8");
    rbRula10 = Find<TRadioButton>(self, "rbRula10");
    cbLeftBar = Find<TCheckBox>(self, "cbLeftBar");
    cbRowLine = Find<TCheckBox>(self, "cbRowLine");
    cbEof = Find<TCheckBox>(self, "cbEof");
    cbReturn = Find<TCheckBox>(self, "cbReturn");
    cbUnderLine = Find<TCheckBox>(self, "cbUnderLine");
    edtTab = Find<TEdit>(self, "edtTab");
    edtFont = Find<TEdit>(self, "edtFont");
    lstFont1 = Find<TFontNameListBox>(self, "lstFont1");
    edtFontSize = Find<TEdit>(self, "edtFontSize");
    lstFontSize = Find<TListBox>(self, "lstFontSize");
    lstFileType = Find<TListBox>(self, "lstFileType");
    cbSkin = Find<TCheckBox>(self, "cbSkin");
    gbSkin = Find<TGroupBox>(self, "gbSkin");
    edtSkinFile = Find<TEdit>(self, "edtSkinFile");
    lstSkin = Find<TFileListBox>(self, "lstSkin");
    SkinStore1 = Find<TSkinStore>(self, "SkinStore1");
    cmbReadCharCode = Find<TComboBox>(self, "cmbReadCharCode");
    cmbWriteCharCode = Find<TComboBox>(self, "cmbWriteCharCode");
    cmbReadLineCode = Find<TComboBox>(self, "cmbReadLineCode");
    cmbWriteLineCode = Find<TComboBox>(self, "cmbWriteLineCode");
    cmbMenu = Find<TComboBox>(self, "cmbMenu");
    lstShori = Find<TListBox>(self, "lstShori");
    edtShoriName = Find<TEdit>(self, "edtShoriName");
}

// The parts remain the prop's own: ApplySettings changes EditorProp1 by writing through them. The
// base colour is not among them and is handled separately.
TEditorSettingsParts TEditForm::PartsOf(TEditorProp* prop) const {
    return {prop->Font(), prop->Caret(), prop->Ruler(), prop->Leftbar(), prop->Marks(), prop->View()};
}

void TEditForm::FormShow(TObject*) {
    // The preview takes the main window's settings and propSample takes the preview's, so both
    // start equal. Changes to propSample then leave EditorProp1 alone until the user confirms.
    Editor1->Assign(Form1->EditorProp1);
    propSample->Assign(Editor1);
    Page->SetActivePage("TOP");

    edtFontSize->SetText(std::to_string(propSample->Font()->Size()));
    // A size that the list does not offer selects no row, while the edit field still shows it.
    lstFontSize->SetItemIndex(lstFontSize->Items()->IndexOf(edtFontSize->Text()));
    edtFont->SetText(propSample->Font()->Name());
    lstFont1->SetValue(propSample->Font()->Name());

    cbRula->SetChecked(propSample->Ruler()->Visible());
    // A gauge range other than 8 or 10 leaves both radio buttons as they were.
    if (propSample->Ruler()->GaugeRange() == 8) rbRula8->SetChecked(true);
    if (propSample->Ruler()->GaugeRange() == 10) rbRula10->SetChecked(true);
    cbLeftBar->SetChecked(propSample->Leftbar()->Visible());
    cbRowLine->SetChecked(propSample->Leftbar()->ShowNumber());
    cbAutoIndent->SetChecked(propSample->Caret()->AutoIndent);
    cbFreeCursor->SetChecked(propSample->Caret()->FreeCaret);
    cbReturn->SetChecked(propSample->Marks()->RetMark()->Visible());
    cbEof->SetChecked(propSample->Marks()->EofMark()->Visible());
    cbUnderLine->SetChecked(propSample->Marks()->Underline()->Visible());
    edtTab->SetText(std::to_string(propSample->Caret()->TabSpaceCount()));

    // Colours have no controls in this dialog, so they are remembered here and handed to
    // EditorProp1 again in ApplySettings.
    FColors = RememberColors(PartsOf(propSample), propSample->Color());
    PrepareGesturePage();

    const TCodeSettings& codes = Form1->CodeSettings;
    // The codes count from 1 and the rows from 0: code 1 selects row 0, and a code of 0 gives -1,
    // which is no selection.
    cmbReadCharCode->SetItemIndex(codes.ReadCharCode - 1);
    cmbWriteCharCode->SetItemIndex(codes.WriteCharCode - 1);
    cmbReadLineCode->SetItemIndex(codes.ReadLineCode - 1);
    cmbWriteLineCode->SetItemIndex(codes.WriteLineCode - 1);

    cbSkin->SetChecked(Form1->WindowSettings.UseSkinFile);
    gbSkin->SetEnabled(cbSkin->Checked());
    edtSkinFile->SetText(ExtractFileName(Form1->WindowSettings.SkinFileName));
    // The list shows the skin folder beside the executable and starts with no row chosen, even
    // when a theme file is in use; its name appears in edtSkinFile.
    lstSkin->SetDirectory(ExtractFilePath(Application->ExeName()) + "skin\\");
    lstSkin->SetItemIndex(-1);
}

void TEditForm::ShowPageOf(TTreeNode* node) {
    // The captions of child nodes double as page names, so a caption and its page must be renamed
    // together. A null node keeps the current page.
    if (node) Page->SetActivePage(node->Parent() ? node->Text() : "TOP");
}

void TEditForm::tvMenuClick(TObject*) {
    // The tree tells of a click before it selects the clicked node: the node under the pointer
    // is the one chosen.
    POINT screen{};
    GetCursorPos(&screen);
    const TPoint at = tvMenu->ScreenToClient(TPoint{screen.x, screen.y});
    TTreeNode* clicked = tvMenu->GetNodeAt(at.X, at.Y);
    // A click on the empty part of the tree hits no node, and the selected one is shown instead.
    ShowPageOf(clicked ? clicked : tvMenu->Selected());
}

// By the time the key is released the selection has moved, so the selected node is the one to
// show.
void TEditForm::tvMenuKeyUp(TObject*, WORD&, TShiftState) { ShowPageOf(tvMenu->Selected()); }

// Takes a snapshot of the controls without checking it: font size and tab width go on as the text
// that was typed. The code entries have a fixed order: read code, write code, read line end, write
// line end.
TSettingsControls TEditForm::Controls() const {
    TSettingsControls c;
    c.FontSize = edtFontSize->Text();
    c.FontName = edtFont->Text();
    c.TabWidth = edtTab->Text();
    c.Ruler = cbRula->Checked();
    c.Ruler8 = rbRula8->Checked();
    c.Ruler10 = rbRula10->Checked();
    c.Leftbar = cbLeftBar->Checked();
    c.RowNumber = cbRowLine->Checked();
    c.AutoIndent = cbAutoIndent->Checked();
    c.FreeCursor = cbFreeCursor->Checked();
    c.RetMark = cbReturn->Checked();
    c.EofMark = cbEof->Checked();
    c.Underline = cbUnderLine->Checked();
    c.CodeEntries = {cmbReadCharCode->Text(), cmbWriteCharCode->Text(), cmbReadLineCode->Text(),
                     cmbWriteLineCode->Text()};
    return c;
}

// Changes Form1's shared settings but neither the page editors nor the settings file; that is left
// to the two buttons that call it.
void TEditForm::ApplySettings() {
    TEditorProp* prop = Form1->EditorProp1;
    ::ApplySettings(Controls(), FColors, PartsOf(prop), Form1->CodeSettings);
    prop->SetColor(FColors.Base);

    TWindowSettings& window = Form1->WindowSettings;
    // The file test is passed in as a function, so ChooseTheme needs no file access of its own. It
    // receives both the path chosen in the list and the one stored so far.
    const TThemeChoice theme = ChooseTheme(cbSkin->Checked(), lstSkin->FileName(), window.SkinFileName,
                                           [](const std::string& path) { return FileExists(path); });
    window.UseSkinFile = theme.UseSkinFile;
    window.SkinFileName = theme.SkinFileName;
    // The outcome is already stored at this point, so the message only informs the user and cannot
    // be used to cancel.
    if (theme.Missing) {
        MessageDlg(MissingThemeMessage, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        edtSkinFile->SetText("");
    }
    // Every open window takes the theme from the manager's timer a moment later.
    TSkinData* data = Form1->SkinData1;
    // Without a theme component the choice is still kept in WindowSettings; it is just not loaded
    // now.
    if (!data) return;
    if (window.UseSkinFile)
        data->LoadFromFile(window.SkinFileName);
    else if (SkinStore1)
        data->LoadFromCollection(SkinStore1, 0);
}

void TEditForm::btnOkClick(TObject*) {
    // This must come first, since everything below copies or saves what it puts into Form1.
    ApplySettings();
    TEditorProp* prop = Form1->EditorProp1;
    const std::string iniName = SettingsFileNameLower(Application->ExeName());
    prop->WriteIni(iniName, "Property", "EditorProp");
    Editor1->Assign(prop);
    Form1->ApplyEditorPropToEditors(Form1);
    // The gesture edits become the live list here, before SaveSettingsToIni writes that list.
    // Leaving the dialog without either button keeps the old ProcessList.
    Form1->ProcessList = Form1->ProcessListEdit;
    TStoredComponents stored;
    // std::copy does not check for room, so the stored array must have at least as many entries as
    // Form1->Fountains.
    std::copy(Form1->Fountains.begin(), Form1->Fountains.end(), stored.Fountains.begin());
    SaveFountainsToIni(iniName, stored);
    {
        // The block ends the ini object's life before the dialog reports its result.
        TIniFile ini(SettingsFileName(Application->ExeName()));
        SaveSettingsToIni(ini, EditorPropKeysOf(*prop), Form1->ProcessList, Form1->CodeSettings,
                          Form1->WindowSettings.UseSkinFile, Form1->WindowSettings.SkinFileName);
    }
    SetModalResult(mrOk);
}

// Does what OK does without the writing, so the settings hold for this run unless a later OK saves
// them. It returns mrOk as well, so the modal result does not tell the two buttons apart.
void TEditForm::btnUpdateClick(TObject*) {
    ApplySettings();
    Editor1->Assign(Form1->EditorProp1);
    Form1->ApplyEditorPropToEditors(Form1);
    Form1->ProcessList = Form1->ProcessListEdit;
    SetModalResult(mrOk);
}
