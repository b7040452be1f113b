#pragma once
#include <memory>
#include <string>

#include "app/win32/AboutBrowsing.h"
#include "framework/ui/Form.h"

class TLabel;

// The about box, shown beside the main window: who uses the program, its version, and the
// online manual in a browser. Each showing reads the user and the version again and loads the
// manual's first page.
class TfrmAbort : public TForm {
    TESS_CLASS(TfrmAbort)
public:
    explicit TfrmAbort(TComponent* owner) : TForm(owner) {}
    ~TfrmAbort() override;
    void AfterConstruction() override;

    void FormShow(TObject*);
    void FormPaint(TObject*) {}
    void Label4Click(TObject*);
    void Button1Click(TObject*);
    void Button2Click(TObject*);
    void Button3Click(TObject*);
    void btnOkClick(TObject*) { Close(); }

    TLabel* lblUser = nullptr;
    TLabel* lblVer = nullptr;
    TLabel* Label4 = nullptr;
    std::unique_ptr<TAboutBrowsing> Browsing;
};

extern TfrmAbort* frmAbort;

// The name the user logged on with, or "" when the system does not tell.
std::string LogonUserName();
