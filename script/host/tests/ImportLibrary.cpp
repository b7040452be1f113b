// An import library as a third party would write one: it sees only the registration table.
// Built twice: once registering a namespace, a routine, a constant and a variable; once
// (TESS_IMPORT_FAILING) also giving a heading that cannot be read.
#include <cstdint>
#include <cstring>

#include "script/host/ImportTable.h"

#if defined(_WIN32)
#define TESS_EXPORT extern "C" __declspec(dllexport)
#else
#define TESS_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

extern "C" int ImportAdd(int a, int b) { return a + b; }

std::int32_t ImportCounter = 7;

// The framework's 16-byte variant holding the integer 42: type code 3, then the payload.
struct VariantBytes {
    std::uint16_t Type;
    std::uint16_t Reserved[3];
    std::int64_t Payload;
};

}  // namespace

TESS_EXPORT void RegisterDllProcs(const TVOVImportTable* table) {
    const std::int32_t space = table->RegisterNamespace("ImportSpace", -1, 11);
    table->RegisterRoutine("function ImportAdd(a, b: Integer): Integer; cdecl;", reinterpret_cast<void*>(&ImportAdd),
                           space, 12);
    const VariantBytes answer{3, {0, 0, 0}, 42};
    table->RegisterConstant("ImportAnswer", &answer, -1, 13);
    table->RegisterVariable("ImportCounter", "Integer", &ImportCounter, -1, 14);
#ifdef TESS_IMPORT_FAILING
    table->RegisterRoutine("function (: Integer;", reinterpret_cast<void*>(&ImportAdd), -1, 15);
#endif
}
