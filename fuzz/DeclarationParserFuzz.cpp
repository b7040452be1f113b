// Any bytes as a routine heading, a property declaration and a uses clause: no crash; a faulty
// text fails with the engine's failure (or the framework's conversion error of a number) and a
// failed heading adds nothing to the list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/StringList.h"
#include "script/engine/DeclarationLists.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/TypeAliases.h"
#include "script/engine/TypeTables.h"
#include "script/host/DefinitionList.h"
#include "script/host/PascalParser.h"

namespace {

void Start() {
    InitEngineBase();
    InitTypeAliases();
    InitDeclarationLists();
    InitDefinitionList();
    DefinitionList->AddRecordType("TGUID", 16, nullptr);
    DefinitionList->AddEnumTypeByDef("TAlign = (alNone, alTop = 3, alBottom)");
    DefinitionList->AddDynamicArrayType("TIntegers", "Integer", nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (Start(), true);
    (void)started;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int count = DefinitionList->Count();
    try {
        DefinitionList->AddMethod1(text, nullptr, nullptr, false);
    } catch (const Exception&) {
        if (DefinitionList->Count() != count) std::abort();
    }
    try {
        TPascalParser parser;
        parser.Scanner->SetSourceCode(text);
        parser.Call_SCANNER();
        std::string readName, writeName;
        bool isDefault = false;
        parser.Parse_Property(readName, writeName, isDefault, *DefinitionList);
    } catch (const Exception&) {
    }
    try {
        TPascalParser parser;
        parser.Scanner->SetSourceCode(text);
        parser.Call_SCANNER();
        TStringList names;
        parser.ParseUsesClause(names);
    } catch (const Exception&) {
    }
    try {
        DefinitionList->AddEnumTypeByDef(text);
    } catch (const Exception&) {
    }
    return 0;
}
