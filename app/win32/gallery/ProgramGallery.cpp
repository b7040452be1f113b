// app_theme_gallery <theme file> <folder> [--check]: starts the program's windows in this process
// as the program does, gives them the theme, and writes a picture of each window a user meets
// (the main window with pages, every drop-down of its bar, every page of the settings dialog and
// its theme preview, find, replace, grep, go to line, the message boxes, the open dialog) into
// the folder, with a page listing them. With --check, a probe theme is expected: known places of
// each picture must show the picture, frame and slice the theme draws there; the program then
// exits 1 when one does not. Exits 2 on bad arguments or a theme that does not load.
#include "framework/ui/WinApi.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/win32/EditForm.h"
#include "app/win32/MainForm.h"
#include "app/win32/ProgramStartup.h"
#include "app/win32/SearchTexts.h"
#include "app/win32/gallery/GalleryIndex.h"
#include "app/win32/gallery/ProbeSpots.h"
#include "app/win32/gallery/WindowCamera.h"
#include "editor/win32/Editor.h"
#include "framework/testkit/PngImage.h"
#include "framework/ui/Application.h"
#include "framework/ui/Button.h"
#include "framework/ui/FileListBox.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "widgets/win32/CutePageControl.h"
#include "widgets/win32/Wizard.h"

namespace fs = std::filesystem;

namespace {

enum class TKind { Framed, MainWindow, DropDown, SystemDialog };

class TProgramGallery {
public:
    TProgramGallery(std::string theme, fs::path folder, bool check)
        : FTheme(std::move(theme)), FFolder(std::move(folder)), FCheck(check) {}
    bool Start();
    void ShowAll();
    // Writes the pages and prints what was found; the number of places that differ.
    int Report();

private:
    void Take(const gallery::TShot& shot, TKind kind);
    void TakeNew(const std::string& name, TKind kind, void (*open)());
    void FillPage(const std::string& line, int lines);
    void SettingsPages(HWND dialog);

    struct TTaken {
        std::string Name;
        TKind Kind;
        bool Themed;
        std::vector<gallery::TSpotResult> Spots;
    };
    std::string FTheme;
    fs::path FFolder;
    bool FCheck;
    std::vector<TTaken> FTaken;
};

bool TProgramGallery::Start() {
    RunProgramStartup();
    Application->Initialize();
    Application->SetTitle("Tessarine");
    CreateProgramForms();
    Form1->EndProcess = [](int) {};  // the quit question is answered No; nothing ends here
    Form1->Show();
    testkit::PumpUntilIdle(500);
    Form1->SkinData1->LoadFromFile(FTheme);
    // Taken at once instead of from the theme manager's timer.
    if (SkinManager && SkinManager->ActionSkinData) SkinManager->OnTimer(nullptr);
    testkit::PumpUntilIdle(300);
    return !Form1->SkinData1->Empty && Form1->SkinData1->SkinFile() == FTheme;
}

void TProgramGallery::FillPage(const std::string& line, int lines) {
    TEditor* editor = Form1->ActiveInfo().Editor;
    if (!editor) return;
    std::string text;
    for (int i = 0; i < lines; ++i) text += line + " " + std::to_string(i + 1) + "\r\n";
    editor->Lines()->SetText(text);
    // One key typed, so the page hears of its text as it does of every edit.
    testkit::PostChars(editor->Handle(), ".");
    testkit::PumpUntilIdle(300);
}

void TProgramGallery::Take(const gallery::TShot& shot, TKind kind) {
    fs::create_directories(FFolder);
    testkit::WritePng((FFolder / (shot.Name + ".png")).string(), shot.Picture);
    std::vector<gallery::TSpot> spots;
    if (kind == TKind::DropDown) spots = gallery::DropDownSpots(shot);
    else spots = gallery::BorderSpots(shot);
    if (kind == TKind::MainWindow) {
        for (const auto& spot : gallery::MenuBarSpots(shot)) spots.push_back(spot);
        for (const auto& spot : gallery::TabSpots(shot, Form1->PageControl1->Handle())) spots.push_back(spot);
        for (const auto& spot : gallery::VerticalBarSpots(shot, Form1->ActiveInfo().Editor->Handle())) spots.push_back(spot);
    }
    FTaken.push_back({shot.Name, kind, shot.Themed, gallery::Probe(shot, spots)});
}

void TProgramGallery::TakeNew(const std::string& name, TKind kind, void (*open)()) {
    gallery::WithNewWindow(open, [&](HWND window) { Take(gallery::Shoot(name, window), kind); });
}

// The pages the dialog's tree leads to, in its order; "その他", "マクロ設定" and "退避" have no node.
void TProgramGallery::SettingsPages(HWND dialog) {
    static const struct {
        int Index;
        const char* Name;
    } pages[] = {{0, "settings-top"},   {1, "settings-editor"}, {2, "settings-font"},    {3, "settings-colouring"},
                 {4, "settings-theme"}, {6, "settings-codes"},  {7, "settings-gestures"}};
    for (const auto& page : pages) {
        EditForm->Page->SetPageIndex(page.Index);
        testkit::PumpUntilIdle(200);
        Take(gallery::Shoot(page.Name, dialog), TKind::Framed);
    }
    // The preview of the theme chosen on the theme page, as its button shows it.
    if (!EditForm->cbSkin->Checked()) EditForm->cbSkin->SetChecked(true);
    const fs::path theme(FTheme);
    EditForm->lstSkin->SetDirectory(theme.parent_path().string() + "\\");
    for (int i = 0; i < EditForm->lstSkin->Items()->Count(); ++i)
        if (_stricmp(EditForm->lstSkin->Items()->Strings(i).c_str(), theme.filename().string().c_str()) == 0)
            EditForm->lstSkin->SetItemIndex(i);
    testkit::PumpUntilIdle(100);
    TakeNew("theme-preview", TKind::Framed, [] { EditForm->btnSkinFormClick(nullptr); });
}

void TProgramGallery::ShowAll() {
    FillPage("The first page", 3);
    Form1->NewPage();
    FillPage("A page opened after the theme came", 3);
    Form1->NewPage();
    FillPage("The page on show: its editor scrolls", 60);
    SetForegroundWindow(Form1->Handle());
    testkit::PumpUntilIdle(300);
    Take(gallery::Shoot("main-window", Form1->Handle()), TKind::MainWindow);

    static const struct {
        char Letter;
        const char* Name;
    } menus[] = {{'f', "menu-file"}, {'e', "menu-edit"},     {'s', "menu-search"}, {'v', "menu-view"},
                 {'o', "menu-settings"}, {'t', "menu-tools"}, {'h', "menu-other"}};
    for (const auto& menu : menus) {
        SetForegroundWindow(Form1->Handle());
        testkit::PumpUntilIdle(200);
        Take(gallery::ShootDropDown(menu.Name, [letter = menu.Letter] {
                 PostMessageA(Form1->Handle(), WM_SYSCOMMAND, SC_KEYMENU, letter);
             }),
             TKind::DropDown);
    }

    gallery::WithNewWindow([] { Form1->acOptionExecute(nullptr); }, [this](HWND dialog) { SettingsPages(dialog); });
    TakeNew("find", TKind::Framed, [] { Form1->acFindExecute(nullptr); });
    TakeNew("replace", TKind::Framed, [] { Form1->acReplaceExecute(nullptr); });
    TakeNew("grep", TKind::Framed, [] { Form1->acGrepExecute(nullptr); });
    TakeNew("go-to-line", TKind::Framed, [] { Form1->acGotoRowExecute(nullptr); });
    // With three pages open quitting asks first; the box is cancelled, so nothing quits.
    TakeNew("message-quit-question", TKind::SystemDialog, [] { Form1->acExitExecute(nullptr); });
    TakeNew("message-replace-question", TKind::SystemDialog,
            [] { MessageBoxA(Form1->Handle(), ReplaceQuestion, ReplaceQuestionCaption, MB_YESNOCANCEL); });
    TakeNew("open-dialog", TKind::SystemDialog, [] { Form1->acOpenExecute(nullptr); });
}

int TProgramGallery::Report() {
    int differing = 0;
    std::vector<gallery::TIndexEntry> entries;
    const std::string themeName = fs::path(FTheme).stem().string();
    std::printf("Tessarine's windows in the theme %s: %s\n", themeName.c_str(), FFolder.string().c_str());
    for (const TTaken& taken : FTaken) {
        std::string remark = taken.Themed ? "themed" : "not themed";
        // The system's own dialogs are themed or not as their template decides; that is
        // recorded, not required.
        const bool required = taken.Kind != TKind::SystemDialog;
        if (!taken.Themed && required && FCheck) ++differing, remark += "   <- differs";
        if (!taken.Themed && !required) remark += " (left to the system's dialog template)";
        if (FCheck && (taken.Themed || required)) {
            for (const auto& spot : taken.Spots) {
                const bool passed = spot.Passed();
                if (!passed) ++differing;
                remark += "\n  " + spot.Spot.Place + " (" + std::to_string(spot.Spot.X) + "," + std::to_string(spot.Spot.Y) +
                          "): " + gallery::Describe(spot.Spot.Expected) +
                          (passed ? "" : "   <- differs: " + gallery::Describe(spot.Got, spot.Colour));
            }
        }
        std::printf("%-26s %s\n", taken.Name.c_str(), remark.c_str());
        entries.push_back({taken.Name, remark});
    }
    gallery::WriteIndexes(FFolder, themeName, entries);
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (argc == 4 && std::strcmp(argv[3], "--check") != 0) || argc > 4) {
        std::fprintf(stderr, "usage: app_theme_gallery <theme file> <folder for the pictures> [--check]\n");
        return 2;
    }
    TProgramGallery gallery(argv[1], argv[2], argc == 4);
    if (!gallery.Start()) {
        std::fprintf(stderr, "app_theme_gallery: %s holds no theme\n", argv[1]);
        return 2;
    }
    gallery.ShowAll();
    const int differing = gallery.Report();
    std::fflush(stdout);
    // The process ends as the program's quit road ends it, without taking the windows down.
    ExitProcess(differing == 0 ? 0 : 1);
}
