#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "framework/core/Stream.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/HostDefinitions.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

namespace {

constexpr int kStreamedWords = 6;

struct TLoadedRow {
    std::int32_t Words[kStreamedWords];  // SavedOp, Arg1, Arg2, Res, RefMask, AltID
    std::string Strings[3];
};

[[noreturn]] void Corrupt() { throw TZOVOrovuzFailure("Corrupt compiled module"); }

// A row or symbol id moved to where this engine puts the module; one that leaves the 32-bit range
// was never written by a save.
std::int32_t Moved(std::int32_t id, std::int32_t delta) {
    const std::int64_t moved = static_cast<std::int64_t>(id) + delta;
    if (moved > std::numeric_limits<std::int32_t>::max() || moved < std::numeric_limits<std::int32_t>::min()) Corrupt();
    return static_cast<std::int32_t>(moved);
}

bool IsJump(std::int32_t op, std::int32_t arg1) {
    return op == OP_GO || op == OP_GO_FALSE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE || op == OP_GO_TRUE_EX ||
           op == OP_TRY_ON || (op == OP_EXIT && arg1 > 0);
}

// A count, a mode, or the type-name index of a declared parameter: no symbol id to check or move.
bool Arg2IsNoID(std::int32_t op) {
    return op == OP_CALL || op == OP_CREATE_REF || op == OP_PUT_PROPERTY || op == OP_CREATE_ARRAY || op == OP_SET_TYPE ||
           op == OP_DESTROY_OBJECT;
}

// Everything read before the engine changes.
struct TLoadedPiece {
    std::int32_t From = 0;
    std::int32_t To = 0;
    std::vector<TLoadedRow> Rows;
    TVOVIds InitRows;
    TVOVIds FinalRows;
};

TLoadedPiece ReadPiece(TStream& stream) {
    TLoadedPiece piece;
    piece.From = LoadInteger(stream);
    piece.To = LoadInteger(stream);
    if (piece.From < 1 || piece.To < piece.From - 1 || piece.To - piece.From >= 16 * 1024 * 1024) Corrupt();
    for (std::int32_t k = piece.From; k <= piece.To; ++k) {
        TLoadedRow row;
        for (std::int32_t& word : row.Words) word = LoadInteger(stream);
        const std::int32_t op = row.Words[0];
        if (!IsEmittedOperation(op)) Corrupt();
        if (op == OP_CREATE_DYNAMIC_ARRAY_TYPE)
            for (int s = 0; s < 2; ++s) row.Strings[s] = LoadString(stream);
        if (op == OP_ON_USES)
            for (std::string& s : row.Strings) s = LoadString(stream);
        piece.Rows.push_back(std::move(row));
    }
    piece.InitRows.LoadFromStream(stream);
    piece.FinalRows.LoadFromStream(stream);
    return piece;
}

void SaveIdsWithin(const TVOVIds& rows, std::int32_t from, std::int32_t to, TStream& stream) {
    TVOVIds within;
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.GetID(i) >= from && rows.GetID(i) <= to) within.Add(rows.GetID(i));
    within.SaveToStream(stream);
}

// The array types rows from..to declare, by name: their symbols.
std::map<std::string, std::int32_t> DeclaredArrayTypes(const TVOVCode& code, const TVOVSymbolTable& symbols,
                                                       std::int32_t from, std::int32_t to) {
    std::map<std::string, std::int32_t> types;
    for (std::int32_t k = from; k <= to; ++k)
        if (code.Row(k).Op == OP_CREATE_DYNAMIC_ARRAY_TYPE) types[symbols.GetName(code.Row(k).Arg1)] = code.Row(k).Arg1;
    return types;
}

}  // namespace

void TVOVCode::SkipPiece(TStream& stream) { (void)ReadPiece(stream); }

void TVOVCode::SaveToStream(TStream& stream, std::int32_t from, std::int32_t to) const {
    // An array type the module declares is registered again by each process that loads it, at
    // an index of that process: a row naming its definition is stored with the type's symbol,
    // which the run resolves by name as it does before the type is bound.
    const std::map<std::string, std::int32_t> arrayTypes = DeclaredArrayTypes(*this, FSymbolTable, from, to);
    const auto stored = [&](std::int32_t id) {
        if (id >= 0 || arrayTypes.empty() || FSymbolTable.GetKind(id) != KindTYPE) return id;
        const auto found = arrayTypes.find(FSymbolTable.GetName(id));
        return found == arrayTypes.end() ? id : found->second;
    };
    SaveInteger(from, stream);
    SaveInteger(to, stream);
    for (std::int32_t k = from; k <= to; ++k) {
        const TVOVCodeRec& row = Row(k);
        for (std::int32_t word : {row.SavedOp, stored(row.Arg1), stored(row.Arg2), stored(row.Res), row.RefMask, stored(row.AltID)})
            SaveInteger(word, stream);
        if (row.Op == OP_CREATE_DYNAMIC_ARRAY_TYPE) {
            SaveString(FSymbolTable.GetName(row.Arg1), stream);
            SaveString(FSymbolTable.GetName(row.Arg2), stream);
        }
        if (row.Op == OP_ON_USES) {
            SaveString(FSymbolTable.GetName(row.Arg1), stream);
            SaveString(FSymbolTable.GetName(row.Arg2), stream);
            SaveString("", stream);
        }
    }
    // Only the sections of these rows: a program of several modules keeps every module's
    // sections in one list, and each module's record adds its own back when it is loaded.
    SaveIdsWithin(InitRows, from, to, stream);
    SaveIdsWithin(FinalRows, from, to, stream);
}

namespace {

class TRowChecker {
public:
    TRowChecker(const TVOVSymbolTable& table, std::int32_t firstRow, std::int32_t lastRow)
        : FTable(table), FFirstRow(firstRow), FLastRow(lastRow) {}

    void Check(const TVOVCodeRec& row) {
        if (row.Op == OP_SEPARATOR || row.Op == OP_CREATE_DYNAMIC_ARRAY_TYPE || row.Op == OP_ON_USES) return;
        if (row.RefMask < 0 && row.Op != OP_CALL) Corrupt();
        if (IsJump(row.Op, row.Arg1)) {
            if (row.Arg1 < FFirstRow || row.Arg1 > FLastRow) Corrupt();
        } else {
            CheckID(row.Arg1);
        }
        if (row.Op == OP_SET_TYPE) {
            if (row.Arg2 < 0 || row.Arg2 >= FTable.NameList().Count()) Corrupt();
        } else if (Arg2IsNoID(row.Op)) {
            if (row.Arg2 < 0) Corrupt();
        } else {
            CheckID(row.Arg2);
        }
        CheckID(row.Res);
        CheckID(row.AltID);
    }

    // The highest id beyond the table any checked row named; 0 for none.
    std::int32_t ForwardID() const { return FForwardID; }

private:
    void CheckID(std::int32_t id) {
        if (id > FTable.Card()) FForwardID = std::max(FForwardID, id);
        if (id == std::numeric_limits<std::int32_t>::min()) Corrupt();  // has no definition to negate to
        if (id < 0 && !(FTable.Definitions() && FTable.Definitions()->Exists(-id))) Corrupt();
    }

    const TVOVSymbolTable& FTable;
    std::int32_t FFirstRow;
    std::int32_t FLastRow;
    std::int32_t FForwardID = 0;
};

}  // namespace

std::int32_t TVOVCode::LoadFromStream(TStream& stream, std::int32_t rowDelta, std::int32_t idDelta,
                                      const TVOVNameIndexMap& names) {
    const TLoadedPiece piece = ReadPiece(stream);
    const std::int32_t limit = FSymbolTable.RootNamespaceID();
    const auto shift = [&](std::int32_t id) { return id > limit ? Moved(id, idDelta) : id; };
    std::vector<TVOVCodeRec> rows;
    for (const TLoadedRow& loaded : piece.Rows) {
        TVOVCodeRec row;
        row.Op = row.SavedOp = loaded.Words[0];
        row.Arg1 = loaded.Words[1];
        row.Arg2 = loaded.Words[2];
        row.Res = loaded.Words[3];
        row.RefMask = loaded.Words[4];
        row.AltID = loaded.Words[5];
        if (row.Op == OP_SET_TYPE) row.Arg2 = TranslateNameIndex(names, row.Arg2);
        if (rowDelta != 0 || idDelta != 0) {
            if (IsJump(row.Op, row.Arg1)) {
                row.Arg1 = Moved(row.Arg1, rowDelta);
                row.Arg2 = shift(row.Arg2);
            } else if (row.Op != OP_SEPARATOR && row.Op != OP_CREATE_DYNAMIC_ARRAY_TYPE && row.Op != OP_ON_USES) {
                row.Arg1 = shift(row.Arg1);
                row.Res = shift(row.Res);
                if (!Arg2IsNoID(row.Op)) row.Arg2 = shift(row.Arg2);
                row.AltID = shift(row.AltID);
            }
        }
        rows.push_back(row);
    }
    TRowChecker checker(FSymbolTable, Moved(piece.From, rowDelta), Moved(piece.To, rowDelta));
    for (const TVOVCodeRec& row : rows) checker.Check(row);
    const std::int32_t lastRow = Moved(piece.To, rowDelta);
    // Rows elsewhere would overwrite code already there or leave a gap of rows never set.
    if (static_cast<std::int64_t>(piece.From) + rowDelta != static_cast<std::int64_t>(Card) + 1) Corrupt();
    for (int i = 0; i < piece.InitRows.Count() + piece.FinalRows.Count(); ++i) {
        const std::int32_t target = Moved(i < piece.InitRows.Count() ? piece.InitRows.GetID(i) : piece.FinalRows.GetID(i - piece.InitRows.Count()), rowDelta);
        if (target < 1 || target > lastRow) Corrupt();
    }

    // Checked: now the engine changes.
    const std::int32_t needed = std::max(Card, lastRow);
    if (Length() < needed + 10) FProg.resize(static_cast<std::size_t>(needed + 256));
    for (std::size_t i = 0; i < rows.size(); ++i) Row(piece.From + rowDelta + static_cast<std::int32_t>(i)) = rows[i];
    Card += piece.To - piece.From + 1;
    RowsRewritten();
    for (int i = 0; i < piece.InitRows.Count(); ++i) InitRows.Add(piece.InitRows.GetID(i) + rowDelta);
    for (int i = 0; i < piece.FinalRows.Count(); ++i) FinalRows.Add(piece.FinalRows.GetID(i) + rowDelta);
    for (const TLoadedRow& loaded : piece.Rows) {
        if (loaded.Words[0] == OP_CREATE_DYNAMIC_ARRAY_TYPE && OnCreateDynamicArrayType)
            OnCreateDynamicArrayType(loaded.Strings[0], loaded.Strings[1]);
        if (loaded.Words[0] == OP_ON_USES && OnUsedModule) OnUsedModule(loaded.Strings[0], loaded.Strings[1]);
    }
    return checker.ForwardID();
}
