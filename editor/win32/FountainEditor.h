#pragma once
#include <memory>
#include <string>

#include "framework/ui/Form.h"
#include "framework/ui/WinApi.h"

class TButton;
class TCheckBox;
class TColorGrid;
class TEdit;
class TEditor;
class TEditorColorManager;
class TFountain;
class TFountainBracketItem;
class TFountainColor;
class TLabel;
class TListBox;
class TOpenDialog;
class TPageControl;
class TPanel;
class TSaveDialog;

// The help file of the fountain dialog's topics.
inline constexpr const char* FountainHelpFile = "VOzud.hlp";

// Edits one fountain: the colour and style of each token class and bracket, the bracket pairs,
// the reserved words and the file extensions. Each list entry holds a copy; the fountain takes
// the copies only on OK, inside one update of its listener list, so its editors are told once.
class TFormFountainEditor : public TForm {
    TESS_CLASS(TFormFountainEditor)
public:
    explicit TFormFountainEditor(TComponent* owner);
    ~TFormFountainEditor() override;

    // False at once without a fountain; otherwise shows the dialog modally and answers whether
    // it was closed with OK.
    static bool Execute(TClass formClass, TFountain* fountain);
    bool EditFountain(TFountain* fountain);
    // Fills the dialog from the fountain; EditFountain does this before showing it.
    void Fill(TFountain* fountain);

    void FormCreate(TObject*);
    void FormDestroy(TObject*);
    void FormShow(TObject*);
    void ListBox_ColorsClick(TObject*);
    void Edit_BracketChange(TObject*);
    void Button_BracketNewClick(TObject*);
    void Button_BracketUpdateClick(TObject*);
    void Button_BracketRemoveClick(TObject*);
    void Button_SameBkColorClick(TObject*);
    void Button_SameColorClick(TObject*);
    void Button_SamestyleClick(TObject*);
    void Button_ReserveLoadClick(TObject*);
    void Button_ReserveSaveClick(TObject*);
    void Button_OkClick(TObject*);
    void Button_HelpClick(TObject*);

    TPageControl* PageControl1 = nullptr;
    TListBox* ListBox_Colors = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TColorGrid* ColorGrid1 = nullptr;
    TButton* Button_SameBkColor = nullptr;
    TButton* Button_SameColor = nullptr;
    TButton* Button_Samestyle = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TEdit* Edit_LeftBracket = nullptr;
    TEdit* Edit_RightBracket = nullptr;
    TButton* Button_BracketNew = nullptr;
    TButton* Button_BracketUpdate = nullptr;
    TButton* Button_BracketRemove = nullptr;
    TEditor* Editor_FileExt = nullptr;
    TEditor* Editor_Reserve = nullptr;
    TButton* Button_Ok = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;

    TFountain* Fountain() const { return FFountain; }
    // The colour of a list entry: the colour copy, or the bracket copy's colour; null for none.
    TFountainColor* EntryColor(int index) const;
    TFountainBracketItem* EntryBracket(int index) const;
    // The help topic of one of the dialog's controls, 0 for none.
    int HelpContextOf(const TComponent* control) const;

protected:
    void Dispatch(TMessage& message) override;

private:
    template <class T>
    T* Part(const char* name);
    void ClearEntries();
    void UpdateBrackets();
    void UpdateFountainColors();
    // Asks with OK and Cancel; on OK gives every entry but "Select" the change.
    void ChangeAll(const std::string& question, void (*change)(TFountainColor& target, const TFountainColor& source));
    void WMHelp(TMessage& message);

    TFountain* FFountain = nullptr;
    std::unique_ptr<TEditorColorManager> FColorManager;
};

// Shows the fountain dialog for `fountain`; true when closed with OK.
bool EditFountain(TFountain* fountain);

// Makes the dialog's classes known to the readers of stored descriptions.
void RegisterFountainEditorClasses();
