// Any bytes as a stream of class records: no crash and no leak; a failure is the stream's read
// error or the engine's "Corrupt compiled module". What loads is listed as the debug dump lists it.
#include <cstddef>
#include <cstdint>

#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/tests/ClassEngineStandIn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    TClassEngineStandIn engine;
    try {
        engine.Classes.LoadFromStream(stream);
    } catch (const EReadError&) {
    } catch (const TZOVOrovuzFailure&) {
    }
    engine.Classes.CreateClassObjects(1);
    (void)engine.Classes.DumpText();
    return 0;
}
