/*
 * Sets up the main window, routes the window messages it handles itself and runs the way out of
 * the program. The class record joins the handler lists of all command areas, and
 * AfterConstruction looks up the components of the stored description by name and keeps pointers
 * for the commands to use. Closing the window and the exit action share AskToQuit, while the exit
 * menu item goes straight to the questions about modified pages. Both ways save the recent files
 * and then call EndProcess, which by default ends the process on the spot.
 */
#include "app/win32/MainForm.h"

#include <shellapi.h>

#include "app/win32/ActionImages.h"
#include "app/win32/MainTexts.h"
#include "app/win32/RubyLibrary.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "editor/win32/KeyMacro.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/CommonDialog.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Image.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Bitmap.h"
#include "theme/data/win32/SkinData.h"
#include "framework/ui/Label.h"
#include "framework/ui/MessageDialogs.h"
#include "framework/ui/Panel.h"
#include "textlib/calculator/Calculator.h"
#include "textlib/grep/Grep.h"
#include "framework/ui/PopupMenu.h"
#include "script/scripter/ScriptComponent.h"
#include "widgets/win32/CutePageControl.h"

// Set by the constructor and cleared by the destructor of the same window, so it is null before
// the first and after the last.
TForm1* Form1 = nullptr;

namespace {

std::span<const TMethodEntry> PageAndFileHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::FormCreate>("FormCreate"),
        PublishedMethod<&TForm1::FormShow>("FormShow"),
        PublishedMethod<&TForm1::FormCloseQuery>("FormCloseQuery"),
        PublishedMethod<&TForm1::Button1Click>("Button1Click"),
        PublishedMethod<&TForm1::PageControl1Change>("PageControl1Change"),
        PublishedMethod<&TForm1::edtDummyChange>("edtDummyChange"),
        PublishedMethod<&TForm1::edtDummyEnter>("edtDummyEnter"),
        PublishedMethod<&TForm1::edtDummyKeyPress>("edtDummyKeyPress"),
        PublishedMethod<&TForm1::acNewPageExecute>("acNewPageExecute"),
        PublishedMethod<&TForm1::acCloseExecute>("acCloseExecute"),
        PublishedMethod<&TForm1::acAllCloseExecute>("acAllCloseExecute"),
        PublishedMethod<&TForm1::acExitExecute>("acExitExecute"),
        PublishedMethod<&TForm1::mnNewPageClick>("mnNewPageClick"),
        PublishedMethod<&TForm1::mnExitClick>("mnExitClick"),
        PublishedMethod<&TForm1::acOpenExecute>("acOpenExecute"),
        PublishedMethod<&TForm1::acOpenCodeExecute>("acOpenCodeExecute"),
        PublishedMethod<&TForm1::acSaveExecute>("acSaveExecute"),
        PublishedMethod<&TForm1::acSaveAsExecute>("acSaveAsExecute"),
        PublishedMethod<&TForm1::acSaveAsCodeExecute>("acSaveAsCodeExecute"),
    };
    // The span only points at the array, so the array has to be static to outlive the call.
    return methods;
}

// Copies the entries in the order of the lists; an empty list adds nothing.
std::vector<TMethodEntry> JoinHandlers(std::initializer_list<std::span<const TMethodEntry>> lists) {
    std::vector<TMethodEntry> joined;
    for (std::span<const TMethodEntry> list : lists) joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

}  // namespace

// Built once, at the first call. A new handler gets into the record only through an entry in one
// of the joined lists.
const TClassInfo& TForm1::StaticClass() {
    // Static and declared ahead of the record, which is built from it.
    static const std::vector<TMethodEntry> methods =
        JoinHandlers({PageAndFileHandlers(), PrintCommandHandlers(), EditCommandHandlers(), CaretCommandHandlers(),
                      ViewCommandHandlers(), ToolCommandHandlers(), BookmarkAndRecentHandlers(), SearchCommandHandlers(),
                      PasteCommandHandlers(), GrepCommandHandlers(), GestureHandlers(), KeyMacroHandlers(),
                      AboutHandlers(), OptionCommandHandlers(), ScriptHandlers(), RubyHandlers()});
    static const TClassInfo info = ClassInfoOf<TForm1>("TForm1", &TForm::StaticClass(), {}, methods);
    return info;
}

TForm1::TForm1(TComponent* owner)
    : TForm(owner),
      EndProcess([](int code) { ExitProcess(static_cast<UINT>(code)); }),
      ExecuteDialog([](TCommonDialog& dialog) { return dialog.Execute(); }) {
    gpSearch = std::make_unique<TGrep>();
    Form1 = this;
}

TForm1::~TForm1() {
    FreeRubyLibrary();
    // Unbinds only a handler that still points at this window, so one bound later by another
    // object stays in place.
    if (Application && Application->OnException.Data() == this) Application->OnException.Clear();
    if (Form1 == this) Form1 = nullptr;
}

// Each lookup yields null when the name is missing or the component has another type. The
// description must hold a TPanel named pnlFileType, because it is used below without a check.
void TForm1::AfterConstruction() {
    TForm::AfterConstruction();
    auto find = [this](const char* name) { return FindComponent(name); };
    PageControl1 = dynamic_cast<TCutePageControl*>(find("PageControl1"));
    edtDummy = dynamic_cast<TEdit*>(find("edtDummy"));
    msgBar = dynamic_cast<TLabel*>(find("msgBar"));
    pnlFileType = dynamic_cast<TPanel*>(find("pnlFileType"));
    pnlCharCode = dynamic_cast<TPanel*>(find("pnlCharCode"));
    pnlLineCode = dynamic_cast<TPanel*>(find("pnlLineCode"));
    PMenu1 = dynamic_cast<TPopupMenu*>(find("PMenu1"));
    PDummy = dynamic_cast<TPopupMenu*>(find("PDummy"));
    const char* fountainNames[] = {"TextFountain", "CppFountain1", "DelphiFountain", "SQLFountain", "HTMLFountain", "RubyFountain"};
    // The order of the names fixes the indexes EditFountain takes, and these are not the file type
    // numbers: SQL is 3 and HTML 4 here, while SetFileType takes 4 for SQL and 3 for HTML. The
    // name list and the array must keep the same length.
    for (std::size_t i = 0; i < Fountains.size(); ++i) Fountains[i] = dynamic_cast<TFountain*>(find(fountainNames[i]));
    EditorProp1 = dynamic_cast<TEditorProp*>(find("EditorProp1"));
    cal = dynamic_cast<TCalculator*>(find("cal"));
    kmMain1 = dynamic_cast<TKeyMacro*>(find("kmMain1"));
    pnlKey = dynamic_cast<TPanel*>(find("pnlKey"));
    SkinData1 = dynamic_cast<TSkinData*>(find("SkinData1"));
    ZirEvadirer1 = dynamic_cast<ROvaVuzozude*>(find("ZirEvadirer1"));
    pnlKekka = dynamic_cast<TPanel*>(find("pnlKekka"));
    Memo = dynamic_cast<TEditor*>(find("Memo"));
    // The stored description cannot name a panel's popup menu.
    pnlFileType->SetPopupMenu(find("popFileType"));
    // The stored description carries no pictures: the actions' come from the program's resources.
    if (auto* images = dynamic_cast<TImageList*>(find("ImageList"))) LoadActionImages(*images);
    if (auto* close = dynamic_cast<TImage*>(find("imgCodeClose"))) {
        LoadActionPicture(*close->Picture()->Bitmap(), CloseImage);
        close->Picture()->Bitmap()->SetTransparent(true);
    }

    // From here on an exception that escapes a command is dropped without a word: the command
    // simply stops where it was raised.
    Application->OnException.Bind<&TForm1::AppException>(this);
    // ExecuteGesture looks up the command for a stroke in this list.
    BuildProcessList(ProcessList);
    // The counterpart is FreeRubyLibrary in the destructor.
    ProbeRubyLibrary(RubyLibraryPath());
}

void TForm1::CreateWnd() {
    TForm::CreateWnd();
    // Accepting dropped files is a property of the window handle, so it is requested whenever a
    // handle is created; the drops then arrive in Dispatch as WM_DROPFILES.
    DragAcceptFiles(Handle(), TRUE);
}

// The three messages named here are not passed on to TForm; everything else is.
void TForm1::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_KEYDOWN: WMKeyDown(message); break;
    case WM_MOUSEWHEEL: WMMouseWheel(message); break;
    case WM_DROPFILES: WMDropFiles(message); break;
    default: TForm::Dispatch(message);
    }
}

// Keys that reach the main window itself go no further; a tab is dropped.
void TForm1::WMKeyDown(TMessage& message) {
    if (message.WParam == VK_TAB) message.WParam = 0;
}

void TForm1::WMMouseWheel(TMessage& message) {
    // Null while the active slot has no page; the wheel then does nothing.
    TEditor* editor = ActiveInfo().Editor;
    if (!editor) return;
    // The high word is signed: 0xFF88 becomes -120 and scrolls down. Without the cast it would
    // read as 65416 and scroll up.
    const short delta = static_cast<short>(HIWORD(message.WParam));
    const WPARAM code = delta > 0 ? SB_LINEUP : SB_LINEDOWN;
    // Four lines per message, whatever the size of the delta.
    for (int i = 0; i < 4; ++i) SendMessageA(editor->Handle(), WM_VSCROLL, code, 0);
}

// The close itself is always refused, since an agreed quit ends the process inside AskToQuit. The
// window therefore stays open after a refusal, and also when a replaced EndProcess returns.
void TForm1::FormCloseQuery(TObject*, bool& canClose) {
    AskToQuit();
    canClose = false;
}

void TForm1::acExitExecute(TObject*) { AskToQuit(); }

// Unlike AskToQuit, this does not ask the question about several open pages.
void TForm1::mnExitClick(TObject*) {
    if (!AskAboutModifiedPages()) return;
    SaveRecentFilesToIni();
    EndProcess(0);
}

bool TForm1::AskToQuit() {
    // Hidden sheets of closed pages count: they stay in the page control.
    if (PageControl1->PageCount() >= 2 &&
        MessageDlg(QuitQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    if (!AskAboutModifiedPages()) return false;
    // Has to come before EndProcess: ExitProcess does not return, and the form's destructor does
    // not run.
    SaveRecentFilesToIni();
    EndProcess(0);
    // Reached only when EndProcess has been replaced by something that returns.
    return true;
}

// Every modified page with text is asked about, as closing it would be: quitting must not lose
// unsaved work without a word.
bool TForm1::AskAboutModifiedPages() {
    // The used slots come as decimal text, so "3" leads to EditorInfo[3].
    for (const std::string& used : Slots.UsedSlots()) {
        EDITOR_INFO& info = EditorInfo[static_cast<std::size_t>(std::stoi(used))];
        if (!info.Editor || !info.Editor->Modified() || info.Editor->Lines()->Count() == 0) continue;
        // Brings the page to the front so that the user sees which one the question is about.
        PageControl1->SetActivePage(info.Sheet);
        const int answer = MessageDlg(SaveQuestion, TMsgDlgType::mtWarning, mbYesNoCancel);
        // Cancel calls off the whole quit, but pages already saved stay saved. With three modified
        // pages answered Yes, No and Cancel, the first is written, the second stays modified and
        // the program goes on.
        if (answer == mrCancel) return false;
        // A save that wrote nothing stops the quit as well, so the text is still there to be saved
        // elsewhere.
        if (answer == mrYes && !SavePage(info)) return false;
    }
    return true;
}

void RegisterMainFormClasses() { RegisterClasses({&TForm1::StaticClass()}); }
