#pragma once
#include <initializer_list>
#include <string_view>

#include "framework/base/Exception.h"
#include "framework/core/Format.h"

// A call of an operation that the object's class leaves abstract.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception("Abstract error") {}
    using Exception::Exception;
    EAbstractError(std::string_view format, std::initializer_list<TVarRec> args) : Exception(Format(format, args)) {}
};
