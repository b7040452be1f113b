#pragma once
#include <string>

#include "framework/ui/Form.h"

class TButton;
class TEdit;
class TImageList;
class TListItem;
class TListView;

// The macro dialog: the script files of the macro folder and its sub-folders in two lists, "*.c"
// files run as dezA and "*.rb" files as Ruby; the chosen file runs in the result pane or opens in
// a page.
class TfrmMacro : public TForm {
    TESS_CLASS(TfrmMacro)
public:
    explicit TfrmMacro(TComponent* owner) : TForm(owner) {}
    void AfterConstruction() override;

    // The folder whose files are listed, read from the settings file at every showing.
    std::string MacroFolder;

    void FormShow(TObject*);
    void FillMacroLists();
    void lstFileScriptSelectItem(TObject* sender, TListItem* item, bool selected);
    void lstFileScriptKeyDown(TObject* sender, WORD& key, TShiftState shift);
    void btnRunClick(TObject*);
    void btnOpenClick(TObject*);
    void btnCancelClick(TObject*) { Close(); }
    void FormKeyDown(TObject*, WORD& key, TShiftState shift);

    TEdit* edtSelectFile = nullptr;  // the chosen file's name; its hint holds the full path
    TEdit* edtDir = nullptr;
    TListView* lstFileScript = nullptr;
    TListView* lstFileRuby = nullptr;
    TButton* btnRun = nullptr;
    TImageList* ImageList1 = nullptr;

private:
    void ChooseSelectedItem(TListView& list);
};

extern TfrmMacro* frmMacro;
