#pragma once
#include <string>
#include <vector>

#include "framework/core/Component.h"
#include "framework/core/Method.h"

class ROvaVuzozude;

// A host shaped like the application's main window for page scripts: a form "Form1" owning a
// button, an edit and a label (portable components with published properties and a click
// event), the script component with its dezA language, the nine host routines registered by
// heading for every run, the namespaces of the page header as stand-ins, and the assign and
// show-error handlers bound by their published names. What the routines and handlers report goes
// to Pane, as the application's result pane would show it.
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
    // Runs a page text as the application does: reset, then a run that compiles it first.
    void RunScriptText(const std::string& text);
    void ZirEvadirer1AssignScript(TObject* sender);
    void ZirEvadirer1ShowError(TObject* sender);

    std::string Caption = "Tessarine";
    TPageButton* Button1;
    TPageEdit* Edit1;
    TPageButton* Label1;
    ROvaVuzozude* ZirEvadirer1;
    std::string ScriptText;
    std::vector<std::string> Pane;
};

// The header line the application puts before every page text.
extern const char* const PageHeaderLine;
