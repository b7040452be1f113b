// Cutting text into display rows, and rewrapping the whole text when the wrap rules change.
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/RowModelParts.h"
#include "editor/WordWrap.h"

using namespace RowModel;

// Built anew on each call from the current options. Without a client the tab width and the
// delimiters keep the defaults of TColumnRules. Delimiters is a pointer to what the client
// returns, not a copy, so the rules are for use at once.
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
    // ForEachLine gives no line for an empty text, so its one empty row is added here.
    if (text.empty()) {
        addRow({}, raCrlf);
        return;
    }
    CutRows(text, addRow);
}

// Hands the rows over in order without touching the list. Each row is a view of the text's bytes,
// so a receiver that outlives the text must copy it, as StrToWrapList does. The last row is raCrlf
// even when the text has no final break.
void TEditorScreenStrings::CutRows(std::string_view text, const std::function<void(std::string_view row, TRowAttribute attribute)>& add) {
    const TColumnRules rules = ColumnRules();
    std::vector<TWrapRow> cut;
    ForEachLine(text, [&](std::string_view line) {
        if (!FWordWrap) {
            add(line, raCrlf);
            return;
        }
        cut.clear();
        WrapLine(line, *FWrapOption, rules, cut);
        for (const TWrapRow& r : cut) add(line.substr(r.Start, r.Length), r.Attribute);
    });
}

int TEditorScreenStrings::WrapCount(std::string_view line) {
    if (!FWordWrap) return 1;
    return WrapLineCount(line, *FWrapOption, ColumnRules());
}

namespace {

// The rows of a whole text being rebuilt. A logical line whose rows lie one after the other in
// memory (as a loaded or rebuilt text does) is seen in place; only a line whose rows lie apart
// is joined into a copy, kept until the rows are put in the list.
class TRowBuilder {
public:
    explicit TRowBuilder(const TEditorScreenStrings& list) : FList(list) {
        FRows.reserve(static_cast<std::size_t>(list.Count()));
    }

    // The text of the logical line of rows first .. last.
    std::string_view Line(int first, int last) {
        std::string_view line = FList.Entry(first).String();
        for (int r = first + 1; r <= last; ++r) {
            const std::string_view next = FList.Entry(r).String();
            // An empty row's bytes may sit anywhere, so its address tells nothing about adjacency
            // and it is passed over.
            if (next.empty()) continue;
            // Rows side by side just lengthen the view: 3 bytes at address 100 followed by 2 bytes
            // at 103 give 5 bytes at 100.
            if (line.empty()) line = next;
            else if (line.data() + line.size() == next.data()) line = {line.data(), line.size() + next.size()};
            else return Joined(first, last);
        }
        return line;
    }
    void Add(std::string_view text, TRowAttribute attribute, TRowMarks marks) {
        FRows.push_back({text, static_cast<std::uint32_t>(attribute), MarksBits(marks)});
    }
    // Needs at least one added row; WrapLines and StretchLines return early on an empty list for
    // that reason too.
    void SetLastAttribute(TRowAttribute attribute) {
        FRows.back().Item = (FRows.back().Item & ~RowsBits) | static_cast<std::uint32_t>(attribute);
    }
    std::vector<TStoredRow>& Rows() { return FRows; }

private:
    std::string_view Joined(int first, int last) {
        std::string& joined = FJoined.emplace_back();
        for (int r = first; r <= last; ++r) joined += FList.Entry(r).String();
        return joined;
    }

    const TEditorScreenStrings& FList;
    // The texts are views of the list's entries or of FJoined, so the list must stay unchanged and
    // the builder alive until ReplaceRows has copied them.
    std::vector<TStoredRow> FRows;
    // A deque, since adding at its end moves no string already there: the views handed out point
    // into them, and a short string may hold its characters inside the object itself.
    std::deque<std::string> FJoined;
};

}  // namespace

void TEditorScreenStrings::WrapLines() {
    const TEditorClient* owner = GetClient();
    if (Count() == 0 || (owner && owner->Loading())) return;
    ClientsCleanSelection();
    // Unbound before the update scope opens and bound again after it closes, so ChangeLink does
    // not run for this replacement. The catch binds it too, or a failure would leave later changes
    // unreported.
    OnChange.Clear();
    try {
        TUpdateScope update(*this);
        // WrapLine ends each logical line with raCrlf, so the way the text ends, such as raEof, is
        // saved here and put back on the last row.
        const TRowAttribute lastAttribute = GetRows(Count() - 1);
        const TColumnRules rules = [this] {
            TColumnRules r = ColumnRules();
            r.WordWrap = true;
            return r;
        }();
        const int wrapByte = FWrapOption->WrapByte();
        TRowBuilder rows(*this);
        std::vector<TWrapRow> cut;
        std::vector<TRowMarks> oldMarks;
        for (int row = 0; row < Count();) {
            const int end = RowEnd(row);
            oldMarks.clear();
            for (int r = row; r <= end; ++r) oldMarks.push_back(GetRowMarks(r));
            const std::string_view line = rows.Line(row, end);
            row = end + 1;
            // A line short of the wrap width stays one row and takes the marks of all its old
            // rows.
            if (!ReachesWrapWidth(line, wrapByte, rules.TabSpaceCount) ||
                ExpandTabLength(line, rules.TabSpaceCount) < wrapByte) {
                TRowMarks all;
                for (TRowMarks m : oldMarks) all = all + m;
                rows.Add(line, raCrlf, all);
                continue;
            }
            cut.clear();
            WrapLine(line, *FWrapOption, rules, cut);
            // Marks stay with the row of the same number, and the last new row gathers the
            // surplus: when 3 old rows become 2, the first keeps marks 0 and the second gets marks
            // 1 and 2. New rows beyond the old count start without marks.
            for (std::size_t k = 0; k < cut.size(); ++k) {
                TRowMarks marks = k < oldMarks.size() ? oldMarks[k] : TRowMarks();
                if (k + 1 == cut.size())
                    for (std::size_t j = cut.size(); j < oldMarks.size(); ++j) marks = marks + oldMarks[j];
                rows.Add(line.substr(cut[k].Start, cut[k].Length), cut[k].Attribute, marks);
            }
        }
        rows.SetLastAttribute(lastAttribute);
        ReplaceRows(rows.Rows());
        FStatesEnd = 0;  // every rebuilt row starts with its state not computed
    } catch (...) {
        OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
        throw;
    }
    OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
}

// Joins the rows of each logical line into one, uniting their marks. It does not look at the
// owner's loading state; SetWordWrap does so before calling Rewrap.
void TEditorScreenStrings::StretchLines() {
    if (Count() == 0) return;
    ClientsCleanSelection();
    OnChange.Clear();
    try {
        TUpdateScope update(*this);
        TRowAttribute lastAttribute = GetRows(Count() - 1);
        // Once the lines are joined no row continues in a next one, so a wrapped end becomes the
        // end of the text.
        if (lastAttribute == raWrapped) lastAttribute = raEof;
        TRowBuilder rows(*this);
        for (int row = 0; row < Count();) {
            const int end = RowEnd(row);
            TRowMarks marks;
            for (int r = row; r <= end; ++r) marks = marks + GetRowMarks(r);
            rows.Add(rows.Line(row, end), raCrlf, marks);
            row = end + 1;
        }
        rows.SetLastAttribute(lastAttribute);
        ReplaceRows(rows.Rows());
        FStatesEnd = 0;  // every rebuilt row starts with its state not computed
    } catch (...) {
        OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
        throw;
    }
    OnChange.Bind<&TEditorScreenStrings::ChangeLink>(this);
}

// The undo record is emptied before the rows are recut. The brackets and the clients' view, row
// and column follow only when the new rows are in place, since the replacement itself runs with
// OnChange unbound.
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
    // Stored before the loading check, so a value set while the owner loads still counts for the
    // wrapping done afterwards.
    FWordWrap = value;
    const TEditorClient* owner = GetClient();
    if (owner && owner->Loading()) return;
    Rewrap();
}

// Without word wrap the options shape no row, so the rows and the undo record are left alone.
void TEditorScreenStrings::WrapOptionChanged(TObject*) {
    const TEditorClient* owner = GetClient();
    if ((owner && owner->Loading()) || !FWordWrap) return;
    Rewrap();
}
