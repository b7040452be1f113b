#pragma once
#include <string>

#include "framework/ui/Form.h"

class TCheckBox;
class TComboBox;

// The grep dialog: pattern, folder (typed or picked) and file mask with the four option boxes;
// OK hands them to the main window.
class TGrepForm : public TForm {
    TESS_CLASS(TGrepForm)
public:
    explicit TGrepForm(TComponent* owner) : TForm(owner) {}
    ~TGrepForm() override;
    void AfterConstruction() override;

    void btnOkClick(TObject*);
    void btnCancelClick(TObject*);
    void btnDirClick(TObject*);
    void cmbSearchKeyDown(TObject*, WORD& key, TShiftState);
    void cmbDirKeyDown(TObject*, WORD& key, TShiftState);
    void cmbFileTypeKeyDown(TObject*, WORD& key, TShiftState);

    TComboBox* cmbSearch = nullptr;
    TComboBox* cmbDir = nullptr;
    TComboBox* cmbFileType = nullptr;
    TCheckBox* cbUpperStr = nullptr;
    TCheckBox* cbSeiki = nullptr;
    TCheckBox* cbLine = nullptr;
    TCheckBox* cbFileName = nullptr;

protected:
    void Dispatch(TMessage& message) override;
};

extern TGrepForm* GrepForm;

// The platform's folder picker owned by the window: the chosen folder's path, "" when cancelled.
std::string BrowseForFolder(HWND owner);
