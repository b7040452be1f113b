// Any bytes as a script through the front-end base (driven by the tests' small language): no
// crash, no read past the text; a failure is the engine's script failure, a number the
// conversion rejects, or an overlong binary number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/Exception.h"
#include "script/lang/testkit/RecordingScripter.h"
#include "script/lang/tests/TestLanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TRecordingScripter scripter;
    static TTestParser parser;
    scripter.Rows.Card = 0;
    try {
        CompileTestText(parser, scripter, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const Exception&) {
    }
    return 0;
}
