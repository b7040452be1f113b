// Any bytes as the code piece of a compiled module: no crash; a damaged piece is refused with the
// stream's read error or the engine's "Corrupt compiled module" and leaves the code as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/Code.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/PlainValueEngine.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (InitEngineBase(), true);
    (void)started;
    TVOVNameList names;
    TVOVSymbolTable table(names);
    for (int i = 0; i < 20; ++i) table.AppVariant(Variant(i), true);
    TVOVPlainValueEngine values;
    TVOVCode code(table, values);
    code.Add(0, 1, 0, 0);
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    const std::int32_t delta = size > 0 ? data[0] % 3 : 0;
    try {
        code.LoadFromStream(stream, delta, delta);
    } catch (const EReadError&) {
        if (code.Card != 1) std::abort();
    } catch (const TZOVOrovuzFailure&) {
        if (code.Card != 1) std::abort();
    }
    return 0;
}
