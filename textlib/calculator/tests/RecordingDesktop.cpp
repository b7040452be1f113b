/*
 * Turns each desktop call into one line in Calls, made of the method's name and its arguments, and
 * does nothing else. Tests can thus compare both the calls and their order. The two dialogs that
 * return something answer from InputReply and YesReply, whatever they were asked.
 */
#include "RecordingDesktop.h"

std::string RecordingDesktop::InputBox(const std::string& Caption, const std::string& Prompt,
                                       const std::string& Default) {
    Calls.push_back("InputBox " + Caption + "|" + Prompt + "|" + Default);
    return InputReply;
}

void RecordingDesktop::ShowMessage(const std::string& Text) { Calls.push_back("ShowMessage " + Text); }

bool RecordingDesktop::AskYesNo(const std::string& Question) {
    Calls.push_back("AskYesNo " + Question);
    return YesReply;
}

void RecordingDesktop::StartScreenSaver() { Calls.push_back("StartScreenSaver"); }
void RecordingDesktop::ShowTaskBar(bool Visible) { Calls.push_back(Visible ? "ShowTaskBar 1" : "ShowTaskBar 0"); }
void RecordingDesktop::ClearRecentDocuments() { Calls.push_back("ClearRecentDocuments"); }
void RecordingDesktop::EmptyRecycleBin() { Calls.push_back("EmptyRecycleBin"); }

void RecordingDesktop::EndSession(TExitWindowsKind Kind) {
    // Indexed by Kind, so the names have to follow the order of the enumerators; a new kind needs
    // its name here.
    static const char* const kNames[] = {"reboot", "power off", "log off"};
    Calls.push_back(std::string("EndSession ") + kNames[Kind]);
}

void RecordingDesktop::OpenCommandPrompt() { Calls.push_back("OpenCommandPrompt"); }
void RecordingDesktop::Sleep(std::int32_t Seconds) { Calls.push_back("Sleep " + std::to_string(Seconds)); }
