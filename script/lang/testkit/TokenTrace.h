#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "script/lang/Token.h"

class TVOVParser;
class TRecordingScripter;

// A token as "class text [= value]", specials with " #id", separators as "line N" and "EOF".
std::string DescribeToken(const TVOVToken& token);

// What reading a text token by token gave: each token, its position, the engine's line count
// after it, and the rows the scanner wrote.
struct TScanTrace {
    std::vector<std::string> Tokens;
    // For each token, what NextToken showed just before it was read (with lookAhead).
    std::vector<std::string> Ahead;
    std::vector<std::int32_t> Positions;
    std::vector<std::int32_t> Lines;
    std::string Rows;
};

// Reads the whole text through the parser's scanner; with lookAhead, every token is preceded
// by NextToken and Next2Token, which must change nothing.
TScanTrace TraceScan(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text, bool lookAhead);

// "" when reading with look-ahead gave what reading plainly gave (tokens, positions, lines and
// rows) and NextToken showed each time the next token that is no line break; else what differs.
std::string LookAheadDifference(const TScanTrace& plain, const TScanTrace& ahead);
