#pragma once
#include <memory>
#include <string>

#include "script/lang/Parser.h"
#include "script/lang/Scanner.h"
#include "script/lang/testkit/FrontEndCompile.h"

class TRecordingScripter;

// A small language that drives the front-end base in these tests. It is case-insensitive, has
// "{$" directives and "{ }" comments, its own operators "<>" (-1001), ":=" (-1002) and ".."
// (-1003), and template text: "?>" ends program text, the scanner then delivers an inserted ";"
// with the HTML text queued behind it, and "<?" resumes program text.
//
//   program := stmt* EOF
//   stmt    := "print" expr ";" | "if" expr "then" stmt* "end" ";" | "begin" stmt* "end" ";"
//            | "goto" name ";" | name ":" | name ":=" expr ";" | ";"
//   expr    := term (("+" | "-" | "=" | "<>" | "<" | ">") term)*
//   term    := factor (("*" | "/" | "%") factor)*
//   factor  := number | string | name | name "(" [expr ("," expr)*] ")" | "[" [expr ("," expr)*] "]"
//            | "(" expr ")" | "-" factor
constexpr std::int32_t ID_NOT_EQUAL = -1001;
constexpr std::int32_t ID_ASSIGN = -1002;
constexpr std::int32_t ID_RANGE = -1003;

class TTestScanner : public TVOVScanner {
public:
    using TVOVScanner::TVOVScanner;
    void ReadToken() override;

private:
    void ScanComment();
    void ScanTemplateText();
};

class TTestParser : public TVOVParser {
public:
    TTestParser();
    void Parse_Program() override;
    std::int32_t Parse_EvalExpression() override { return Parse_Expression(); }
    std::int32_t Parse_ArgumentExpression() override { return Parse_Expression(); }
    void Parse_StmtList() override;

    void Parse_Statement();
    std::int32_t Parse_Expression();

private:
    std::int32_t Parse_Term();
    std::int32_t Parse_Factor();
    std::int32_t Parse_Call(std::int32_t sub);
    void Parse_If();
    void Parse_Block();
};

std::unique_ptr<TVOVParser> MakeTestParser();
