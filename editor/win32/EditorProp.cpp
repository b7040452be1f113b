/*
 * Holds a free-standing copy of an editor's options and carries it in both directions. Assign
 * fills the set from an editor or another set, and AssignTo hands it on to either. Scalar values
 * are plain fields whose setters report a change through OnPropertyChange; the option objects
 * belong to the set, live as long as it does, and are only ever copied into. Applying to an editor
 * compares first and follows a fixed order for word wrap, because the editor's setters have side
 * effects on its undo lists, caret and layout.
 */
#include "editor/win32/EditorProp.h"

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorSpeed.h"
#include "editor/EditorViewInfo.h"
#include "editor/EditorWrapOption.h"
#include "editor/PropertyUtils.h"
#include "editor/win32/Editor.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"

namespace {

// Refers to StaticClass by address instead of calling it, which lets the descriptor be a
// compile-time constant.
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);

}  // namespace

const TClassInfo& TEditorProp::StaticClass() {
    using C = TEditorProp;
    // Both statics are built on the first call, the table before the class info that is made from
    // it. A new published option needs an entry here as well as lines in Assign, AssignFromEditor
    // and AssignToEditor.
    static const TPropInfo props[] = {
        Property<&C::Color, &C::SetColor>("Color", TypeInfos::Color),
        Property<&C::Caret, &C::SetCaret>("Caret", TypeInfos::EditorCaret),
        Property<&C::Font, &C::SetFont>("Font", TypeInfos::Font),
        Property<&C::HitStyle, &C::SetHitStyle>("HitStyle", TypeInfos::EditorHitStyle),
        Property<&C::Imagebar, &C::SetImagebar>("Imagebar", TypeInfos::EditorImagebar),
        Property<&C::Leftbar, &C::SetLeftbar>("Leftbar", TypeInfos::EditorLeftbar),
        Property<&C::Margin, &C::SetMargin>("Margin", TypeInfos::EditorMargin),
        Property<&C::Marks, &C::SetMarks>("Marks", TypeInfos::EditorMarks),
        Property<&C::ReserveWordList, &C::SetReserveWordList>("ReserveWordList", StringListType),
        Property<&C::Ruler, &C::SetRuler>("Ruler", TypeInfos::EditorRuler),
        Property<&C::ScrollBars, &C::SetScrollBars>("ScrollBars", TypeInfos::ScrollStyle),
        Property<&C::Speed, &C::SetSpeed>("Speed", TypeInfos::EditorSpeed),
        Property<&C::View, &C::SetView>("View", TypeInfos::EditorViewInfo),
        Property<&C::WordWrap, &C::SetWordWrap>("WordWrap", TypeInfos::Boolean),
        Property<&C::WrapOption, &C::SetWrapOption>("WrapOption", TypeInfos::EditorWrapOption),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorProp", &TFileExtComponent::StaticClass(), props);
    return info;
}

// Every option object is created here, so the setters and the copying code use them without null
// tests.
TEditorProp::TEditorProp(TComponent* owner) : TFileExtComponent(owner) {
    FCaret = CreateEditorCaret();
    FFont = std::make_unique<TFont>();
    // The default text colour goes with the default background clWindow of FColor, so both follow
    // the system's window colours.
    FFont->SetColor(clWindowText);
    FFont->SetName("FixedSys");
    FImagebar = CreateEditorImagebar();
    FLeftbar = CreateEditorLeftbar();
    FMargin = CreateEditorMargin();
    FMarks = CreateEditorMarks();
    FReserveWordList = CreateSortedList();
    FRuler = CreateEditorRuler();
    FSpeed = CreateEditorSpeed();
    FView = CreateViewInfo();
    FWrapOption = CreateWrapOption();
}

// Defaulted here and not in the header, which only forward-declares TFont and TEditorWrapOption: a
// unique_ptr needs the complete type to delete its object.
TEditorProp::~TEditorProp() = default;

// The set's own objects: plain, with no change handler.
std::unique_ptr<TEditorCaret> TEditorProp::CreateEditorCaret() { return std::make_unique<TEditorCaret>(); }
// These factories are virtual, but the constructor calls them while the object is still a
// TEditorProp, so an override in a derived class does not take part in building the set.
std::unique_ptr<TEditorImagebar> TEditorProp::CreateEditorImagebar() { return std::make_unique<TEditorImagebar>(); }
std::unique_ptr<TEditorLeftbar> TEditorProp::CreateEditorLeftbar() { return std::make_unique<TEditorLeftbar>(); }
std::unique_ptr<TEditorMargin> TEditorProp::CreateEditorMargin() { return std::make_unique<TEditorMargin>(); }
std::unique_ptr<TEditorMarks> TEditorProp::CreateEditorMarks() { return std::make_unique<TEditorMarks>(); }
std::unique_ptr<TEditorRuler> TEditorProp::CreateEditorRuler() { return std::make_unique<TEditorRuler>(); }
std::unique_ptr<TEditorSpeed> TEditorProp::CreateEditorSpeed() { return std::make_unique<TEditorSpeed>(); }
// The only option object here that is given the set itself as a constructor argument.
std::unique_ptr<TEditorViewInfo> TEditorProp::CreateViewInfo() { return std::make_unique<TEditorViewInfo>(this); }
std::unique_ptr<TEditorWrapOption> TEditorProp::CreateWrapOption() { return std::make_unique<TEditorWrapOption>(); }

// An equal value returns early and raises no event. The field is written before the event, so a
// handler already reads the new value.
void TEditorProp::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    PropertyChanged();
}

void TEditorProp::SetHitStyle(TEditorHitStyle value) {
    if (value == FHitStyle) return;
    FHitStyle = value;
    PropertyChanged();
}

void TEditorProp::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    PropertyChanged();
}

// Only the flag changes here: the set has no text to wrap.
void TEditorProp::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    PropertyChanged();
}

// The object setters copy values into the set's own object. The caller keeps its object, and a
// pointer got earlier from Caret() stays good.
void TEditorProp::SetCaret(TEditorCaret* value) { FCaret->Assign(value); }
void TEditorProp::SetFont(TFont* value) { FFont->Assign(value); }
void TEditorProp::SetImagebar(TEditorImagebar* value) { FImagebar->Assign(value); }
void TEditorProp::SetLeftbar(TEditorLeftbar* value) { FLeftbar->Assign(value); }
void TEditorProp::SetMargin(TEditorMargin* value) { FMargin->Assign(value); }
void TEditorProp::SetMarks(TEditorMarks* value) { FMarks->Assign(value); }
void TEditorProp::SetReserveWordList(TStringList* value) { FReserveWordList->Assign(value); }
void TEditorProp::SetRuler(TEditorRuler* value) { FRuler->Assign(value); }
void TEditorProp::SetSpeed(TEditorSpeed* value) { FSpeed->Assign(value); }
void TEditorProp::SetView(TEditorViewInfo* value) { FView->Assign(value); }
void TEditorProp::SetWrapOption(TEditorWrapOption* value) { FWrapOption->Assign(value); }

// An error while copying reaches the caller; what was copied before it stays copied.
void TEditorProp::Assign(const TPersistent* source) {
    // A null source matches neither cast and goes on to the base class, like a source of an
    // unknown type.
    if (const auto* editor = dynamic_cast<const TEditor*>(source)) {
        AssignFromEditor(*editor);
        return;
    }
    const auto* other = dynamic_cast<const TEditorProp*>(source);
    if (!other) {
        TFileExtComponent::Assign(source);
        return;
    }
    // Each scalar setter reports on its own: if colour and word wrap both differ, OnPropertyChange
    // is called twice, and at the first call the word wrap is still the old one.
    SetColor(other->Color());
    SetCaret(other->Caret());
    SetFont(other->Font());
    // Written straight to the field, so copying the hit style raises no event.
    FHitStyle = other->HitStyle();
    SetImagebar(other->Imagebar());
    SetLeftbar(other->Leftbar());
    SetMargin(other->Margin());
    SetMarks(other->Marks());
    SetReserveWordList(other->ReserveWordList());
    SetRuler(other->Ruler());
    SetScrollBars(other->ScrollBars());
    SetSpeed(other->Speed());
    SetView(other->View());
    SetWordWrap(other->WordWrap());
    SetWrapOption(other->WrapOption());
    // Only a copy from another set brings the file extensions; a copy from an editor leaves the
    // set's list as it was.
    SetFileExtList(other->FileExtList());
}

// Reads the editor without changing it. Values are copied, so later changes in the editor do not
// reach the set.
void TEditorProp::AssignFromEditor(const TEditor& editor) {
    SetColor(editor.Color());
    SetCaret(editor.GetCaret());
    SetFont(editor.Font());
    FHitStyle = editor.GetHitStyle();
    SetImagebar(editor.GetImagebar());
    SetLeftbar(editor.GetLeftbar());
    SetMargin(editor.GetMargin());
    SetMarks(editor.GetMarks());
    SetReserveWordList(editor.GetReserveWordList());
    SetRuler(editor.GetRuler());
    SetScrollBars(editor.GetScrollBars());
    SetSpeed(editor.GetSpeed());
    SetView(editor.GetView());
    SetWordWrap(editor.GetWordWrap());
    SetWrapOption(editor.GetWrapOption());
}

void TEditorProp::AssignTo(TPersistent* dest) const {
    if (auto* editor = dynamic_cast<TEditor*>(dest)) {
        AssignToEditor(*editor);
        return;
    }
    if (auto* other = dynamic_cast<TEditorProp*>(dest)) {
        // Copying set to set is left to Assign, so it is written in one place. Assign knows this
        // object as a TEditorProp and does not call back here.
        other->Assign(this);
        return;
    }
    TFileExtComponent::AssignTo(dest);
}

// An option object that already holds the wanted values is left alone: assigning the caret
// empties the undo lists and assigning the wrap options rewraps the text and puts the caret at the
// row's start, which applying unchanged settings must not do to the user's page.
void TEditorProp::AssignToEditor(TEditor& editor) const {
    const auto differs = [](const TPersistent* current, const TPersistent* wanted) {
        return !SamePublishedValues(current, wanted);
    };
    // Scalars are passed on without a comparison; the test for differences is kept for the option
    // objects.
    editor.SetColor(FColor);
    if (differs(editor.GetCaret(), FCaret.get())) editor.SetCaret(FCaret.get());
    if (differs(editor.Font(), FFont.get())) editor.Font()->Assign(FFont.get());
    editor.SetHitStyleValue(FHitStyle);
    if (differs(editor.GetImagebar(), FImagebar.get())) editor.SetImagebar(FImagebar.get());
    if (differs(editor.GetLeftbar(), FLeftbar.get())) editor.SetLeftbar(FLeftbar.get());
    if (differs(editor.GetMargin(), FMargin.get())) editor.SetMargin(FMargin.get());
    if (differs(editor.GetMarks(), FMarks.get())) editor.SetMarks(FMarks.get());
    if (differs(editor.GetReserveWordList(), FReserveWordList.get())) editor.SetReserveWordList(FReserveWordList.get());
    if (differs(editor.GetRuler(), FRuler.get())) editor.SetRuler(FRuler.get());
    editor.SetScrollStyle(FScrollBars);
    if (differs(editor.GetSpeed(), FSpeed.get())) editor.SetSpeed(FSpeed.get());
    // Skipping an equal view matters too: the editor's SetView scrolls to the caret and moves it,
    // even when no value changed.
    if (differs(editor.GetView(), FView.get())) editor.SetView(FView.get());
    // The text is rewrapped once: at the new width when wrap goes on, not at all when it goes off.
    const bool wrapOptionDiffers = differs(editor.GetWrapOption(), FWrapOption.get());
    // Say an unwrapped editor is to wrap at 40 columns instead of 80: the options go in first, so
    // that the flag then wraps the text straight to 40. With the flag first, the text would be
    // wrapped to 80 and then again to 40.
    if (FWordWrap) {
        if (wrapOptionDiffers) editor.SetWrapOption(FWrapOption.get());
        editor.SetWordWrapFlag(true);
    } else {
        // Here the flag goes first, so that the new options meet text that is no longer wrapped.
        editor.SetWordWrapFlag(false);
        if (wrapOptionDiffers) editor.SetWrapOption(FWrapOption.get());
    }
}
