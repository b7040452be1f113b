#pragma once
#include <string>
#include <string_view>

#include "framework/core/Strings.h"

class TEditorScreenStrings;

// What the lines of an editor need of the editor itself.
class TEditorLinesHost {
public:
    virtual ~TEditorLinesHost() = default;
    // The editor's current model (it may be shared with other editors, or exchanged).
    virtual TEditorScreenStrings& ScreenStrings() = 0;
    virtual void CleanSelection() = 0;
    // Puts the caret at a byte offset over the display rows (a raCrlf row counts 2 more).
    virtual void SetSelIndex(int index) = 0;
    // The same with the offset counted from the start of `row`: spares walking the rows above.
    virtual void SetSelIndexFromRow(int row, int offset) = 0;
    virtual void SetCaretPosition(int row, int col) = 0;
    virtual void CaretBeginUpdate() = 0;
    virtual void CaretEndUpdate() = 0;
    virtual void UnderlineBeginUpdate() = 0;
    virtual void UnderlineEndUpdate() = 0;
    // While set, column adjustment holds back caret updates.
    virtual void SetLinesUpdating(bool updating) = 0;
    virtual void UpdateCaret() = 0;
    // Switches the window's redrawing off and on, when the editor is visible and has a window.
    virtual void SetRedraw(bool redraw) = 0;
};

// An editor's text as logical lines (the text between line breaks, however many display rows
// word wrap made of it). Every change is one edit of the model, so it is one undo step and is
// rewrapped and recoloured like typing.
class TEditorStrings : public TStrings {
    TESS_CLASS(TEditorStrings)
public:
    explicit TEditorStrings(TEditorLinesHost& editor) : FEditor(editor) {}

    // The line's text without its break; the line count and the caret follow each change.
    int Add(const std::string& s) override;
    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const std::string& s) override;
    std::string GetTextStr() const override;
    void SetTextStr(std::string_view text) override;
    // SetText for a text the page may keep as it is, without copying it.
    void TakeText(std::string text);
    // From any string list: its text, then the caret goes below the last row.
    void Assign(const TPersistent* source) override;
    void LoadFromFile(const std::string& fileName) override;
    void LoadFromStream(TStream& stream) override;
    void DefineProperties(TFiler& filer) override;

    // The first display row of a line; for the line count, the display row count.
    int LinesToRow(int index) const;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;
    void SetUpdateState(bool updating) override;

private:
    TEditorScreenStrings& Model() const { return FEditor.ScreenStrings(); }
    // The byte offset of the start of a display row.
    int RowOffset(int row) const;
    // The text of the logical line that starts at a display row, without its line break.
    std::string LineAt(int row) const;
    void CheckLine(int index) const;
    // Runs one change inside the editor's caret update.
    template <class Change>
    void Edit(Change change);

    TEditorLinesHost& FEditor;
    int FUpdateCount = 0;
};
