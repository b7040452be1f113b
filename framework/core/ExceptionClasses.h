#pragma once
#include <string>

#include "framework/core/Object.h"

// The framework's exceptions as objects of classes with class information, for what handles an
// exception as an object (scripts create them, read and write their messages, and receive the one
// being handled). What the framework throws stays the plain root below the core layer
// (framework/base/Exception.h), so that the operating-system layer raises it too; an object of
// these classes mirrors one thrown exception, and Raise throws an object's own thrown kind.
namespace sysutils {

class Exception : public TObject {
    TESS_CLASS(Exception)
public:
    Exception() = default;
    explicit Exception(std::string message, int helpContext = 0);

    const std::string& Message() const { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int helpContext) { FHelpContext = helpContext; }

    // Throws the thrown exception this object stands for, with its message.
    [[noreturn]] virtual void Raise() const;

private:
    std::string FMessage;
    int FHelpContext = 0;
};

// The memory manager's failures (out of memory, a pointer it did not give out).
class EHeapException : public Exception {
    TESS_CLASS(EHeapException)
public:
    using Exception::Exception;
    [[noreturn]] void Raise() const override;
};

// A failed input or output operation; ErrorCode is the system's code.
class EInOutError : public Exception {
    TESS_CLASS(EInOutError)
public:
    using Exception::Exception;
    int ErrorCode = 0;
    [[noreturn]] void Raise() const override;
};

// A fault the processor or the system reported.
class EExternal : public Exception {
    TESS_CLASS(EExternal)
public:
    using Exception::Exception;
};

// A failed call into the operating system; ErrorCode is the system's code.
class EWin32Error : public Exception {
    TESS_CLASS(EWin32Error)
public:
    using Exception::Exception;
    int ErrorCode = 0;
    [[noreturn]] void Raise() const override;
};

}  // namespace sysutils
