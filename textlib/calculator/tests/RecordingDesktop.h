#pragma once
#include <string>
#include <vector>

#include "textlib/calculator/CalcDesktop.h"

// Stands in for the desktop while it is installed: it records every call as one line of text and
// answers dialogs with the prepared replies, so no add-in can reach the real system.
class RecordingDesktop : public TCalcDesktop {
public:
    RecordingDesktop() : FPrevious(SetCalcDesktop(this)) {}
    ~RecordingDesktop() override { SetCalcDesktop(FPrevious); }

    std::string InputReply = "0";
    bool YesReply = false;
    std::vector<std::string> Calls;

    std::string InputBox(const std::string& Caption, const std::string& Prompt, const std::string& Default) override;
    void ShowMessage(const std::string& Text) override;
    bool AskYesNo(const std::string& Question) override;
    void StartScreenSaver() override;
    void ShowTaskBar(bool Visible) override;
    void ClearRecentDocuments() override;
    void EmptyRecycleBin() override;
    void EndSession(TExitWindowsKind Kind) override;
    void OpenCommandPrompt() override;
    void Sleep(std::int32_t Seconds) override;

private:
    TCalcDesktop* FPrevious;
};
