#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "editor/win32/Editor.h"
#include "editor/win32/tests/EditorTestForm.h"
#include "framework/ui/Form.h"

class TImeCompositionWindow;

// A test on a fresh editor test form: each test makes its form, finds one of its editors, and
// shows it in front; the form goes after the test.
class EditorFormFixture : public ::testing::Test {
protected:
    std::unique_ptr<TEditorTestForm> form;
    TEditor* editor = nullptr;

    // Makes the form and finds the named editor; a composition stand-in, when given, takes the
    // part of the input method the virtual display does not have.
    void MakeForm(const char* editorName, TImeCompositionWindow* composition = nullptr);
    // Shows the form in front of the others, with the keyboard focus on the editor when asked.
    void ShowForm(bool focusEditor);
    void TearDown() override;
};

// A test on a plain form holding editors the test places itself; the editor utilities live as long
// as the form.
class PlainEditorFormFixture : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form;

    void SetUp() override;
    void TearDown() override;
    template <class E = TEditor>
    E* AddEditor(int left, int top, int width, int height) {
        E* editor = new E(form.get());
        PlaceEditor(editor, left, top, width, height);
        return editor;
    }
    void ShowPlainForm();

private:
    void PlaceEditor(TEditor* editor, int left, int top, int width, int height);
};
