/*
 * Moves a notebook one page per click and keeps two buttons and two labels in step with it. The
 * setters put the wizard's own handlers on the buttons and ask to hear when a component is freed;
 * NextClick and BackClick then turn the page, refresh captions and buttons, and raise the wizard's
 * event last. At design time the components are only stored, and their captions, visibility and
 * handlers stay untouched.
 */
#include "widgets/win32/Wizard.h"

#include "framework/core/Properties.h"

namespace {
// 完了(&F)
constexpr const char* FinishCaption = "\x8a\xae\x97\xb9(&F)";
// 次へ(&N) >
constexpr const char* NextCaption = "\x8e\x9f\x82\xd6(&N) >";

// Must list the parameters of TNextClickEvent in the same order: the sender, then the bool.
constexpr TParamInfo NextClickParams[] = {{0, "Sender", "TObject"}, {0, "FinalState", "Boolean"}};
constexpr TTypeInfo NextClickEvent = MethodTypeInfo<TNextClickEvent>("TNextClickEvent", NextClickParams);
constexpr TTypeInfo ButtonRef = ClassTypeInfo("TButton", &TButton::StaticClass);
constexpr TTypeInfo LabelRef = ClassTypeInfo("TLabel", &TLabel::StaticClass);
}  // namespace

const TClassInfo& TWizard::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TWizard::OnBackClick, &TWizard::OnBackClick>("OnBackClick", TypeInfos::NotifyEvent),
        Property<&TWizard::OnNextClick, &TWizard::OnNextClick>("OnNextClick", NextClickEvent),
        Property<&TWizard::NextButton, &TWizard::SetNextButton>("NextButton", ButtonRef),
        Property<&TWizard::BackButton, &TWizard::SetBackButton>("BackButton", ButtonRef),
        Property<&TWizard::LblHeader, &TWizard::SetLblHeader>("LblHeader", LabelRef),
        Property<&TWizard::LblInfo, &TWizard::SetLblInfo>("LblInfo", LabelRef),
        Property<&TWizard::HeaderCaption, &TWizard::SetHeaderCaption>("HeaderCaption", TypeInfos::Strings),
        Property<&TWizard::InfoCaption, &TWizard::SetInfoCaption>("InfoCaption", TypeInfos::Strings),
    };
    static const TClassInfo info = ClassInfoOf<TWizard>("TWizard", &TNotebook::StaticClass(), props);
    return info;
}

TWizard::TWizard(TComponent* owner)
    : TNotebook(owner), FHeaderCaption(std::make_unique<TStringList>()), FInfoCaption(std::make_unique<TStringList>()) {}

// Called while the object is still a whole TWizard; after this body its lists are destroyed and
// virtual calls reach only TNotebook.
TWizard::~TWizard() { Destroying(); }

// A freed button or label must not be used afterwards: ask to hear of its removal.
void TWizard::Follow(TComponent* old, TComponent* value) {
    if (old == value) return;
    if (old) old->RemoveFreeNotification(this);
    if (value) value->FreeNotification(this);
}

void TWizard::SetNextButton(TButton* value) {
    // Follow needs the old button, so it comes before the field is overwritten.
    Follow(FNextButton, value);
    FNextButton = value;
    if (Designing() || !value) return;
    // Replaces the button's own OnClick; a program that wants the click uses OnNextClick.
    value->OnClick = TNotifyEvent::Of<&TWizard::NextClick>(this);
    // With a single page the first page is already the last.
    if (PageCount() == 1) value->SetCaption(FinishCaption);
}

void TWizard::SetBackButton(TButton* value) {
    Follow(FBackButton, value);
    FBackButton = value;
    if (Designing() || !value) return;
    value->OnClick = TNotifyEvent::Of<&TWizard::BackClick>(this);
    value->SetVisible(false);
}

void TWizard::SetLblHeader(TLabel* value) {
    Follow(FLblHeader, value);
    FLblHeader = value;
    if (!Designing()) ShowCaption(FLblHeader, FHeaderCaption.get());
}

void TWizard::SetLblInfo(TLabel* value) {
    Follow(FLblInfo, value);
    FLblInfo = value;
    if (!Designing()) ShowCaption(FLblInfo, FInfoCaption.get());
}

void TWizard::ShowCaption(TLabel* label, const TStrings* captions) {
    // A page without a line leaves the label as it was: with three pages and two lines, index 2
    // fails the test and the second line stays. An index below zero is skipped too.
    if (label && PageIndex() >= 0 && PageIndex() < captions->Count()) label->SetCaption(captions->Strings(PageIndex()));
}

void TWizard::ShowCaptions() {
    ShowCaption(FLblHeader, FHeaderCaption.get());
    ShowCaption(FLblInfo, FInfoCaption.get());
}

void TWizard::NextClick(TObject* sender) {
    // Taken before the page turns, so it reports a click on the last page and not the arrival
    // there. With three pages, the click at index 1 moves to 2 and passes false; the next one
    // stays at 2 and passes true.
    const bool finalState = PageCount() == 1 || PageIndex() == PageCount() - 1;
    if (!finalState) {
        SetPageIndex(PageIndex() + 1);
        ShowCaptions();
        if (FBackButton) FBackButton->SetVisible(true);
        if (PageIndex() == PageCount() - 1 && FNextButton) FNextButton->SetCaption(FinishCaption);
    }
    OnNextClick(sender, finalState);
}

void TWizard::BackClick(TObject* sender) {
    if (PageIndex() <= 0 || PageCount() == 1) {
        if (FBackButton) FBackButton->SetVisible(false);
    } else {
        SetPageIndex(PageIndex() - 1);
        ShowCaptions();
        // One page back from anywhere cannot be the last page, so the normal caption is right
        // without a test.
        if (FNextButton) FNextButton->SetCaption(NextCaption);
        if (PageIndex() == 0 && PageCount() > 1 && FBackButton) FBackButton->SetVisible(false);
    }
    // Raised even when no page was turned, and after the turn otherwise, so the handler sees the
    // new page.
    OnBackClick(sender);
}

// Labels given while the form loaded show the first page's lines once the pages are there.
void TWizard::Loaded() {
    TNotebook::Loaded();
    if (!Designing()) ShowCaptions();
}

void TWizard::Notification(TComponent* component, TOperation operation) {
    TNotebook::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Separate tests, not a chain: one label may serve as both header and information line, and
    // then both fields must be cleared.
    if (component == FNextButton) FNextButton = nullptr;
    if (component == FBackButton) FBackButton = nullptr;
    if (component == FLblHeader) FLblHeader = nullptr;
    if (component == FLblInfo) FLblInfo = nullptr;
}

void RegisterWizardClasses() { RegisterClasses({&TWizard::StaticClass()}); }
