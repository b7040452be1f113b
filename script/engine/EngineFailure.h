#pragma once
#include "framework/base/Exception.h"

// The engine's own failure: a script error found while compiling, linking or running. It ends the
// compile or the run and cannot be caught by scripts; the engine records it with its place.
class TZOVOrovuzFailure : public Exception {
public:
    using Exception::Exception;
};

// When true the engine writes its dump files. Nothing in the program sets it.
extern bool _IsDump;
