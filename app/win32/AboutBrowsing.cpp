/*
 * Passes the about box's requests on to a browser control that may be null, where the browser
 * calls simply do nothing, while OpenInShell works without any control.
 */
#include "app/win32/AboutBrowsing.h"

#include "framework/ui/WinApi.h"

#include <shellapi.h>

#include "framework/ui/Application.h"
#include "framework/ui/WebBrowser.h"

void TSystemAboutBrowsing::Navigate(const std::string& address) {
    if (FBrowser && FBrowser->Available()) FBrowser->Navigate(address);
}

void TSystemAboutBrowsing::GoBack() {
    if (FBrowser) FBrowser->GoBack();
}

void TSystemAboutBrowsing::GoForward() {
    if (FBrowser) FBrowser->GoForward();
}

void TSystemAboutBrowsing::OpenInShell(const std::string& address) {
    ShellExecuteA(Application->Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
