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

// The text that tells of an exception object: its class and, for an Exception, its message. At
// most size - 1 bytes of it and a null go into the buffer; answers the bytes before the null.
// The address is not part of it (code addresses are not kept).
int ExceptionErrorMessage(TObject* exceptObject, void* exceptAddr, char* buffer, int size);
std::string ExceptionErrorText(TObject* exceptObject);
// Tells the user of the exception with that text (platform ShowErrorText).
void ShowException(TObject* exceptObject, void* exceptAddr);
