#pragma once
#include <array>
#include <string>

// One row of the processing list: a command of the main window (an action or a menu item, found
// by name), the label the settings dialog shows, and the mouse gesture bound to it (0 none).
struct MENU_INFO {
    std::string ActionName;
    std::string Label;
    int GestureCode = 0;
};

constexpr int ProcessGroups = 6;
constexpr int ProcessRows = 20;
using TProcessList = std::array<std::array<MENU_INFO, ProcessRows>, ProcessGroups>;

// The list as the main window builds it: the commands a gesture may run, by menu, no gestures.
void BuildProcessList(TProcessList& list);
