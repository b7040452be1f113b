// The readable listing of the rows ("Code.dmp").
#include <string>

#include "framework/core/VariantConvert.h"
#include "script/engine/Code.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/EngineTextFiles.h"
#include "script/engine/NameList.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"

namespace {

std::string Number(std::int32_t n, int width) { return Norm(std::to_string(n), width); }

std::string NamedSymbol(const TVOVSymbolTable& symbols, std::int32_t id) {
    return Norm(symbols.GetName(id), 10) + "[" + Number(id, 5) + "]";
}

// A temporary or a non-constant by its name and id, a constant by its value, nothing as blanks.
std::string OperandColumn(TVOVSymbolTable& symbols, std::int32_t id) {
    if (id == 0) return std::string(17, ' ');
    const bool temporary = symbols.GetName(id).find('$') != std::string::npos;
    if (temporary || id > symbols.Card() || symbols.GetKind(id) != KindCONST) return NamedSymbol(symbols, id);
    Variant value;
    symbols.GetVariant(id, value);
    return Norm(VarToText(value), 17);
}

std::string NameOfIndex(const TVOVNameList& names, std::int32_t index) {
    return index > 0 && index < names.Count() ? names.Get(index) : std::string();
}

// A DESTROY OBJECT row's mode (an argument array freed only when the routine called kept it
// nowhere) is no symbol.
bool HasPlainNumberArg2(const TVOVCodeRec& row) {
    const std::int32_t op = row.Op;
    return op == OP_CALL || op == OP_PUT_PROPERTY || op == OP_CREATE_ARRAY || op == OP_PRINT ||
           (op == OP_DESTROY_OBJECT && row.Arg2 != 0);
}

}  // namespace

void TVOVCode::ListRows(std::string& out) const {
    const auto moduleName = [this](std::int32_t module) { return OnModuleName ? OnModuleName(module) : std::string(); };
    const auto sourceLine = [this](std::int32_t module, std::int32_t line) {
        return OnSourceLine ? OnSourceLine(module, line) : std::string();
    };
    for (std::int32_t n = 1; n <= Card; ++n) {
        const TVOVCodeRec& row = Row(n);
        if (row.Op == OP_SEPARATOR) {
            if (row.Arg2 == 0) out += "     Module " + Norm(moduleName(row.Arg1), 12) + " **********************\r\n";
            out += Number(n, 5) + "   Line " + Number(row.Arg2, 5) + "  " + Norm(sourceLine(row.Arg1, row.Arg2), 40) +
                   " :" + Number(row.Res, 5) + "\r\n";
            continue;
        }
        out += Number(n, 5) + "   " + Norm(GetOperName(row.Op), 12);
        out += IsJumpRow(row) ? Number(row.Arg1, 16) + "^" : OperandColumn(FSymbolTable, row.Arg1);
        out += " ";
        if (HasPlainNumberArg2(row))
            out += Number(row.Arg2, 17);
        else if (row.Op == OP_SET_TYPE)
            out += Norm(NameOfIndex(FSymbolTable.NameList(), row.Arg2), 17);
        else
            out += OperandColumn(FSymbolTable, row.Arg2);
        out += " ";
        out += row.Res == 0 ? std::string(10, ' ') : NamedSymbol(FSymbolTable, row.Res);
        if (row.Op == OP_CALL || row.AltID > 0) out += " alt = " + std::to_string(row.AltID);
        out += "\r\n";
    }
}

std::string TVOVCode::DumpText() const {
    std::string out;
    ListRows(out);
    AppendCounters(out);
    return out;
}

void TVOVCode::AppendCounters(std::string& out) const {
    out += "N = " + std::to_string(N) + "\r\n";
    out += "Card = " + std::to_string(Card) + "\r\n";
}

void TVOVCode::Dump(const std::string& fileName) const {
    std::string text;
    try {
        ListRows(text);
    } catch (...) {
        // What was listed so far and where the code stood still help whoever reads the dump.
        AppendCounters(text);
        text.resize(text.size() - 2);
        SaveStringToTextFile(text, fileName);
        throw;
    }
    AppendCounters(text);
    text.resize(text.size() - 2);  // the file writer ends the last line
    SaveStringToTextFile(text, fileName);
}
