// The published properties and events of the editing control and their setters.
#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorScreenStrings.h"
#include "editor/EditorSpeed.h"
#include "editor/EditorViewInfo.h"
#include "editor/EditorWrapOption.h"
#include "editor/fountains/Fountain.h"
#include "editor/win32/Editor.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/Color.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/StdControlTypes.h"

namespace {

// These descriptors serve the property table below, for types that it does not take from
// TypeInfos.
constexpr TTypeInfo FountainType = ClassTypeInfo("TFountain", &TFountain::StaticClass);
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
// The event's parameters in the order a handler receives them. Types and names are given as text,
// so a change to the event's signature has to be repeated here by hand. pfVar marks ARect as
// passed by reference.
constexpr TParamInfo DrawLineParams[] = {{0, "Sender", "TObject"}, {0, "LineStr", "String"}, {0, "X", "Integer"},
                                         {0, "Y", "Integer"},       {0, "Index", "Integer"},    {pfVar, "ARect", "TRect"},
                                         {0, "Selected", "Boolean"}};
constexpr TTypeInfo DrawLineEventType = MethodTypeInfo<TDrawLineEvent>("TDrawLineEvent", DrawLineParams);
constexpr TParamInfo SelectionChangeParams[] = {{0, "Sender", "TObject"}, {0, "Selected", "Boolean"}};
constexpr TTypeInfo SelectionChangeEventType =
    MethodTypeInfo<TSelectionChangeEvent>("TSelectionChangeEvent", SelectionChangeParams);

}  // namespace

// The quoted names are the published ones and need not match the C++ methods: "WordWrap" is read
// through GetWordWrap and written through SetWordWrapFlag.
const TClassInfo& TEditor::StaticClass() {
    using C = TEditor;
    // A third argument is the declared default, as for BorderStyle, Color and TabStop. Events are
    // plain members, so the same member is named for both reading and writing.
    static const TPropInfo props[] = {
        Property<&C::BorderStyle, &C::SetBorderStyle>("BorderStyle", TypeInfos::BorderStyle,
                                                       static_cast<int>(TBorderStyle::bsSingle)),
        Property<&C::GetCaret, &C::SetCaret>("Caret", TypeInfos::EditorCaret),
        [] {
            // Declared white, and not stored while the parent's colour is used.
            TPropInfo p = Property<&TControl::Color, &TControl::SetColor>("Color", TypeInfos::Color, clWhite);
            // A control with ParentColor true gives false here, so its colour is left out even
            // when it differs from white; with ParentColor false the answer is true.
            p.StoredFn = [](const TObject* o) { return !static_cast<const TControl*>(o)->ParentColor(); };
            return p;
        }(),
        Property<&C::GetFountain, &C::SetFountainRef>("Fountain", FountainType),
        Property<&C::GetHitStyle, &C::SetHitStyleValue>("HitStyle", TypeInfos::EditorHitStyle),
        Property<&C::GetImagebar, &C::SetImagebar>("Imagebar", TypeInfos::EditorImagebar),
        Property<&C::ImageDigits, &C::SetImageDigits>("ImageDigits", TypeInfos::ImageListRef),
        Property<&C::ImageMarks, &C::SetImageMarks>("ImageMarks", TypeInfos::ImageListRef),
        Property<&C::GetLeftbar, &C::SetLeftbar>("Leftbar", TypeInfos::EditorLeftbar),
        Property<&C::GetLines, &C::SetLines>("Lines", TypeInfos::Strings),
        Property<&C::GetMargin, &C::SetMargin>("Margin", TypeInfos::EditorMargin),
        Property<&C::GetMarks, &C::SetMarks>("Marks", TypeInfos::EditorMarks),
        Property<&C::GetReadOnly, &C::SetReadOnlyFlag>("ReadOnly", TypeInfos::Boolean),
        Property<&C::GetReserveWordList, &C::SetReserveWordList>("ReserveWordList", StringListType),
        Property<&C::GetRuler, &C::SetRuler>("Ruler", TypeInfos::EditorRuler),
        Property<&C::GetScrollBars, &C::SetScrollStyle>("ScrollBars", TypeInfos::ScrollStyle),
        Property<&C::GetSpeed, &C::SetSpeed>("Speed", TypeInfos::EditorSpeed),
        Property<&TWinControl::TabStop, &TWinControl::SetTabStop>("TabStop", TypeInfos::Boolean, 1),
        Property<&C::GetUndoListMax, &C::SetUndoListMaxValue>("UndoListMax", TypeInfos::Integer),
        Property<&C::GetView, &C::SetView>("View", TypeInfos::EditorViewInfo),
        Property<&C::GetWantReturns, &C::SetWantReturns>("WantReturns", TypeInfos::Boolean),
        Property<&C::GetWantTabs, &C::SetWantTabs>("WantTabs", TypeInfos::Boolean),
        Property<&C::GetWordWrap, &C::SetWordWrapFlag>("WordWrap", TypeInfos::Boolean),
        Property<&C::GetWrapOption, &C::SetWrapOption>("WrapOption", TypeInfos::EditorWrapOption),
        Property<&C::OnCaretMoved, &C::OnCaretMoved>("OnCaretMoved", TypeInfos::NotifyEvent),
        Property<&C::OnChange, &C::OnChange>("OnChange", TypeInfos::NotifyEvent),
        Property<&C::OnDrawLine, &C::OnDrawLine>("OnDrawLine", DrawLineEventType),
        Property<&C::OnSelectionChange, &C::OnSelectionChange>("OnSelectionChange", SelectionChangeEventType),
        Property<&C::OnSelectionModeChange, &C::OnSelectionModeChange>("OnSelectionModeChange", TypeInfos::NotifyEvent),
        Property<&C::OnTopColChange, &C::OnTopColChange>("OnTopColChange", TypeInfos::NotifyEvent),
        Property<&C::OnTopRowChange, &C::OnTopRowChange>("OnTopRowChange", TypeInfos::NotifyEvent),
    };
    // Built after the table, on the first call; asking for the parent's class info makes sure that
    // it exists first.
    static const TClassInfo info = ClassInfoOf<C>("TEditor", &TCustomControl::StaticClass(), props);
    return info;
}

// Calling StaticClass here also builds both class infos, if no earlier call has done so.
void RegisterEditorClasses() { RegisterClasses({&TEditor::StaticClass(), &TEditorProp::StaticClass()}); }

// This setter and those like it copy values into the editor's own option object. The object passed
// in stays the caller's and can be changed or freed afterwards without touching the editor.
void TEditor::SetCaret(TEditorCaret* value) { Caret()->Assign(value); }
void TEditor::SetImagebar(TEditorImagebar* value) { Imagebar()->Assign(value); }
void TEditor::SetLeftbar(TEditorLeftbar* value) { Leftbar()->Assign(value); }
void TEditor::SetMargin(TEditorMargin* value) { Margin()->Assign(value); }
void TEditor::SetMarks(TEditorMarks* value) { Marks()->Assign(value); }
void TEditor::SetRuler(TEditorRuler* value) { Ruler()->Assign(value); }
void TEditor::SetSpeed(TEditorSpeed* value) { Speed()->Assign(value); }

void TEditor::SetView(TEditorViewInfo* value) {
    View()->Assign(value);
    // Scrolling comes before placing the caret, so that its place is worked out for the view as it
    // stands after the scroll.
    ScrollCaret();
    MoveCaret();
}

TEditorWrapOption* TEditor::GetWrapOption() const { return List().WrapOption(); }
// The options are read from the list but written through the screen strings, since new options
// mean wrapping the text again. This is why there is no plain Assign here, as in the setters
// above.
void TEditor::SetWrapOption(TEditorWrapOption* value) { ScreenStrings().SetWrapOption(value); }

void TEditor::SetLines(TStrings* value) {
    Lines()->Assign(value);
    // Called after the text has been replaced, so that the views start again from the new lines
    // and not from the old ones.
    ScreenStrings().ClientsInitView();
}

// The fountain is referenced, not owned. The free notification ties the editor to the component's
// lifetime, so it has to move along with the reference.
void TEditor::SetFountainRef(TFountain* value) {
    if (value == Fountain()) return;
    // Done before SetFountain, while Fountain() still returns the old one.
    if (Fountain()) Fountain()->RemoveFreeNotification(this);
    SetFountain(value);
    // Null is a valid value: it clears the reference and nothing is registered.
    if (value) value->FreeNotification(this);
}

// The image list is shared and stays its owner's. Null removes it.
void TEditor::SetImageDigits(TImageList* value) {
    if (value == FImageDigits) return;
    FImageDigits = value;
    if (value) value->FreeNotification(this);
    // With the image bar hidden, a change of digits shows nowhere, so no repaint is asked for.
    if (Imagebar()->Visible()) Invalidate();
}

// Works as SetImageDigits does, for the bookmark images: the same list again does nothing, and a
// repaint is needed only while the bar is visible.
void TEditor::SetImageMarks(TImageList* value) {
    if (value == FImageMarks) return;
    FImageMarks = value;
    if (value) value->FreeNotification(this);
    if (Imagebar()->Visible()) Invalidate();
}

// The word list of the view's own fountain, never that of Fountain.
TStringList* TEditor::GetReserveWordList() const { return View()->EditorFountain()->ReserveWordList(); }

// Writes into the list that GetReserveWordList returns, so the view's own fountain gets the words
// and the one set as Fountain is left alone.
void TEditor::SetReserveWordList(TStringList* value) {
    TStringList* list = GetReserveWordList();
    // Null is ignored and does not empty the list. The lists are compared as whole texts, so the
    // same words in another order count as a change, while an equal list costs no new bracket pass
    // or repaint.
    if (!value || list->GetTextStr() == value->GetTextStr()) return;
    list->Assign(value);
    // The brackets are set up again once the new words are in, and the repaint comes last so that
    // it shows both.
    ScreenStrings().InitBrackets();
    Invalidate();
}
