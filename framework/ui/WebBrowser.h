#pragma once
#include <string>

#include "framework/ui/WinControl.h"

struct IWebBrowser2;

// Hosts the system's web browser control in a window of its own. Where the system cannot make
// the browser (no browser engine installed), the window stays empty, Available answers false and
// Navigate raises an error naming the reason.
class TCppWebBrowser : public TWinControl {
    TESS_CLASS(TCppWebBrowser)
public:
    explicit TCppWebBrowser(TComponent* owner);
    ~TCppWebBrowser() override;

    bool Available() { return Browser() != nullptr; }
    // Why the browser could not be made, "" when it was.
    const std::string& FailureReason() const { return FFailure; }
    void Navigate(const std::string& url);
    // Through the browser's history; nothing where there is no page to go to or no browser.
    void GoBack();
    void GoForward();
    std::string LocationURL();

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;

private:
    IWebBrowser2* Browser();
    IWebBrowser2* FBrowser = nullptr;
    std::string FFailure;
};
