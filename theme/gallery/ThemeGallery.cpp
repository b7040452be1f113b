// theme_gallery <theme file> <folder>: opens every window of the gallery with a theme component
// holding the given theme and the theme manager watching, writes a picture of each window into
// the folder, and reports for each window the component it got beside the one the theming rules
// choose. Exits 1 when a window got another component than the rules choose, 2 on bad arguments.
#include "framework/ui/WinApi.h"

#include <commdlg.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "framework/testkit/PngImage.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/ShortCuts.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/controls/win32/ScrollbarSkinners.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/gallery/GalleryForms.h"
#include "theme/forms/DovUrurForm.h"
#include "theme/forms/FormSkinners.h"

namespace {

// Gives "?" for a null window, so a window that was never found still gets a readable line in the
// report.
std::string ClassOf(HWND window) {
    char name[64] = "?";
    if (window) GetClassNameA(window, name, sizeof name);
    return name;
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)); }

// What was true of a window when it was pictured. Class and style are copied because the window
// may be gone by the time of the report; the handle then serves only as a key. A null Expected
// means that no component should theme the window.
struct TShown {
    std::string Name;
    HWND Window = nullptr;
    std::string ClassName;
    DWORD Style = 0;
    TSkinData* Expected = nullptr;
};

// Which component themed each window, as the components report it when a window's theming ends.
class TThemedLog : public TObject {
public:
    // Each component gets its own handler, so the handler that runs tells which component did the
    // work. Watch has to come before the component is activated, or early windows would go
    // unrecorded.
    void Watch(TSkinData* data, bool main) {
        if (main) {
            FMain = data;
            data->OnAfterSkinForm.Bind<&TThemedLog::MainThemed>(this);
        } else {
            FDialog = data;
            data->OnAfterSkinForm.Bind<&TThemedLog::DialogThemed>(this);
        }
    }
    // Null means that no component reported this window. If several reports came in for one
    // handle, the last one counts.
    TSkinData* Got(HWND window) const {
        const auto it = FGot.find(window);
        return it == FGot.end() ? nullptr : it->second;
    }

private:
    void MainThemed(TObject*, HWND window, std::string) { FGot[window] = FMain; }
    void DialogThemed(TObject*, HWND window, std::string) { FGot[window] = FDialog; }
    TSkinData* FMain = nullptr;
    TSkinData* FDialog = nullptr;
    std::map<HWND, TSkinData*> FGot;
};

class TGallery {
public:
    TGallery(const std::string& theme, const std::string& folder);
    ~TGallery();
    bool Loaded() const { return !FMainData->Empty; }
    void ShowAll();
    int Report() const;

private:
    void Shoot(const std::string& name, HWND window, TSkinData* expected);
    // A modal window shown by `open`: pictured from another thread, then closed with `closeWith`.
    void ShootModal(const std::string& name, const std::string& caption, WPARAM closeWith, void (*open)());
    // The buttons form in the states the pointer and the focus give its controls.
    void ShootButtonStates(TForm* form);
    // The drop-down `open` shows, pictured from a timer that runs inside the menu loop, then closed.
    void ShootMenu(const std::string& name, const std::function<void()>& open);
    // The rule the report checks dialogs against: one with DS_SETFOREGROUND in its style is to
    // stay unthemed, any other belongs to the dialog component.
    TSkinData* DialogChoice(DWORD style) const { return style & DS_SETFOREGROUND ? nullptr : FDialogData; }
    std::string NameOf(TSkinData* data) const { return data ? data->Name() : std::string("none"); }

    std::string FFolder;
    TThemedLog FThemed;
    TForm* FMain = nullptr;
    TSkinData* FMainData = nullptr;
    TForm* FDialogHolder = nullptr;
    TSkinData* FDialogData = nullptr;
    TForm* FControls = nullptr;
    std::vector<TShown> FShown;
    std::vector<std::pair<std::string, bool>> FMenus;  // each drop-down pictured, and whether it was themed
};

// Sets up two components with the same theme: one on the main form, and one of type sfDialog on a
// second form that is never shown. Both are watched before loading. The main one is started with
// SetActive, the dialog one with Loaded.
TGallery::TGallery(const std::string& theme, const std::string& folder) : FFolder(folder) {
    FMain = new TForm(nullptr);
    FMain->SetCaption("Theme gallery");
    FMain->SetBounds(10, 10, 320, 200);
    auto* menu = new TMainMenu(FMain);
    // FMain owns each item, while the parent only arranges it. Returning the item lets calls nest,
    // as in the Edit and Help menus below.
    auto add = [this](TMenuItem* parent, const char* caption) {
        auto* item = new TMenuItem(FMain);
        item->SetCaption(caption);
        parent->Add(item);
        return item;
    };
    TMenuItem* file = add(menu->Items(), "&File");
    add(file, "&Open...");
    add(file, "&Save")->SetShortCut(ShortCut('S', TShiftState{TShiftStateFlag::ssCtrl}));
    add(file, "-");
    add(file, "E&xit");
    add(add(menu->Items(), "&Edit"), "Item");
    add(add(menu->Items(), "&Help"), "Item");
    FMain->SetMenu(menu);
    FMainData = new TSkinData(FMain);
    FMainData->SetName("SkinData1");
    FThemed.Watch(FMainData, true);
    FMainData->LoadFromFile(theme);
    FMainData->SetActive(true);

    FDialogHolder = new TForm(nullptr);
    FDialogData = new TSkinData(FDialogHolder);
    FDialogData->SetName("DialogSkinData");
    FDialogData->SkinFormtype = TSkinFormType::sfDialog;
    FThemed.Watch(FDialogData, false);
    FDialogData->LoadFromFile(theme);
    FDialogData->Loaded();
}

// The forms that hold the components go after the controls form, so the components outlive the
// windows they theme. FThemed is a member and is destroyed only after this body, so its handlers
// stay valid throughout. FControls is still null if ShowAll never ran.
TGallery::~TGallery() {
    delete FControls;
    delete FDialogHolder;
    delete FMain;
}

// Pictures the window as it stands, so callers first pump messages until it has painted.
void TGallery::Shoot(const std::string& name, HWND window, TSkinData* expected) {
    testkit::WritePng((std::filesystem::path(FFolder) / (name + ".png")).string(), testkit::CaptureWindowWithFrame(window));
    FShown.push_back({name, window, ClassOf(window), StyleOf(window), expected});
}

// `open` blocks this thread in the modal loop until the dialog closes, so a second thread has to
// find, picture and close it. The caption must match the dialog's title exactly, as the search
// goes by class and title.
void TGallery::ShootModal(const std::string& name, const std::string& caption, WPARAM closeWith, void (*open)()) {
    std::atomic<HWND> found{nullptr};
    std::atomic<bool> done{false};
    std::string className;  // read while the window lives, handed over by the join
    DWORD style = 0;
    std::thread watcher([&] {
        HWND window = nullptr;
        // Looks every 20 ms, up to 1000 times, so it gives up after about 20 seconds.
        for (int i = 0; i < 1000 && !window; ++i) {
            window = FindWindowA("#32770", caption.c_str());
            if (!window) Sleep(20);
        }
        if (!window) return;
        Sleep(500);  // its first paint
        className = ClassOf(window);
        style = StyleOf(window);
        found = window;
        testkit::WritePng((std::filesystem::path(FFolder) / (name + ".png")).string(),
                          testkit::CaptureWindowWithFrame(window));
        // The closing command is posted again every 200 ms, in case the dialog was not ready for
        // the first one. The loop ends once the window is gone or `open` has returned.
        while (!done && IsWindow(window)) {
            PostMessageA(window, WM_COMMAND, closeWith, 0);
            Sleep(200);
        }
    });
    open();
    done = true;
    watcher.join();
    // Reading className and style is sound only after the join. If no window was found, the handle
    // is null and Report counts the entry as wrong.
    FShown.push_back({name, found, className, style, DialogChoice(style)});
}

namespace menushot {
// A timer callback carries no pointer of the caller's, so the file name and the results pass
// through these variables. ShootMenu resets them before each menu.
std::string File;
bool Shot = false, Themed = false;
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    HWND popup = FindWindowA("#32768", nullptr);
    // Ticks before the drop-down is visible do nothing and leave the work to the next one. Shot
    // keeps a later tick from taking a second picture.
    if (Shot || !popup || !IsWindowVisible(popup)) return;
    Shot = true;
    Themed = SendMessageA(popup, SkinIsSkinnedMessage, 0, 0) == 1;
    testkit::WritePng(File, testkit::CaptureWindowWithFrame(popup));
    // Ends the menu's modal loop, which lets the blocked caller in ShootMenu go on.
    EndMenu();
}
}  // namespace menushot

void TGallery::ShootMenu(const std::string& name, const std::function<void()>& open) {
    menushot::File = (std::filesystem::path(FFolder) / (name + ".png")).string();
    menushot::Shot = menushot::Themed = false;
    SetForegroundWindow(FMain->Handle());
    testkit::PumpUntilIdle(300);
    // With no window the system picks the timer's id, which is kept for KillTimer. The menu loop
    // dispatches timer messages too, so Tick runs while the menu is open; 400 ms gives the menu
    // time to paint.
    const UINT_PTR timer = SetTimer(nullptr, 0, 400, &menushot::Tick);
    open();
    // `open` may only post a message, so the menu may open inside this pumping. The wait is at
    // most 80 rounds of 50 ms, about 4 seconds; a menu that never showed is then recorded as not
    // themed.
    for (int waited = 0; waited < 4000 && !menushot::Shot; waited += 50) testkit::PumpFor(50);
    KillTimer(nullptr, timer);
    testkit::PumpUntilIdle(300);
    FMenus.emplace_back(name, menushot::Shot && menushot::Themed);
}

// The order matters, as each picture starts from the state the last one left. The pointer is first
// moved away, so that no control is hot in the plain picture.
void TGallery::ShootButtonStates(TForm* form) {
    auto control = [form](const char* name) { return static_cast<TControl*>(form->FindComponent(name)); };
    auto focus = [&](const char* name) {
        if (auto* windowed = dynamic_cast<TWinControl*>(control(name))) windowed->SetFocus();
        testkit::PumpUntilIdle(300);
    };
    auto pointAt = [&](TControl* target) {
        testkit::MoveMouse(target, {target->Width() / 2, target->Height() / 2});
        testkit::PumpFor(300);
        testkit::PumpUntilIdle(300);
    };
    // The pointer moved away as a hand moves it, so hot controls hear it leave.
    auto away = [] {
        testkit::MouseAtScreen({1000, 740});
        testkit::PumpFor(1000);  // the system notices the pointer leaving on a timer
        testkit::PumpUntilIdle(300);
    };
    SetForegroundWindow(form->Handle());
    away();
    focus("FocusedButton");
    Shoot("buttons", form->Handle(), FMainData);
    // Takes the form's first control as the one to hover and press, so the order in which
    // MakeButtonsForm adds its controls matters here.
    TControl* normal = form->Controls(0);
    pointAt(normal);
    Shoot("buttons-hot", form->Handle(), FMainData);
    const TPoint centre = normal->ClientToScreen({normal->Width() / 2, normal->Height() / 2});
    // The button is held down while the picture is taken and released afterwards; otherwise the
    // pressed state would carry over into the next pictures.
    testkit::MouseAtScreen({centre.X, centre.Y}, MOUSEEVENTF_LEFTDOWN);
    testkit::PumpFor(300);
    Shoot("buttons-pressed", form->Handle(), FMainData);
    testkit::MouseAtScreen({centre.X, centre.Y}, MOUSEEVENTF_LEFTUP);
    testkit::PumpUntilIdle(300);
    away();
    focus("FirstCheck");
    Shoot("buttons-check-focused", form->Handle(), FMainData);
    // Last: a windowless control hears the pointer leave from the application's idle work, which
    // the gallery's pumping does not do.
    pointAt(control("SpeedFlat"));
    Shoot("buttons-flat-hot", form->Handle(), FMainData);
}

// The caption is what ShootModal searches for, so it must match the one ShowAll passes. The same
// goes for the title of the file dialog below.
void OpenMessageBox() { MessageBoxA(nullptr, "A message of the gallery.", "Gallery message", MB_OK | MB_ICONINFORMATION); }

void OpenFileDialog() {
    char file[MAX_PATH] = {};
    OPENFILENAMEA open{};
    open.lStructSize = sizeof open;
    // Pairs of label and pattern, each ended by a null; the literal's own terminator adds the
    // second null that closes the list.
    open.lpstrFilter = "Themes\0*.skn\0All files\0*.*\0";
    open.lpstrFile = file;
    open.nMaxFile = MAX_PATH;
    open.lpstrTitle = "Gallery open";
    open.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST;
    GetOpenFileNameA(&open);
}

void TGallery::ShowAll() {
    FMain->Show();
    testkit::PumpUntilIdle(500);
    Shoot("main", FMain->Handle(), FMainData);

    // Every drop-down of the bar, opened once by its access key and once by a click on its place.
    HWND main = FMain->Handle();
    // The order must match the menu bar, since the index also picks the bar item to click. The
    // first letter of each name doubles as the access key: f, e and h for File, Edit and Help.
    const char* const bar[] = {"file", "edit", "help"};
    for (int i = 0; i < 3; ++i) {
        ShootMenu(std::string("menu-") + bar[i] + "-by-keyboard",
                  [main, letter = bar[i][0]] { PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, letter); });
        ShootMenu(std::string("menu-") + bar[i] + "-by-mouse", [this, i] {
            auto* skinner = dynamic_cast<TDovUrurForm*>(SkinManager->FindSkinForm(FMain->Handle()));
            // Returning without a click means that no menu opens, so ShootMenu runs out of time
            // and the entry counts as wrong.
            if (!skinner || !skinner->SkinMenu || skinner->SkinMenu->BarItems.size() < 3) return;
            RECT box{};
            GetWindowRect(FMain->Handle(), &box);
            const RECT item = skinner->SkinMenu->BarItems[static_cast<std::size_t>(i)]->Rect;
            // The item's rectangle is relative to the window's corner, frame included, so the
            // corner is added. For a window at 10,10 and an item from 20 to 60 across, the click
            // lands at x = 10 + 40 = 50.
            testkit::ClickAtScreen({box.left + (item.left + item.right) / 2, box.top + (item.top + item.bottom) / 2});
        });
    }

    FControls = MakeControlsForm();
    FControls->Show();
    testkit::PumpUntilIdle(500);
    Shoot("controls", FControls->Handle(), FMainData);
    // This form and the buttons form live until ShowAll returns, so they are gone when Report
    // runs; it needs only their recorded handles.
    std::unique_ptr<TForm> fields(MakeFieldsForm());
    fields->Show();
    testkit::PumpUntilIdle(500);
    Shoot("fields", fields->Handle(), FMainData);

    std::unique_ptr<TForm> buttons(MakeButtonsForm());
    buttons->Show();
    testkit::PumpUntilIdle(500);
    ShootButtonStates(buttons.get());

    HWND dialog = MakeTemplateDialog();
    ShowWindow(dialog, SW_SHOW);
    SetActiveWindow(dialog);
    testkit::PumpUntilIdle(500);
    Shoot("dialog", dialog, DialogChoice(StyleOf(dialog)));

    HWND frame = MakeMdiFrame();
    ShowWindow(frame, SW_SHOW);
    SetActiveWindow(frame);
    testkit::PumpUntilIdle(500);
    Shoot("mdi-frame", frame, FMainData);
    HWND client = FindWindowExA(frame, nullptr, "MDICLIENT", nullptr);
    int n = 0;
    // Walks the children from the top of the Z order, so the numbers in the names follow the
    // stacking and not the order of creation.
    for (HWND child = GetWindow(client, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        Shoot("mdi-child-" + std::to_string(++n), child, FMainData);

    ShootModal("message-box", "Gallery message", IDOK, &OpenMessageBox);
    ShootModal("open-dialog", "Gallery open", IDCANCEL, &OpenFileDialog);
    testkit::PumpUntilIdle(300);
}

// Returns the number of mismatches, windows and menus together, which main turns into the exit
// code.
int TGallery::Report() const {
    int wrong = 0;
    std::printf("%-14s %-22s %-10s %-16s %s\n", "window", "class", "style", "themed with", "rules choose");
    for (const TShown& shown : FShown) {
        TSkinData* got = shown.Window ? FThemed.Got(shown.Window) : nullptr;
        // A missing window is wrong even where no theming was expected; otherwise null matching
        // null would pass.
        const bool right = shown.Window && got == shown.Expected;
        if (!right) ++wrong;
        std::printf("%-14s %-22s %08lX   %-16s %s%s\n", shown.Name.c_str(), shown.ClassName.c_str(), static_cast<unsigned long>(shown.Style),
                    NameOf(got).c_str(), NameOf(shown.Expected).c_str(), right ? "" : "   <- differs");
    }
    for (const auto& [name, themed] : FMenus) {
        if (!themed) ++wrong;
        std::printf("%-22s #32768 %s\n", name.c_str(), themed ? "opened themed" : "not opened themed   <- differs");
    }
    return wrong;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: theme_gallery <theme file> <folder for the pictures>\n");
        return 2;
    }
    static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep, FormSkinnersStep, ScrollbarSkinnersStep};
    RunStartup(steps);
    std::filesystem::create_directories(argv[2]);
    int wrong = 0;
    {
        TGallery gallery(argv[1], argv[2]);
        if (!gallery.Loaded()) {
            std::fprintf(stderr, "theme_gallery: %s holds no theme\n", argv[1]);
            return 2;
        }
        gallery.ShowAll();
        wrong = gallery.Report();
    }
    FinishThemeEngine();
    return wrong == 0 ? 0 : 1;
}
