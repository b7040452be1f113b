// Any bytes as the page script of a dezA module, compiled (not run) through the script component:
// parse, name and call checks, link. No crash, no hang, no sanitizer report; every failure of the
// script is recorded by the component and never escapes it.
// The first byte picks the way in:
//   bit 0  the page follows the application's unit-import header line, as a page script does
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "script/host/Registration.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/ScripterUnit.h"
#include "script/scripter/tests/DezAScripter.h"

namespace {

const char* const HeaderLine =
    "using SysUtils,Dialogs,ExtCtrls,Forms,Menus,Graphics,StdCtrls,Controls,Contnrs,ComCtrls,Classes,Buttons; ";

// The units the header names, as empty namespaces until their bindings register them.
void RegisterHeaderUnits() {
    for (const char* unit : {"SysUtils", "Dialogs", "ExtCtrls", "Forms", "Menus", "Graphics", "StdCtrls", "Controls",
                             "Contnrs", "ComCtrls", "Classes", "Buttons"})
        RegisterNamespace(unit, -1, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (InitScripterUnit(), RegisterHeaderUnits(), true);
    (void)started;
    if (size == 0) return 0;
    const bool withHeader = (data[0] & 1) != 0;
    const std::string page(reinterpret_cast<const char*>(data + 1), size - 1);
    TComponent owner(nullptr);
    ROvaVuzozude* scripter = CreateDezAScripter(owner);
    // A failure is shown through the handler, never by a message box.
    scripter->Scripter().OnShowError = [](TObject*) {};
    LoadMainModule(*scripter, withHeader ? std::string(HeaderLine) + "\r\n" + page : page);
    try {
        scripter->Compile(false);
    } catch (const Exception&) {
        // The component's own preparation steps may refuse a module (a used module's unknown
        // language): those failures are the caller's to show.
    }
    return 0;
}
