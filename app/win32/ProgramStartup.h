#pragma once
#include <span>

#include "framework/ui/Startup.h"

// The program's start-up work in its fixed order: the framework, the text libraries (the
// calculator's functions), the editor, the widgets, the script engine and each binding unit, the
// theme engine, the script run-time libraries, then the program's own classes.
std::span<const TStartupStep> ProgramStartupSteps();
void RunProgramStartup();

// The forms the application makes at start, in their fixed order, the main window first.
void CreateProgramForms();
