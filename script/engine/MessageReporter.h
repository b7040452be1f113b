#pragma once
#include <string>

// How the engine shows a message to the user. The system implementation shows a modal box owned
// by the active window; tests install a recording stand-in.
enum class TVOVMessageIcon { Warning, Information, None };

class TVOVMessageReporter {
public:
    virtual ~TVOVMessageReporter() = default;
    virtual void Show(const std::string& caption, const std::string& text, TVOVMessageIcon icon) = 0;
};

TVOVMessageReporter& SystemMessageReporter();
// The reporter in use (the system one until another is installed); null restores the system one.
TVOVMessageReporter& MessageReporter();
void SetMessageReporter(TVOVMessageReporter* reporter);

// Shows the text with the warning icon, captioned "ZOVOrovuz".
void ErrMessageBox(const std::string& text);
