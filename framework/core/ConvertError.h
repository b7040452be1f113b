#pragma once
#include "framework/base/Exception.h"

// A text that does not convert to the value asked for, or a format that does not fit its arguments.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};
