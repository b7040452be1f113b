/*
 * Fills the about box and drives the browser inside it. After construction the labels are looked
 * up by name and the link gets its caption; each showing then sets the user and the version and
 * loads the manual through the first button's handler. Navigation goes through the Browsing
 * object, which has to exist before the box is shown.
 */
#include "app/win32/AboutBox.h"

#include "framework/ui/WinApi.h"

#include <exception>

#include "app/win32/AboutAddresses.h"
#include "app/win32/FileVersion.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Label.h"
#include "framework/ui/WebBrowser.h"

// Points to the box constructed last, and is null again once that one is destroyed.
TfrmAbort* frmAbort = nullptr;

namespace {
constexpr const char* LinkPrefix = "URL\x81\x46";  // URL：
}  // namespace

const TClassInfo& TfrmAbort::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TfrmAbort::FormShow>("FormShow"),
        PublishedMethod<&TfrmAbort::FormPaint>("FormPaint"),
        PublishedMethod<&TfrmAbort::Label4Click>("Label4Click"),
        PublishedMethod<&TfrmAbort::Button1Click>("Button1Click"),
        PublishedMethod<&TfrmAbort::Button2Click>("Button2Click"),
        PublishedMethod<&TfrmAbort::Button3Click>("Button3Click"),
        PublishedMethod<&TfrmAbort::btnOkClick>("btnOkClick"),
    };
    static const TClassInfo info = ClassInfoOf<TfrmAbort>("TfrmAbort", &TForm::StaticClass(), {}, methods);
    return info;
}

void TfrmAbort::AfterConstruction() {
    // Has to run before the lookups. They give null for a name that is not found or a control of
    // another type, and Label4 is used at once.
    TForm::AfterConstruction();
    frmAbort = this;
    lblUser = dynamic_cast<TLabel*>(FindComponent("lblUser"));
    lblVer = dynamic_cast<TLabel*>(FindComponent("lblVer"));
    Label4 = dynamic_cast<TLabel*>(FindComponent("Label4"));
    Label4->SetCaption(std::string(LinkPrefix) + ProductAddress);
    Browsing = std::make_unique<TSystemAboutBrowsing>(dynamic_cast<TCppWebBrowser*>(FindComponent("Browser")));
}

TfrmAbort::~TfrmAbort() {
    // Another box may have taken the pointer over by now, and then it must stay.
    if (frmAbort == this) frmAbort = nullptr;
}

std::string LogonUserName() {
    char name[256] = {};
    // Goes in as the size of the buffer; the call overwrites it with the length of the name.
    DWORD size = sizeof name;
    return GetUserNameA(name, &size) ? std::string(name) : std::string();
}

// The user and the version are shown whatever becomes of the manual page.
void TfrmAbort::FormShow(TObject*) {
    lblUser->SetCaption(LogonUserName());
    lblVer->SetCaption(FileVersionText(Application->ExeName()));
    Button1Click(this);
}

void TfrmAbort::Button1Click(TObject*) {
    try {
        Browsing->Navigate(ManualAddress);
    } catch (const std::exception&) {
        // No browser: the box still tells the user and the version.
    }
}

void TfrmAbort::Button2Click(TObject*) { Browsing->GoBack(); }
void TfrmAbort::Button3Click(TObject*) { Browsing->GoForward(); }
// Opens the address without the prefix that the caption carries.
void TfrmAbort::Label4Click(TObject*) { Browsing->OpenInShell(ProductAddress); }
