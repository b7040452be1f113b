// Any text through the text-form parser: no crash, and whatever it accepts converts to text and
// back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TStringStream text(std::string(reinterpret_cast<const char*>(data), size));
    TStringStream binary;
    try {
        ObjectTextToBinary(text, binary);
    } catch (const Exception&) {
        return 0;
    }
    binary.SetPosition(0);
    TStringStream back;
    ObjectBinaryToText(binary, back);
    TStringStream again;
    back.SetPosition(0);
    ObjectTextToBinary(back, again);
    if (again.DataString() != binary.DataString()) std::abort();
    return 0;
}
