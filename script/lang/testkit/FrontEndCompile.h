#pragma once
#include <functional>
#include <memory>
#include <string>

#include "script/lang/Parser.h"
#include "script/lang/ParserList.h"
#include "script/lang/testkit/RecordingScripter.h"

// Compiles a text the way the engine does: bind, load, read the first token, parse; as the
// module of the program at `moduleIndex`. Failures pass through.
void CompileTestText(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text, int moduleIndex = 0);

// What one front end made of a text, compiled against the recording scripter.
struct TFrontEndCompile {
    std::unique_ptr<TRecordingScripter> Scripter;
    std::unique_ptr<TVOVParser> Parser;
    // The failure's text and 1-based line; empty and 0 when the text compiled.
    std::string Failure;
    int FailureLine = 0;

    // "<text> @<line>", or "no failure".
    std::string FailureText() const;
    // The rows after the mode rows (up to four) every program starts with, labels shown where they
    // stand, separators left out; "modes missing:" and all rows when they are not there.
    std::string Body() const;
};

// Called on the fresh parser and scripter before the text is compiled: options, symbols the
// text expects, host names.
using TFrontEndSetup = std::function<void(TVOVParser&, TRecordingScripter&)>;

TFrontEndCompile CompileFrontEnd(const TVOVParserFactory& parserFactory, const std::string& text,
                                 const TFrontEndSetup& setup = {});
