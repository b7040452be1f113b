/*
 * Describes the test form to the framework by name, so that a stored form can find its class and
 * its event handlers.
 */
#include "editor/win32/tests/EditorTestForm.h"

#include "editor/win32/Editor.h"
#include "framework/core/Properties.h"

const TClassInfo& TEditorTestForm::StaticClass() {
    // Static because the class description, itself kept for the whole run, is built from this
    // table.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TEditorTestForm::Editor1CaretMoved>("Editor1CaretMoved"),
        PublishedMethod<&TEditorTestForm::Editor1Change>("Editor1Change"),
        PublishedMethod<&TEditorTestForm::Editor1KeyPress>("Editor1KeyPress"),
    };
    static const TClassInfo info = ClassInfoOf<TEditorTestForm>("TEditorTestForm", &TForm::StaticClass(), {}, methods);
    return info;
}

// Null if the component found is not an editor.
TEditor* TEditorTestForm::Editor(const char* name) const { return dynamic_cast<TEditor*>(FindComponent(name)); }

void RegisterEditorTestForm() {
    RegisterEditorClasses();
    RegisterClasses({&TEditorTestForm::StaticClass()});
}
