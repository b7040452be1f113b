/*
 * Compiles a text with one parser against a recording scripter and offers the outcome as text for
 * tests to compare. CompileFrontEnd builds the pair, runs the setup and compiles; a script failure
 * is stored, not thrown. Body and FailureText then read the stored result.
 */
#include "script/lang/testkit/FrontEndCompile.h"

#include "script/engine/EngineFailure.h"
#include "script/engine/Operations.h"
#include "script/lang/testkit/RowDump.h"

namespace {

// At most four mode rows start a program: some languages set fewer of the switches.
constexpr int kMaxModeRows = 4;

bool IsModeRow(std::int32_t op) {
    for (const std::int32_t mode : {OP_DECLARE_ON, OP_DECLARE_OFF, OP_VBARRAYS_ON, OP_VBARRAYS_OFF, OP_UPCASE_ON,
                                    OP_UPCASE_OFF, OP_JS_OPERS_ON, OP_JS_OPERS_OFF})
        if (op == mode) return true;
    return false;
}

// The length of the dump's first `lines` lines.
std::size_t LeadingLines(const std::string& text, int lines) {
    // For "a\nb\nc" and two lines the position goes 0, 2, 4, leaving "c". A text with fewer lines
    // gives its full size, so the caller's substr is empty.
    std::size_t at = 0;
    for (int i = 0; i < lines && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    return at == std::string::npos ? text.size() : at;
}

}  // namespace

void CompileTestText(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text, int moduleIndex) {
    parser.SetScripter(&scripter);
    parser.ModuleIndex = moduleIndex;
    parser.Scanner->SetSourceCode(text);
    // Parse_Program looks at the current token at once, so the first one must be read beforehand.
    parser.Call_SCANNER();
    parser.Parse_Program();
}

std::string TFrontEndCompile::FailureText() const {
    return Failure.empty() ? "no failure" : Failure + " @" + std::to_string(FailureLine);
}

std::string TFrontEndCompile::Body() const {
    const TVOVCode& rows = Scripter->Rows;
    // The mode rows are cut off by lines, which relies on the dump giving each of them one line.
    const std::string all = DumpRowsWithLabels(rows, Scripter->Table, 1);
    int modes = 0;
    while (modes < kMaxModeRows && modes < rows.Card && IsModeRow(rows.Row(modes + 1).Op)) ++modes;
    if (modes == 0) return "modes missing:\n" + all;
    return all.substr(LeadingLines(all, modes));
}

TFrontEndCompile CompileFrontEnd(const TVOVParserFactory& parserFactory, const std::string& text,
                                 const TFrontEndSetup& setup) {
    TFrontEndCompile compiled;
    compiled.Scripter = std::make_unique<TRecordingScripter>();
    compiled.Parser = parserFactory();
    if (setup) setup(*compiled.Parser, *compiled.Scripter);
    // The setup runs outside the try, so its failures reach the test, as do exceptions of other
    // types. After a caught failure the rows made so far remain in the scripter.
    try {
        CompileTestText(*compiled.Parser, *compiled.Scripter, text);
    } catch (const TZOVOrovuzFailure& e) {
        compiled.Failure = e.what();
        // The scanner counts lines from 0 and stands where reading had got to when the failure was
        // thrown.
        compiled.FailureLine = compiled.Parser->Scanner->LineNumber + 1;
    }
    return compiled;
}
