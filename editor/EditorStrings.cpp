/*
 * Presents the editor's display rows as a list of logical lines and turns line operations into
 * edits of the model. A line index is checked, mapped to its first display row by LinesToRow and
 * extended to its last by RowEnd. Single-line changes run through Edit and then place the caret by
 * byte offset, while replacing or loading the whole text runs inside WithinUpdate. The text itself
 * stays in the model, which is asked for anew through the host.
 */
#include "editor/EditorStrings.h"

#include "editor/EditorScreenStrings.h"
#include "framework/core/Filer.h"
#include "framework/core/ListErrors.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"

const TClassInfo& TEditorStrings::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TEditorStrings>("TEditorStrings", &TStrings::StaticClass());
    return info;
}

// Holds the caret back around one change and releases it even if the change throws. The selection
// is dropped first, because its rows and indexes refer to the old text.
template <class Change>
void TEditorStrings::Edit(Change change) {
    FEditor.CaretBeginUpdate();
    try {
        FEditor.CleanSelection();
        change(Model());
    } catch (...) {
        FEditor.CaretEndUpdate();
        throw;
    }
    FEditor.CaretEndUpdate();
}

int TEditorStrings::GetCount() const {
    const TEditorScreenStrings& model = Model();
    if (!model.WordWrap()) return model.Count();
    // A line ends at a row that is not raWrapped, and the last row closes a line whatever its
    // kind. Rows of kind raWrapped, raCrlf, raCrlf make two lines. With word wrap on, each call
    // walks all the rows.
    int lines = 0;
    for (int row = 0; row < model.Count(); ++row)
        if (model.GetRows(row) != raWrapped || row == model.Count() - 1) ++lines;
    return lines;
}

int TEditorStrings::LinesToRow(int index) const {
    const TEditorScreenStrings& model = Model();
    if (!model.WordWrap()) return std::min(index, model.Count());
    int row = 0;
    for (int line = 0; line < index && row < model.Count(); ++line) row = model.RowEnd(row) + 1;
    return row;
}

void TEditorStrings::CheckLine(int index) const {
    if (index < 0 || index >= GetCount()) Error(SListIndexError, index);
}

int TEditorStrings::RowOffset(int row) const {
    const TEditorScreenStrings& model = Model();
    int offset = 0;
    // Wrapped rows add no break: after "abc" with raCrlf and "de" with raWrapped, row 2 starts at
    // 5 + 2 = 7.
    for (int r = 0; r < row && r < model.Count(); ++r)
        offset += static_cast<int>(model.Entry(r).String().size()) + (model.GetRows(r) == raCrlf ? 2 : 0);
    return offset;
}

std::string TEditorStrings::LineAt(int row) const {
    const TEditorScreenStrings& model = Model();
    if (!model.WordWrap()) return std::string(model.Entry(row).String());
    // With word wrap on, the line's rows are joined, and the break at the end is then cut off.
    std::string text = model.ListInfo(row, -1).Text;
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

std::string TEditorStrings::Get(int index) const {
    CheckLine(index);
    return LineAt(LinesToRow(index));
}

void TEditorStrings::Put(int index, const std::string& s) {
    CheckLine(index);
    Edit([&](TEditorScreenStrings& model) {
        const int row = LinesToRow(index);
        const int end = model.RowEnd(row);
        // The line break is put back only if the line had one, so a last line without a break
        // stays that way.
        model.UpdateList(row, end - row + 1, model.GetRows(end) == raCrlf ? s + "\r\n" : s);
        FEditor.SetSelIndex(RowOffset(row) + static_cast<int>(s.size()));
    });
}

void TEditorStrings::Insert(int index, const std::string& s) {
    // Unlike CheckLine, this accepts the line count itself, which means appending.
    if (index < 0 || index > GetCount()) Error(SListIndexError, index);
    const int row = LinesToRow(index);
    if (row >= Model().Count()) {
        Add(s);
        return;
    }
    Edit([&](TEditorScreenStrings& model) {
        model.UpdateList(row, 0, s + "\r\n");
        // The extra 2 skips the new line break, leaving the caret at the start of the line that
        // was pushed down.
        FEditor.SetSelIndex(RowOffset(row) + static_cast<int>(s.size()) + 2);
    });
}

int TEditorStrings::Add(const std::string& s) {
    // Taken before the edit, which raises the count.
    const int index = GetCount();
    Edit([&](TEditorScreenStrings& model) {
        const int last = model.Count() - 1;
        // The text goes in as pieces: a long added text (a batch of lines) is not copied only to
        // join a line break to it.
        if (last >= 0 && model.GetRows(last) != raCrlf) {
            // Copied because the edit replaces this very row. The break then goes between the old
            // text and the new, and the added line is left without one.
            const std::string lastRow(model.Entry(last).String());
            const int offset = RowOffset(last);
            model.UpdateList(last, 1, {lastRow, "\r\n", s});
            FEditor.SetSelIndex(offset + static_cast<int>(lastRow.size() + 2 + s.size()));
        } else {
            // The rows above are complete lines the edit leaves alone; counting from the first
            // added row keeps adding to a long page from walking all of it.
            const int first = model.Count();
            model.UpdateList(first, 0, {s, "\r\n"});
            FEditor.SetSelIndexFromRow(first, static_cast<int>(s.size()) + 2);
        }
    });
    return index;
}

void TEditorStrings::Delete(int index) {
    CheckLine(index);
    Edit([&](TEditorScreenStrings& model) {
        const int row = LinesToRow(index);
        // The range runs to the last row of the line, so its wrapped rows go with it and the next
        // line moves up.
        model.UpdateList(row, model.RowEnd(row) - row + 1, "");
        FEditor.SetSelIndex(RowOffset(row));
    });
}

void TEditorStrings::Clear() { Model().Clear(); }

std::string TEditorStrings::GetTextStr() const { return Model().ListInfo(0, Model().Count()).Text; }

void TEditorStrings::SetTextStr(std::string_view text) {
    WithinUpdate(*this, [&] { Model().SetTextStr(text); });
}

void TEditorStrings::TakeText(std::string text) {
    WithinUpdate(*this, [&] { Model().TakeText(std::move(text)); });
}

void TEditorStrings::Assign(const TPersistent* source) {
    const auto* strings = dynamic_cast<const TStrings*>(source);
    if (!strings) {
        TStrings::Assign(source);
        return;
    }
    // The source's text is fetched in full before the model changes, so assigning the list to
    // itself keeps the text.
    SetTextStr(strings->GetTextStr());
    FEditor.SetCaretPosition(Model().Count(), 0);
}

void TEditorStrings::LoadFromFile(const std::string& fileName) {
    WithinUpdate(*this, [&] { Model().LoadFromFile(fileName); });
}

void TEditorStrings::LoadFromStream(TStream& stream) {
    WithinUpdate(*this, [&] { Model().LoadFromStream(stream); });
}

// One string per logical line; read back as one raCrlf row each, which the editor rewraps and
// colours once it is loaded.
void TEditorStrings::DefineProperties(TFiler& filer) {
    filer.DefineProperty(
        "Strings",
        [this](TReader& reader) {
            TEditorScreenStrings& model = Model();
            WithinUpdate(model, [&] {
                // The lines read replace the present text instead of being added to it.
                model.Clear();
                reader.ReadListBegin();
                while (!reader.EndOfList()) model.SetRows(model.Add(reader.ReadString()), raCrlf);
                reader.ReadListEnd();
            });
        },
        [this](TWriter& writer) {
            // Walks the rows once: counting lines and finding each by index is quadratic with
            // word wrap on.
            const TEditorScreenStrings& model = Model();
            writer.WriteListBegin();
            for (int row = 0; row < model.Count(); row = model.RowEnd(row) + 1) writer.WriteString(LineAt(row));
            writer.WriteListEnd();
        },
        Count() > 0);
}

void TEditorStrings::SetUpdateState(bool updating) {
    TEditorScreenStrings& model = Model();
    if (updating) {
        ++FUpdateCount;
        FEditor.SetRedraw(false);
        model.BeginUpdate();
        FEditor.CaretBeginUpdate();
        FEditor.UnderlineBeginUpdate();
        FEditor.SetLinesUpdating(true);
        return;
    }
    --FUpdateCount;
    // The model finishes its update while the underline and caret are still held, so they are
    // released against the final rows.
    model.EndUpdate();
    FEditor.UnderlineEndUpdate();
    FEditor.CaretEndUpdate();
    // Must come before UpdateCaret, since the flag holds back caret updates. Redrawing is switched
    // on after that, with the caret already in place.
    FEditor.SetLinesUpdating(false);
    FEditor.UpdateCaret();
    FEditor.SetRedraw(true);
    model.ClientsInitView();
}
