/*
 * Declares a test form whose handlers each append a short word to one shared log, so that a test
 * can compare the order of events with an expected list.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/ui/Form.h"

// The form of ControlsForm.dfm: one of every control class, with handlers that record what
// reached them.
class TControlsForm : public TForm {
    TESS_CLASS(TControlsForm)
public:
    explicit TControlsForm(TComponent* owner) : TForm(owner) {}

    // Yields null when the component is of another type than T, so callers check before use.
    template <class T>
    T* Find(const char* name) const { return dynamic_cast<T*>(FindComponent(name)); }

    std::vector<std::string> Log;
    // Stays -1 until one of the two button handlers runs.
    TModalResult ResultSeenByClick = -1;

    void OkButtonClick(TObject*);
    void CloseButtonClick(TObject*);
    void WrapCheckClick(TObject*) { Log.push_back("wrap"); }
    void CodeComboChange(TObject*) { Log.push_back("code"); }
    void SizeListClick(TObject*) { Log.push_back("size"); }
    void KindGroupClick(TObject*) { Log.push_back("kind"); }
    void PagesChange(TObject*) { Log.push_back("change"); }
    void PagesChanging(TObject*, bool& allow) {
        Log.push_back("changing");
        // A refused change is logged too, so "changing" may stand without "change".
        allow = AllowPageChange;
    }
    void TabSpinUpClick(TObject*) { Log.push_back("up"); }
    void TabSpinDownClick(TObject*) { Log.push_back("down"); }

    bool AllowPageChange = true;
};

void RegisterControlsForm();
