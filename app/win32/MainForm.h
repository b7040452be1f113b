#pragma once
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/FindOptions.h"
#include "app/GestureCapture.h"
#include "app/PageSlots.h"
#include "app/ProcessList.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "framework/ui/Form.h"
// The system headers name their find call so; here it is the main window's pattern.
#undef FindText

class TSkinData;
class TAction;
class TCalculator;
class TCommonDialog;
class Exception;
class TMenuItem;
class TCutePageControl;
class TEdit;
class TEditor;
class TEditorProp;
class TFountain;
class TGrep;
class TKeyMacro;
class TLabel;
class TPanel;
class TPopupMenu;
class TTabSheet;
class ROvaVuzozude;

// The record of one page slot.
struct EDITOR_INFO {
    std::string Title;   // file name without folder; empty for a page without a file
    std::string Path;
    std::string Spare;
    TTabSheet* Sheet = nullptr;   // kept for the life of the window once the slot was used
    TEditor* Editor = nullptr;    // the page's editor while the slot is in use
    int CharCode = 0;
    int LineCode = 0;
    int FileType = 0;
    // The file held characters without a Shift-JIS form that were replaced when it was read.
    bool Replaced = false;
};

// The main window: its pages (one editor each, in numbered slots), the status bar, the commands
// of the file menu, and the quit road. Built from its stored description (forms/MainForm.dfm).
class TForm1 : public TForm {
    TESS_CLASS(TForm1)
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;
    void AfterConstruction() override;

    // Pages (the slot bookkeeping is portable: app/PageSlots.h).
    int PageCount = 0;
    TPageSlots Slots;
    std::array<EDITOR_INFO, TPageSlots::MaxPages> EditorInfo;
    // Settings read at the first showing.
    TCodeSettings CodeSettings;
    TWindowSettings WindowSettings;
    TRecentFiles RecentFiles;
    TProcessList ProcessList;
    TProcessList ProcessListEdit;
    std::string LastFolder = "C:\\";
    // The version text the about box shows until it reads the file's own.
    std::string VersionText;
    // The files named on the command line, opened one page each at the first showing.
    std::vector<std::string> CommandLineFiles;

    // How the process ends when the user quits; tests put a recorder here.
    std::function<void(int)> EndProcess;

    // Pages.
    // Answers false when the 16th page was refused.
    bool NewPage();
    int ActiveSlot() const;
    EDITOR_INFO& ActiveInfo() { return EditorInfo[static_cast<std::size_t>(ActiveSlot())]; }
    void UpdateStatusBar();
    void ApplyEditorPropToEditors(TWinControl* root);
    // Closes the page of the active slot after its question; false when the user cancelled or
    // the save the user asked for did not succeed.
    bool CloseActivePage(bool addRecent);

    // Files.
    bool LoadFileIntoPage(EDITOR_INFO& info, std::string path, bool detect, bool crlf, bool ask);
    // Saves the page; false (after telling the user) when nothing was written.
    bool SaveFileFromPage(EDITOR_INFO& info, const std::string& path, int code, int lineCode);
    // acSave on a slot: true when the file was written.
    bool SavePage(EDITOR_INFO& info);
    // Opens the files into pages as opening and dropping do; stops when a page is refused.
    void OpenFiles(const std::vector<std::string>& paths);
    void OpenCommandLineFiles(const std::vector<std::string>& paths);
    std::string SettingsFile() const;

    // Published handlers.
    void FormCreate(TObject*) {}
    void FormShow(TObject*);
    void FormCloseQuery(TObject*, bool& canClose);
    void Button1Click(TObject*) {}
    void PageControl1Change(TObject*) { UpdateStatusBar(); }
    void edtDummyChange(TObject*);
    void edtDummyEnter(TObject* sender) { edtDummyChange(sender); }
    void edtDummyKeyPress(TObject*, char& key);
    void acNewPageExecute(TObject*) { NewPage(); }
    void acCloseExecute(TObject*);
    void acAllCloseExecute(TObject*);
    void acExitExecute(TObject*);
    void mnNewPageClick(TObject*) { NewPage(); }
    void mnExitClick(TObject*);
    void acOpenExecute(TObject*);
    void acOpenCodeExecute(TObject*);
    void acSaveExecute(TObject*);
    void acSaveAsExecute(TObject*);
    void acSaveAsCodeExecute(TObject*);
    void AppException(TObject*, const std::exception&) {}

    // Print commands.
    void acEditPageExecute(TObject*);
    void acPreviewExecute(TObject*);
    void acPrintExecute(TObject*);
    // Edit commands.
    void acUndoExecute(TObject*);
    void acUndoUpdate(TObject* sender);
    void acRedoExecute(TObject*);
    void acRedoUpdate(TObject* sender);
    void acCutExecute(TObject*);
    void acCutUpdate(TObject* sender);
    void acCopyExecute(TObject*);
    void acCopyUpdate(TObject* sender);
    void acPasteExecute(TObject*);
    void acPasteUpdate(TObject* sender);
    void acAllSelectExecute(TObject*);
    void acTimeExecute(TObject*);
    void acIndentExecute(TObject*);
    void acUnIndentExecute(TObject*);
    void acCommentExecute(TObject*);
    void acUnCommentExecute(TObject*);
    void acSelectionModeExecute(TObject* sender);
    void acSelectionModeUpdate(TObject* sender);
    void acRowDeleteExecute(TObject*);
    // Moving the caret.
    void acHomeExecute(TObject*);
    void acEndExecute(TObject*);
    void acGotoRowExecute(TObject*);
    // The row of the page of `GotoSlot` the go-to-line dialog was answered with.
    void GotoRow(int row);
    int GotoSlot = 0;
    // View, file type and fountain editing.
    void acToukaExecute(TObject*);
    void acOnDisplayExecute(TObject*);
    void acTextExecute(TObject*) { SetFileType(0); }
    void acCExecute(TObject*) { SetFileType(1); }
    void acDelphiExecute(TObject*) { SetFileType(2); }
    void acSqlExecute(TObject*) { SetFileType(4); }
    void acHtmlExecute(TObject*) { SetFileType(3); }
    void acRubyExecute(TObject*) { SetFileType(5); }
    void SetFileType(int fileType);
    void acEditTypeTextExecute(TObject*) { EditFountain(0); }
    void acEditTypeCExecute(TObject*) { EditFountain(1); }
    void acEditTypeDelphiExecute(TObject*) { EditFountain(2); }
    void acEditTypeSQLExecute(TObject*) { EditFountain(3); }
    void acEditTypeHTMLExecute(TObject*) { EditFountain(4); }
    void acEditTypeRubyExecute(TObject*) { EditFountain(5); }
    // Opens the fountain dialog on Fountains[index] and stores an accepted fountain.
    void EditFountain(std::size_t index);
    // Tools.
    void acClalcExecute(TObject*);
    // The settings dialog.
    void acOptionExecute(TObject* sender);
    void calError(TObject*, Exception& error, bool& handled);
    // Bookmarks and recent files.
    void PMenu1Popup(TObject*);
    void SetBookmark(int mark);
    void GoToBookmark(int mark);
    // mnSetSiori0Click … mnSetSiori9Click and mnGoSiori0Click … mnGoSiori9Click.
    template <int Mark>
    void mnSetSioriClick(TObject*) { SetBookmark(Mark); }
    template <int Mark>
    void mnGoSioriClick(TObject*) { GoToBookmark(Mark); }
    void AddRecentFile(const std::string& path);
    void RefreshRecentFileItems();
    void File1Click(TObject*) { RefreshRecentFileItems(); }
    void edtDummyClick(TObject* sender);
    // Find and replace: the pattern and the options of the last search set up in a dialog,
    // kept for finding again.
    TSearchOptions FindOptions;
    TSearchOptions SavedFindOptions;
    std::string FindText;
    void FindNext();
    void FindFromDialog(const std::string& text, const TFindBoxes& boxes, bool down);
    void ReplaceDialogReplace(TObject* sender);
    void acFindExecute(TObject*);
    void acReplaceExecute(TObject*);
    void acNextFindExecute(TObject*);
    void acBackFindExecute(TObject*);
    void FindDialogFind(TObject* sender);
    void ReplaceDialogFind(TObject* sender);
    void edtDummyDblClick(TObject*);
    // Paste with processing.
    void acPaste2Execute(TObject*);
    // Grep and the tag jump.
    std::string GrepFolder;
    std::string GrepPattern;
    std::string GrepMask;
    int GrepFileCount = 0;
    int GrepResultSlot = 0;
    std::string CurrentGrepFile;
    bool GrepIgnoreCase = true;
    bool GrepUseRegExp = true;
    bool GrepShowLine = true;
    bool GrepEveryMatch = true;
    bool GrepResultSlotKnown = false;
    std::string LastListedFile;
    std::vector<std::string> GrepFiles;
    // While a grep runs, the grep command and closing pages do nothing.
    bool GrepRunning = false;
    std::unique_ptr<TGrep> gpSearch;
    void ForgetGrep();
    void acGrepExecute(TObject*);
    void acTagJumpExecute(TObject*);
    // Shows a common dialog; tests answer it here instead.
    std::function<bool(TCommonDialog&)> ExecuteDialog;
    // Mouse gestures on the page editors; the row the gesture editor binds.
    void edtDummyMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void edtDummyMouseMove(TObject* sender, TShiftState shift, int x, int y);
    void edtDummyMouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    // Whether a command was found and run.
    bool ExecuteGesture(int code);
    TGestureCapture Gesture;
    MENU_INFO GestureEditRow;
    // Keyboard macros.
    void acMacroRecExecute(TObject*);
    void acMacroRecUpdate(TObject* sender);
    void acMacroExcuteExecute(TObject*);
    void acMacroExcuteUpdate(TObject* sender);
    void acSaveKeyMacroExecute(TObject*);
    void acLoadKeyMacroExecute(TObject*);
    void kmMain1Change(TObject*);
    // The chosen "*.key" path, or empty when the dialog was cancelled.
    std::string AskKeyMacroSaveFile();
    std::string AskKeyMacroOpenFile();
    // Shows the about box without making it modal.
    void About1Click(TObject*);
    // Page scripts and the result pane.
    static constexpr std::size_t ScriptSlotCount = 10;
    std::string ScriptText;
    // The texts of acScript1 … acScript10; nothing fills them.
    std::vector<std::string> ScriptLines;
    void acProgramExecute(TObject*);
    // Runs a text as a dezA script; after an error the active page's caret goes to the failing
    // line when `jumpToError`.
    void RunScriptText(const std::string& text, bool jumpToError = true);
    void ZirEvadirer1AssignScript(TObject*);
    void PrepareScript(const std::string& text);
    void ZirEvadirer1ShowError(TObject*);
    void GotoErrorLine(int line);
    void acCodeKekkaShowExecute(TObject*);
    void imgCodeCloseClick(TObject*);
    template <std::size_t Slot>
    void acScriptExecute(TObject*) { RunScriptSlot(Slot); }
    template <std::size_t Slot>
    void acScriptHint(std::string& hint, bool& canShow) { ScriptSlotHint(Slot, hint, canShow); }
    // The active page's text for a run; false (after telling the user) when it is blank.
    bool TakePageScript(std::string& text);
    // Shows the result pane without its lines.
    void ClearResultPane();
    // A run of the page ends with the pane's caret below its last line.
    void EndPageRun();
    // Runs a text in the result pane: its title line, the script's output and errors, and the
    // success line unless a failure line was written.
    void RunDezAInPane(const std::string& title, const std::string& text, bool jumpToError);
    // Adds a script's output to the result pane, line by line.
    void AddPaneLines(const std::string& text);
    std::string PaneText() const;
    // Loads the Ruby library; acRubyProgram is visible only when it loaded.
    void ProbeRubyLibrary(const std::string& path);
    void acRubyProgramExecute(TObject*);
    // Runs a text as Ruby in the result pane: its title line, a pause, the script's output and
    // the result line.
    void RunRubyInPane(const std::string& title, const std::string& text);
    static constexpr unsigned RubyStartPauseMs = 1000;
    void FormDestroy(TObject*);
    // The macro dialog.
    void acSelectMacroExecute(TObject*);

    TCutePageControl* PageControl1 = nullptr;
    TEdit* edtDummy = nullptr;
    TLabel* msgBar = nullptr;
    TPanel* pnlFileType = nullptr;
    TPanel* pnlCharCode = nullptr;
    TPanel* pnlLineCode = nullptr;
    TPopupMenu* PMenu1 = nullptr;
    TPopupMenu* PDummy = nullptr;
    // TextFountain, CppFountain1, DelphiFountain, SQLFountain, HTMLFountain, RubyFountain.
    std::array<TFountain*, 6> Fountains{};
    // The set every page editor receives; EditorProp2 is not used.
    TEditorProp* EditorProp1 = nullptr;
    TCalculator* cal = nullptr;
    TKeyMacro* kmMain1 = nullptr;
    TPanel* pnlKey = nullptr;
    TSkinData* SkinData1 = nullptr;  // the theme of every window of the program
    ROvaVuzozude* ZirEvadirer1 = nullptr;
    TPanel* pnlKekka = nullptr;
    TEditor* Memo = nullptr;  // the result pane

protected:
    void Dispatch(TMessage& message) override;
    void CreateWnd() override;

private:
    bool AskToQuit();
    bool AskAboutModifiedPages();
    void SaveRecentFilesToIni();
    void ClosePageOfSlot(int slot);
    TTabSheet* NeighbourTab(TTabSheet* sheet) const;
    void WMKeyDown(TMessage& message);
    void WMMouseWheel(TMessage& message);
    void WMDropFiles(TMessage& message);
    void LoadStartSettings();
    TStoredComponents StoredComponents() const;
    std::string FileDialogFilter() const;
    void ChooseFountain(EDITOR_INFO& info);
    bool SaveAsPage(EDITOR_INFO& info, int code);
    bool PageForFile();
    void PageLoaded(EDITOR_INFO& info);
    void FindAgain(bool down);
    int ReplaceOneByOne(TEditor& editor, const std::string& replacement);
    void RunGrep(TEditor& result);
    // The macro file dialogs start in the active page's folder when it exists.
    void StartKeyMacroDialogInPageFolder();

    // The handlers every page editor receives, copied from edtDummy.
    TNotifyEvent FEditorChange;
    TNotifyEvent FEditorEnter;
    TNotifyEvent FEditorDblClick;
    TMouseEvent FEditorMouseDown;
    TMouseMoveEvent FEditorMouseMove;
    TMouseEvent FEditorMouseUp;
    TKeyPressEvent FEditorKeyPress;
    // The calculator reported an error during the current command.
    bool FCalcFailed = false;
    bool FJumpToScriptError = true;
    void RunScriptSlot(std::size_t slot);
    void ScriptSlotHint(std::size_t slot, std::string& hint, bool& canShow);
};

extern TForm1* Form1;

// The main window's published handlers, one list per area of commands; its class record joins
// them.
std::span<const TMethodEntry> PrintCommandHandlers();
std::span<const TMethodEntry> EditCommandHandlers();
std::span<const TMethodEntry> CaretCommandHandlers();
std::span<const TMethodEntry> ViewCommandHandlers();
std::span<const TMethodEntry> ToolCommandHandlers();
std::span<const TMethodEntry> BookmarkAndRecentHandlers();
std::span<const TMethodEntry> SearchCommandHandlers();
std::span<const TMethodEntry> PasteCommandHandlers();
std::span<const TMethodEntry> GrepCommandHandlers();
std::span<const TMethodEntry> GestureHandlers();
std::span<const TMethodEntry> KeyMacroHandlers();
std::span<const TMethodEntry> AboutHandlers();
std::span<const TMethodEntry> OptionCommandHandlers();
std::span<const TMethodEntry> ScriptHandlers();
std::span<const TMethodEntry> RubyHandlers();

// Makes the main window's class and the classes of its stored description known to the reader.
void RegisterMainFormClasses();
