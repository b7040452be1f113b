#pragma once
#include <exception>
#include <string>
#include <utility>

#include "framework/core/Format.h"

// The root of every exception the framework and the program raise: it carries a message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    // The message made by Format from a format and its arguments.
    Exception(std::string_view format, std::initializer_list<TVarRec> args) : FMessage(Format(format, args)) {}
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// A call of an operation that the object's class leaves abstract.
class EAbstractError : public Exception {
public:
    EAbstractError() : Exception("Abstract error") {}
    using Exception::Exception;
};
