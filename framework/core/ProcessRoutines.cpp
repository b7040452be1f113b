/*
 * Searches the command line for switches and keeps two lists of routines: exit procedures, which
 * one atexit handler takes off the end of their list until it is empty, and terminate procedures,
 * which stay listed and can be asked again.
 */
#include "framework/core/ProcessRoutines.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "framework/core/StringCompare.h"
#include "framework/platform/Session.h"

namespace {

// Guards both lists and ExitHooked, and is released before a registered routine is called.
std::mutex ProcsLock;
std::vector<TProcedure> ExitProcs;
std::vector<TTerminateProc> TerminateProcs;
bool ExitHooked = false;

void RunExitProcs() {
    for (;;) {
        TProcedure proc = nullptr;
        {
            // Holding the lock only for the removal lets a running procedure call AddExitProc;
            // what it adds runs next.
            std::lock_guard<std::mutex> hold(ProcsLock);
            if (ExitProcs.empty()) return;
            proc = ExitProcs.back();
            ExitProcs.pop_back();
        }
        proc();
    }
}

}  // namespace

bool FindCmdLineSwitch(const std::string& switchName, const TSysCharSet& chars, bool ignoreCase) {
    const std::vector<std::string> arguments = platform::CommandLineArguments();
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.empty() || !chars.Contains(argument[0])) continue;
        const std::string name = argument.substr(1);
        if (ignoreCase ? CompareText(name, switchName) == 0 : name == switchName) return true;
    }
    return false;
}

void Beep() { platform::SoundBell(); }

void AddExitProc(TProcedure proc) {
    std::lock_guard<std::mutex> hold(ProcsLock);
    // A failed registration leaves the flag false, so the next call tries again.
    if (!ExitHooked) ExitHooked = std::atexit(&RunExitProcs) == 0;
    ExitProcs.push_back(proc);
}

void AddTerminateProc(TTerminateProc proc) {
    std::lock_guard<std::mutex> hold(ProcsLock);
    TerminateProcs.push_back(proc);
}

bool CallTerminateProcs() {
    std::vector<TTerminateProc> procs;
    {
        std::lock_guard<std::mutex> hold(ProcsLock);
        procs = TerminateProcs;
    }
    for (TTerminateProc proc : procs)
        if (!proc()) return false;
    return true;
}
