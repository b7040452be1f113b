// Any bytes as a compiled-module file: no crash and no leak. A refused record is the stream's
// read error or an engine failure, and leaves the engine's tables as they were; what loads is
// linked as a compile would link it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/base/Exception.h"
#include "framework/core/MemoryStream.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/scripter/BaseScripter.h"
#include "script/scripter/ScripterUnit.h"

namespace {

struct TCounts {
    std::int32_t Symbols, Rows;
    int Classes, RootMembers, EntryRows, Defaults;
    bool operator==(const TCounts&) const = default;
};

TCounts CountsOf(TVOVBaseScripter& engine) {
    const TVOVClassRec& root = *engine.Classes.FindClass(engine.Symbols.RootNamespaceID());
    return {engine.Symbols.Card(), engine.Rows.Card, engine.Classes.Count(), root.MemberList.Count(),
            root.StaticInitList.Count(), engine.DefaultParameters.Count()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (InitScripterUnit(), true);
    (void)started;
    TMemoryStream stream;
    stream.WriteBuffer(data, static_cast<std::int64_t>(size));
    stream.SetPosition(0);
    TVOVBaseScripter engine(nullptr);
    engine.AddDefs();
    engine.AddLocalDefs();
    try {
        for (const std::string& name : engine.AddCompiledModules(stream)) {
            const TCounts before = CountsOf(engine);
            try {
                engine.LoadCompiledModule(*engine.Modules.FindModule(name));
            } catch (const Exception&) {
                if (!(CountsOf(engine) == before)) std::abort();
                return 0;
            }
        }
        engine.CheckLoadedIDs();
        engine.Link();
    } catch (const Exception&) {
    }
    return 0;
}
