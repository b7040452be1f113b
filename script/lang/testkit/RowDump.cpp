/*
 * Turns instruction rows and call records into text that tests can compare as a whole. The row
 * dumps walk from a first row towards the end of the code and hand the rows to a TRowPrinter,
 * which decides by operation whether an argument is a plain number or a symbol id. Each dump makes
 * its own printer, so label numbers start again at L1 and do not depend on symbol ids.
 */
#include "script/lang/testkit/RowDump.h"

#include <map>

#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

namespace {

std::string OperationName(std::int32_t op) {
    // Named operations have codes of 0 or below, so -3 is entry 3 of the table; a positive code or
    // one beyond the table prints as # and the number.
    const auto index = static_cast<std::size_t>(-op);
    return op <= 0 && index < VOVOperators.size() ? VOVOperators[index] : "#" + std::to_string(op);
}

class TRowPrinter {
public:
    explicit TRowPrinter(const TVOVSymbolTable& table) : FTable(table) {}

    std::string Row(const TVOVCodeRec& row, bool withMask = false) {
        const std::string mask = withMask && row.RefMask != 0 ? " mask " + std::to_string(row.RefMask) : "";
        const bool isSeparator = row.Op == OP_SEPARATOR;
        // For these operations Arg2 is a number, not a symbol id; taken as an id, a 3 would print
        // as whatever symbol 3 is. A new operation with a number there has to join this list.
        const bool countInArg2 = row.Op == OP_CALL || row.Op == OP_PUSH || row.Op == OP_PUT_PROPERTY ||
                                 row.Op == OP_CREATE_ARRAY || row.Op == OP_CREATE_REF || row.Op == OP_GET_FIELD ||
                                 row.Op == OP_GET_ITEM || row.Op == OP_CALL_CONSTRUCTOR || row.Op == OP_DESTROY_OBJECT;
        return OperationName(row.Op) + "(" + (isSeparator ? std::to_string(row.Arg1) : Operand(row.Arg1)) + ", " +
               (isSeparator || countInArg2 ? std::to_string(row.Arg2) : Operand(row.Arg2)) + ", " +
               (row.Op == OP_PRINT_HTML ? std::to_string(row.Res) : Operand(row.Res)) + ")" + mask + "\n";
    }

    std::string LabelName(std::int32_t id) {
        // The size is read before the insertion, so the first label gets 1. An id seen before
        // keeps its number: ids 40, 12, 40 give L1, L2, L1.
        const auto [at, added] = FLabels.try_emplace(id, static_cast<int>(FLabels.size()) + 1);
        return "L" + std::to_string(at->second);
    }

private:
    std::string Operand(std::int32_t id) {
        if (id == 0) return "0";
        // Ids outside the table must be caught before Rec is asked for them.
        if (id < 0 || id > FTable.Card()) return "#" + std::to_string(id);
        if (id == FTable.UndefinedID()) return "undefined";
        const TVOVSymbolRec& rec = FTable.Rec(id);
        if (rec.Kind == KindLABEL) return LabelName(id);
        if (rec.Kind == KindCONST && rec.Addr) {
            if (rec.Addr->VType == varString) return "\"" + rec.Addr->Text() + "\"";
            return VarToText(*rec.Addr);
        }
        const std::string name = FTable.GetName(id);
        return name.empty() ? "#" + std::to_string(id) : name;
    }

    const TVOVSymbolTable& FTable;
    std::map<std::int32_t, int> FLabels;
};

}  // namespace

std::string DumpRows(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from, std::int32_t to) {
    TRowPrinter printer(table);
    std::string text;
    for (std::int32_t row = from; row <= to && row <= code.Card; ++row) text += printer.Row(code.Row(row));
    return text;
}

std::string DumpRowsWithoutSeparators(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from) {
    TRowPrinter printer(table);
    std::string text;
    for (std::int32_t row = from; row <= code.Card; ++row)
        if (code.Row(row).Op != OP_SEPARATOR) text += printer.Row(code.Row(row));
    return text;
}

std::string DumpRowsWithMasks(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from) {
    TRowPrinter printer(table);
    std::string text;
    for (std::int32_t row = from; row <= code.Card; ++row)
        if (code.Row(row).Op != OP_SEPARATOR) text += printer.Row(code.Row(row), true);
    return text;
}

std::string DumpRowsWithLabels(const TVOVCode& code, const TVOVSymbolTable& table, std::int32_t from) {
    std::multimap<std::int32_t, std::int32_t> placed;  // row -> label
    for (std::int32_t id = 1; id <= table.Card(); ++id) {
        const TVOVSymbolRec& rec = table.Rec(id);
        // A label whose value is still empty has no row yet and is left out.
        if (rec.Kind == KindLABEL && rec.Addr && rec.Addr->VType != varEmpty)
            placed.emplace(VarToInteger(*rec.Addr), id);
    }
    TRowPrinter printer(table);
    std::string text;
    const auto labelsAt = [&](std::int32_t row) {
        const auto [first, last] = placed.equal_range(row);
        for (auto it = first; it != last; ++it) text += printer.LabelName(it->second) + ":\n";
    };
    for (std::int32_t row = from; row <= code.Card; ++row) {
        // Runs before the separator test, so a label at a left-out separator row is still printed.
        labelsAt(row);
        if (code.Row(row).Op != OP_SEPARATOR) text += printer.Row(code.Row(row), true);
    }
    // With 5 rows a label can stand at row 6, which the loop does not reach.
    labelsAt(code.Card + 1);
    return text;
}

std::string DumpCallRecords(const TVovCallRecList& records) {
    std::string text;
    for (int i = 0; i < records.Count(); ++i) {
        const TVovCallRec& record = *records.GetRecord(i);
        text += "call " + std::to_string(record.N) + " @" + std::to_string(record.Position) + ":";
        // Args and Vars run in parallel: entry k of one belongs to entry k of the other.
        for (int k = 0; k < record.Args.Count(); ++k)
            text += " " + std::to_string(record.Args.GetID(k)) + "@" + std::to_string(record.Vars.GetID(k));
        text += "\n";
    }
    return text;
}
