// The widget host: builds the form named on the command line (a text-form description whose
// root is a TForm) and answers the line commands it reads from the script file named second, or
// else on standard input, one answer a line on standard output. See WidgetHost.h for the
// commands. With a script, the exit status is 1 when an answer differed from its expectation.
#include <cstdio>
#include <fstream>
#include <iterator>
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
        if (status == 0 && argc > 2) {
            std::ifstream script(argv[2], std::ios::binary);
            if (!script) {
                std::printf("error: cannot open %s\n", argv[2]);
                status = 1;
            } else {
                const std::string text{std::istreambuf_iterator<char>(script), {}};
                std::printf("%s", host.Run(text).c_str());
                if (host.Mismatches() > 0) status = 1;
            }
        }
        for (std::string line; status == 0 && argc <= 2 && !host.QuitAsked() && std::getline(std::cin, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string answer = host.Execute(line);
            if (!answer.empty()) std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    RunShutdown();
    return status;
}
