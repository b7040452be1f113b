// program_start_driver <event name> [--unthemed]: starts as the program does (the start-up list,
// the forms, the message loop) and sets the named event the first time the message loop runs dry
// with the main window shown and completely painted: in its theme, or with --unthemed without
// one, its theme component switched off as soon as the forms are made. Then it ends at once; its
// exit code is the number of pages the main window shows.
#include "framework/ui/WinApi.h"

#include <cstring>

#include "app/win32/MainForm.h"
#include "app/win32/ProgramStartup.h"
#include "framework/ui/Application.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/Skinners.h"

namespace {

class TFirstPaintWatch : public TObject {
public:
    TFirstPaintWatch(HANDLE painted, bool themed) : FPainted(painted), FThemed(themed) {}
    // Reached only when no message, paints included, is waiting.
    void Idle(TObject*, bool&) {
        if (!Form1 || !IsWindowVisible(Form1->Handle()) || (FThemed && !Themed())) return;
        SetEvent(FPainted);
        ExitProcess(static_cast<UINT>(Form1->PageCount));
    }

private:
    bool Themed() const {
        TFormSkinner* skinner = SkinManager ? SkinManager->FindSkinForm(Form1->Handle()) : nullptr;
        return skinner && skinner->SkinState == 1;
    }
    HANDLE FPainted;
    bool FThemed;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (__argc < 2) return 255;
    HANDLE painted = OpenEventA(EVENT_MODIFY_STATE, FALSE, __argv[1]);
    if (!painted) return 254;
    const bool themed = !(__argc > 2 && std::strcmp(__argv[2], "--unthemed") == 0);
    TFirstPaintWatch watch(painted, themed);
    RunProgramStartup();
    Application->Initialize();
    Application->SetTitle("Tessarine");
    CreateProgramForms();
    if (!themed) Form1->SkinData1->SetActive(false);
    Application->OnIdle.Bind<&TFirstPaintWatch::Idle>(&watch);
    Application->Run();
    return 253;
}
