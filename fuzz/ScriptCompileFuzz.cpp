// Any bytes as the module of a script, compiled (not run) through the script component beside all
// four language components: parse, name and call checks, link. No crash, no hang, no sanitizer
// report; every failure of the script is recorded by the component and never escapes it. The
// build names the module's language (TESS_FUZZ_LANGUAGE, dezA when it names none); each
// language's target has its own seed corpus. The first byte picks the way in:
//   bit 0  dezA only: the page follows the application's unit-import header line, as a page
//          script does
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/Exception.h"
#include "script/lang/testkit/LanguageHost.h"
#include "script/scripter/ScripterUnit.h"

#ifndef TESS_FUZZ_LANGUAGE
#define TESS_FUZZ_LANGUAGE "dezA"
#endif

namespace {

const std::string Language = TESS_FUZZ_LANGUAGE;

const char* const HeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The engine unit and the script libraries, with every binding unit the header names.
    static const bool started = (InitScripterUnit(), true);
    (void)started;
    if (size == 0) return 0;
    const bool withHeader = Language == "dezA" && (data[0] & 1) != 0;
    const std::string page(reinterpret_cast<const char*>(data + 1), size - 1);
    TLanguageHost host(Language, withHeader ? std::string(HeaderLine) + "\r\n" + page : page);
    try {
        // A failure is shown through the host's handler, never by a message box.
        host.Scripter->Compile(false);
    } catch (const Exception&) {
        // The component's own preparation steps may refuse a module (a used module's unknown
        // language): those failures are the caller's to show.
    }
    return 0;
}
