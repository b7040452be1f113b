// Without a Windows desktop there is no dialog, screen saver, task bar, shell list or session to end:
// each of those reports that it is unavailable. Pausing works everywhere.
#include <chrono>
#include <thread>

#include "framework/base/Exception.h"
#include "textlib/calculator/CalcDesktop.h"

namespace {

[[noreturn]] void Unavailable(const std::string& function) {
    // 関数[<function>]はこのシステムでは使用できません
    throw Exception("\x8a\xd6\x90\x94[" + function
                    + "]\x82\xcd\x82\xb1\x82\xcc\x83\x56\x83\x58\x83\x65\x83\x80\x82\xc5\x82\xcd\x8e\x67\x97\x70\x82\xc5"
                      "\x82\xab\x82\xdc\x82\xb9\x82\xf1");
}

class TPosixCalcDesktop : public TCalcDesktop {
public:
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { Unavailable("InputBox"); }
    void ShowMessage(const std::string&) override { Unavailable("ShowMessage"); }
    bool AskYesNo(const std::string&) override { Unavailable("AskYesNo"); }
    void StartScreenSaver() override { Unavailable("Screen"); }
    void ShowTaskBar(bool) override { Unavailable("TaskBar"); }
    void ClearRecentDocuments() override { Unavailable("DelRecent"); }
    void EmptyRecycleBin() override { Unavailable("Empty"); }
    void EndSession(TExitWindowsKind Kind) override {
        Unavailable(Kind == ewReboot ? "Reboot" : Kind == ewPowerOff ? "Shutdown" : "Logoff");
    }
    void OpenCommandPrompt() override { Unavailable("Cmd"); }
    void Sleep(std::int32_t Seconds) override { std::this_thread::sleep_for(std::chrono::seconds(Seconds)); }
};

}  // namespace

TCalcDesktop& SystemCalcDesktop() {
    static TPosixCalcDesktop desktop;
    return desktop;
}
