#pragma once
#include <span>
#include <string>
#include <vector>

// One unit's start-up work (registrations, cursors, clipboard formats, tables) and the work
// that undoes it when the program ends.
struct TStartupStep {
    const char* Name;
    void (*Start)();
    void (*Finish)() = nullptr;
};

// Runs the steps' start-up work once, in the order given; the program passes one explicit list,
// so nothing depends on the order in which static objects of different files are made. A step
// that fails stops the start-up with an exception naming the step. A step that already ran is
// not run again.
void RunStartup(std::span<const TStartupStep> steps);
// Runs the Finish work of the started steps in reverse order.
void RunShutdown();
// The names of the steps that have run and not been finished, in the order they ran.
std::vector<std::string> StartedStepNames();

// The framework's own step: the screen, the application object, the framework's classes in the
// class registry, and the clipboard formats.
void StartUserInterface();
void FinishUserInterface();
inline constexpr TStartupStep UserInterfaceStep{"framework user interface", &StartUserInterface, &FinishUserInterface};
