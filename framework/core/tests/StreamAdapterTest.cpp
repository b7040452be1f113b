// A framework stream through the platform's stream interface.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/MemoryStream.h"
#include "framework/core/StreamAdapter.h"

namespace {

using namespace StreamResults;

// Counts its own frees, to see ownership at work.
class TCountedStream : public TMemoryStream {
public:
    // Keeps a reference to the caller's counter, which must therefore outlive the stream.
    explicit TCountedStream(int& freed) : FFreed(freed) {}
    ~TCountedStream() override { ++FFreed; }

private:
    int& FFreed;
};

// One adapter goes through the methods in turn, and each check relies on the bytes and position
// that the ones before it left.
TEST(StreamAdapter, TheElevenMethodsWorkOnTheStream) {
    TMemoryStream stream;
    auto* adapter = new TStreamAdapter(&stream);
    IStreamInterface* intf = adapter;
    // The adapter is freed by its last Release, so this reference keeps it alive until the end of
    // the test. Every successful QueryInterface below adds one that has to be released too.
    intf->AddRef();
    std::uint32_t done = 0;
    EXPECT_EQ(intf->Write("hello world", 11, &done), S_OK_);
    EXPECT_EQ(done, 11u);
    EXPECT_EQ(stream.Bytes(), "hello world");
    std::uint64_t position = 0;
    // Origin 2 counts from the end: 11 - 5 = 6. Origin 3, tried further down, does not exist and
    // is refused.
    EXPECT_EQ(intf->Seek(-5, 2, &position), S_OK_);
    EXPECT_EQ(position, 6u);
    char buffer[8] = {};
    // Eight bytes are asked for and five are left. A short read is still a success, and done tells
    // how many bytes are valid.
    EXPECT_EQ(intf->Read(buffer, 8, &done), S_OK_);
    EXPECT_EQ(std::string(buffer, done), "world");
    EXPECT_EQ(intf->Seek(0, 3, nullptr), STG_E_INVALIDFUNCTION_);
    EXPECT_EQ(intf->Read(nullptr, 1, &done), STG_E_INVALIDPOINTER_);
    EXPECT_EQ(intf->SetSize(5), S_OK_);
    EXPECT_EQ(stream.Bytes(), "hello");
    TStatStg stat;
    // A value that Stat has to overwrite, so that the 0 checked below cannot be left over from
    // before.
    stat.Mode = 99;
    EXPECT_EQ(intf->Stat(&stat, 0), S_OK_);
    EXPECT_EQ(stat.Type, 2u);
    EXPECT_EQ(stat.Size, 5u);
    EXPECT_EQ(stat.Mode, 0u);
    EXPECT_EQ(intf->Stat(nullptr, 0), STG_E_INVALIDPOINTER_);
    EXPECT_EQ(intf->Commit(0), S_OK_);
    EXPECT_EQ(intf->Revert(), STG_E_REVERTED_);
    EXPECT_EQ(intf->LockRegion(0, 1, 0), STG_E_INVALIDFUNCTION_);
    EXPECT_EQ(intf->UnlockRegion(0, 1, 0), STG_E_INVALIDFUNCTION_);
    // Starts as a non-null pointer to show that the refused Clone clears it.
    IStreamInterface* clone = intf;
    EXPECT_EQ(intf->Clone(&clone), E_NOTIMPL_);
    EXPECT_EQ(clone, nullptr);

    TMemoryStream target;
    auto* targetAdapter = new TStreamAdapter(&target);
    targetAdapter->AddRef();
    // From position 1 of "hello", three bytes are "ell".
    intf->Seek(1, 0, nullptr);
    std::uint64_t read = 0, written = 0;
    EXPECT_EQ(intf->CopyTo(targetAdapter, 3, &read, &written), S_OK_);
    EXPECT_EQ(read, 3u);
    EXPECT_EQ(written, 3u);
    EXPECT_EQ(target.Bytes(), "ell");
    targetAdapter->Release();

    void* asked = nullptr;
    EXPECT_EQ(intf->QueryInterface(IID_StreamInterface, &asked), S_OK_);
    EXPECT_EQ(asked, static_cast<void*>(intf));
    static_cast<IStreamInterface*>(asked)->Release();
    EXPECT_EQ(intf->QueryInterface(IID_IInterface, &asked), S_OK_);
    EXPECT_EQ(asked, static_cast<void*>(intf));  // one identity for the base interface
    static_cast<IStreamInterface*>(asked)->Release();
    EXPECT_EQ(GetImplementorOfInterface(intf), static_cast<TObject*>(adapter));
    intf->Release();  // a referenced stream outlives the adapter
    EXPECT_EQ(stream.Size(), 5);
}

TEST(StreamAdapter, AnOwnedStreamGoesWithTheAdapterAndFailuresBecomeResultCodes) {
    int freed = 0;
    auto* adapter = new TStreamAdapter(new TCountedStream(freed), soOwned);
    EXPECT_EQ(adapter->StreamOwnership(), soOwned);
    // The count goes from 1 to 0, which frees the adapter and with it the owned stream, whose
    // destructor adds one to freed.
    adapter->AddRef();
    adapter->Release();
    EXPECT_EQ(freed, 1);

    TStream plain;  // the root's operations raise the abstract error
    // Lives on the stack and is never referenced, so no Release may try to delete it. Exceptions
    // raised by the stream must not leave the interface: reading, writing and resizing each turn
    // them into a code of their own.
    TStreamAdapter failing(&plain);
    std::uint32_t done = 7;
    char byte = 0;
    EXPECT_EQ(failing.Read(&byte, 1, &done), S_FALSE_);
    EXPECT_EQ(failing.Write(&byte, 1, &done), STG_E_CANTSAVE_);
    EXPECT_EQ(failing.SetSize(3), E_FAIL_);
    EXPECT_EQ(failing.Stream(), &plain);
}

}  // namespace
