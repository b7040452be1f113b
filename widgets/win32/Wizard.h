#pragma once
#include <memory>

#include "framework/core/StringList.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/Notebook.h"

using TNextClickEvent = TEvent<TObject*, bool>;

// A notebook stepped through with a Back and a Next button: a header and an information line
// per page go to two labels, Back hides on the first page and Next reads "完了(&F)" on the
// last. The buttons and labels are not the wizard's; it forgets one that is freed.
class TWizard : public TNotebook {
    TESS_CLASS(TWizard)
public:
    explicit TWizard(TComponent* owner);
    ~TWizard() override;

    TButton* NextButton() const { return FNextButton; }
    void SetNextButton(TButton* value);
    TButton* BackButton() const { return FBackButton; }
    void SetBackButton(TButton* value);
    TLabel* LblHeader() const { return FLblHeader; }
    void SetLblHeader(TLabel* value);
    TLabel* LblInfo() const { return FLblInfo; }
    void SetLblInfo(TLabel* value);
    TStrings* HeaderCaption() const { return FHeaderCaption.get(); }
    void SetHeaderCaption(TStrings* value) { FHeaderCaption->Assign(value); }
    TStrings* InfoCaption() const { return FInfoCaption.get(); }
    void SetInfoCaption(TStrings* value) { FInfoCaption->Assign(value); }

    void NextClick(TObject* sender);
    void BackClick(TObject* sender);

    TNotifyEvent OnBackClick;
    TNextClickEvent OnNextClick;

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    bool Designing() const { return ComponentState().Contains(TComponentStateFlag::csDesigning); }
    // Shows the current page's line of `captions` in `label` when both exist.
    void ShowCaption(TLabel* label, const TStrings* captions);
    void ShowCaptions();
    void Follow(TComponent* old, TComponent* value);

    TButton* FNextButton = nullptr;
    TButton* FBackButton = nullptr;
    TLabel* FLblHeader = nullptr;
    TLabel* FLblInfo = nullptr;
    std::unique_ptr<TStringList> FHeaderCaption;
    std::unique_ptr<TStringList> FInfoCaption;
};

void RegisterWizardClasses();
