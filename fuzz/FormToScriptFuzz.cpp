// Any text as a stored form description, converted into each language with and without a unit
// source (the same text): no crash, no read outside a line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/core/StringList.h"
#include "script/engine/FormToScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TStringList used, unit;
    used.Add("Classes");
    unit.SetText(text);
    for (const char* language : {"vuvEdevad", "dezA", "zodOvavo", "vezAderAzarir"}) {
        for (const TStrings* source : {static_cast<const TStrings*>(nullptr), static_cast<const TStrings*>(&unit)}) {
            TStringList output;
            ConvDFMStringtoScript(text, &used, output, true, "", source, language);
        }
    }
    return 0;
}
