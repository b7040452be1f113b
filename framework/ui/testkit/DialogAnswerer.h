#pragma once
#include "framework/ui/WinApi.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Playing the user at the program's dialog windows (message boxes, the input box, the common
// dialogs): a thread watches for a visible dialog of this process, notes what it shows, and
// answers it while the program's thread waits in the dialog's modal loop.
namespace testkit {

class DialogAnswerer {
public:
    // Called on the watching thread with the dialog to answer.
    using Answer = std::function<void(HWND dialog)>;
    struct Seen {
        std::string Caption;
        std::string Text;                  // the static texts, one after another
        std::vector<std::string> Buttons;  // button texts in the order of the window list
    };

    explicit DialogAnswerer(Answer answer);
    ~DialogAnswerer();
    std::vector<Seen> Dialogs() const;

private:
    void Watch();
    Answer FAnswer;
    std::atomic<bool> FStop{false};
    mutable std::mutex FLock;
    std::vector<Seen> FSeen;
    std::thread FThread;
};

// Presses the button with this command id.
DialogAnswerer::Answer PressButton(int id);
// Puts `text` into the dialog's first visible edit, then presses the button.
DialogAnswerer::Answer EnterText(const std::string& text, int button = IDOK);

}  // namespace testkit
