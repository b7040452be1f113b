// Cutting text into display rows, and rewrapping the whole text when the wrap rules change.
#include <algorithm>
#include <utility>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/RowModelParts.h"
#include "editor/WordWrap.h"

using namespace RowModel;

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
