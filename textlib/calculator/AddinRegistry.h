#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The process-wide registry of functions a calculated expression may call by name (compared without
// regard to case). It is filled once at start-up and lives until the process ends.

// An add-in routine receives its argument values and the index of the last one (-1 for none).
using TAddinCalcFunc = double (*)(const double* Values, int LastIndex);

struct TAddinFuncRec {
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

// Every add-in, sorted by name without regard to case.
std::vector<TAddinFuncRec> GetAddinCalcFuncList();

// False when no add-in has that name.
bool GetAddinCalcFuncInfo(std::string_view Name, std::int32_t& MinParam, std::int32_t& MaxParam, std::string& Help);

// The add-in of that name, or null.
const TAddinFuncRec* FindAddinCalcFunc(std::string_view Name);
