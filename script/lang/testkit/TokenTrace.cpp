#include "script/lang/testkit/TokenTrace.h"

#include "framework/core/VariantConvert.h"
#include "script/lang/Parser.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"

std::string DescribeToken(const TVOVToken& t) {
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
            parser.Scanner->Next2Token(next2);
            trace.Ahead.push_back(DescribeToken(next));
        }
        parser.Scanner->ReadToken();
        const TVOVToken& token = parser.Scanner->Token;
        trace.Tokens.push_back(DescribeToken(token));
        trace.Positions.push_back(token.Position);
        trace.Lines.push_back(scripter.Lines);
        if (token.ID == ID_EOF && token.TokenClass == tcSeparator) break;
    }
    trace.Rows = DumpRows(scripter.Rows, scripter.Table, 1, scripter.Rows.Card);
    return trace;
}

std::vector<std::string> ExpectedLookAhead(const std::vector<std::string>& tokens) {
    std::vector<std::string> expected(tokens.size());
    std::string next = "EOF";
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (tokens[i].rfind("line ", 0) != 0) next = tokens[i];
        expected[i] = next;
    }
    return expected;
}
