#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "framework/ui/DataModule.h"
#include "framework/ui/Form.h"
#include "framework/ui/Frame.h"
#include "framework/ui/Timer.h"
#include "framework/ui/tests/TestControls.h"

// The form of SampleForm.dfm: aligned panels, focusable pads in a tab order, an anchored pad,
// a graphic control, and event handlers bound by name.
class TSampleForm : public TForm {
    TESS_CLASS(TSampleForm)
public:
    explicit TSampleForm(TComponent* owner) : TForm(owner) {}

    template <class T>
    T* Find(const char* name) const { return dynamic_cast<T*>(FindComponent(name)); }

    std::vector<std::string> Log;
    bool AllowClose = true;
    bool ThrowOnPadClick = false;
    int PadClicks = 0;
    int ShapeClicks = 0;
    int Resizes = 0;

    void FormCreate(TObject*) { Log.push_back("create"); }
    void FormShow(TObject*) { Log.push_back("show"); }
    void FormCloseQuery(TObject*, bool& canClose) {
        Log.push_back("closequery");
        canClose = AllowClose;
    }
    void FormClose(TObject*, TCloseAction&) { Log.push_back("close"); }
    void FormResize(TObject*) { ++Resizes; }
    void FormDestroy(TObject*) {
        if (EndLog) EndLog->push_back("destroy after " + Log.back());
    }
    void PadClick(TObject*);
    void ShapeClick(TObject*) { ++ShapeClicks; }
    void PadKeyDown(TObject*, WORD& key, TShiftState);
    void PadKeyPress(TObject*, char& key);

    // Keys the pad's handlers take away from the control.
    WORD SuppressKey = 0;
    char SuppressChar = 0;

    // Where the form tells of its end: OnDestroy reads the form's own log, and the last member
    // says when the members go.
    std::vector<std::string>* EndLog = nullptr;
    struct TEndWitness {
        TSampleForm* Form;
        ~TEndWitness() {
            if (Form->EndLog) Form->EndLog->push_back("members gone");
        }
    } Witness{this};
};

// A dialog whose OK pad sets the modal result, and whose timer fires while it is modal.
class TModalForm : public TForm {
    TESS_CLASS(TModalForm)
public:
    explicit TModalForm(TComponent* owner) : TForm(owner) {}

    int Ticks = 0;
    int CloseAfterTicks = 0;
    std::atomic<bool> AllowClose = true;
    std::atomic<int> CloseQueries = 0;

    void OkClick(TObject*) { SetModalResult(mrOk); }
    void TickTimer(TObject*);
    void FormCloseQuery(TObject*, bool& canClose) {
        ++CloseQueries;
        canClose = AllowClose;
    }
};

// A form class that has no stored description.
class TUndescribedForm : public TForm {
    TESS_CLASS(TUndescribedForm)
public:
    explicit TUndescribedForm(TComponent* owner) : TForm(owner) {}
};

// The data module of DataModule.dfm: a timer and handlers that tell the shared log when the
// module is made and freed.
class TTestDataModule : public TDataModule {
    TESS_CLASS(TTestDataModule)
public:
    explicit TTestDataModule(TComponent* owner) : TDataModule(owner) {}

    static std::vector<std::string> Log;
    void ModuleCreate(TObject*) { Log.push_back("create " + Name()); }
    void ModuleDestroy(TObject*) { Log.push_back("destroy " + Name() + (FindComponent("Ticker") ? " with its timer" : "")); }
};

// The frame of TestFrame.dfm: a red panel in view and a blue one below the frame's client area.
class TTestFrame : public TFrame {
    TESS_CLASS(TTestFrame)
public:
    explicit TTestFrame(TComponent* owner) : TFrame(owner) {}
};

// The form of FramedForm.dfm, which places a TTestFrame.
class TFramedForm : public TForm {
    TESS_CLASS(TFramedForm)
public:
    explicit TFramedForm(TComponent* owner) : TForm(owner) {}
};

void RegisterTestForms();
