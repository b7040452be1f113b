// The symbol table's debug listing, written as "SymbolTable.dmp" when the engine's dump switch
// is on.
#include <exception>
#include <string>

#include "script/engine/EngineStrings.h"
#include "script/engine/EngineTextFiles.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptPrinting.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

namespace {

// Renders the symbol table as readable text: one row of fixed columns per id from 0 through FCard,
// the header again, two counters, then the numbered name list. DumpText builds the whole string in
// memory and Dump hands it to the file writer.
constexpr const char* kHeader = "____N|        Name|Knd|L|          Type|Misc| Cnt|Rn| Next|Level|Md|  Pos|   Addr|Value";

// A number right-aligned in `width` columns (a wider number keeps all its digits).
std::string Column(std::int64_t n, int width) {
    const std::string digits = std::to_string(n);
    // The comparison comes first because the subtraction is unsigned and would wrap for a long
    // number. With width 5, 42 gets three spaces, while 123456 gets none.
    return std::string(digits.size() < static_cast<std::size_t>(width) ? width - digits.size() : 0, ' ') + digits;
}

}  // namespace

std::string TVOVSymbolTable::DumpText(TVOVValueEngine& values) const {
    std::string out = std::string(kHeader) + "\r\n";
    for (std::int32_t id = 0; id <= FCard; ++id) {
        // Declared outside the try, so the columns finished before an exception are still appended
        // below.
        std::string line;
        // A field that cannot be shown ends its line; the listing goes on with the next id.
        try {
            const TVOVSymbolRec& rec = Rec(id);
            line += Column(id, 5) + "|" + Norm(GetName(id), 12) + "|";
            line += Norm(rec.Kind >= 1 && rec.Kind <= 11 ? VOVKinds.at(static_cast<std::size_t>(rec.Kind)) : " ", 3) + "|";
            line += std::string(rec.Local > 0 ? "L" : " ") + "|";
            std::string type = " ";
            // Type 0 or a type above FCard has no name to look up here, so the name stays blank
            // and only its number shows.
            if (rec.Type >= 1 && rec.Type <= FCard) type = GetName(rec.Type);
            else if (rec.Type < 0) type = "-" + GetName(rec.Type);
            line += Norm(type, 9) + ":" + Column(rec.Type, 4) + "|";
            line += Column(rec.ByRef, 4) + "|" + Column(rec.Count, 4) + "|" + Column(rec.Rank, 2) + "|";
            line += Column(rec.Next, 5) + "|" + Column(rec.Level, 5) + "|" + Column(rec.Module, 2) + "|";
            line += Column(rec.Position, 5) + "|";
            const auto* base = reinterpret_cast<const char*>(FMemory.data());
            // Subtracting char pointers gives the cell's offset in bytes from the start of
            // FMemory, not a count of cells.
            const std::string address =
                rec.Addr ? std::to_string(reinterpret_cast<const char*>(rec.Addr) - base) : std::string("nil");
            line += Norm(address, 8) + "|";
            // This test must precede the dereference below: a null or outside address prints ***
            // and is not read.
            if (!rec.Addr || !IsInsideMemAddress(rec.Addr)) line += "***";
            else if (rec.Type >= 1) line += ToStr(values, *rec.Addr);
        } catch (const std::exception&) {
        }
        out += "\r\n" + line;
    }
    out += "\r\n\r\n" + std::string(kHeader) + "\r\n\r\n\r\n";
    out += "CreateCard " + std::to_string(FCreateCard) + "\r\n";
    out += "MemBoundVar " + std::to_string(FMemBoundVar) + "\r\n\r\n\r\n";
    for (int i = 0; i < FNames.Count(); ++i) out += Column(i, 5) + " " + FNames.Get(i) + "\r\n";
    return out;
}

void TVOVSymbolTable::Dump(const std::string& fileName, TVOVValueEngine& values) const {
    std::string text = DumpText(values);
    // DumpText's last append is a line break even when the name list is empty, so two characters
    // can be cut.
    text.resize(text.size() - 2);  // the file writer ends the last line
    SaveStringToTextFile(text, fileName);
}
