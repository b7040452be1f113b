// The view commands (translucent window, always on top), the file type of the active page and
// the editing of the six fountains.
#include "app/SettingsFile.h"
#include "app/win32/MainForm.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/FountainEditor.h"
#include "framework/core/Properties.h"
#include "framework/ui/Action.h"
#include "framework/ui/Application.h"

namespace {

// Yields null when no component has that name or when it is not a TAction. The two toggles below
// need the form to hold acTouka and acOnDisplay as actions.
TAction* ActionNamed(TForm1& form, const char* name) { return dynamic_cast<TAction*>(form.FindComponent(name)); }

// The ident of each fountain in [Fountain], in the order of TForm1::Fountains.
constexpr const char* FountainIdents[] = {"TextFountain", "CppFountain", "DelphiFountain",
                                          "SQLFountain",  "HTMLFountain", "RubyFountain"};

}  // namespace

// The check mark is the state: checked means the window is layered now. LoadStartSettings sets the
// same mark when the window starts translucent, which keeps the first toggle in step.
void TForm1::acToukaExecute(TObject*) {
    TAction* action = ActionNamed(*this, "acTouka");
    const LONG style = GetWindowLongA(Handle(), GWL_EXSTYLE);
    if (action->Checked()) {
        action->SetChecked(false);
        SetWindowLongA(Handle(), GWL_EXSTYLE, style & ~WS_EX_LAYERED);
        // Clearing the layered bit does not repaint the window by itself, so the window, its frame
        // and its children are all invalidated here.
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    } else {
        action->SetChecked(true);
        SetWindowLongA(Handle(), GWL_EXSTYLE, style | WS_EX_LAYERED);
        // The layered bit must already be set, or this call fails. Key 255 is the COLORREF of pure
        // red, so pixels of that colour vanish entirely; the rest are drawn at 150 of 255, about
        // 59 percent opaque.
        SetLayeredWindowAttributes(Handle(), 255, 150, LWA_COLORKEY | LWA_ALPHA);
    }
}

void TForm1::acOnDisplayExecute(TObject*) {
    TAction* action = ActionNamed(*this, "acOnDisplay");
    action->SetChecked(!action->Checked());
    // The mark has been flipped already, so it is read here as the new state. The four zeros are
    // ignored because of the no-move and no-size flags.
    SetWindowPos(Handle(), action->Checked() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// fileType must lie in 0 to 5, because it indexes the table directly. Type 3 (HTML) gives fountain
// 4 and type 4 (SQL) gives fountain 3; the other types keep their own number.
void TForm1::SetFileType(int fileType) {
    // The file-type numbers name the fountains in the order text, C/C++, Pascal, HTML, SQL, Ruby.
    static constexpr std::size_t fountainOfType[] = {0, 1, 2, 4, 3, 5};
    EDITOR_INFO& info = ActiveInfo();
    if (!info.Editor) return;
    info.Editor->SetFountain(Fountains[fountainOfType[fileType]]);
    info.FileType = fileType;
    UpdateStatusBar();
}

// The index is a position in Fountains, not a file-type number: 4 edits the HTML fountain and
// writes it under HTMLFountain. When the editor returns false nothing is written.
void TForm1::EditFountain(std::size_t index) {
    if (!TFormFountainEditor::Execute(&TFormFountainEditor::StaticClass(), Fountains[index])) return;
    Fountains[index]->WriteIni(SettingsFileNameLower(Application->ExeName()), "Fountain", FountainIdents[index]);
}

std::span<const TMethodEntry> ViewCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acToukaExecute>("acToukaExecute"),
        PublishedMethod<&TForm1::acOnDisplayExecute>("acOnDisplayExecute"),
        PublishedMethod<&TForm1::acTextExecute>("acTextExecute"),
        PublishedMethod<&TForm1::acCExecute>("acCExecute"),
        PublishedMethod<&TForm1::acDelphiExecute>("acDelphiExecute"),
        PublishedMethod<&TForm1::acSqlExecute>("acSqlExecute"),
        PublishedMethod<&TForm1::acHtmlExecute>("acHtmlExecute"),
        PublishedMethod<&TForm1::acRubyExecute>("acRubyExecute"),
        PublishedMethod<&TForm1::acEditTypeTextExecute>("acEditTypeTextExecute"),
        PublishedMethod<&TForm1::acEditTypeCExecute>("acEditTypeCExecute"),
        PublishedMethod<&TForm1::acEditTypeDelphiExecute>("acEditTypeDelphiExecute"),
        PublishedMethod<&TForm1::acEditTypeSQLExecute>("acEditTypeSQLExecute"),
        PublishedMethod<&TForm1::acEditTypeHTMLExecute>("acEditTypeHTMLExecute"),
        PublishedMethod<&TForm1::acEditTypeRubyExecute>("acEditTypeRubyExecute"),
    };
    return methods;
}
