/*
 * Runs fountain parsers over text and collects what they yield, so that tests can compare whole
 * token lists. A row is cut either alone, from a start state the caller gives, or as part of a
 * document whose start states are computed once in the constructor and only read by painting. Each
 * loop that collects tokens has a cap, so a parser that stalls ends the loop instead of hanging
 * the test.
 */
#include "editor/fountains/tests/FountainTestKit.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "framework/core/Properties.h"

TToks Tokens(TFountainParser& parser, const std::string& row, const TRowAttributeData& state) {
    TToks tokens;
    // A buffer of exactly the row and its NUL, so a read past the row is caught.
    std::unique_ptr<char[]> text(new char[row.size() + 1]);
    std::copy(row.begin(), row.end(), text.get());
    text[row.size()] = 0;
    parser.NewData(text.get(), state);
    // Every token takes a byte or changes the parser's mode, so a row never needs more.
    const std::size_t limit = 4 * row.size() + 8;
    while (parser.NextToken() != tokEol) {
        tokens.emplace_back(parser.TokenString(), parser.Token());
        // For an empty row the limit is 8, so the ninth token records the failure and ends the
        // loop.
        if (tokens.size() > limit) {
            ADD_FAILURE() << "the parser does not advance on: " << row;
            break;
        }
    }
    return tokens;
}

TToks Tokens(TFountain& fountain, const std::string& row, const TRowAttributeData& state) {
    auto parser = fountain.CreateParser();
    return Tokens(*parser, row, state);
}

std::vector<TFountainColor*> Colors(TFountain& fountain, const std::string& row, const TRowAttributeData& state) {
    auto parser = fountain.CreateParser();
    std::vector<TFountainColor*> colors;
    parser->NewData(row, state);
    // The colour belongs to the current token, so NextToken must come first. A token without a
    // colour gives a null entry, which keeps the list in step with the tokens.
    while (parser->NextToken() != tokEol && colors.size() < 4 * row.size() + 8)
        colors.push_back(parser->TokenToFountainColor());
    return colors;
}

TTestDocument::TTestDocument(TFountain& fountain, const std::vector<TRow>& rows) : FFountain(fountain) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FList.Add(rows[i].Text);
        // Wrapped wins over being last: two rows, the first wrapped, get raWrapped and raEof, but
        // a wrapped last row stays raWrapped.
        FList.SetRows(static_cast<int>(i), rows[i].Wrapped ? raWrapped : (i + 1 == rows.size() ? raEof : raCrlf));
    }
    Compute();
}

TTestDocument::TTestDocument(TFountain& fountain, const std::vector<std::string>& lines)
    : TTestDocument(fountain, [&] {
          // Wrapped stays false here, so the lines end in raCrlf and the last one in raEof.
          std::vector<TRow> rows;
          for (const std::string& line : lines) rows.push_back({line});
          return rows;
      }()) {}

void TTestDocument::Compute() {
    auto parser = FFountain.CreateParser();
    TRowAttributeData state;
    for (int row = 0; row < FList.Count(); ++row) {
        state.RowAttribute = FList.GetRows(row);
        // Stored before the row is parsed, so FStates[row] is what the row starts from.
        // LastTokenBracket then turns state into the start of the row below.
        FStates.push_back(state);
        parser->LastTokenBracket(row, FList, state);
        // Set only after the row is parsed, since the row itself must still see the attribute of
        // the row above it.
        state.PrevRowAttribute = FList.GetRows(row);
    }
}

TToks TTestDocument::Paint(int row) const {
    auto parser = FFountain.CreateParser();
    return Paint(row, *parser);
}

TToks TTestDocument::Paint(int row, TFountainParser& parser) const {
    std::string text = FList.Strings(row);
    const int length = static_cast<int>(text.size());
    // A token that crosses the wrap has to be seen whole, so the parser also gets the text below.
    if (FList.GetRows(row) == raWrapped && row + 1 < FList.Count()) text += FList.Strings(row + 1);
    parser.NewData(text, FStates[row]);
    TToks tokens;
    // Tokens that start in the appended text belong to the next row and end the loop; one that
    // starts before length is kept whole, even where it runs past it.
    while (parser.NextToken() != tokEol && parser.SourcePos() < length) {
        tokens.emplace_back(parser.TokenString(), parser.Token());
        if (tokens.size() > 4 * text.size() + 8) {
            ADD_FAILURE() << "the parser does not advance on row " << row;
            break;
        }
    }
    return tokens;
}

std::vector<int> TTestDocument::AllKinds() const {
    std::vector<int> kinds;
    for (int row = 0; row < Count(); ++row) {
        for (const TTok& token : Paint(row)) kinds.push_back(token.second);
    }
    return kinds;
}

std::vector<std::string> SampleLines(const std::string& name) {
    std::ifstream in(std::string(TESS_SOURCE_DIR) + "/editor/fountains/tests/samples/" + name, std::ios::binary);
    // A missing file records a failure and gives an empty list; the caller goes on.
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // The file is read as binary, so the CR of a CRLF end is still there. Taking it off gives
        // the same lines for both kinds of line end.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TFountainColor* NamedColor(TFountain& fountain, const char* name) {
    // A property that holds another type of object gives null.
    return dynamic_cast<TFountainColor*>(GetObjectProp(&fountain, FindPropInfo(&fountain, name)));
}
