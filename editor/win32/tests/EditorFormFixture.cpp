/*
 * Builds and tears down the forms that editor tests run on, one kind around the registered test
 * form and one around a plain form with editors added by the test. Framework start and any setup
 * of shared state come before the form is created, and teardown destroys the form before that
 * shared state is taken away.
 */
#include "editor/win32/tests/EditorFormFixture.h"

#include "editor/win32/EditorStartup.h"
#include "framework/ui/Application.h"
#include "framework/ui/Form.h"
#include "framework/ui/ImeComposition.h"
#include "framework/ui/testkit/GuiTestKit.h"

void EditorFormFixture::MakeForm(const char* editorName, TImeCompositionWindow* composition) {
    testkit::StartFramework();
    static bool registered = false;
    // The static flag outlives the fixture, so later tests in the process skip the registration.
    if (!registered) RegisterEditorTestForm();
    registered = true;
    if (composition) SetImeCompositionWindow(composition);
    form.reset(TCustomForm::Create<TEditorTestForm>(Application));
    editor = form->Editor(editorName);
}

void EditorFormFixture::ShowForm(bool focusEditor) {
    form->Show();
    testkit::PumpUntilIdle();
    SetForegroundWindow(form->Handle());
    if (focusEditor) editor->SetFocus();
    testkit::PumpUntilIdle();
}

void EditorFormFixture::TearDown() {
    form.reset();
    // The composition window is cleared after the form is gone, and also when none was set.
    SetImeCompositionWindow(nullptr);
    testkit::PumpUntilIdle();
}

void PlainEditorFormFixture::SetUp() {
    testkit::StartFramework();
    InitEditorUtilities();
    form.reset(TCustomForm::Create<TForm>(Application));
}

void PlainEditorFormFixture::TearDown() {
    form.reset();
    testkit::PumpUntilIdle();
    DoneEditorUtilities();
}

void PlainEditorFormFixture::PlaceEditor(TEditor* editor, int left, int top, int width, int height) {
    editor->SetParent(form.get());
    editor->SetBounds(left, top, width, height);
}

void PlainEditorFormFixture::ShowPlainForm() {
    form->Show();
    testkit::PumpUntilIdle();
}
