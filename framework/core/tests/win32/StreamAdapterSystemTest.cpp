// The system reads and writes a framework stream through the adapter.
#include <windows.h>
#include <objbase.h>
#include <objidl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "framework/core/MemoryStream.h"
#include "framework/core/StreamAdapter.h"

namespace {

// The system passes its own STATSTG to the adapter, which sees it as a TStatStg, so size and field
// offsets must agree.
static_assert(sizeof(TStatStg) == sizeof(STATSTG));
static_assert(offsetof(TStatStg, Size) == offsetof(STATSTG, cbSize));
static_assert(offsetof(TStatStg, ClassID) == offsetof(STATSTG, clsid));

// The inner cast picks the interface part of the adapter. The outer one only renames it, which
// works as long as both interfaces declare their methods in the same order.
IStream* AsSystemStream(TStreamAdapter* adapter) {
    return reinterpret_cast<IStream*>(static_cast<IStreamInterface*>(adapter));
}

TEST(StreamAdapterSystem, AnswersTheSystemsOwnInterfaceIdentifiers) {
    EXPECT_EQ(std::memcmp(&IID_StreamInterface, &IID_IStream, 16), 0);
    EXPECT_EQ(std::memcmp(&IID_SequentialStreamInterface, &IID_ISequentialStream, 16), 0);
    auto* adapter = new TStreamAdapter(new TMemoryStream, soOwned);
    IUnknown* unknown = reinterpret_cast<IUnknown*>(static_cast<IStreamInterface*>(adapter));
    // The adapter starts with no references, so this one keeps it alive. The query adds a second,
    // and after both releases the count is 0 and the adapter frees itself and the stream it owns.
    unknown->AddRef();
    IStream* asked = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_IStream, reinterpret_cast<void**>(&asked)), S_OK);
    EXPECT_EQ(static_cast<void*>(asked), static_cast<void*>(unknown));
    asked->Release();
    EXPECT_EQ(unknown->Release(), 0u);
}

TEST(StreamAdapterSystem, TheSystemWritesAndReadsThroughTheAdapter) {
    TMemoryStream stream;
    // The memory stream is on the stack, so the adapter is made without soOwned and must be
    // released before the stream goes out of scope.
    auto* adapter = new TStreamAdapter(&stream);
    IStream* system = AsSystemStream(adapter);
    system->AddRef();
    const CLSID written = {0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 8}};
    ASSERT_EQ(WriteClassStm(system, written), S_OK);
    ASSERT_EQ(stream.Size(), 16);
    EXPECT_EQ(std::memcmp(stream.Memory(), &written, 16), 0);
    // The adapter and the stream share one position, which stands at 16 after the write; reading
    // the identifier back needs it at 0.
    stream.SetPosition(0);
    CLSID read{};
    ASSERT_EQ(ReadClassStm(system, &read), S_OK);
    EXPECT_TRUE(IsEqualCLSID(read, written));

    // A system stream copies itself into ours, and ours into a system stream.
    IStream* global = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &global), S_OK);
    ULONG put = 0;
    global->Write("from the system", 15, &put);
    LARGE_INTEGER start{};
    // Writing left the position at 15, the end. Without going back to the start, CopyTo would find
    // nothing to copy.
    global->Seek(start, STREAM_SEEK_SET, nullptr);
    stream.Clear();
    ULARGE_INTEGER all;
    // More than either stream holds, so both copies stop at the end of their source.
    all.QuadPart = 100;
    ASSERT_EQ(global->CopyTo(system, all, nullptr, nullptr), S_OK);
    EXPECT_EQ(stream.Bytes(), "from the system");
    IStream* back = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &back), S_OK);
    stream.SetPosition(5);
    ULARGE_INTEGER readCount{}, writtenCount{};
    ASSERT_EQ(system->CopyTo(back, all, &readCount, &writtenCount), S_OK);
    // Copying starts at the current position: 15 bytes less the 5 skipped leaves 10. Stat further
    // down still reports the full 15.
    EXPECT_EQ(readCount.QuadPart, 10u);
    STATSTG stat{};
    ASSERT_EQ(back->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.cbSize.QuadPart, 10u);
    ASSERT_EQ(system->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.type, static_cast<DWORD>(STGTY_STREAM));
    EXPECT_EQ(stat.cbSize.QuadPart, 15u);
    back->Release();
    global->Release();
    system->Release();
}

}  // namespace
