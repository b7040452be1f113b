#pragma once
#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/PageSlots.h"
#include "app/ProcessList.h"
#include "app/RecentFiles.h"
#include "app/SettingsFile.h"
#include "framework/ui/Form.h"

class TAction;
class TCutePageControl;
class TEdit;
class TEditor;
class TEditorProp;
class TFountain;
class TLabel;
class TPanel;
class TPopupMenu;
class TTabSheet;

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

    // The handlers every page editor receives, copied from edtDummy.
    TNotifyEvent FEditorChange;
    TNotifyEvent FEditorEnter;
    TNotifyEvent FEditorDblClick;
    TMouseEvent FEditorMouseDown;
    TMouseMoveEvent FEditorMouseMove;
    TMouseEvent FEditorMouseUp;
    TKeyPressEvent FEditorKeyPress;
};

extern TForm1* Form1;

// Makes the main window's class and the classes of its stored description known to the reader.
void RegisterMainFormClasses();
