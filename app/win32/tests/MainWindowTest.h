#pragma once
#include "framework/ui/WinApi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/win32/MainForm.h"

class TEditor;

// Runs `act` once a visible top-level window of the class is there, from inside the modal loop
// or the long command the test is about to start; gives up after about five seconds.
void WhenWindowShows(const char* windowClass, std::function<void(HWND)> act);

// Every main-window test starts the program's start-up list and builds the main window in
// process from its stored description, with the process end replaced by a recorder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes and shows the main window; the command line is given first.
    void Start(const std::vector<std::string>& commandLine = {});
    TEditor* ActiveEditor() { return Form->ActiveInfo().Editor; }
    std::string ActiveSheetName();
    std::string Panel(const char* name);

    std::string Path(const std::string& name) const { return (FFolder / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& path) const;

    TForm1* Form = nullptr;
    std::vector<int> Ended;
    std::filesystem::path FFolder;
};
