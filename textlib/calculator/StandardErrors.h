#pragma once
#include <string>
#include <string_view>

#include "framework/core/Exception.h"

// The maths and conversion failures the calculator and its add-ins raise. They stand for the
// framework's standard exceptions of the same names and carry the same texts, so a handler that
// shows E.Message() reads the same either way.
namespace calc {

class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

class EIntError : public Exception {
public:
    using Exception::Exception;
};

class EDivByZero : public EIntError {
public:
    EDivByZero() : EIntError("Division by zero") {}
};

class EIntOverflow : public EIntError {
public:
    EIntOverflow() : EIntError("Integer overflow") {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;

    static EConvertError InvalidInteger(std::string_view text) {
        return EConvertError("'" + std::string(text) + "' is not a valid integer value");
    }
    static EConvertError InvalidFloat(std::string_view text) {
        return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    }
};

}  // namespace calc
