#pragma once
#include <string>
#include <vector>

#include "framework/ui/Form.h"

class TAction;

// A plain system edit box that keeps the keys (not the shift keys) that reached it.
class TTestEdit : public TWinControl {
    TESS_CLASS(TTestEdit)
public:
    explicit TTestEdit(TComponent* owner);

    std::vector<WORD> KeyDowns;

protected:
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;
};

// The form of MenuForm.dfm: a menu bar, a popup menu, a tool bar, a status bar and an action
// list whose handlers write what ran into Log.
class TMenuForm : public TForm {
    TESS_CLASS(TMenuForm)
public:
    explicit TMenuForm(TComponent* owner) : TForm(owner) {}

    template <class T>
    T* Find(const char* name) const { return dynamic_cast<T*>(FindComponent(name)); }

    std::vector<std::string> Log;
    bool OpenAllowed = true;
    bool CopyAllowed = true;
    int DialogResult = 0;

    void OpenExecute(TObject*) { Log.push_back("open"); }
    void OpenUpdate(TObject* sender);
    void CopyExecute(TObject*) { Log.push_back("copy"); }
    void CopyUpdate(TObject* sender);
    void F10Execute(TObject*) { Log.push_back("f10"); }
    void BackTabExecute(TObject*) { Log.push_back("backtab"); }
    void Script1Execute(TObject*) { Log.push_back("script1"); }
    void DupFirstExecute(TObject*) { Log.push_back("first"); }
    void DupSecondExecute(TObject*) { Log.push_back("second"); }
    void BoldClick(TObject*) { Log.push_back("bold"); }
    void DialogClick(TObject*);
    void PopupMenu1Popup(TObject*) { Log.push_back("popup"); }
    void PopupFirstClick(TObject*) { Log.push_back("popup first"); }
};

void RegisterMenuTestForms();
