// Any bytes through the component reader and the binary-to-text converter: no crash, no leak, and
// a component that reads writes bytes that read and write back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/core/tests/Widget.h"

namespace {

std::string WriteOut(TComponent* component) {
    TMemoryStream stream;
    stream.WriteComponent(component);
    return std::string(stream.Bytes());
}

std::unique_ptr<TComponent> ReadIn(const std::string& bytes) {
    TStringStream stream(bytes);
    return std::unique_ptr<TComponent>(stream.ReadComponent(nullptr));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterWidgetClasses(), RegisterClass(&TComponent::StaticClass()), true);
    (void)registered;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::size_t live = LiveObjectCount();
    try {
        std::unique_ptr<TComponent> component = ReadIn(bytes);
        const std::string written = WriteOut(component.get());
        component.reset();
        if (WriteOut(ReadIn(written).get()) != written) std::abort();
    } catch (const Exception&) {
    }
    if (LiveObjectCount() != live) std::abort();

    try {
        TStringStream input(bytes);
        TStringStream text;
        ObjectBinaryToText(input, text);
    } catch (const Exception&) {
    }
    return 0;
}
