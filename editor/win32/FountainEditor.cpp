/*
 * Runs the modal dialog that edits a fountain's colours, bracket pairs, reserved words and file
 * extensions. Fill copies the fountain into the list box and two editors, the handlers work on
 * those copies alone, and Button_OkClick writes them back, so cancelling leaves the fountain as it
 * was. Each list row carries its own object, either a bracket item or a colour, and EntryBracket
 * and EntryColor tell them apart. After a change of selection or rows, ListBox_ColorsClick has to
 * run, as it points the colour manager and the bracket controls at the current entry.
 */
#include "editor/win32/FountainEditor.h"

#include <algorithm>

#include "editor/PropertyUtils.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/ColorGrid.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorColorManager.h"
#include "editor/win32/SystemHelp.h"
#include "framework/core/Format.h"
#include "framework/core/Properties.h"
#include "framework/core/StringRoutines.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FileDialogs.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListBox.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"
#include "framework/ui/TabControl.h"

namespace {

// The entry that every "Same" button passes over.
const char SelectEntry[] = "Select";

// The help topic of each control that has one. The framework's controls keep no help context of
// their own, so the dialog keeps them.
const std::pair<const char*, int> HelpContexts[] = {
    {"ListBox_Colors", 110100},     {"ColorGrid1", 110110},           {"Button_SameBkColor", 110120},
    {"Button_SameColor", 110130},   {"Button_Samestyle", 110140},     {"GroupBox_FontStyle", 110150},
    {"Edit_LeftBracket", 110160},   {"Edit_RightBracket", 110170},    {"Button_BracketNew", 110180},
    {"Button_BracketUpdate", 110190}, {"Button_BracketRemove", 110200}, {"Editor_FileExt", 110210},
    {"Editor_Reserve", 120100},     {"Button_ReserveLoad", 120110},   {"Button_ReserveSave", 120120},
};

// The row text of a bracket entry: "{" and "}" give "{ }". The space is always there, so such a
// text never equals a property name, which UpdateFountainColors relies on.
std::string BracketText(const TFountainBracketItem& item) { return item.LeftBracket + " " + item.RightBracket; }

// Joins the names in the table's order, whatever order the styles were set in: bold and underline
// give "fsBold, fsUnderline". No style gives an empty text.
std::string StyleNames(TFontStyles style) {
    static const std::pair<TFontStyle, const char*> names[] = {{TFontStyle::fsBold, "fsBold"},
                                                               {TFontStyle::fsItalic, "fsItalic"},
                                                               {TFontStyle::fsUnderline, "fsUnderline"},
                                                               {TFontStyle::fsStrikeOut, "fsStrikeOut"}};
    std::string text;
    for (const auto& [value, name] : names) {
        if (!style.Contains(value)) continue;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

void ShowError(const std::string& text) { MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbOK}); }

}  // namespace

const TClassInfo& TFormFountainEditor::StaticClass() {
    using F = TFormFountainEditor;
    // Each handler is published under a name given as text, so renaming a method means changing
    // its string here as well.
    static const TMethodEntry methods[] = {
        PublishedMethod<&F::FormCreate>("FormCreate"),
        PublishedMethod<&F::FormDestroy>("FormDestroy"),
        PublishedMethod<&F::FormShow>("FormShow"),
        PublishedMethod<&F::ListBox_ColorsClick>("ListBox_ColorsClick"),
        PublishedMethod<&F::Edit_BracketChange>("Edit_BracketChange"),
        PublishedMethod<&F::Button_BracketNewClick>("Button_BracketNewClick"),
        PublishedMethod<&F::Button_BracketUpdateClick>("Button_BracketUpdateClick"),
        PublishedMethod<&F::Button_BracketRemoveClick>("Button_BracketRemoveClick"),
        PublishedMethod<&F::Button_SameBkColorClick>("Button_SameBkColorClick"),
        PublishedMethod<&F::Button_SameColorClick>("Button_SameColorClick"),
        PublishedMethod<&F::Button_SamestyleClick>("Button_SamestyleClick"),
        PublishedMethod<&F::Button_ReserveLoadClick>("Button_ReserveLoadClick"),
        PublishedMethod<&F::Button_ReserveSaveClick>("Button_ReserveSaveClick"),
        PublishedMethod<&F::Button_OkClick>("Button_OkClick"),
        PublishedMethod<&F::Button_HelpClick>("Button_HelpClick"),
    };
    static const TClassInfo info = ClassInfoOf<F>("TFormFountainEditor", &TForm::StaticClass(), {}, methods);
    return info;
}

TFormFountainEditor::TFormFountainEditor(TComponent* owner) : TForm(owner) {}

// The form's own destructor raises OnDestroy only after this class's members are gone: the copies
// and the colour manager go here, once.
TFormFountainEditor::~TFormFountainEditor() {
    // With the event cleared, the base destructor cannot call FormDestroy a second time.
    OnDestroy = nullptr;
    FormDestroy(this);
}

// The class argument is not used. A null fountain answers false before any form is made, the same
// answer as a cancelled dialog.
bool TFormFountainEditor::Execute(TClass, TFountain* fountain) {
    if (!fountain) return false;
    // The pointer deletes the form on every way out, exceptions included, even though Application
    // is given as its owner.
    std::unique_ptr<TFormFountainEditor> form(TCustomForm::Create<TFormFountainEditor>(Application));
    return form->EditFountain(fountain);
}

bool EditFountain(TFountain* fountain) {
    return TFormFountainEditor::Execute(&TFormFountainEditor::StaticClass(), fountain);
}

bool TFormFountainEditor::EditFountain(TFountain* fountain) {
    // The entries must be in place before the form shows, because FormShow selects the first of
    // them.
    Fill(fountain);
    return ShowModal() == mrOk;
}

// Finds a component of the form by name and checks its type. A missing one and one of another type
// both throw, so a mismatch shows while the form is being created and not as a null pointer in
// some later handler.
template <class T>
T* TFormFountainEditor::Part(const char* name) {
    auto* part = dynamic_cast<T*>(FindComponent(name));
    if (!part) throw Exception(Format("The fountain dialog's description has no %s.", {name}));
    return part;
}

// The names must match the form's description exactly as FindComponent looks them up. Every other
// method relies on these pointers, so this has to run before Fill.
void TFormFountainEditor::FormCreate(TObject*) {
    PageControl1 = Part<TPageControl>("PageControl1");
    ListBox_Colors = Part<TListBox>("ListBox_Colors");
    Panel1 = Part<TPanel>("Panel1");
    Label3 = Part<TLabel>("Label3");
    Label4 = Part<TLabel>("Label4");
    ColorGrid1 = Part<TColorGrid>("ColorGrid1");
    Button_SameBkColor = Part<TButton>("Button_SameBkColor");
    Button_SameColor = Part<TButton>("Button_SameColor");
    Button_Samestyle = Part<TButton>("Button_Samestyle");
    CheckBox1 = Part<TCheckBox>("CheckBox1");
    CheckBox2 = Part<TCheckBox>("CheckBox2");
    CheckBox3 = Part<TCheckBox>("CheckBox3");
    Edit_LeftBracket = Part<TEdit>("Edit_LeftBracket");
    Edit_RightBracket = Part<TEdit>("Edit_RightBracket");
    Button_BracketNew = Part<TButton>("Button_BracketNew");
    Button_BracketUpdate = Part<TButton>("Button_BracketUpdate");
    Button_BracketRemove = Part<TButton>("Button_BracketRemove");
    Editor_FileExt = Part<TEditor>("Editor_FileExt");
    Editor_Reserve = Part<TEditor>("Editor_Reserve");
    Button_Ok = Part<TButton>("Button_Ok");
    OpenDialog1 = Part<TOpenDialog>("OpenDialog1");
    SaveDialog1 = Part<TSaveDialog>("SaveDialog1");
    // Made last, since it takes controls that the lines above have just found.
    FColorManager =
        std::make_unique<TEditorColorManager>(ColorGrid1, Panel1, Label4, Label3, CheckBox1, CheckBox2, CheckBox3);
}

void TFormFountainEditor::FormDestroy(TObject*) {
    ClearEntries();
    FColorManager.reset();
}

// The list's entries own their copies.
void TFormFountainEditor::ClearEntries() {
    // The list box is still null if FormCreate failed before reaching it, and the destructor comes
    // through here all the same.
    if (!ListBox_Colors) return;
    TStrings* items = ListBox_Colors->Items();
    // Clearing the list drops only the pointers, so the objects are deleted while they can still
    // be reached.
    for (int i = 0; i < items->Count(); ++i) delete items->Objects(i);
    items->Clear();
}

// Null for an index out of range, including the -1 of an empty selection, and for a row that holds
// a plain colour. Handlers can therefore pass ItemIndex straight in.
TFountainBracketItem* TFormFountainEditor::EntryBracket(int index) const {
    if (index < 0 || index >= ListBox_Colors->Items()->Count()) return nullptr;
    return dynamic_cast<TFountainBracketItem*>(ListBox_Colors->Items()->Objects(index));
}

// The colour to edit for either kind of row. The result belongs to the row, so it is good only
// until that row is removed or the list is cleared.
TFountainColor* TFormFountainEditor::EntryColor(int index) const {
    if (index < 0 || index >= ListBox_Colors->Items()->Count()) return nullptr;
    // A bracket row answers with the colour inside the bracket item, so that editing the colour
    // changes the bracket's copy.
    if (TFountainBracketItem* bracket = EntryBracket(index)) return bracket->ItemColor();
    return dynamic_cast<TFountainColor*>(ListBox_Colors->Items()->Objects(index));
}

// The entries come in the order of the fountain's published properties, so the brackets stand
// where the Brackets property is met.
void TFormFountainEditor::Fill(TFountain* fountain) {
    // Only the pointer is kept, for OK to write to; the fountain has to outlive the dialog.
    FFountain = fountain;
    TStrings* items = ListBox_Colors->Items();
    items->BeginUpdate();
    ClearEntries();
    // The callback gets the object that holds each property as `instance`. That is how a colour
    // inside a bracket is told from a colour of the fountain itself.
    EnumProperties(fountain, {TTypeKind::tkClass}, [items](TObject* instance, const TPropInfo& prop, const TTypeInfo&) {
        auto* color = dynamic_cast<TFountainColor*>(GetObjectProp(instance, prop));
        if (!color) return;
        // For a bracket the whole item is copied, not only its colour, because the dialog edits
        // both bracket texts too.
        if (auto* bracket = dynamic_cast<TFountainBracketItem*>(instance)) {
            auto copy = std::make_unique<TFountainBracketItem>(nullptr);
            copy->Assign(bracket);
            const std::string text = BracketText(*copy);
            items->AddObject(text, copy.release());
            return;
        }
        auto copy = std::make_unique<TFountainColor>();
        copy->Assign(color);
        // The property's name is the row's text and also the key by which UpdateFountainColors
        // finds the colour again, so it must not be translated or decorated.
        items->AddObject(prop.Name, copy.release());
    });
    items->EndUpdate();
    Editor_Reserve->Lines()->Assign(fountain->ReserveWordList());
    Editor_FileExt->Lines()->Assign(fountain->FileExtList());
}

void TFormFountainEditor::FormShow(TObject*) {
    PageControl1->SetActivePageIndex(0);
    SetActiveControl(ListBox_Colors);
    // -1 selects nothing when the list is empty; the click handler copes with that.
    ListBox_Colors->SetItemIndex(ListBox_Colors->Items()->Count() > 0 ? 0 : -1);
    ListBox_ColorsClick(this);
}

// Brings all the controls in line with the selected row. It is also called directly by the other
// handlers after they change the list, and with nothing selected it hands the colour manager null
// and disables the bracket controls.
void TFormFountainEditor::ListBox_ColorsClick(TObject*) {
    const int index = ListBox_Colors->ItemIndex();
    FColorManager->SetFountainColor(EntryColor(index));
    TFountainBracketItem* bracket = EntryBracket(index);
    Button_BracketRemove->SetEnabled(bracket != nullptr);
    Edit_LeftBracket->SetEnabled(bracket != nullptr);
    Edit_RightBracket->SetEnabled(bracket != nullptr);
    // A row that is not a bracket empties both edits, so texts of an earlier bracket cannot
    // linger.
    Edit_LeftBracket->SetText(bracket ? bracket->LeftBracket : "");
    Edit_RightBracket->SetText(bracket ? bracket->RightBracket : "");
    // Called outright, so the Update button is right whether or not setting the texts raised a
    // change event.
    Edit_BracketChange(this);
}

// Update is possible only on a bracket row with both texts filled in. With "(" on the left and
// nothing on the right it stays disabled.
void TFormFountainEditor::Edit_BracketChange(TObject*) {
    Button_BracketUpdate->SetEnabled(EntryBracket(ListBox_Colors->ItemIndex()) && !Edit_LeftBracket->Text().empty() &&
                                     !Edit_RightBracket->Text().empty());
}

// Adds an empty bracket row and selects it. The texts come later: the user fills in the edits and
// presses Update.
void TFormFountainEditor::Button_BracketNewClick(TObject*) {
    auto item = std::make_unique<TFountainBracketItem>(nullptr);
    ListBox_Colors->Items()->AddObject("", item.release());
    // The new row is taken to be the last: with 12 rows before, it has index 12.
    ListBox_Colors->SetItemIndex(ListBox_Colors->Items()->Count() - 1);
    ListBox_ColorsClick(this);
}

// Typing in the edits changes nothing by itself; only here do the texts reach the entry. The row
// keeps its object, and only the text shown is replaced.
void TFormFountainEditor::Button_BracketUpdateClick(TObject*) {
    const int index = ListBox_Colors->ItemIndex();
    TFountainBracketItem* bracket = EntryBracket(index);
    if (!bracket) return;
    bracket->LeftBracket = Edit_LeftBracket->Text();
    bracket->RightBracket = Edit_RightBracket->Text();
    ListBox_Colors->Items()->SetStrings(index, BracketText(*bracket));
    // Set again so that the same row stays selected whatever replacing its text did to the
    // selection.
    ListBox_Colors->SetItemIndex(index);
    ListBox_ColorsClick(this);
}

// Only bracket rows can go. The colours of the fountain's own properties stay, as EntryBracket
// answers null for them.
void TFormFountainEditor::Button_BracketRemoveClick(TObject*) {
    const int index = ListBox_Colors->ItemIndex();
    TFountainBracketItem* bracket = EntryBracket(index);
    if (!bracket) return;
    delete bracket;
    ListBox_Colors->Items()->Delete(index);
    // The next row moves up into the selection: removing row 2 of 5 selects the new row 2.
    // Removing the last, index 4, gives min(4, 3) = 3, and removing the only row gives -1.
    ListBox_Colors->SetItemIndex(std::min(index, ListBox_Colors->Items()->Count() - 1));
    ListBox_ColorsClick(this);
}

// Asks once, then applies `change` to every row except one named "Select", brackets included.
// `change` is a plain function pointer, so the lambdas passed in cannot capture anything; the
// value to spread comes to them through `source`.
void TFormFountainEditor::ChangeAll(const std::string& question,
                                   void (*change)(TFountainColor& target, const TFountainColor& source)) {
    const TFountainColor* source = EntryColor(ListBox_Colors->ItemIndex());
    if (!source) return;
    if (MessageDlg(question, TMsgDlgType::mtConfirmation, mbOKCancel) != mrOk) return;
    // The selected entry is itself among the targets, so the values are taken from a copy that no
    // call to `change` can alter.
    TFountainColor chosen;
    chosen.Assign(source);
    // EntryColor is dereferenced without a test, so each row has to carry a colour or a bracket,
    // as Fill and Button_BracketNewClick see to.
    for (int i = 0; i < ListBox_Colors->Items()->Count(); ++i)
        if (ListBox_Colors->Items()->Strings(i) != SelectEntry) change(*EntryColor(i), chosen);
    // The selected row is loaded again so that the controls show its colours after the change.
    ListBox_ColorsClick(this);
}

void TFormFountainEditor::Button_SameBkColorClick(TObject*) {
    const TFountainColor* source = EntryColor(ListBox_Colors->ItemIndex());
    // The question names the colour, so the entry is needed before ChangeAll looks it up for
    // itself. With nothing selected no question appears.
    if (!source) return;
    ChangeAll("Change all BkColor to " + ColorToString(source->BkColor()),
              [](TFountainColor& target, const TFountainColor& from) { target.SetBkColor(from.BkColor()); });
}

void TFormFountainEditor::Button_SameColorClick(TObject*) {
    const TFountainColor* source = EntryColor(ListBox_Colors->ItemIndex());
    if (!source) return;
    ChangeAll("Change all Color to " + ColorToString(source->Color()),
              [](TFountainColor& target, const TFountainColor& from) { target.SetColor(from.Color()); });
}

void TFormFountainEditor::Button_SamestyleClick(TObject*) {
    const TFountainColor* source = EntryColor(ListBox_Colors->ItemIndex());
    if (!source) return;
    // Bold and italic ask "Change all Style to [ fsBold, fsItalic ]". An entry without styles
    // gives empty brackets and clears the style everywhere.
    ChangeAll("Change all Style to [ " + StyleNames(source->Style()) + " ]",
              [](TFountainColor& target, const TFountainColor& from) { target.SetStyle(from.Style()); });
}

// A file that cannot be read leaves the words as they were; one that cannot be written leaves
// the old file: either way the user is told.
void TFormFountainEditor::Button_ReserveLoadClick(TObject*) {
    if (!OpenDialog1->Execute()) return;
    try {
        // The file is read into a list of its own, and the editor is touched only after the read
        // has succeeded.
        TStringList words;
        words.LoadFromFile(OpenDialog1->FileName());
        Editor_Reserve->Lines()->Assign(&words);
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

void TFormFountainEditor::Button_ReserveSaveClick(TObject*) {
    if (!SaveDialog1->Execute()) return;
    try {
        Editor_Reserve->Lines()->SaveToFile(SaveDialog1->FileName());
    } catch (const Exception& e) {
        ShowError(e.Message());
    }
}

// Replaces the fountain's brackets by the rows' copies, in list order. The rows hold objects of
// their own, so clearing the collection does not take away what is then copied from.
void TFormFountainEditor::UpdateBrackets() {
    TFountainBracketCollection* brackets = FFountain->Brackets();
    brackets->Clear();
    for (int i = 0; i < ListBox_Colors->Items()->Count(); ++i)
        if (TFountainBracketItem* bracket = EntryBracket(i)) brackets->Add()->Assign(bracket);
}

// Writes each plain colour back to the property it came from, found by name and not by position,
// because bracket rows may have been added or removed in between.
void TFormFountainEditor::UpdateFountainColors() {
    TStrings* items = ListBox_Colors->Items();
    EnumProperties(FFountain, {TTypeKind::tkClass}, [&](TObject* instance, const TPropInfo& prop, const TTypeInfo&) {
        auto* color = dynamic_cast<TFountainColor*>(GetObjectProp(instance, prop));
        // Brackets are left out here, as UpdateBrackets has already rebuilt them.
        if (!color || dynamic_cast<TFountainBracketItem*>(instance)) return;
        for (int i = 0; i < items->Count(); ++i) {
            // The comparison ignores case, and the first row that matches is used. A property
            // without a row keeps its colour.
            if (!SameText(items->Strings(i), prop.Name)) continue;
            color->Assign(EntryColor(i));
            return;
        }
    });
}

// Nothing is applied when the fountain cannot take every bracket; a failure on the way keeps the
// dialog open, so OK never answers a change that did not happen.
void TFormFountainEditor::Button_OkClick(TObject*) {
    int brackets = 0;
    // Counted before the fountain is touched, because UpdateBrackets starts by clearing the old
    // brackets.
    for (int i = 0; i < ListBox_Colors->Items()->Count(); ++i)
        if (EntryBracket(i)) ++brackets;
    if (brackets > TFountainBracketCollection::MaxBrackets) {
        SetModalResult(mrNone);
        // The second number is the excess: two brackets over the limit ask for two to be removed.
        ShowError(Format("A fountain holds at most %d brackets; remove %d before pressing OK.",
                         {TFountainBracketCollection::MaxBrackets, brackets - TFountainBracketCollection::MaxBrackets}));
        return;
    }
    TNotifyEventList* listeners = FFountain->NotifyEventList();
    // Holds the listeners' notifications together over the four changes below. Each way out must
    // call EndUpdate exactly once to match this.
    listeners->BeginUpdate();
    try {
        UpdateBrackets();
        UpdateFountainColors();
        TStringList words;
        // The fountain is handed a plain copy of the words, not the editor's own Lines object; the
        // extensions go the same way.
        words.Assign(Editor_Reserve->Lines());
        FFountain->SetReserveWordList(&words);
        TStringList extensions;
        extensions.Assign(Editor_FileExt->Lines());
        FFountain->SetFileExtList(&extensions);
    } catch (...) {
        // The update is closed on the failing path too, before the exception goes on; otherwise
        // the listeners would stay held after the dialog.
        listeners->EndUpdate();
        SetModalResult(mrNone);
        throw;
    }
    listeners->EndUpdate();
}

// Opens the help file's topic finder for the whole dialog, unlike WMHelp, which shows the topic of
// one control.
void TFormFountainEditor::Button_HelpClick(TObject*) {
    SystemHelp().WinHelp(Handle(), FountainHelpFile, HELP_FINDER, 0);
}

// Takes WM_HELP before the base class sees it; every other message goes on to TForm.
void TFormFountainEditor::Dispatch(TMessage& message) {
    if (message.Msg == WM_HELP) {
        WMHelp(message);
        return;
    }
    TForm::Dispatch(message);
}

// A control's own help topic shows in a pop-up; menus and controls without a topic have none.
void TFormFountainEditor::WMHelp(TMessage& message) {
    // Set before the tests, so the message counts as handled even when no help is shown.
    message.Result = 1;
    const auto* info = reinterpret_cast<const HELPINFO*>(message.LParam);
    if (!info || info->iContextType != HELPINFO_WINDOW) return;
    HWND window = static_cast<HWND>(info->hItemHandle);
    TWinControl* control = FindControl(window);
    // A window that belongs to no control of the framework gives a null control and so topic 0,
    // which ends the request.
    const int context = HelpContextOf(control);
    if (context == 0) return;
    DWORD ids[4] = {static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(window)), static_cast<DWORD>(context), 0, 0};
    SystemHelp().WinHelp(window, FountainHelpFile, HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(ids));
}

// Looks the control up by name in the table above: Button_SameColor gives 110130. 0 means no
// topic, and it is also the answer for null and for a control that this form does not own, even if
// its name is in the table.
int TFormFountainEditor::HelpContextOf(const TComponent* control) const {
    if (!control || control->Owner() != this) return 0;
    for (const auto& [name, context] : HelpContexts)
        if (control->Name() == name) return context;
    return 0;
}

// Makes the dialog's class known to the framework by name; the editor's start-up calls this.
void RegisterFountainEditorClasses() { RegisterClasses({&TFormFountainEditor::StaticClass()}); }
