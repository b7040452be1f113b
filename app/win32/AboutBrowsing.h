#pragma once
#include <string>

class TCppWebBrowser;

// What the about box asks of the web browser and of the shell. The system's one drives the
// form's browser control and the shell's "open"; tests put a recorder here, so no browser starts.
class TAboutBrowsing {
public:
    virtual ~TAboutBrowsing() = default;
    virtual void Navigate(const std::string& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // Opens the address in the user's own browser.
    virtual void OpenInShell(const std::string& address) = 0;
};

// The browser control of the form (none where the system cannot make one: then the manual is
// not shown, and nothing else changes).
class TSystemAboutBrowsing : public TAboutBrowsing {
public:
    explicit TSystemAboutBrowsing(TCppWebBrowser* browser) : FBrowser(browser) {}
    void Navigate(const std::string& address) override;
    void GoBack() override;
    void GoForward() override;
    void OpenInShell(const std::string& address) override;

private:
    TCppWebBrowser* FBrowser;
};
