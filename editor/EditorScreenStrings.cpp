#include "editor/EditorScreenStrings.h"

#include <algorithm>
#include <utility>

#include "editor/EditorClient.h"
#include "editor/TextFileLoading.h"
#include "editor/WordWrap.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"
#include "framework/core/FileStream.h"

namespace {

constexpr std::uint32_t RowsBits = 0x3;        // Rows in the first word; the rest is start state
constexpr std::uint32_t RowMarksBits = 0xFFFF0000;  // RowMarks in the second word
constexpr int RowMarksShift = 16;

std::uint32_t MarksBits(TRowMarks marks) { return static_cast<std::uint32_t>(marks.Mask()) << RowMarksShift; }

// An update of the list that ends on every path.
class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& list) : FList(list) { FList.BeginUpdate(); }
    ~TUpdateScope() { FList.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FList;
};

// Calls `line` with each line of the text (breaks CR LF, CR or LF); a final break adds no line.
template <class Line>
void ForEachLine(std::string_view text, Line line) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

bool EndsWithBreak(std::string_view text) { return !text.empty() && (text.back() == '\n' || text.back() == '\r'); }

}  // namespace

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
    const int last = count == -1 ? RowEnd(row) : std::min(row + count - 1, Count() - 1);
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

void TEditorScreenStrings::ListInfo(int row, int count, std::string& text, int& rowCount,
                                    TRowAttribute& attribute) const {
    TListInfo info = ListInfo(row, count);
    text = std::move(info.Text);
    rowCount = info.RowCount;
    attribute = info.Attribute;
}

// ---- changing rows

void TEditorScreenStrings::UpdateList(int row, int count, std::string_view text) {
    const int rowCount = Count();
    if (row < 0 || count < 0 || row + count > rowCount || (count == 0 && text.empty())) return;
    TUpdateScope update(*this);
    const int lastRow = row + count - 1;
    const int start = std::max(RowStart(row), row - 1);
    int endRow = lastRow < 0 ? lastRow : RowEnd(lastRow);

    if (start == row && endRow == lastRow && text.empty() && count > 0) {
        TListInfo old = ListInfo(row, count);
        PUndoData undo = FUndoObj->Add();
        undo->ListRow = row;
        undo->ReplacedText = std::move(old.Text);
        undo->LastRowAttribute = old.Attribute;
        undo->ReplacedMarks = RowMarksOf(row, count);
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
        last = EndsWithBreak(text) ? raCrlf : raEof;
    }
    const int replaced = endRow - start + 1;

    TListInfo old = ListInfo(start, replaced);
    PUndoData undo = FUndoObj->Add();
    undo->ListRow = start;
    undo->ReplacedText = std::move(old.Text);
    undo->LastRowAttribute = old.Attribute;
    undo->ReplacedMarks = RowMarksOf(start, replaced);

    std::string logical;
    for (int r = start; r < row; ++r) {
        logical += Entry(r).String();
        CheckCrlf(r, logical);
    }
    logical += text;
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
    for (int r = std::max(row, 0); r < row + count && r < Count(); ++r) marks.push_back(GetRowMarks(r));
    return marks;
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
        Entry(row + i) = rows.Entry(i);
    }
    FStatesEnd = std::max(FStatesEnd, row + rows.Count());
}

void TEditorScreenStrings::ChangeList(int row, int count, const TRowAttributeStringList& rows) {
    TUpdateScope update(*this);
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
        TheStringItem& entry = Entry(row + i);
        entry = rows.Entry(i);
        entry.Item2 = (entry.Item2 & ~RowMarksBits) | MarksBits(marks[i]);
    }
    FStatesEnd = std::max(FStatesEnd, row + n);
}

void TEditorScreenStrings::SetRow(int row, std::string text, TRowAttribute attribute) {
    TheStringItem& entry = Entry(row);
    entry.SetString(text);
    entry.SetDataStr({});
    entry.Data = 0;
    entry.Item = attribute;
    entry.Item2 &= RowMarksBits;
}

void TEditorScreenStrings::UpdateDrawInfo(int startRow, int deleted, int inserted, int recolored) {
    FDrawInfo = {startRow, deleted, inserted, recolored, true};
}

// ---- start states

std::unique_ptr<TFountainParser> TEditorScreenStrings::CreateParser() const {
    TEditorClient* client = GetClient();
    TFountain* fountain = client ? client->GetActiveFountain() : nullptr;
    return fountain ? fountain->CreateParser() : nullptr;
}

int TEditorScreenStrings::ScreenRows() const {
    const TEditorClient* client = GetClient();
    return client ? client->ScreenHeight() / std::max(client->RowHeight(), 1) : 0;
}

TRowAttributeData TEditorScreenStrings::LoadState(int row) const {
    TRowAttributeData data;
    data.RowAttribute = GetRows(row);
    data.PrevRowAttribute = GetPrevRows(row);
    data.BracketIndex = GetBrackets(row);
    data.ElementIndex = GetElements(row);
    data.WrappedByte = GetWrappedBytes(row);
    data.Remain = GetRemains(row);
    data.StartToken = GetTokens(row);
    data.PrevToken = GetPrevTokens(row);
    data.DataStr = Entry(row).DataStr();
    return data;
}

bool TEditorScreenStrings::StateEquals(int row, const TRowAttributeData& data) const {
    return GetPrevRows(row) == data.PrevRowAttribute && GetBrackets(row) == data.BracketIndex &&
           GetElements(row) == (data.ElementIndex & 0xFF) && GetWrappedBytes(row) == (data.WrappedByte & 0xFF) &&
           GetRemains(row) == (data.Remain & 0xFF) && GetTokens(row) == data.StartToken &&
           GetPrevTokens(row) == data.PrevToken && Entry(row).DataStr() == data.DataStr;
}

void TEditorScreenStrings::StoreState(int row, const TRowAttributeData& data) {
    FStatesEnd = std::max(FStatesEnd, row + 1);
    SetPrevRows(row, data.PrevRowAttribute);
    SetBrackets(row, data.BracketIndex);
    SetElements(row, data.ElementIndex);
    SetWrappedBytes(row, data.WrappedByte);
    SetRemains(row, data.Remain);
    SetTokens(row, data.StartToken);
    SetPrevTokens(row, data.PrevToken);
    Entry(row).SetDataStr(data.DataStr);
}

void TEditorScreenStrings::Insert(int index, const std::string& s) {
    TEditorStringList::Insert(index, s);
    if (index < FStatesEnd) ++FStatesEnd;
}

void TEditorScreenStrings::Delete(int index) {
    TEditorStringList::Delete(index);
    if (index < FStatesEnd) --FStatesEnd;
}

void TEditorScreenStrings::Exchange(int index1, int index2) {
    TEditorStringList::Exchange(index1, index2);
    FStatesEnd = std::max({FStatesEnd, index1 + 1, index2 + 1});
}

void TEditorScreenStrings::ResetStates(int from) {
    from = std::max(from, 0);
    const int end = std::min(FStatesEnd, Count());
    FStatesEnd = std::min(FStatesEnd, from);
    for (int row = from; row < end; ++row) {
        TheStringItem& entry = Entry(row);
        entry.Item &= RowsBits;
        entry.Item2 &= RowMarksBits;
        entry.SetDataStr({});
    }
}

int TEditorScreenStrings::UpdateBrackets(int row, bool invalidate) {
    if (row < 0 || row >= Count()) return 0;
    const std::unique_ptr<TFountainParser> parser = CreateParser();
    if (!parser) return 0;
    int seed = row - 1;
    while (seed >= 0 && GetBrackets(seed) == -2) --seed;
    TRowAttributeData data;
    if (seed >= 0) {
        data = LoadState(seed);
        parser->LastTokenBracket(seed, *this, data);
        data.PrevRowAttribute = GetRows(seed);
    }
    const int limit = std::min(row + 2 * ScreenRows(), Count() - 1);
    int changed = 0;
    for (int r = seed + 1; r <= limit; ++r) {
        if (StateEquals(r, data)) return changed;
        StoreState(r, data);
        if (invalidate) {
            ++changed;
            for (TEditorClient* client : FClients) client->InvalidateLine(r);
        }
        data.RowAttribute = GetRows(r);
        parser->LastTokenBracket(r, *this, data);
        data.PrevRowAttribute = GetRows(r);
    }
    ResetStates(limit + 1);
    return changed;
}

void TEditorScreenStrings::InitBrackets() {
    const TEditorClient* client = GetClient();
    if (client && (client->Loading() || client->Destroying())) return;
    ResetStates(0);
    const std::unique_ptr<TFountainParser> parser = CreateParser();
    if (!parser || Count() == 0) return;
    const int last = Count() - 1;
    const int limit = client->InitBracketsFull() ? last : std::min(last, client->TopRow() + 2 * ScreenRows());
    TRowAttributeData data;
    for (int r = 0; r <= limit; ++r) {
        StoreState(r, data);
        data.RowAttribute = GetRows(r);
        parser->LastTokenBracket(r, *this, data);
        data.PrevRowAttribute = GetRows(r);
    }
}

// ---- wrapping

TColumnRules TEditorScreenStrings::ColumnRules() const {
    TColumnRules rules;
    rules.WordWrap = FWordWrap;
    rules.WrapByte = FWrapOption->WrapByte();
    if (const TEditorClient* client = GetClient()) {
        rules.TabSpaceCount = client->TabSpaceCount();
        rules.Delimiters = &client->Delimiters();
    }
    return rules;
}

void TEditorScreenStrings::StrToWrapList(std::string_view text, TRowAttributeStringList& rows) {
    TUpdateScope update(rows);
    rows.Clear();
    const auto addRow = [&rows](std::string_view s, TRowAttribute attribute) {
        const int index = rows.Add(std::string(s));
        rows.SetRows(index, attribute);
    };
    if (text.empty()) {
        addRow({}, raCrlf);
        return;
    }
    const TColumnRules rules = ColumnRules();
    std::vector<TWrapRow> cut;
    ForEachLine(text, [&](std::string_view line) {
        if (!FWordWrap) {
            addRow(line, raCrlf);
            return;
        }
        cut.clear();
        WrapLine(line, *FWrapOption, rules, cut);
        for (const TWrapRow& r : cut) addRow(line.substr(r.Start, r.Length), r.Attribute);
    });
}

int TEditorScreenStrings::WrapCount(std::string_view line) {
    if (!FWordWrap) return 1;
    return WrapLineCount(line, *FWrapOption, ColumnRules());
}

namespace {

// Writes the rebuilt rows over the list, growing or shrinking it at its end.
void PutRows(TEditorScreenStrings& list, std::vector<TheStringItem>& rows) {
    const int count = static_cast<int>(rows.size());
    while (list.Count() > count) list.Delete(list.Count() - 1);
    list.SetCapacity(std::max(list.Capacity(), count));
    while (list.Count() < count) list.Add(std::string());
    for (int i = 0; i < count; ++i) list.Entry(i) = std::move(rows[static_cast<std::size_t>(i)]);
}

TheStringItem NewRow(std::string text, TRowAttribute attribute, TRowMarks marks) {
    TheStringItem item;
    item.SetString(text);
    item.Item = attribute;
    item.Item2 = MarksBits(marks);
    return item;
}

}  // namespace

void TEditorScreenStrings::WrapLines() {
    const TEditorClient* owner = GetClient();
    if (Count() == 0 || (owner && owner->Loading())) return;
    ClientsCleanSelection();
    OnChange.Clear();
    try {
        TUpdateScope update(*this);
        const TRowAttribute lastAttribute = GetRows(Count() - 1);
        const TColumnRules rules = [this] {
            TColumnRules r = ColumnRules();
            r.WordWrap = true;
            return r;
        }();
        const int wrapByte = FWrapOption->WrapByte();
        std::vector<TheStringItem> rows;
        rows.reserve(static_cast<std::size_t>(Count()));
        std::vector<TWrapRow> cut;
        std::vector<TRowMarks> oldMarks;
        for (int row = 0; row < Count();) {
            const int end = RowEnd(row);
            oldMarks.clear();
            std::string line;
            for (int r = row; r <= end; ++r) {
                oldMarks.push_back(GetRowMarks(r));
                line += Entry(r).String();
            }
            row = end + 1;
            if (ExpandTabLength(line, rules.TabSpaceCount) < wrapByte) {
                TRowMarks all;
                for (TRowMarks m : oldMarks) all = all + m;
                rows.push_back(NewRow(std::move(line), raCrlf, all));
                continue;
            }
            cut.clear();
            WrapLine(line, *FWrapOption, rules, cut);
            for (std::size_t k = 0; k < cut.size(); ++k) {
                TRowMarks marks = k < oldMarks.size() ? oldMarks[k] : TRowMarks();
                if (k + 1 == cut.size())
                    for (std::size_t j = cut.size(); j < oldMarks.size(); ++j) marks = marks + oldMarks[j];
                rows.push_back(NewRow(line.substr(cut[k].Start, cut[k].Length), cut[k].Attribute, marks));
            }
        }
        rows.back().Item = (rows.back().Item & ~RowsBits) | lastAttribute;
        PutRows(*this, rows);
    } catch (...) {
        OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
        throw;
    }
    OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
}

void TEditorScreenStrings::StretchLines() {
    if (Count() == 0) return;
    ClientsCleanSelection();
    OnChange.Clear();
    try {
        TUpdateScope update(*this);
        TRowAttribute lastAttribute = GetRows(Count() - 1);
        if (lastAttribute == raWrapped) lastAttribute = raEof;
        std::vector<TheStringItem> rows;
        for (int row = 0; row < Count();) {
            const int end = RowEnd(row);
            std::string line(Entry(row).String());
            TRowMarks marks = GetRowMarks(row);
            for (int r = row + 1; r <= end; ++r) {
                line += Entry(r).String();
                marks = marks + GetRowMarks(r);
            }
            rows.push_back(NewRow(std::move(line), raCrlf, marks));
            row = end + 1;
        }
        rows.back().Item = lastAttribute;
        PutRows(*this, rows);
    } catch (...) {
        OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
        throw;
    }
    OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
}

void TEditorScreenStrings::Rewrap() {
    FUndoObj->Clear();
    if (FWordWrap) WrapLines();
    else StretchLines();
    InitBrackets();
    ClientsInitView();
    ClientsAdjustRow();
    ClientsInitCol();
}

void TEditorScreenStrings::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    const TEditorClient* owner = GetClient();
    if (owner && owner->Loading()) return;
    Rewrap();
}

void TEditorScreenStrings::WrapOptionChanged(TObject*) {
    const TEditorClient* owner = GetClient();
    if ((owner && owner->Loading()) || !FWordWrap) return;
    Rewrap();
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

void TEditorScreenStrings::SetTextStr(std::string_view text) {
    TUpdateScope update(*this);
    Clear();
    text = text.substr(0, text.find('\0'));
    ForEachLine(text, [this](std::string_view line) { SetRows(Add(std::string(line)), raCrlf); });
    if (!text.empty() && !EndsWithBreak(text)) SetRows(Count() - 1, raEof);
    if (FWordWrap) WrapLines();
    InitBrackets();
}

void TEditorScreenStrings::LoadFromFile(const std::string& fileName) {
    Clear();
    TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(stream);
}

void TEditorScreenStrings::LoadFromStream(TStream& stream) {
    TUpdateScope update(*this);
    Clear();
    const std::int64_t origin = stream.Position();
    int lines = 0;
    ScanLines(stream, [&lines](std::string_view, bool) { ++lines; });
    stream.SetPosition(origin);
    SetCapacity(lines);
    ScanLines(stream, [this](std::string_view line, bool ended) {
        const int row = Add(std::string(line));
        if (!ended) SetRows(row, raEof);
    });
    if (FWordWrap) WrapLines();
    InitBrackets();
    ClientsInitView();
}
