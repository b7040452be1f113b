// Any bytes as a script through a front end: no crash, no read past the text; a failure is the
// engine's script failure, a number the conversion rejects, or an overlong binary number. The
// build names the target's language (TESS_FUZZ_LANGUAGE, dezA when it names none); each language's
// target has its own seed corpus. The first byte picks the way in:
//   bit 0  dezA only: dezA (else the tests' small language, which drives the front-end base)
//   bit 1  a template page (the text follows HTML text)
//   bit 2  long literals off
//   bit 3  the scanner alone, looking one and two tokens ahead before every token
//   bit 4  dezA only, with bit 0: whole dezA programs (statements and declarations), not
//          expressions only
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/ConvertError.h"
#include "script/engine/EngineFailure.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/tests/DezADriver.h"
#include "script/lang/tests/TestLanguage.h"

#ifndef TESS_FUZZ_LANGUAGE
#define TESS_FUZZ_LANGUAGE "dezA"
#endif

namespace {

const std::string Language = TESS_FUZZ_LANGUAGE;

void ScanToTheEnd(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text) {
    parser.SetScripter(&scripter);
    parser.Scanner->SetSourceCode(text);
    TVOVScanner& scanner = *parser.Scanner;
    do {
        TVOVToken next;
        scanner.NextToken(next);
        scanner.Next2Token(next);
        scanner.ReadToken();
    } while (scanner.Token.ID != ID_EOF || scanner.Token.TokenClass != tcSeparator);
}

void Run(TVOVParser& parser, TRecordingScripter& scripter, const std::string& text, bool scanOnly) {
    if (scanOnly) ScanToTheEnd(parser, scripter, text);
    else CompileTestText(parser, scripter, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh engine each time: what one input declared does not change the next.
    TRecordingScripter scripter;
    static TTestParser testParser;
    static TDezADriver dezAParser;
    static TVOVCParser dezAProgram;
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (mode & 2) text = "<p>" + text;
    static const std::unique_ptr<TVOVParser> languageParser =
        Language == "dezA" ? nullptr : LanguageParserFactory(Language)();
    TVOVParser& dezA = (mode & 16) ? static_cast<TVOVParser&>(dezAProgram) : dezAParser;
    TVOVParser& parser = languageParser ? *languageParser : (mode & 1) ? dezA : testParser;
    parser.LongStrLiterals = (mode & 4) == 0;
    try {
        Run(parser, scripter, text, (mode & 8) != 0);
    } catch (const TZOVOrovuzFailure&) {
    } catch (const EConvertError&) {
    } catch (const Exception& e) {
        if (std::string(e.what()) != "Incorrect value") throw;
    }
    return 0;
}
