// The colouring parser's start states of the rows: renewed after an edit until they agree with
// the stored ones, at most two screens down, and computed from the top after a load.
#include <algorithm>

#include "editor/EditorClient.h"
#include "editor/EditorScreenStrings.h"
#include "editor/RowModelParts.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

using namespace RowModel;

// The caller owns the parser; with no client or no active fountain it is null, and no states are
// computed.
std::unique_ptr<TFountainParser> TEditorScreenStrings::CreateParser() const {
    TEditorClient* client = GetClient();
    TFountain* fountain = client ? client->GetActiveFountain() : nullptr;
    return fountain ? fountain->CreateParser() : nullptr;
}

int TEditorScreenStrings::ScreenRows() const {
    const TEditorClient* client = GetClient();
    return client ? client->ScreenHeight() / std::max(client->RowHeight(), 1) : 0;
}

TRowAttributeData TEditorScreenStrings::LoadState(int row) const { return GetRowData(row); }

// Elements, WrappedBytes and Remains keep 8 bits, so the computed values are cut the same way: an
// ElementIndex of 300 is stored as 44 and would never match unmasked. RowAttribute is not
// compared, as it is the row's kind and not start state.
bool TEditorScreenStrings::StateEquals(int row, const TRowAttributeData& data) const {
    return GetPrevRows(row) == data.PrevRowAttribute && GetBrackets(row) == data.BracketIndex &&
           GetElements(row) == (data.ElementIndex & 0xFF) && GetWrappedBytes(row) == (data.WrappedByte & 0xFF) &&
           GetRemains(row) == (data.Remain & 0xFF) && GetTokens(row) == data.StartToken &&
           GetPrevTokens(row) == data.PrevToken && Entry(row).DataStr() == data.DataStr;
}

void TEditorScreenStrings::StoreState(int row, const TRowAttributeData& data) {
    // No row from FStatesEnd on holds a state, which lets ResetStates stop there.
    FStatesEnd = std::max(FStatesEnd, row + 1);
    SetRowData(row, data);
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
    // Either row may now hold a state: with FStatesEnd 10, exchanging rows 3 and 20 makes it 21.
    FStatesEnd = std::max({FStatesEnd, index1 + 1, index2 + 1});
}

void TEditorScreenStrings::ResetStates(int from) {
    from = std::max(from, 0);
    const int end = std::min(FStatesEnd, Count());
    FStatesEnd = std::min(FStatesEnd, from);
    for (int row = from; row < end; ++row) {
        TheStringItem& entry = Entry(row);
        // Zero bracket bits read as -2, the sign of a state not computed that UpdateBrackets looks
        // for.
        entry.Item &= RowsBits;  // the row's kind, which the list counts, stays
        entry.Item2 &= RowMarksBits;
        entry.SetDataStr({});
    }
}

int TEditorScreenStrings::UpdateBrackets(int row, bool invalidate) {
    if (row < 0 || row >= Count()) return 0;
    const std::unique_ptr<TFountainParser> parser = CreateParser();
    if (!parser) return 0;
    // Goes back to the nearest row with a state; if there is none, seed is -1 and the default
    // record serves.
    int seed = row - 1;
    while (seed >= 0 && GetBrackets(seed) == -2) --seed;
    TRowAttributeData data;
    if (seed >= 0) {
        data = LoadState(seed);
        parser->LastTokenBracket(seed, *this, data);
        data.PrevRowAttribute = GetRows(seed);
    }
    // With 40 rows to a screen, row 100 gives 180, or the last row if the text ends sooner.
    const int limit = std::min(row + 2 * ScreenRows(), Count() - 1);
    int changed = 0;
    for (int r = seed + 1; r <= limit; ++r) {
        // From an equal state on, the rows below keep their stored states.
        if (StateEquals(r, data)) return changed;
        StoreState(r, data);
        // Rows are counted here alone, so without invalidate the answer is 0 even if states
        // changed.
        if (invalidate) {
            ++changed;
            for (TEditorClient* client : FClients) client->InvalidateLine(r);
        }
        data.RowAttribute = GetRows(r);
        parser->LastTokenBracket(r, *this, data);
        data.PrevRowAttribute = GetRows(r);
    }
    // States below the limit rest on ones just replaced, so they are dropped rather than left
    // stale.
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
    // A parser exists only when there is a client, so client is not null here.
    const int limit = client->InitBracketsFull() ? last : std::min(last, client->TopRow() + 2 * ScreenRows());
    TRowAttributeData data;
    for (int r = 0; r <= limit; ++r) {
        // At this point data is the start state of r; LastTokenBracket then carries it on to the
        // next row.
        StoreState(r, data);
        data.RowAttribute = GetRows(r);
        parser->LastTokenBracket(r, *this, data);
        data.PrevRowAttribute = GetRows(r);
    }
}
