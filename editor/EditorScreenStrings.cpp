#include "editor/EditorScreenStrings.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "editor/EditorClient.h"
#include "editor/RowModelParts.h"
#include "editor/WordWrap.h"

using namespace RowModel;


const TClassInfo& TEditorStringList::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TEditorStringList>("TEditorStringList", &TRowAttributeStringList::StaticClass());
    return info;
}

const TClassInfo& TEditorScreenStrings::StaticClass() {
    static const TClassInfo info =
        ClassInfoOf<TEditorScreenStrings>("TEditorScreenStrings", &TEditorStringList::StaticClass());
    return info;
}

TEditorScreenStrings::TEditorScreenStrings() {
    FUndoObj = CreateUndoObj();
    FWrapOption = CreateWrapOption();
    FWrapOption->OnChange.Bind<&TEditorScreenStrings::WrapOptionChanged>(this);
    OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
}

TEditorScreenStrings::~TEditorScreenStrings() { FWrapOption->OnChange.Clear(); }

std::unique_ptr<TEditorUndoObj> TEditorScreenStrings::CreateUndoObj() { return std::make_unique<TEditorUndoObj>(*this); }

std::unique_ptr<TEditorWrapOption> TEditorScreenStrings::CreateWrapOption() {
    return std::make_unique<TEditorWrapOption>();
}

// ---- clients

void TEditorScreenStrings::Reference(TEditorClient* client) {
    if (std::find(FClients.begin(), FClients.end(), client) == FClients.end()) FClients.push_back(client);
}

bool TEditorScreenStrings::Release(TEditorClient* client) {
    std::erase(FClients, client);
    return FClients.empty();
}

TEditorClient* TEditorScreenStrings::GetActiveClient() const {
    for (TEditorClient* client : FClients)
        if (client->Focused()) return client;
    return GetClient();
}

void TEditorScreenStrings::ChangeLink(TObject*) {
    // A client may leave the list while it is told.
    const std::vector<TEditorClient*> clients = FClients;
    for (TEditorClient* client : clients) client->DoChange();
}

void TEditorScreenStrings::SetUpdateState(bool updating) {
    TEditorStringList::SetUpdateState(updating);
    if (updating) return;
    FDrawInfo = {};
    ClientsAdjustRow();
}

void TEditorScreenStrings::ClientsAdjustRow() {
    const int count = Count();
    const int last = count > 0 && GetRows(count - 1) == raEof ? count - 1 : count;
    for (TEditorClient* client : FClients)
        if (client->Row() > last) client->SetRow(last);
}

void TEditorScreenStrings::ClientsCleanSelection() {
    for (TEditorClient* client : FClients) client->CleanSelection();
}

void TEditorScreenStrings::ClientsInitCol() {
    for (TEditorClient* client : FClients) client->SetCol(0);
}

void TEditorScreenStrings::ClientsInitView() {
    for (TEditorClient* client : FClients) client->InitView();
}

// ---- reading rows

int TEditorScreenStrings::RowStart(int row) const {
    row = std::min(row, Count());
    while (row > 0 && GetRows(row - 1) == raWrapped) --row;
    return row;
}

int TEditorScreenStrings::RowEnd(int row) const {
    const int last = Count() - 1;
    if (row < 0 || row > last) return row;
    while (row < last && GetRows(row) == raWrapped) ++row;
    return row;
}

void TEditorScreenStrings::CheckCrlf(int row, std::string& text) const {
    if (row >= 0 && row < Count() && GetRows(row) == raCrlf) text += "\r\n";
}

TListInfo TEditorScreenStrings::ListInfo(int row, int count) const {
    TListInfo info;
    if (row < 0 || row >= Count() || (count <= 0 && count != -1)) return info;
    const int last = count == -1 ? RowEnd(row) : row + std::min(count, Count() - row) - 1;
    std::size_t size = 0;
    for (int r = row; r <= last; ++r) size += Entry(r).String().size() + 2;
    info.Text.reserve(size);
    for (int r = row; r <= last; ++r) {
        info.Text += Entry(r).String();
        CheckCrlf(r, info.Text);
    }
    info.RowCount = last - row + 1;
    info.Attribute = GetRows(last);
    return info;
}

std::string TEditorScreenStrings::GetTextStr() const { return ListInfo(0, Count()).Text; }

std::size_t TEditorScreenStrings::CopyTextStart(char* into, std::size_t most) const {
    std::size_t copied = 0;
    const auto copy = [&](std::string_view part) {
        const std::size_t n = std::min(part.size(), most - copied);
        if (n) std::memcpy(into + copied, part.data(), n);
        copied += n;
    };
    for (int r = 0; r < Count() && copied < most; ++r) {
        copy(Entry(r).String());
        if (GetRows(r) == raCrlf) copy("\r\n");
    }
    return copied;
}

void TEditorScreenStrings::ListInfo(int row, int count, std::string& text, int& rowCount,
                                    TRowAttribute& attribute) const {
    TListInfo info = ListInfo(row, count);
    text = std::move(info.Text);
    rowCount = info.RowCount;
    attribute = info.Attribute;
}

// ---- changing rows

void TEditorScreenStrings::UpdateList(int row, int count, std::string_view text) { UpdateList(row, count, {text}); }

void TEditorScreenStrings::UpdateList(int row, int count, std::initializer_list<std::string_view> pieces) {
    std::size_t textSize = 0;
    std::string_view lastPiece;
    for (std::string_view piece : pieces) {
        textSize += piece.size();
        if (!piece.empty()) lastPiece = piece;
    }
    const int rowCount = Count();
    if (row < 0 || row > rowCount || count < 0 || count > rowCount - row || (count == 0 && textSize == 0)) return;
    TUpdateScope update(*this);
    const int lastRow = row + count - 1;
    const int start = std::max(RowStart(row), row - 1);
    int endRow = lastRow < 0 ? lastRow : RowEnd(lastRow);

    if (start == row && endRow == lastRow && textSize == 0 && count > 0) {
        TListInfo old = ListInfo(row, count);
        PUndoData undo = FUndoObj->Add();
        undo->ListRow = row;
        undo->ReplacedText = std::move(old.Text);
        undo->LastRowAttribute = old.Attribute;
        undo->ReplacedMarks = RowMarksOf(row, count);
        undo->ReplacedShapes = RowShapesOf(row, count);
        DeleteRowsAt(row, count, *undo);
        const int recolored = UpdateBrackets(row, true);
        UpdateDrawInfo(row, count, 0, recolored);
        return;
    }

    TRowAttribute last;
    if (lastRow < endRow) {
        last = GetRows(endRow);
    } else if (endRow < rowCount - 1) {
        endRow = RowEnd(endRow + 1);
        last = GetRows(endRow);
    } else {
        last = EndsWithBreak(lastPiece) ? raCrlf : raEof;
    }
    const int replaced = endRow - start + 1;

    TListInfo old = ListInfo(start, replaced);
    PUndoData undo = FUndoObj->Add();
    undo->ListRow = start;
    undo->ReplacedText = std::move(old.Text);
    undo->LastRowAttribute = old.Attribute;
    undo->ReplacedMarks = RowMarksOf(start, replaced);
    undo->ReplacedShapes = RowShapesOf(start, replaced);
    if (start == rowCount) {
        undo->InsertedCount = AppendLines(pieces, textSize);
        const int recolored = UpdateBrackets(start, true);
        UpdateDrawInfo(start, replaced, undo->InsertedCount, recolored);
        return;
    }

    // Sized once: the inserted text may be long (a whole batch of lines).
    std::string logical;
    std::size_t logicalSize = textSize;
    for (int r = start; r <= endRow; ++r)
        if (r < row || r > lastRow) logicalSize += Entry(r).String().size() + 2;
    logical.reserve(logicalSize);
    for (int r = start; r < row; ++r) {
        logical += Entry(r).String();
        CheckCrlf(r, logical);
    }
    for (std::string_view piece : pieces) logical += piece;
    for (int r = lastRow + 1; r <= endRow; ++r) {
        logical += Entry(r).String();
        CheckCrlf(r, logical);
    }
    TEditorStringList rows;
    WrapInto(logical, last, rows);
    undo->InsertedCount = rows.Count();
    ChangeList(start, replaced, rows);
    const int recolored = UpdateBrackets(start, true);
    UpdateDrawInfo(start, replaced, rows.Count(), recolored);
}

int TEditorScreenStrings::AppendLines(std::initializer_list<std::string_view> pieces, std::size_t textSize) {
    char* const stored = TextRoom(textSize);
    char* end = stored;
    for (std::string_view piece : pieces) {
        if (!piece.empty()) std::memcpy(end, piece.data(), piece.size());
        end += piece.size();
    }
    const std::string_view text(stored, textSize);
    const int first = Count();
    CutRows(text, [this](std::string_view row, TRowAttribute attribute) { AddStored(row, attribute); });
    SetRows(Count() - 1, EndsWithBreak(text) ? raCrlf : raEof);
    FStatesEnd = std::max(FStatesEnd, Count());
    return Count() - first;
}

void TEditorScreenStrings::WrapInto(std::string_view text, TRowAttribute last, TEditorStringList& rows) {
    StrToWrapList(text, rows);
    rows.SetRows(rows.Count() - 1, last);
}

void TEditorScreenStrings::DeleteRowsAt(int row, int count, TUndoData& step) {
    const TRowMarks gone = DeleteList(row, count);
    step.MergedRow = -1;
    if (Count() > 0) {
        const int to = std::min(row, Count() - 1);
        step.MergedRow = to;
        step.MergedRowMarks = GetRowMarks(to);
        SetRowMarks(to, GetRowMarks(to) + gone);
    } else {
        ExcludeRowMarks(gone);
    }
}

std::vector<TRowMarks> TEditorScreenStrings::RowMarksOf(int row, int count) const {
    std::vector<TRowMarks> marks;
    for (int r = std::max(row, 0); r - row < count && r < Count(); ++r) marks.push_back(GetRowMarks(r));
    return marks;
}

std::vector<TRowShape> TEditorScreenStrings::RowShapesOf(int row, int count) const {
    std::vector<TRowShape> shapes;
    for (int r = std::max(row, 0); r - row < count && r < Count(); ++r)
        shapes.push_back({static_cast<std::uint32_t>(Entry(r).String().size()), GetRows(r)});
    return shapes;
}

void TEditorScreenStrings::ReplacedRows(const TUndoData& step, TEditorStringList& rows) {
    const std::string_view text = step.ReplacedText;
    std::size_t total = 0;
    for (const TRowShape& shape : step.ReplacedShapes) total += shape.Length + (shape.Attribute == raCrlf ? 2 : 0);
    if (step.ReplacedShapes.empty() || total != text.size()) {
        // Not recorded with its rows: a fresh wrap of the text.
        StrToWrapList(text, rows);
        if (step.LastRowAttribute == raWrapped && rows.Count() > 1 && rows[rows.Count() - 1].empty())
            rows.Delete(rows.Count() - 1);
        rows.SetRows(rows.Count() - 1, step.LastRowAttribute);
        return;
    }
    WithinUpdate(rows, [&] {
        rows.Clear();
        std::size_t at = 0;
        for (const TRowShape& shape : step.ReplacedShapes) {
            rows.SetRows(rows.Add(std::string(text.substr(at, shape.Length))), shape.Attribute);
            at += shape.Length + (shape.Attribute == raCrlf ? 2 : 0);
        }
    });
}

void TEditorScreenStrings::RestoreRowMarks(const TUndoData& step, int removed, int putBack) {
    if (static_cast<int>(step.ReplacedMarks.size()) == putBack) {
        for (int i = 0; i < putBack; ++i) {
            SetRowMarks(step.ListRow + i, step.ReplacedMarks[i]);
            IncludeRowMarks(step.ReplacedMarks[i]);
        }
    }
    if (step.MergedRow < 0) return;
    const int merged = step.MergedRow < step.ListRow ? step.MergedRow : step.MergedRow - removed + putBack;
    if (merged < Count()) SetRowMarks(merged, step.MergedRowMarks);
}

TRowMarks TEditorScreenStrings::DeleteList(int row, int count) {
    TRowMarks marks;
    if (row < 0 || row >= Count() || count <= 0) return marks;
    count = std::min(count, Count() - row);
    TUpdateScope update(*this);
    for (int i = 0; i < count; ++i) {
        marks = marks + GetRowMarks(row);
        Delete(row);
    }
    return marks;
}

void TEditorScreenStrings::InsertList(int row, const TRowAttributeStringList& rows) {
    if (row < 0 || row > Count()) return;
    TUpdateScope update(*this);
    for (int i = 0; i < rows.Count(); ++i) {
        Insert(row + i, std::string());
        PutEntry(row + i, rows.Entry(i));
    }
    FStatesEnd = std::max(FStatesEnd, row + rows.Count());
}

void TEditorScreenStrings::ChangeList(int row, int count, const TRowAttributeStringList& rows) {
    if (row < 0 || row > Count()) return;
    count = std::clamp(count, 0, Count() - row);
    TUpdateScope update(*this);
    if (row == Count() && count == 0) {
        AppendRows(rows);
        return;
    }
    const int n = rows.Count();
    std::vector<TRowMarks> marks(static_cast<std::size_t>(n));
    if (n < count) {
        const TRowMarks gone = DeleteList(row, count - n);
        for (int i = 0; i < n; ++i) marks[i] = GetRowMarks(row + i);
        if (n > 0) marks[0] = marks[0] + gone;
        else ExcludeRowMarks(gone);
    } else if (n > count) {
        if (count > 0) {
            for (int i = 1; i < count; ++i) marks[n - count + i] = GetRowMarks(row + i);
            // Text broken at the start of a line pushes the line, and its bookmark, down.
            const TEditorClient* active = GetActiveClient();
            const int to = active && active->Col() != 0 ? 0 : n - count;
            marks[to] = marks[to] + GetRowMarks(row);
        }
        for (int i = 0; i < n - count; ++i) Insert(std::min(row + count, Count()), std::string());
    } else {
        for (int i = 0; i < n; ++i) marks[i] = GetRowMarks(row + i);
    }
    for (int i = 0; i < n; ++i) {
        if (row + i >= Count()) Add(std::string());
        PutEntry(row + i, rows.Entry(i));
        PutItem2(row + i, (GetItem2(row + i) & ~RowMarksBits) | MarksBits(marks[i]));
    }
    FStatesEnd = std::max(FStatesEnd, row + n);
}

void TEditorScreenStrings::AppendRows(const TRowAttributeStringList& rows) {
    std::size_t size = 0;
    for (int i = 0; i < rows.Count(); ++i) size += rows.Entry(i).String().size();
    char* stored = size > 0 ? ReserveText(size) : nullptr;
    for (int i = 0; i < rows.Count(); ++i) {
        const TheStringItem& entry = rows.Entry(i);
        const std::string_view text = entry.String();
        if (!text.empty()) std::memcpy(stored, text.data(), text.size());
        if (Count() < FStatesEnd) ++FStatesEnd;
        const int added = AddStored({text.empty() ? nullptr : stored, text.size()}, entry.Item);
        stored += text.size();
        // A new row has no bookmarks of its own.
        PutItem2(added, entry.Item2 & ~RowMarksBits);
        PutData(added, entry.Data);
        if (!entry.DataStr().empty()) PutDataStr(added, std::string(entry.DataStr()));
    }
    FStatesEnd = std::max(FStatesEnd, Count());
}

void TEditorScreenStrings::SetRow(int row, std::string text, TRowAttribute attribute) {
    TheStringItem& entry = Entry(row);
    entry.SetString(text);
    entry.SetDataStr({});
    entry.Data = 0;
    entry.Item2 &= RowMarksBits;
    PutItem(row, attribute);
}

void TEditorScreenStrings::UpdateDrawInfo(int startRow, int deleted, int inserted, int recolored) {
    FDrawInfo = {startRow, deleted, inserted, recolored, true};
}

// ---- marks, undo, whole text

void TEditorScreenStrings::ExcludeRowMarks(TRowMarks marks) { FValidRowMarks = FValidRowMarks - marks; }
void TEditorScreenStrings::IncludeRowMarks(TRowMarks marks) { FValidRowMarks = FValidRowMarks + marks; }

void TEditorScreenStrings::Undo() { FUndoObj->Undo(); }
void TEditorScreenStrings::Redo() { FUndoObj->Redo(); }

void TEditorScreenStrings::Clear() {
    ClientsCleanSelection();
    FUndoObj->Clear();
    UpdateDrawInfo(0, Count(), 0, 0);
    TEditorStringList::Clear();
    FStatesEnd = 0;
    FDrawInfo = {};
    for (TEditorClient* client : FClients) {
        client->SetRow(0);
        client->SetCol(0);
    }
    FValidRowMarks = {};
}
