#pragma once
#include <exception>
#include <string>
#include <utility>

// The root of every exception the framework and the program raise: it carries a message. It sits
// below every other layer so that the operating-system layer's failures are Exceptions too and one
// handler catches them all.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};
