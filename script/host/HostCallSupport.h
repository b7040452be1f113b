#pragma once
// What the host call files share: how a host routine's failure reaches the script, and which
// declared types travel as a 32-bit integer.
#include <cstdint>
#include <exception>

#include "framework/base/Exception.h"
#include "script/engine/TypeTables.h"

// What a host routine throws becomes a script error the run loop records: framework exceptions
// pass as they are, others are given the framework's form with their text.
template <class F>
void AsScriptError(F call) {
    try {
        call();
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception(e.what());
    } catch (...) {
        throw Exception("External exception in a host routine");
    }
}

inline bool IsInt32Type(std::int32_t type) {
    return type == typeBYTE || type == typeINTEGER || type == typeENUMERATION || type == typeWORD;
}
