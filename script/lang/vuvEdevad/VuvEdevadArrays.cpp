// Array types of the vuvEdevad translator. A dynamic array type is registered with the engine; a
// static one becomes a record type whose source is generated from the declaration: bound fields,
// a zero-based element buffer, an initialiser and a default indexed property whose accessors
// subtract the lower bounds.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/lang/vuvEdevad/VuvEdevadParser.h"
#include "script/lang/vuvEdevad/VuvEdevadScanner.h"

namespace {

constexpr std::size_t kMaxArrayDimensions = 10;
const char* const kLineEnd = "\r\n";

// "I1,I2" or "I1-L1,I2-L2": one piece per dimension, from 1.
template <typename Piece>
std::string Joined(std::size_t count, Piece piece) {
    std::string text;
    for (std::size_t j = 1; j <= count; ++j) text += (j > 1 ? "," : "") + piece(std::to_string(j));
    return text;
}

// The line that gives V the element type's default value; none for the other types.
std::string DefaultValueLine(std::int32_t type) {
    if (type == typeINTEGER) return std::string("V := 0;") + kLineEnd;
    if (type == typeDOUBLE || type == typeSINGLE || type == typeCURRENCY) return std::string("V := 0.0;") + kLineEnd;
    if (type == typeSTRING) return std::string("V := \"\";") + kLineEnd;
    if (type == typeBOOLEAN) return std::string("V := false; ") + kLineEnd;
    return "";
}

}  // namespace

std::string StaticArraySource(const std::string& name, const std::vector<TArrayBounds>& bounds,
                              std::int32_t elementType, const std::string& elementName, bool initArrays) {
    const std::size_t n = bounds.size();
    const auto index = [](const std::string& j) { return "I" + j; };
    const auto offset = [](const std::string& j) { return "I" + j + "-L" + j; };
    std::string text = "record " + name + kLineEnd + "  var" + kLineEnd;
    for (std::size_t j = 1; j <= n; ++j) text += "L" + std::to_string(j) + ",H" + std::to_string(j) + ",";
    text += std::string("fItems;") + kLineEnd;
    text += std::string("procedure Initialize;") + kLineEnd + "var V: " + elementName + ";";
    text += "var " + Joined(n, index) + ";" + kLineEnd;
    text += std::string("begin") + kLineEnd + DefaultValueLine(elementType);
    for (std::size_t j = 1; j <= n; ++j) {
        const std::string k = std::to_string(j);
        text += "L" + k + ":=" + bounds[j - 1].Low + ";" + kLineEnd;
        text += "H" + k + ":=" + bounds[j - 1].High + ";" + kLineEnd;
    }
    text += "var temp[" + Joined(n, [](const std::string& j) { return "H" + j + "-L" + j; }) + "];" + kLineEnd;
    text += std::string("fItems := temp;") + kLineEnd;
    if (initArrays) {
        for (std::size_t j = 1; j <= n; ++j) {
            const std::string k = std::to_string(j);
            text += "for I" + k + ":=L" + k + " to H" + k + " do " + kLineEnd;
        }
        text += "fItems[" + Joined(n, offset) + "] := V;";
    }
    text += std::string("end;") + kLineEnd;
    text += "function GetItem(" + Joined(n, index) + ");begin" + kLineEnd;
    text += "result := @ fItems[" + Joined(n, offset) + "];end;" + kLineEnd;
    text += "procedure SetItem(";
    for (std::size_t j = 1; j <= n; ++j) text += "I" + std::to_string(j) + ",";
    text += std::string("Value);begin") + kLineEnd;
    text += "fItems[" + Joined(n, offset) + "] := Value;end;" + kLineEnd;
    text += "property Items[" + Joined(n, index) + "] read GetItem write SetItem; default;end;" + kLineEnd;
    return text;
}

void TVUVEdevadParser::Parse_ArrayStmt(std::int32_t array) {
    Call_SCANNER();
    if (IsWord("of")) Parse_DynamicArrayType(array);
    else Parse_StaticArrayType(array);
}

void TVUVEdevadParser::Parse_DynamicArrayType(std::int32_t array) {
    Call_SCANNER();
    const std::int32_t element = Parse_TypeID();
    Gen(OP_CREATE_DYNAMIC_ARRAY_TYPE, array, element, 0);
    Scripter->AddDynamicArrayType(GetName(array), TypeName(element));
}

std::string TVUVEdevadParser::TypeName(std::int32_t type) const {
    // An alias names the type it stands for.
    type = Scripter->MapId(type);
    return type >= 0 && type < VOVTypes.Count() ? VOVTypes.GetName(type) : GetName(type);
}

void TVUVEdevadParser::Parse_StaticArrayType(std::int32_t array) {
    DeclarationMode = false;
    Match("[");
    std::vector<TArrayBounds> bounds;
    do {
        Call_SCANNER();
        TArrayBounds dimension;
        // The bounds' rows stay where they stand; the record's initialiser evaluates their text.
        dimension.Low = Parse_BoundText();
        Match("..");
        Call_SCANNER();
        dimension.High = Parse_BoundText();
        bounds.push_back(dimension);
        if (bounds.size() > kMaxArrayDimensions) throw TZOVOrovuzFailure("Too many array dimensions");
    } while (IsCurrText(","));
    Match("]");
    Call_SCANNER();
    Match("of");
    Call_SCANNER();
    const std::int32_t element = Parse_TypeID();
    Parse_GeneratedRecord(array, StaticArraySource(GetName(array), bounds, element, TypeName(element), InitArrays));
}

std::string TVUVEdevadParser::Parse_BoundText() {
    const std::int32_t from = CurrToken.Position;
    Parse_Expression();
    return Scanner->GetText(from, CurrToken.Position - 1);
}

void TVUVEdevadParser::Parse_GeneratedRecord(std::int32_t record, const std::string& text) {
    // The record is compiled from its own text by a scanner of its own; the declaration's
    // scanner and token come back afterwards, also after a failure.
    const TVOVToken after = CurrToken;
    const bool interfaceSection = InterfaceSection;
    std::unique_ptr<TVOVScanner> own = std::move(Scanner);
    Scanner = std::make_unique<TVUVEdevadScanner>(this);
    Scanner->SetScripter(Scripter);
    Scanner->SetSourceCode(text);
    const auto restore = [&] {
        Scanner = std::move(own);
        InterfaceSection = interfaceSection;
        CurrToken = after;
    };
    try {
        Call_SCANNER();
        Call_SCANNER();
        InterfaceSection = false;
        Parse_ClassStmt(0, ckStructure, record);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
