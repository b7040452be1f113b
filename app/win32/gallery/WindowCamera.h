#pragma once
#include "framework/ui/WinApi.h"

#include <functional>
#include <string>

#include "framework/testkit/PngImage.h"

// Takes pictures of the program's windows as they show on the screen, the modal ones from
// inside the modal loop that shows them, and closes those again the way a user cancels them.
namespace gallery {

struct TShot {
    std::string Name;
    HWND Window = nullptr;
    testkit::Image Picture;
    bool Themed = false;  // the theme manager answers that it themes the window
};

// The window with its frame, painted again first.
TShot Shoot(const std::string& name, HWND window);

// Runs `open`, which shows a window (modally or not); once the new window is there and painted,
// `inside` is called with it, then the window is cancelled. Gives up after about ten seconds
// (the window it found, if any, is still cancelled).
void WithNewWindow(const std::function<void()>& open, const std::function<void(HWND)>& inside);

// Opens a drop-down with `open` and gives its picture once it shows, then closes the menu.
TShot ShootDropDown(const std::string& name, const std::function<void()>& open);

}  // namespace gallery
