// Any bytes through every fountain's parser: as rows painted from a state taken from the input,
// and as a document whose row states are computed row by row. No crash, no read past a row, and
// every row ends after a bounded number of tokens.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/RowAttributeStringList.h"
#include "editor/fountains/BashFountain.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/IBFountain.h"
#include "editor/fountains/JavaFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/fountains/XMLFountain.h"

namespace {

std::vector<std::unique_ptr<TFountain>> MakeFountains() {
    std::vector<std::unique_ptr<TFountain>> fountains;
    auto editor = std::make_unique<TEditorFountain>(nullptr);
    editor->Commenter = "//";
    editor->Quotation = "\"";
    editor->HexPrefix = "0x";
    editor->ControlCode = editor->Mail = editor->Url = true;
    TFountainBracketItem* bracket = editor->Brackets()->Add();
    bracket->LeftBracket = "{";
    bracket->RightBracket = "}";
    fountains.push_back(std::move(editor));
    fountains.push_back(std::make_unique<TTextFountain>(nullptr));
    fountains.push_back(std::make_unique<TCppFountain>(nullptr));
    fountains.push_back(std::make_unique<TJavaFountain>(nullptr));
    fountains.push_back(std::make_unique<TBashFountain>(nullptr));
    fountains.push_back(std::make_unique<TIBFountain>(nullptr));
    fountains.push_back(std::make_unique<TXMLFountain>(nullptr));
    fountains.push_back(std::make_unique<THTMLFountain>(nullptr));
    fountains.push_back(std::make_unique<TRubyFountain>(nullptr));
    auto oneLine = std::make_unique<TRubyFountain>(nullptr);
    oneLine->Config()->SetOneLineRegexp(true);
    oneLine->Config()->SetOneLineString(true);
    fountains.push_back(std::move(oneLine));
    fountains.push_back(std::make_unique<TDelphiFountain>(nullptr));
    return fountains;
}

// Tokenises a copy of the row held in a buffer of exactly its size and its NUL.
void PaintRow(TFountainParser& parser, const std::string& row, const TRowAttributeData& state) {
    std::unique_ptr<char[]> text(new char[row.size() + 1]);
    std::memcpy(text.get(), row.data(), row.size());
    text[row.size()] = 0;
    parser.NewData(text.get(), state);
    const std::size_t limit = 4 * row.size() + 8;
    for (std::size_t n = 0; parser.NextToken() != tokEol; ++n) {
        if (n > limit) __builtin_trap();
        if (parser.SourcePos() < 0 || parser.SourcePos() + parser.TokenLength() > static_cast<int>(row.size()))
            __builtin_trap();
        parser.TokenToFountainColor();
    }
}

// The text parser takes most tokens on a short path of its own; the generic chain must cut the
// same bytes into the same tokens with the same colours.
void CompareWithGenericPath(TFountain& fountain, const std::string& row, const TRowAttributeData& state) {
    std::unique_ptr<char[]> text(new char[row.size() + 1]);
    std::memcpy(text.get(), row.data(), row.size());
    text[row.size()] = 0;
    auto fast = fountain.CreateParser(), generic = fountain.CreateParser();
    fast->NewData(text.get(), state);
    generic->NewData(text.get(), state);
    while (true) {
        const TTokenKind kind = fast->NextToken();
        if (generic->TFountainParser::NextToken() != kind || fast->SourcePos() != generic->SourcePos() ||
            fast->TokenLength() != generic->TokenLength() || fast->Brackets() != generic->Brackets())
            __builtin_trap();
        if (kind == tokEol) break;
        if (fast->TokenToFountainColor() != generic->TokenToFountainColor()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto fountains = MakeFountains();
    static TTextFountain textFountain(nullptr);
    if (size < 6) return 0;
    TRowAttributeData state;
    state.RowAttribute = static_cast<TRowAttribute>(data[0] & 3);
    state.PrevRowAttribute = static_cast<TRowAttribute>((data[0] >> 2) & 3);
    state.BracketIndex = static_cast<int>(data[1] % 16) - 2;
    state.ElementIndex = data[2];
    state.WrappedByte = data[3] % 8;
    state.StartToken = data[4];
    state.PrevToken = data[5];
    const std::string text(reinterpret_cast<const char*>(data) + 6, size - 6);

    // Rows end at LF; a row ending in CR is cut by wrapping.
    TRowAttributeStringList list;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = text.substr(start, end - start);
        const bool wrapped = !row.empty() && row.back() == '\r';
        if (wrapped) row.pop_back();
        const int index = list.Add(row);
        list.SetRows(index, wrapped ? raWrapped : raCrlf);
        start = end + 1;
    }

    CompareWithGenericPath(textFountain, text, state);
    for (const auto& fountain : fountains) {
        auto parser = fountain->CreateParser();
        PaintRow(*parser, text, state);
        TRowAttributeData running = state;
        for (int row = 0; row < list.Count(); ++row) {
            running.RowAttribute = list.GetRows(row);
            std::string painted = list.Strings(row);
            if (running.RowAttribute == raWrapped && row + 1 < list.Count()) painted += list.Strings(row + 1);
            PaintRow(*parser, painted, running);
            parser->LastTokenBracket(row, list, running);
            running.PrevRowAttribute = list.GetRows(row);
            // The row list keeps these fields in a byte and the bracket index in four bits.
            running.ElementIndex &= 0xFF;
            running.WrappedByte &= 0xFF;
            if (running.BracketIndex < -2 || running.BracketIndex > 13) __builtin_trap();
        }
    }
    return 0;
}
