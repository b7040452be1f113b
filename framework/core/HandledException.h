#pragma once
#include <exception>

#include "framework/core/ExceptionClasses.h"

// The exception a handler is dealing with, as an object. A handler that outlives the C++ catch
// block (a script's) records the exception when it takes it; ExceptObject then answers its
// mirror, of the class of its kind, owned here until the next exception is recorded.
void SetHandledException(std::exception_ptr exception);
// Null when no exception has been recorded on this thread.
sysutils::Exception* ExceptObject();
// Code addresses are not kept: always null.
void* ExceptAddr();
