#pragma once
#include "framework/base/Exception.h"

// An address handed back that the framework never handed out, or handed back twice.
class EInvalidPointer : public Exception {
public:
    EInvalidPointer() : Exception("Invalid pointer operation") {}
    using Exception::Exception;
};
