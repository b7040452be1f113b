#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/RowAttributeStringList.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainParser.h"

// A token as the tests name it: its bytes and its kind.
using TTok = std::pair<std::string, int>;
using TToks = std::vector<TTok>;

// The tokens of one row from a start state, up to the end of the row text.
TToks Tokens(TFountain& fountain, const std::string& row, const TRowAttributeData& state = {});
// The same with a parser that keeps what earlier rows left in it.
TToks Tokens(TFountainParser& parser, const std::string& row, const TRowAttributeData& state = {});
// The colour of each token of the row.
std::vector<TFountainColor*> Colors(TFountain& fountain, const std::string& row, const TRowAttributeData& state = {});

// The fountain's published colour of that name.
TFountainColor* NamedColor(TFountain& fountain, const char* name);

// One display row: its text and whether word wrap cut it (the logical line goes on below).
struct TRow {
    std::string Text;
    bool Wrapped = false;
};

// Display rows with their start states, kept up to date as the editor keeps them: each row's
// state is computed from the one above by the parser, and each row is painted from its own
// stored state with the next row's text appended when it is wrapped.
class TTestDocument {
public:
    TTestDocument(TFountain& fountain, const std::vector<TRow>& rows);
    TTestDocument(TFountain& fountain, const std::vector<std::string>& lines);

    int Count() const { return FList.Count(); }
    const TRowAttributeData& State(int row) const { return FStates[row]; }
    // The tokens that start on the row, painted from its stored state.
    TToks Paint(int row) const;
    // The same with a parser that painted the rows above, as one paint request does.
    TToks Paint(int row, TFountainParser& parser) const;
    // The kind of every token of every row.
    std::vector<int> AllKinds() const;

private:
    void Compute();

    TFountain& FFountain;
    TRowAttributeStringList FList;
    std::vector<TRowAttributeData> FStates;
};

// The lines of a fixture file below editor/fountains/tests/samples.
std::vector<std::string> SampleLines(const std::string& name);
