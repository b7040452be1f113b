// The main window's file commands: reading a file into a page, saving a page, the open and save
// dialogs, files dropped on the window and files named on the command line.
#include "framework/ui/WinApi.h"

#include <shellapi.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "app/FileFilter.h"
#include "app/FileLoading.h"
#include "app/FileSaving.h"
#include "app/StatusTexts.h"
#include "app/win32/FileDialogs.h"
#include "app/win32/FormCodeSel.h"
#include "app/win32/MainForm.h"
#include "app/win32/MainTexts.h"
#include "app/win32/ShellLinks.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/FileNames.h"
#include "framework/core/StringList.h"
#include "framework/platform/Files.h"
#include "framework/platform/OSError.h"
#include "framework/ui/Application.h"
#include "framework/ui/MessageDialogs.h"
#include "widgets/win32/CutePageControl.h"

namespace {

// The file types of the fountains, in the order the extension is looked up.
constexpr int FountainFileTypes[] = {0, 1, 2, 4, 3, 5};

// The box names the file once and gives the system's own words for a system failure (the
// exception's message repeats the path in the program's internal English).
void Warn(const char* what, const std::string& path, const std::exception& reason) {
    const auto* system = dynamic_cast<const platform::EOSError*>(&reason);
    const std::string why = system && !system->Reason.empty() ? system->Reason : reason.what();
    MessageDlg(std::string(what) + "\r\n" + path + "\r\n" + why, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string TForm1::SettingsFile() const { return SettingsFileName(Application->ExeName()); }

TStoredComponents TForm1::StoredComponents() const {
    TStoredComponents stored;
    std::copy(Fountains.begin(), Fountains.end(), stored.Fountains.begin());
    stored.EditorProp = EditorProp1;
    return stored;
}

// `crlf` (the line-end setting) changes nothing: the text is read as lines, so it is CR+LF either way.
bool TForm1::LoadFileIntoPage(EDITOR_INFO& info, std::string path, bool detect, [[maybe_unused]] bool crlf, bool ask) {
    // A shortcut that leads nowhere is reported under its own name.
    const std::string named = path;
    if (LowerCase(ExtractFileExt(path)) == ".lnk") path = ResolveShortcut(path);
    SetCodeSelForOpening(*FormCodeSel);
    std::optional<TLoadedText> loaded;
    try {
        std::string bytes = platform::ReadWholeFile(path, LineEndRoom);
        const TReadMode mode = ask ? TReadMode::Ask : detect ? TReadMode::Detect : TReadMode::Unconverted;
        loaded = LoadFileText(std::move(bytes), mode, [] { return FormCodeSel->AskCode(); });
    } catch (const std::exception& e) {
        Warn(OpenFailed, path.empty() ? named : path, e);
        return false;
    }
    if (!loaded) return false;
    info.CharCode = loaded->CharCode;
    if (loaded->LineCodeKnown) info.LineCode = loaded->LineCode;
    info.Replaced = loaded->Replaced;
    info.Editor->Lines()->TakeText(std::move(loaded->Text));
    info.Editor->SetModified(false);
    info.Path = path;
    info.Title = ExtractFileName(path);
    info.Spare.clear();
    LastFolder = ExtractFilePath(path);
    UpdateStatusBar();
    ChooseFountain(info);
    UpdateStatusBar();
    return true;
}

void TForm1::ChooseFountain(EDITOR_INFO& info) {
    const std::string extension = LowerCase(ExtractFileExt(info.Path));
    for (std::size_t i = 0; i < Fountains.size(); ++i) {
        if (Fountains[i] && Fountains[i]->HasExt(extension)) {
            info.Editor->SetFountain(Fountains[i]);
            info.FileType = FountainFileTypes[i];
            return;
        }
    }
    info.Editor->SetFountain(Fountains[0]);
    info.FileType = 0;
}

bool TForm1::SaveFileFromPage(EDITOR_INFO& info, const std::string& path, int code, int lineCode) {
    // Characters that had no Shift-JIS form were replaced when the file was read: writing the
    // page over its original would lose them for good.
    if (info.Replaced && path == info.Path &&
        MessageDlg(ReplacedQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    bool replaced = false;
    const std::string bytes = SavedBytes(info.Editor->Lines()->Text(), code, lineCode, &replaced);
    // JIS and EUC hold fewer characters than Shift-JIS: the rest would silently become the geta mark.
    if (replaced &&
        MessageDlg(UnwritableQuestion, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return false;
    try {
        platform::WriteFileSafely(path, bytes);
    } catch (const std::exception& e) {
        Warn(SaveFailed, path, e);
        return false;
    }
    info.Path = path;
    info.Title = ExtractFileName(path);
    info.CharCode = code;
    info.LineCode = lineCode;
    info.Replaced = false;
    UpdateStatusBar();
    return true;
}

bool TForm1::SavePage(EDITOR_INFO& info) {
    if (info.Path.empty()) return SaveAsPage(info, -1);
    const bool saved = SaveFileFromPage(info, info.Path, SavedCharCode(info.CharCode, CodeSettings.WriteCharCode),
                                        SavedLineCode(info.LineCode, CodeSettings.WriteLineCode));
    if (saved) info.Editor->SetModified(false);
    return saved;
}

// Save as, in the code the write setting gives (`code` < 0) or in the code given.
bool TForm1::SaveAsPage(EDITOR_INFO& info, int code) {
    if (DirectoryExists(ExtractFileDir(info.Path))) LastFolder = ExtractFilePath(info.Path);
    const TSaveDefaults defaults = SaveDefaultsOf(info.FileType);
    const std::string path = ShowSaveFileDialog(Handle(), FileDialogFilter(), defaults.DefaultExt, defaults.FilterIndex, LastFolder);
    if (path.empty()) return false;
    if (code < 0) code = SavedCharCode(info.CharCode, CodeSettings.WriteCharCode);
    if (!SaveFileFromPage(info, path, code, SavedLineCode(info.LineCode, CodeSettings.WriteLineCode))) return false;
    info.Editor->SetHint(ExtractFilePath(path));
    info.Sheet->SetCaption(info.Title);
    info.Editor->SetModified(false);
    return true;
}

std::string TForm1::FileDialogFilter() const {
    static constexpr std::size_t FountainOfType[] = {0, 1, 2, 4, 3, 5};
    const int type = EditorInfo[static_cast<std::size_t>(ActiveSlot())].FileType;
    const std::size_t index = type >= 0 && type <= 5 ? FountainOfType[type] : 0;
    std::vector<std::string> extensions;
    if (TFountain* fountain = Fountains[index])
        for (int i = 0; i < fountain->FileExtList()->Count(); ++i) extensions.push_back(fountain->FileExtList()->Strings(i));
    return FilterText(BuildFileFilter(extensions, index == 0));
}

void TForm1::acSaveExecute(TObject*) {
    SavePage(ActiveInfo());
    UpdateStatusBar();
}

void TForm1::acSaveAsExecute(TObject*) {
    SaveAsPage(ActiveInfo(), -1);
    UpdateStatusBar();
}

void TForm1::acSaveAsCodeExecute(TObject*) {
    EDITOR_INFO& info = ActiveInfo();
    if (DirectoryExists(ExtractFileDir(info.Path))) LastFolder = ExtractFilePath(info.Path);
    SetCodeSelForSaving(*FormCodeSel);
    if (const std::optional<int> code = FormCodeSel->AskCode()) {
        if (info.Path.empty()) {
            SaveAsPage(info, *code);
        } else if (SaveFileFromPage(info, info.Path, *code, SavedLineCode(info.LineCode, CodeSettings.WriteLineCode))) {
            info.Editor->SetModified(false);
        }
    }
    UpdateStatusBar();
}

// The page a file opens into: the active one while it is empty and unmodified, else a new one.
bool TForm1::PageForFile() {
    TEditor* editor = ActiveInfo().Editor;
    if (PageCount == 0 || !editor || editor->Modified() || editor->Lines()->Count() > 0) return NewPage();
    return true;
}

// After a file was read (or not) into the active page: its hint, tab and the recent list.
void TForm1::PageLoaded(EDITOR_INFO& info) {
    info.Editor->SetHint(ExtractFilePath(info.Path));
    info.Sheet->SetCaption(info.Title.empty() ? std::string(Untitled) : info.Title);
    AddRecentFile(info.Path);
}

void TForm1::OpenFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!PageForFile()) break;
        EDITOR_INFO& info = ActiveInfo();
        LoadFileIntoPage(info, path, CodeSettings.ReadCharCode == 1, CodeSettings.ReadLineCode == 1, false);
        PageLoaded(info);
    }
}

void TForm1::acOpenExecute(TObject* sender) {
    EDITOR_INFO& info = ActiveInfo();
    if (DirectoryExists(ExtractFileDir(info.Path))) LastFolder = ExtractFilePath(info.Path);
    std::vector<std::string> paths;
    try {
        if (ShowOpenFileDialog(Handle(), FileDialogFilter(), LastFolder, paths)) OpenFiles(paths);
    } catch (...) {
        edtDummyChange(sender);
        throw;
    }
    edtDummyChange(sender);
}

void TForm1::acOpenCodeExecute(TObject* sender) {
    SetCodeSelForOpening(*FormCodeSel);
    EDITOR_INFO& active = ActiveInfo();
    if (DirectoryExists(ExtractFileDir(active.Path))) LastFolder = ExtractFilePath(active.Path);
    std::vector<std::string> paths;
    if (!ShowOpenFileDialog(Handle(), FileDialogFilter(), LastFolder, paths)) return;
    bool lastFailed = false;
    for (const std::string& path : paths) {
        if (!PageForFile()) break;
        EDITOR_INFO& info = ActiveInfo();
        lastFailed = !LoadFileIntoPage(info, path, true, CodeSettings.ReadLineCode == 1, true);
        if (lastFailed) {
            info.Sheet->SetCaption(Untitled);
        } else {
            PageLoaded(info);
        }
    }
    if (lastFailed) acCloseExecute(sender);
    edtDummyChange(sender);
}

void TForm1::OpenCommandLineFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        NewPage();
        return;
    }
    for (const std::string& path : paths) {
        // A refused page must not take the file into a page that holds another one.
        if (!NewPage()) break;
        EDITOR_INFO& info = ActiveInfo();
        LoadFileIntoPage(info, path, true, true, false);
        PageLoaded(info);
        edtDummyChange(this);
    }
}

void TForm1::WMDropFiles(TMessage& message) {
    HDROP drop = reinterpret_cast<HDROP>(message.WParam);
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        if (!PageForFile()) break;
        char name[MAX_PATH] = {};
        DragQueryFileA(drop, i, name, MAX_PATH);
        EDITOR_INFO& info = ActiveInfo();
        LoadFileIntoPage(info, name, CodeSettings.ReadCharCode == 1, CodeSettings.ReadLineCode == 1, false);
        PageLoaded(info);
    }
    DragFinish(drop);
    edtDummyChange(this);
}
