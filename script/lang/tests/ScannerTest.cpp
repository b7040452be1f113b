#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Conversions.h"
#include "framework/core/ConvertError.h"
#include "framework/core/VariantConvert.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/testkit/RowDump.h"
#include "script/lang/testkit/TokenTrace.h"
#include "script/lang/tests/TestLanguage.h"

namespace {

class Scanning : public ::testing::Test {
protected:
    std::vector<std::string> Tokens(const std::string& text) {
        Parser.SetScripter(&Scripter);
        Parser.Scanner->SetSourceCode(text);
        std::vector<std::string> tokens;
        do {
            Parser.Scanner->ReadToken();
            tokens.push_back(DescribeToken(Parser.Scanner->Token));
        } while (Parser.Scanner->Token.ID != ID_EOF || Parser.Scanner->Token.TokenClass != tcSeparator);
        tokens.pop_back();
        return tokens;
    }
    std::string First(const std::string& text) { return Tokens(text).at(0); }

    // The message and line of the failure scanning the text raises.
    std::string Failure(const std::string& text) {
        try {
            Tokens(text);
        } catch (const std::exception& e) {
            return std::string(e.what()) + " @" + std::to_string(Parser.Scanner->LineNumber);
        }
        return "no failure";
    }

    TRecordingScripter Scripter;
    TTestParser Parser;
};

TEST_F(Scanning, Numbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"0x1F", "int $1F = int 31"},
        {"$ff", "int $ff = int 255"},
        {"0b101", "int 0b101 = int 5"},
        {"0b", "int 0b = int 0"},
        {"0FFh", "int 0FFh = int 255"},
        {"012d", "int 012d = int 12"},
        {"0101b", "int 0101b = int 5"},
        {"0123", "int 0123 = int 123"},
        {"2147483647", "int 2147483647 = int 2147483647"},
        {"2147483648", "int 2147483648 = double 2147483648"},
        {"0xFFFFFFFF", "int $FFFFFFFF = double 4294967295"},
        {"1.5", "float 1.5 = double 1.5"},
        {"1e5", "float 1e5 = double 100000"},
        {"1e-5", "float 1e-5 = double 1E-5"},
        {"1.5e-3", "float 1.5e-3 = double 0.0015"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(First(text), expected) << text;
    EXPECT_EQ(Tokens("1..5"), (std::vector<std::string>{"int 1 = int 1", "special .. #-1003", "int 5 = int 5"}));
    EXPECT_EQ(Tokens("1.x"), (std::vector<std::string>{"int 1 = int 1", "special . #-908", "id x"}));
}

TEST_F(Scanning, FloatsIgnoreTheUsersDecimalSeparator) {
    const char saved = DecimalSeparator;
    DecimalSeparator = ',';
    Parser.SetScripter(&Scripter);
    Parser.Scanner->SetSourceCode("1.5");
    Parser.Scanner->ReadToken();
    DecimalSeparator = saved;
    EXPECT_EQ(Parser.Scanner->Token.TokenClass, tcFloatConst);
    EXPECT_EQ(Parser.Scanner->Token.Value.VDouble, 1.5);
}

TEST_F(Scanning, RejectedNumbers) {
    // The conversion's own failure, a plain one for overlong binary numbers, the engine's for
    // a bad binary digit.
    for (const char* text : {"0101B", "1e", "0AB", "99999999999999999999"})
        EXPECT_THROW(Tokens(text), EConvertError) << text;
    EXPECT_EQ(Failure("0b" + std::string(33, '1')), "Incorrect value @0");
    try {
        Tokens("0b" + std::string(33, '1'));
    } catch (const TZOVOrovuzFailure&) {
        ADD_FAILURE() << "an overlong binary number is no script failure";
    } catch (const Exception&) {
    }
    EXPECT_EQ(Failure("0102h 0121b"), "Syntax error @0");
}

TEST_F(Scanning, StringsAndEscapes) {
    const std::pair<const char*, const char*> cases[] = {
        {R"('it''s')", "string it's"},
        {R"('a\n')", R"(string a\n)"},
        {R"("q\"x\'y\\z")", R"(string q"x'y\z)"},
        {R"("a""b")", R"(string a"b)"},
        {R"("\b\f\n\r\t\v")", "string \b\f\n\r\t\v"},
        {R"("a\qb")", R"(string a\qb)"},
        {"''''", "string '"},
        {"''", "string "},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(First(text), expected) << text;
}

TEST_F(Scanning, FormatItems) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Total: \%8.2f=sum")", "string Total: %8.2f"},
        {R"("\%1:-5d=n!")", "string %1:-5d!"},
        {R"("\%s=a_1\%.3e=b")", "string %s%.3e"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(First(text), expected) << text;
    Tokens(R"("\%s=a_1\%.3e=b")");
    EXPECT_EQ(Parser.Scanner->FormatItems, (std::vector<std::string>{"a_1", "b"}));
    EXPECT_EQ(Failure(R"("\%d x")"), "= expected @0");
    EXPECT_EQ(Failure(R"("\%d=1")"), "Identifier expected @0");
}

TEST_F(Scanning, LongLiterals) {
    const std::string text = "x\n'''one 'two'\r\nthree''' y";
    EXPECT_EQ(Tokens(text), (std::vector<std::string>{"id x", "line 1", "string one 'two'\r\nthree", "id y"}));
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card), "SEPARATOR(0, 2, 0)\n");
    Scripter.LongStrings = false;
    Parser.LongStrLiterals = false;
    EXPECT_EQ(Failure(text), "Invalid string @1");
}

TEST_F(Scanning, UnclosedAndBrokenStrings) {
    EXPECT_EQ(Failure("'abc"), "Invalid string @0");
    EXPECT_EQ(Failure("'''abc"), "Invalid string @0");
    EXPECT_EQ(Failure("x\n'a\nb'"), "Invalid string @1");
    EXPECT_EQ(Failure(std::string("'a\0b'", 5)), "Invalid string @0");
}

TEST_F(Scanning, LineEnds) {
    const std::vector<std::string> expected{"id a", "line 1", "id b", "line 2", "line 3", "id c"};
    EXPECT_EQ(Tokens("a\r\nb\r\n\r\nc"), expected);
    EXPECT_EQ(Tokens("a\nb\n\nc"), expected);
    // A lone CR is one line break; the next character is not lost.
    EXPECT_EQ(Tokens("a\rb\r\rc"), expected);
    EXPECT_EQ(Scripter.Lines, 9);
}

TEST_F(Scanning, SeparatorRowsOfLineBreaks) {
    CompileTestText(Parser, Scripter, "x := 1 +\r\n 2;\rprint x;");
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card),
              "SEPARATOR(0, 1, NonameNamespace)\n"
              "+(1, 2, x)\n"
              "SEPARATOR(0, 2, NonameNamespace)\n"
              "PRINT(x, 0, 0)\n");
}

TEST_F(Scanning, HtmlText) {
    const std::string text = "?>a\\n<b \"x\\ny\">\\%d=n\n<? x";
    EXPECT_EQ(Tokens(text), (std::vector<std::string>{"special ; #-907", "html a\n<b \"x\\ny\">%d\n", "id x"}));
    EXPECT_EQ(Parser.Scanner->FormatItems, std::vector<std::string>{"n"});
    EXPECT_EQ(DumpRows(Scripter.Rows, Scripter.Table, 1, Scripter.Rows.Card), "SEPARATOR(0, 1, 0)\n");
    EXPECT_EQ(Tokens("?>tail"), (std::vector<std::string>{"special ; #-907", "html tail"}));
}

TEST_F(Scanning, DoubleByteText) {
    // Shift-JIS 83 5C and 95 5C end in a backslash, 81 7D in a "}". A stray FF is data inside
    // strings, comments and HTML text.
    const std::string so = "\x83\x5C", hyou = "\x95\x5C", brace = "\x81\x7D";
    EXPECT_EQ(First("\"" + so + "\""), "string " + so);
    EXPECT_EQ(First("\"" + hyou + "n\""), "string " + hyou + "n");
    EXPECT_EQ(Tokens("{ " + brace + " } x"), std::vector<std::string>{"id x"});
    EXPECT_EQ(Tokens("?>" + so + "\\n" + brace + "\xFF<?y"),
              (std::vector<std::string>{"special ; #-907", "html " + so + "\n" + brace + "\xFF", "id y"}));
    EXPECT_EQ(First("'a\xFF" "b'"), "string a\xFF" "b");
    EXPECT_EQ(Tokens("{ \xFF } z"), std::vector<std::string>{"id z"});
    // In program text a stray FF is an illegal character, not the end of the module.
    EXPECT_EQ(Failure("x \xFF y"), "Illegal character @0");
    // A lead byte before the end of the line is taken alone.
    EXPECT_EQ(Failure("'\x83\n'"), "Invalid string @0");
}

TEST_F(Scanning, LookAheadLeavesEverythingAsItWas) {
    const std::string text = "a '''x\ny''' ?>t\n<? {c\n} 1.5 b";
    // Read once plainly, once looking one and two tokens ahead before every token.
    const TScanTrace plain = TraceScan(Parser, Scripter, text, false);
    TRecordingScripter other;
    TTestParser parser;
    const TScanTrace ahead = TraceScan(parser, other, text, true);
    EXPECT_EQ(LookAheadDifference(plain, ahead), "");
}

TEST_F(Scanning, RegularExpressionBodiesAndTagEnds) {
    TVOVScanner& scanner = *Parser.Scanner;
    scanner.SetSourceCode("/ab+c/g");
    scanner.GetNextChar();
    std::string body;
    scanner.GetRegExpr(body);
    EXPECT_EQ(body, "ab+c");
    EXPECT_EQ(scanner.LA(1), '/');
    scanner.SetSourceCode("/abc");
    scanner.GetNextChar();
    body.clear();
    scanner.GetRegExpr(body);
    EXPECT_EQ(body, "abc");
    const std::pair<const char*, bool> tagEnds[] = {{"a \t\r\n %>", true}, {"a?", true}, {"a b%", false}, {"a", false}};
    for (const auto& [text, expected] : tagEnds) {
        scanner.SetSourceCode(text);
        scanner.GetNextChar();
        EXPECT_EQ(scanner.EndOfTagExpected(), expected) << text;
    }
}

TEST_F(Scanning, PendingErrorStopsTheScan) {
    Scripter.Pending = "Stopped by the host";
    EXPECT_EQ(Failure("x"), "Stopped by the host @0");
}

TEST_F(Scanning, TextBetweenPositionsIsWhole) {
    Parser.Scanner->SetSourceCode(std::string(300, 'a') + "b");
    EXPECT_EQ(Parser.Scanner->GetText(1, 301).size(), 301u);
    EXPECT_EQ(Parser.Scanner->GetText(301, 400), "b");
}

}  // namespace
