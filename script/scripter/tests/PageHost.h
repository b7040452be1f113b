#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Method.h"

class ROvaVuzozude;

// The application's page-script road around any form: the script component and its dezA
// language made as components of the form, which scripts see as "Form1"; the nine host routines
// registered by heading for every run; the assign and show-error handlers. The page header line
// names the binding units of the engine's start-up. What the
// routines and the error handler report goes to Pane, as the application's result pane shows it.
class TPageScripting : public TObject {
public:
    explicit TPageScripting(TComponent& form);
    // Runs a page text as the application does: reset, then a run that compiles it first.
    void RunScriptText(const std::string& text);
    void AssignScript(TObject* sender);
    void ShowError(TObject* sender);

    TComponent& Form;
    ROvaVuzozude* ZirEvadirer1;
    std::string ScriptText;
    std::vector<std::string> Pane;
};

// A portable form shaped like the application's main window: "Form1" owning a button, an edit
// and a label (components with published properties and a click event).
class TPageButton : public TComponent {
    TESS_CLASS(TPageButton)
public:
    explicit TPageButton(TComponent* owner) : TComponent(owner) {}
    void Click() { OnClick(this); }
    std::string Caption;
    TNotifyEvent OnClick;
};

class TPageEdit : public TComponent {
    TESS_CLASS(TPageEdit)
public:
    explicit TPageEdit(TComponent* owner) : TComponent(owner) {}
    std::string Text;
    std::int32_t MaxLength = 0;
    bool ReadOnly = false;
};

class TPageForm : public TComponent {
    TESS_CLASS(TPageForm)
public:
    explicit TPageForm(TComponent* owner);
    // The application's handlers, bound by their published names.
    void ZirEvadirer1AssignScript(TObject* sender) { Page.AssignScript(sender); }
    void ZirEvadirer1ShowError(TObject* sender) { Page.ShowError(sender); }

    std::string Caption = "Tessarine";
    TPageButton* Button1;
    TPageEdit* Edit1;
    TPageButton* Label1;
    TPageScripting Page;
};

// The header line the application puts before every page text.
extern const char* const PageHeaderLine;
