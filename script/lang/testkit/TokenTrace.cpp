/*
 * Scans a text into a trace of described tokens and compares two such traces. TraceScan is run
 * once plainly and once with look-ahead, and LookAheadDifference then checks that peeking changed
 * nothing and showed the right tokens. The rows are dumped from row 1, so rows already in the
 * scripter would appear in the trace too.
 */
#include "script/lang/testkit/TokenTrace.h"

#include "framework/core/VariantConvert.h"
#include "script/lang/Parser.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"

namespace {

// The tokens NextToken must have shown: for each token, the next one that is no line break.
std::vector<std::string> ExpectedLookAhead(const std::vector<std::string>& tokens) {
    std::vector<std::string> expected(tokens.size());
    std::string next = "EOF";
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (tokens[i].rfind("line ", 0) != 0) next = tokens[i];
        expected[i] = next;
    }
    return expected;
}

}  // namespace

std::string DescribeToken(const TVOVToken& t) {
    // Indexed by TokenClass, so the order must follow that enumeration.
    static const char* const names[] = {"none", "keyword", "id", "special", "separator", "int", "float", "string", "html"};
    if (t.TokenClass == tcSeparator) return t.ID == ID_EOF ? "EOF" : "line " + std::to_string(t.ID);
    std::string text = std::string(names[t.TokenClass]) + " " + t.Text;
    if (t.TokenClass == tcIntegerConst || t.TokenClass == tcFloatConst)
        text += std::string(" = ") + (t.Value.VType == varDouble ? "double " : "int ") + VarToText(t.Value);
    if (t.TokenClass == tcSpecial) text += " #" + std::to_string(t.ID);
    return text;
}

TScanTrace TraceScan(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text, bool lookAhead) {
    TScanTrace trace;
    parser.SetScripter(&scripter);
    parser.Scanner->SetSourceCode(text);
    for (;;) {
        if (lookAhead) {
            TVOVToken next, next2;
            parser.Scanner->NextToken(next);
            // The second token is thrown away; the call is made to see whether it disturbs the
            // reads that follow.
            parser.Scanner->Next2Token(next2);
            trace.Ahead.push_back(DescribeToken(next));
        }
        parser.Scanner->ReadToken();
        const TVOVToken& token = parser.Scanner->Token;
        trace.Tokens.push_back(DescribeToken(token));
        trace.Positions.push_back(token.Position);
        trace.Lines.push_back(scripter.Lines);
        // The end token is recorded before the loop stops, so Tokens closes with EOF.
        if (token.ID == ID_EOF && token.TokenClass == tcSeparator) break;
    }
    trace.Rows = DumpRows(scripter.Rows, scripter.Table, 1, scripter.Rows.Card);
    return trace;
}


std::string LookAheadDifference(const TScanTrace& plain, const TScanTrace& ahead) {
    if (ahead.Tokens != plain.Tokens) return "tokens differ";
    if (ahead.Positions != plain.Positions) return "positions differ";
    if (ahead.Lines != plain.Lines) return "line counts differ";
    if (ahead.Rows != plain.Rows) return "rows differ:\n" + plain.Rows + "---\n" + ahead.Rows;
    const std::vector<std::string> expected = ExpectedLookAhead(plain.Tokens);
    // Stops at the shorter list; a difference in length is reported after the loop.
    for (std::size_t i = 0; i < expected.size() && i < ahead.Ahead.size(); ++i)
        if (ahead.Ahead[i] != expected[i]) return "before token " + std::to_string(i) + " NextToken showed " + ahead.Ahead[i];
    return ahead.Ahead.size() == expected.size() ? "" : "look-aheads missing";
}
