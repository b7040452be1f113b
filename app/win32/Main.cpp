// The program's entry point: the start-up list, the forms, the message loop.
#include "framework/ui/WinApi.h"

#include <cstdlib>
#include <exception>

#include "app/win32/MainForm.h"
#include "app/win32/ProgramStartup.h"
#include "framework/ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        RunProgramStartup();
        Application->Initialize();
        Application->SetTitle("Tessarine");
        CreateProgramForms();
        for (int i = 1; i < __argc; ++i) Form1->CommandLineFiles.push_back(__argv[i]);
        Application->Run();
    } catch (const std::exception& e) {
        // Whoever started the program learns of the failure from its exit code as well.
        if (Application) Application->ShowException(e);
        else MessageBoxA(nullptr, e.what(), "Tessarine", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
