#pragma once
#include <string>

// The add-ins that show dialogs or act on the desktop and the system, through CalcDesktop().
namespace calcaddins {

double InputBox(const double* Values, int LastIndex);
double ShowMessage(const double* Values, int LastIndex);
double Screen(const double* Values, int LastIndex);
double Rand(const double* Values, int LastIndex);
double TaskBar(const double* Values, int LastIndex);
double DelRecent(const double* Values, int LastIndex);
double Reboot(const double* Values, int LastIndex);
double Shutdown(const double* Values, int LastIndex);
double Logoff(const double* Values, int LastIndex);
double Empty(const double* Values, int LastIndex);
double Sleep(const double* Values, int LastIndex);
double Cmd(const double* Values, int LastIndex);

// Seeds the generator of Rand; run once at start-up.
void SeedRand();

// The questions asked before the session is ended.
extern const char kRebootQuestion[];
extern const char kShutdownQuestion[];
extern const char kLogoffQuestion[];

}  // namespace calcaddins
