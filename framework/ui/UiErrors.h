#pragma once
#include "framework/base/Exception.h"
#include "framework/core/InvalidPointer.h"

// An operation the control or form cannot do in its present state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

// A resource the program should hold (a form's stored description, a cursor) is missing.
class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

