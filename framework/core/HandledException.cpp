/*
 * Keeps, per thread, the C++ exception a handler took, and turns it on demand into an object of
 * the matching sysutils class. SetHandledException stores the exception and drops the old mirror;
 * the first ExceptObject call after that builds a new one through MirrorOf, and later calls return
 * the same object. The text functions work on the object passed to them and leave the recorded
 * state alone.
 */
#include "framework/core/HandledException.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "framework/base/Exception.h"
#include "framework/core/ErrorRoutines.h"
#include "framework/core/InOutError.h"
#include "framework/core/InvalidPointer.h"
#include "framework/platform/OSError.h"
#include "framework/platform/SystemErrors.h"

namespace {

thread_local std::exception_ptr Handled;
thread_local std::unique_ptr<sysutils::Exception> Mirror;

template <class T>
std::unique_ptr<sysutils::Exception> MirrorWithCode(const std::string& message, int code) {
    auto mirror = std::make_unique<T>(message);
    mirror->ErrorCode = code;
    return mirror;
}

// The object of the class that stands for the thrown kind.
std::unique_ptr<sysutils::Exception> MirrorOf(std::exception_ptr exception) {
    // Rethrowing is how the type behind an exception_ptr is found. The clauses are tried top down,
    // so EInOutError, which derives from Exception, must stand above the Exception clause or its
    // ErrorCode would be lost.
    try {
        std::rethrow_exception(exception);
    } catch (const EInOutError& e) {
        return MirrorWithCode<sysutils::EInOutError>(e.Message(), e.ErrorCode);
    } catch (const platform::EOSError& e) {
        return MirrorWithCode<sysutils::EWin32Error>(e.Message(), e.ErrorCode);
    } catch (const EOutOfMemory& e) {
        return std::make_unique<sysutils::EHeapException>(e.Message());
    } catch (const EInvalidPointer& e) {
        return std::make_unique<sysutils::EHeapException>(e.Message());
    } catch (const std::bad_alloc&) {
        return std::make_unique<sysutils::EHeapException>(EOutOfMemory().Message());
    } catch (const Exception& e) {
        return std::make_unique<sysutils::Exception>(e.Message());
    } catch (const std::exception& e) {
        return std::make_unique<sysutils::Exception>(e.what());
    } catch (...) {
        return std::make_unique<sysutils::EExternal>("External exception");
    }
}

}  // namespace

void SetHandledException(std::exception_ptr exception) {
    Handled = std::move(exception);
    // The old mirror belongs to the previous exception; a pointer got earlier from ExceptObject
    // dangles from here on.
    Mirror.reset();
}

sysutils::Exception* ExceptObject() {
    // Also keeps a null pointer from std::rethrow_exception, which must not be given one.
    if (!Handled) return nullptr;
    if (!Mirror) Mirror = MirrorOf(Handled);
    return Mirror.get();
}

void* ExceptAddr() { return nullptr; }

std::string ExceptionErrorText(TObject* exceptObject) {
    if (!exceptObject) return "Exception.";
    const std::string className = exceptObject->ClassName();
    const auto* exception = dynamic_cast<const sysutils::Exception*>(exceptObject);
    return exception ? "Exception " + className + ".\n" + exception->Message() : "Exception " + className + ".";
}

int ExceptionErrorMessage(TObject* exceptObject, void*, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const std::string text = ExceptionErrorText(exceptObject);
    // One byte is kept for the null: with size 10, the ten bytes of "Exception." are cut to nine
    // and 9 is returned.
    const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size) - 1);
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

void ShowException(TObject* exceptObject, void*) { platform::ShowErrorText("Error", ExceptionErrorText(exceptObject)); }
