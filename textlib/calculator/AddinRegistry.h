#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Object.h"

class TStrings;

// The process-wide registry of functions a calculated expression may call by name (compared without
// regard to case). It is filled once at start-up and lives until the process ends.

// An add-in routine receives its argument values and the index of the last one (-1 for none).
using TAddinCalcFunc = double (*)(const double* Values, int LastIndex);

// One registered add-in; the registry's list holds it as the object beside its name.
class TAddinFuncRec : public TObject {
    TESS_CLASS(TAddinFuncRec)
public:
    std::string Name;  // at most 20 characters
    std::int32_t MinParam = 0;
    std::int32_t MaxParam = 0;
    TAddinCalcFunc Func = nullptr;
    std::string Help;  // at most 255 characters
};

constexpr std::int32_t kMaxAddinParams = 0x7FFF;

// Registers or replaces (same name) an add-in; the bounds are kept within 0..0x7FFF.
void RegisterAddinCalcFunc(std::string_view Name, std::int32_t MinParam, std::int32_t MaxParam, TAddinCalcFunc Func,
                           std::string_view Help);

// Fills Strings with every add-in, sorted by name without regard to case, each record as the
// line's object (still owned by the registry). A null list is left alone.
void GetAddinCalcFuncList(TStrings* Strings);

// False when no add-in has that name.
bool GetAddinCalcFuncInfo(std::string_view Name, std::int32_t& MinParam, std::int32_t& MaxParam, std::string& Help);

// The add-in of that name, or null.
const TAddinFuncRec* FindAddinCalcFunc(std::string_view Name);
