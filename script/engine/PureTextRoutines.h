#pragma once
#include <cstdint>
#include <string>

// A host routine's work when it makes a text from 32-bit integer arguments and nothing else: no
// cell, object or host state is read or written. It gives false where the routine would fail
// (the routine itself then runs and raises its error), and otherwise the very bytes the routine
// leaves. A compiled loop calls it on its registers instead of making the host call.
using TPureTextRoutine = bool (*)(const std::int32_t* arguments, std::string& result);
