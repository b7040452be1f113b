/*
 * Checks how thrown C++ exceptions map to the sysutils exception objects that ported code expects,
 * and back again through Raise. A thrown value is recorded with SetHandledException, and
 * ExceptObject then answers an object whose class and message fit it. Further cases cover system
 * errors, termination procedures, the text built for an exception object, and the pairing rules of
 * the read-write lock. The recorded exception and the termination procedures live outside the
 * tests, so they outlast the call that set them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "framework/core/ErrorRoutines.h"
#include "framework/core/HandledException.h"
#include "framework/core/InOutError.h"
#include "framework/core/ProcessRoutines.h"
#include "framework/core/ReadWriteSync.h"
#include "framework/platform/OSError.h"

namespace {

// The object ExceptObject answers while the thrown exception is handled.
sysutils::Exception* Handled(const std::function<void()>& raise) {
    try {
        raise();
    } catch (...) {
        // Catching everything lets even a thrown int be recorded. If raise returns normally this
        // step is skipped, and ExceptObject answers from whatever was recorded earlier.
        SetHandledException(std::current_exception());
    }
    return ExceptObject();
}

TEST(ExceptionClasses, ExceptObjectIsOfTheClassOfTheThrownKind) {
    const struct {
        std::function<void()> Raise;
        TClass Class;
        std::string Message;
        // Compared just for the two classes that have an ErrorCode; in the other rows the 0 is a
        // filler.
        int ErrorCode;
    } cases[] = {
        {[] { throw Exception("plain"); }, &sysutils::Exception::StaticClass(), "plain", 0},
        {[] { Abort(); }, &sysutils::Exception::StaticClass(), "Operation aborted", 0},
        {[] { throw EInOutError(5); }, &sysutils::EInOutError::StaticClass(), "I/O error 5", 5},
        {[] { throw platform::EOSError("refused", 6); }, &sysutils::EWin32Error::StaticClass(), "refused", 6},
        {[] { OutOfMemoryError(); }, &sysutils::EHeapException::StaticClass(), "Out of memory", 0},
        {[] { throw std::bad_alloc(); }, &sysutils::EHeapException::StaticClass(), "Out of memory", 0},
        {[] { throw 42; }, &sysutils::EExternal::StaticClass(), "External exception", 0},
    };
    for (const auto& c : cases) {
        sysutils::Exception* object = Handled(c.Raise);
        // Stops the test on null, since the next lines dereference the object.
        ASSERT_NE(object, nullptr) << c.Message;
        // Compares the exact class; a dynamic_cast would also accept a derived one.
        EXPECT_EQ(object->ClassType(), c.Class) << c.Message;
        EXPECT_EQ(object->Message(), c.Message);
        if (auto* io = dynamic_cast<sysutils::EInOutError*>(object)) {
            EXPECT_EQ(io->ErrorCode, c.ErrorCode);
        }
        if (auto* os = dynamic_cast<sysutils::EWin32Error*>(object)) {
            EXPECT_EQ(os->ErrorCode, c.ErrorCode);
        }
        EXPECT_EQ(ExceptObject(), object);  // the same object while the same exception is handled
    }
    // No address is kept, even while an exception is recorded.
    EXPECT_EQ(ExceptAddr(), nullptr);
}

TEST(ExceptionClasses, RaiseThrowsTheKindTheClassStandsFor) {
    sysutils::EInOutError io("disk gone");
    // Set after construction, so Raise has to read the field at the time of the throw.
    io.ErrorCode = 21;
    try {
        io.Raise();
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), "disk gone");
        EXPECT_EQ(e.ErrorCode, 21);
    }
    // EXPECT_THROW also accepts classes derived from the one named, so these lines check that the
    // kind can be caught as such, not that it is exact.
    EXPECT_THROW(sysutils::EHeapException("heap").Raise(), EOutOfMemory);
    EXPECT_THROW(sysutils::EWin32Error("os").Raise(), platform::EOSError);
    EXPECT_THROW(sysutils::Exception("x").Raise(), Exception);
    // Builds the object from its class value alone, passing on the message and the help context.
    // The caller owns the result and deletes it.
    auto* made = ConstructObject(&sysutils::EExternal::StaticClass(), std::string("made"), 9);
    EXPECT_EQ(static_cast<sysutils::Exception*>(made)->HelpContext(), 9);
    delete made;
}

TEST(ErrorRoutines, SystemFailuresCarryTheSystemsWords) {
    EXPECT_TRUE(Win32Check(true));
    // Asks just for some text, as the wording depends on the system and its language.
    EXPECT_FALSE(SysErrorMessage(2).empty());
    try {
        Win32Check(false);
    } catch (const platform::EOSError& e) {
        // Whatever the last error was, the message says a system call failed.
        EXPECT_NE(e.Message().find("Win32"), std::string::npos) << e.Message();
    }
}

TEST(ProcessRoutines, TerminateProcsAreAskedUntilOneRefuses) {
    // Static, so the lambdas can use it without a capture. It is 1 after the first round and may
    // rise by one in the second; 3 would mean that both counting procedures ran.
    static int asked = 0;
    AddTerminateProc([] { return ++asked > 0; });
    EXPECT_TRUE(CallTerminateProcs());
    AddTerminateProc([] { return false; });
    AddTerminateProc([] { return ++asked > 100; });
    EXPECT_FALSE(CallTerminateProcs());
    EXPECT_EQ(asked, 2);  // the one after the refusal is not asked
    EXPECT_FALSE(FindCmdLineSwitch("no-such-switch", {'-', '/'}, true));
}

TEST(HandledException, AnExceptionObjectIsToldByItsClassAndMessageWithinTheBuffer) {
    sysutils::EInOutError error("disk gone");
    char buffer[64];
    // The result is the length without the terminator: 23 characters up to and including the line
    // break, then 9 of message.
    EXPECT_EQ(ExceptionErrorMessage(&error, nullptr, buffer, sizeof buffer), 32);
    EXPECT_STREQ(buffer, "Exception EInOutError.\ndisk gone");
    // A buffer of 10 holds 9 characters and the terminator, so the text is cut but still ends
    // properly.
    EXPECT_EQ(ExceptionErrorMessage(&error, nullptr, buffer, 10), 9);
    EXPECT_STREQ(buffer, "Exception");
    EXPECT_EQ(ExceptionErrorMessage(&error, nullptr, buffer, 0), 0);
    // An object that is no exception has no message, so the text stops after the class name.
    TObject plain;
    EXPECT_EQ(ExceptionErrorText(&plain), "Exception TObject.");
    testing::internal::CaptureStderr();
    ShowException(&error, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception EInOutError.\ndisk gone\n");
}

TEST(ReadWriteSync, AnUnpairedEndAndAReaderAskingToWriteRaise) {
    TMultiReadExclusiveWriteSynchronizer sync;
    EXPECT_THROW(sync.EndRead(), Exception);
    EXPECT_THROW(sync.EndWrite(), Exception);
    sync.BeginRead();
    // The thread still holds its read, so waiting for all readers to leave would never end; the
    // call throws instead. The read stays held and needs its EndRead.
    EXPECT_THROW(sync.BeginWrite(), Exception);
    sync.EndRead();
    sync.BeginWrite();
    sync.BeginRead();  // the writer may read
    sync.EndRead();
    sync.EndWrite();
    // Made a std::string so that the characters are compared, not two pointers.
    EXPECT_EQ(TMultiReadExclusiveWriteSynchronizer::StaticClass().Name, std::string("TMultiReadExclusiveWriteSynchronizer"));
}

}  // namespace
