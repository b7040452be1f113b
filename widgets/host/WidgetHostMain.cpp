// The widget host: builds the form named on the command line (a text-form description whose
// root is a TForm) and answers the line commands it reads on standard input, one answer a line
// on standard output. See WidgetHost.h for the commands.
#include <cstdio>
#include <iostream>
#include <string>

#include "framework/ui/Application.h"
#include "framework/ui/Startup.h"
#include "widgets/host/WidgetHost.h"
#include "widgets/win32/WidgetsStartup.h"

int main(int argc, char** argv) {
    static const TStartupStep steps[] = {UserInterfaceStep, WidgetsStep};
    try {
        RunStartup(steps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    int status = 0;
    {
        TWidgetHost host;
        if (argc > 1) {
            const std::string answer = host.Execute(std::string("form ") + argv[1]);
            if (answer != "ok") {
                std::printf("%s\n", answer.c_str());
                status = 1;
            }
        }
        for (std::string line; status == 0 && !host.QuitAsked() && std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string answer = host.Execute(line);
            if (!answer.empty()) std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    RunShutdown();
    return status;
}
