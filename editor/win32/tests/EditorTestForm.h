#pragma once
#include "framework/ui/Form.h"

class TEditor;

// The form of EditorTestForm.dfm: two editors, the first with text, wrap and option objects set,
// and handlers that count what reached them.
class TEditorTestForm : public TForm {
    TESS_CLASS(TEditorTestForm)
public:
    explicit TEditorTestForm(TComponent* owner) : TForm(owner) {}

    TEditor* Editor(const char* name) const;

    void Editor1CaretMoved(TObject*) { ++CaretMoves; }
    void Editor1Change(TObject*) { ++Changes; }
    void Editor1KeyPress(TObject*, char&) { ++KeyPresses; }

    int CaretMoves = 0, Changes = 0, KeyPresses = 0;
};

// Makes the form and the editor known to the reader of stored descriptions.
void RegisterEditorTestForm();
