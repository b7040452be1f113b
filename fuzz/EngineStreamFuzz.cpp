// Any bytes as a compiled-module value stream: no crash and no stray release; a failure is the
// stream's read error or the engine's "Corrupt compiled module".
#include <cstddef>
#include <cstdint>

#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    try {
        for (;;) {
            Variant v;
            LoadVariant(stream, v);
            LoadString(stream);
            LoadInteger(stream);
        }
    } catch (const EReadError&) {
    } catch (const TZOVOrovuzFailure&) {
    }
    return 0;
}
