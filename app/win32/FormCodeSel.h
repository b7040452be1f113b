#pragma once
#include <optional>
#include <string>

#include "framework/ui/Form.h"

class TButton;
class TLabel;
class TListView;

// The dialog that asks for a file's character code when it is opened or saved with a chosen
// code, or when detection could not tell. Each row of its list stands for one code.
class TFormCodeSel : public TForm {
    TESS_CLASS(TFormCodeSel)
public:
    explicit TFormCodeSel(TComponent* owner) : TForm(owner) {}
    void AfterConstruction() override;

    // The texts above the list and of the OK button, which differ between opening and saving.
    void SetTexts(const std::string& message1, const std::string& message2, const std::string& okCaption);
    // Shows the dialog; the code of the chosen row (no row chosen counts as the first), or
    // nothing when it did not end with OK.
    std::optional<int> AskCode();
    // The code a row stands for.
    static int CodeOfRow(int row);

    void FormKeyDown(TObject*, WORD& key, TShiftState shift);
    void FormShow(TObject*);

    TLabel* lblMsg1 = nullptr;
    TLabel* lblMsg2 = nullptr;
    TButton* btnOk = nullptr;
    TListView* lstCode = nullptr;
};

extern TFormCodeSel* FormCodeSel;

// Texts of the dialog when it asks before reading and before saving.
void SetCodeSelForOpening(TFormCodeSel& dialog);
void SetCodeSelForSaving(TFormCodeSel& dialog);
