#pragma once
#include "framework/base/Exception.h"

// Failures of streams, files and component streaming.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
// A component stream that cannot be read or written.
class EFilerError : public EStreamError {
public:
    using EStreamError::EStreamError;
};
class EReadError : public EFilerError {
public:
    using EFilerError::EFilerError;
};
class EWriteError : public EFilerError {
public:
    using EFilerError::EFilerError;
};
// A class name that no registered class answers to.
class EClassNotFound : public EFilerError {
public:
    using EFilerError::EFilerError;
};
// Bytes that are not a component stream, or text that is not a stored description.
class EInvalidImage : public EFilerError {
public:
    using EFilerError::EFilerError;
};
// A text form that does not parse; the message gives the line.
class EParserError : public Exception {
public:
    using Exception::Exception;
};

constexpr const char* SReadError = "Stream read error";
constexpr const char* SWriteError = "Stream write error";
