/*
 * Runs a program's start-up steps once each and undoes them in reverse order at the end. The list
 * of started steps links the two halves: a step enters it after its start work succeeds and leaves
 * it when shutdown reaches it. The framework's own step creates and destroys the global user
 * interface objects.
 */
#include "framework/ui/Startup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/FormatSettings.h"
#include "framework/ui/Application.h"
#include "framework/ui/Clipboard.h"
#include "framework/ui/Mouse.h"
#include "framework/ui/Printer.h"
#include "framework/ui/Screen.h"
#include "framework/ui/UiClasses.h"

namespace {
std::vector<const TStartupStep*>& StartedSteps() {
    // Made on first use, so it exists whenever the first caller needs it.
    static std::vector<const TStartupStep*> steps;
    return steps;
}
}  // namespace

void RunStartup(std::span<const TStartupStep> steps) {
    for (const TStartupStep& step : steps) {
        // A step is known by its work: lists made in different places may each name it.
        const auto started = std::find_if(StartedSteps().begin(), StartedSteps().end(),
                                          [&](const TStartupStep* done) { return done->Start == step.Start; });
        if (started != StartedSteps().end()) continue;
        try {
            step.Start();
        } catch (const std::exception& e) {
            throw Exception(std::string("Start-up of ") + step.Name + " failed: " + e.what());
        }
        // Reached only if Start returned, so a failed step is never finished, while earlier ones
        // stay listed for RunShutdown. The address is kept, so the caller's step must outlive the
        // shutdown.
        StartedSteps().push_back(&step);
    }
}

void RunShutdown() {
    auto& steps = StartedSteps();
    while (!steps.empty()) {
        const TStartupStep* step = steps.back();
        // Removed before Finish runs, so a Finish that throws is not repeated by another
        // RunShutdown.
        steps.pop_back();
        if (step->Finish) step->Finish();
    }
}

std::vector<std::string> StartedStepNames() {
    std::vector<std::string> names;
    for (const TStartupStep* step : StartedSteps()) names.emplace_back(step->Name);
    return names;
}

void StartUserInterface() {
    GetFormatSettings();
    RegisterUserInterfaceClasses();
    if (!Screen) Screen = new TScreen(nullptr);
    if (!Mouse) Mouse = new TMouse();
    if (!Application) Application = new TApplication(nullptr);
}

void FinishUserInterface() {
    delete SetPrinter(nullptr);
    delete SetClipboard(nullptr);
    delete Application;
    // Cleared pointers let a later StartUserInterface create the objects again.
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
    delete Mouse;
    Mouse = nullptr;
}
