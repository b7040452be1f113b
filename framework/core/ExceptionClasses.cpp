/*
 * Builds the class information of the exception objects and turns such an object into a thrown
 * exception. Each StaticClass makes its TClassInfo on the first call and refers to its parent's,
 * so asking for a descendant first creates the information of its ancestors. Raise copies the
 * message, and the error code where the thrown kind takes one, into the matching plain exception,
 * so a handler catches that kind and not the object itself.
 */
#include "framework/core/ExceptionClasses.h"

#include "framework/base/Exception.h"
#include "framework/core/ErrorRoutines.h"
#include "framework/core/InOutError.h"
#include "framework/platform/OSError.h"

namespace sysutils {

namespace {

// Every class makes its objects from a message and a help context, whichever class a script names.
template <class T>
TClassInfo ExceptionClassInfo(const char* name, TClass parent) {
    static const TConstructorEntry constructors[] = {ConstructorOf<T, std::string, int>()};
    return ClassInfoOf<T>(name, parent, {}, {}, constructors);
}

}  // namespace

const TClassInfo& Exception::StaticClass() {
    static const TClassInfo info = ExceptionClassInfo<Exception>("Exception", &TObject::StaticClass());
    return info;
}
const TClassInfo& EHeapException::StaticClass() {
    static const TClassInfo info = ExceptionClassInfo<EHeapException>("EHeapException", &Exception::StaticClass());
    return info;
}
const TClassInfo& EInOutError::StaticClass() {
    static const TClassInfo info = ExceptionClassInfo<EInOutError>("EInOutError", &Exception::StaticClass());
    return info;
}
const TClassInfo& EExternal::StaticClass() {
    static const TClassInfo info = ExceptionClassInfo<EExternal>("EExternal", &Exception::StaticClass());
    return info;
}
const TClassInfo& EWin32Error::StaticClass() {
    static const TClassInfo info = ExceptionClassInfo<EWin32Error>("EWin32Error", &Exception::StaticClass());
    return info;
}

Exception::Exception(std::string message, int helpContext) : FMessage(std::move(message)), FHelpContext(helpContext) {}

// The help context is not passed on. EExternal has no Raise of its own, so its objects leave
// through here as the plain root too.
void Exception::Raise() const { throw ::Exception(FMessage); }

void EHeapException::Raise() const { throw EOutOfMemory(Message()); }

void EInOutError::Raise() const {
    ::EInOutError error(ErrorCode);
    // The exception is constructed from the code alone, so the object's own message has to be put
    // in afterwards or it would be lost.
    error.SetMessage(Message());
    throw error;
}

void EWin32Error::Raise() const { throw platform::EOSError(Message(), ErrorCode); }

}  // namespace sysutils
