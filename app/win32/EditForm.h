#pragma once
#include <array>
#include <string>

#include "app/SettingsDialogValues.h"
#include "framework/ui/Form.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TEditor;
class TEditorProp;
class TFileListBox;
class TSkinStore;
class TFontNameListBox;
class TGroupBox;
class TListBox;
class TRadioButton;
class TTreeNode;
class TTreeView;
class TWizard;

// The settings dialog: a tree of pages editing the page editors' look and behaviour through a
// preview, the colouring per file type, the theme, the character-code and line-end settings and
// the mouse-gesture bindings. OK applies, spreads the set to every page editor and writes the
// settings file; "apply without saving" writes nothing. Built from forms/EditForm.dfm.in.
class TEditForm : public TForm {
    TESS_CLASS(TEditForm)
public:
    explicit TEditForm(TComponent* owner) : TForm(owner) {}
    void AfterConstruction() override;

    // Opening.
    void FormShow(TObject*);
    // The tree.
    void tvMenuClick(TObject*);
    void tvMenuKeyUp(TObject*, WORD& key, TShiftState shift);
    // The preview.
    void cbRulaClick(TObject*);
    void rbRula8Click(TObject*);
    void cbLeftBarClick(TObject*);
    void cbRowLineClick(TObject*);
    void cbAutoIndentClick(TObject*);
    void cbFreeCursorClick(TObject*);
    void cbReturnClick(TObject*);
    void cbEofClick(TObject*);
    void cbUnderLineClick(TObject*);
    void csbTabUpClick(TObject*) { StepTabWidth(true); }
    void csbTabDownClick(TObject*) { StepTabWidth(false); }
    void lstFont1Click(TObject*);
    void lstFont1KeyDown(TObject*, WORD& key, TShiftState shift);
    void lstFontSizeMouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y);
    void lstFontSizeKeyDown(TObject*, WORD& key, TShiftState shift);
    // Colouring per file type and the theme.
    void btnFileTypeClick(TObject*);
    void cbSkinClick(TObject*);
    void lstSkinClick(TObject*);
    void btnSkinFormClick(TObject*);
    // The gesture page.
    void cmbMenuChange(TObject*);
    void lstShoriMouseDown(TObject*, TMouseButton button, TShiftState shift, int x, int y);
    void lstShoriKeyDown(TObject*, WORD& key, TShiftState shift);
    void btnHenshuClick(TObject*);
    // Applying and confirming.
    void ApplySettings();
    void btnOkClick(TObject*);
    void btnUpdateClick(TObject*);

    // Fills the eight arrow pictures from a gesture's direction digits.
    void ShowGestureArrows(const std::string& digits);

    TTreeView* tvMenu = nullptr;
    TWizard* Page = nullptr;
    TEditor* Editor1 = nullptr;
    TEditorProp* propSample = nullptr;
    TCheckBox* cbAutoIndent = nullptr;
    TCheckBox* cbFreeCursor = nullptr;
    TCheckBox* cbRula = nullptr;
    TRadioButton* rbRula8 = nullptr;
    TRadioButton* rbRula10 = nullptr;
    TCheckBox* cbLeftBar = nullptr;
    TCheckBox* cbRowLine = nullptr;
    TCheckBox* cbEof = nullptr;
    TCheckBox* cbReturn = nullptr;
    TCheckBox* cbUnderLine = nullptr;
    TEdit* edtTab = nullptr;
    TEdit* edtFont = nullptr;
    // Raises its click also when it loads, before AfterConstruction finds the controls.
    TFontNameListBox* lstFont1 = nullptr;
    TEdit* edtFontSize = nullptr;
    TListBox* lstFontSize = nullptr;
    TListBox* lstFileType = nullptr;
    TCheckBox* cbSkin = nullptr;
    TGroupBox* gbSkin = nullptr;
    TEdit* edtSkinFile = nullptr;
    TFileListBox* lstSkin = nullptr;
    TSkinStore* SkinStore1 = nullptr;  // item 0 holds the built-in theme
    TComboBox* cmbReadCharCode = nullptr;
    TComboBox* cmbWriteCharCode = nullptr;
    TComboBox* cmbReadLineCode = nullptr;
    TComboBox* cmbWriteLineCode = nullptr;
    TComboBox* cmbMenu = nullptr;
    TListBox* lstShori = nullptr;
    TEdit* edtShoriName = nullptr;

private:
    // A root node shows the first page, any other node the page of its caption.
    void ShowPageOf(TTreeNode* node);
    // propSample to the preview.
    void ShowSample();
    void StepTabWidth(bool up);
    TEditorSettingsParts PartsOf(TEditorProp* prop) const;
    TSettingsControls Controls() const;
    // The group the gesture page shows (0 … 5) and the row of its list's item.
    int ShownGroup() const;
    void ShowRow(int row);
    void ShowGroup(int group);
    void PrepareGesturePage();

    TRememberedColors FColors;
};

extern TEditForm* EditForm;

class TCustomListBox;
// The item a list box is about to move its selection to with Up or Down, which it does only
// after the key handlers ran; -1 for other keys and at the ends.
int ItemAfterArrowKey(const TCustomListBox& list, WORD key);
