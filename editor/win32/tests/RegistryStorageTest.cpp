// Stored settings in the registry of the current user: one binary value holding the component
// stream, read back whole, and a damaged value refused without a change.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "editor/StoreComponent.h"
#include "editor/win32/RegistryStreams.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"

namespace {

using namespace std::string_literals;

// A small component with one number and one string, enough to show how properties are stored.
class TStoredPair : public TStoreComponent {
    TESS_CLASS(TStoredPair)
public:
    using TStoreComponent::TStoreComponent;
    int Width = 80;
    std::string Caption;
};

const TClassInfo& TStoredPair::StaticClass() {
    // Listed in the order in which they are written to the stream. Static, because the class
    // information is built once and used for as long as the program runs.
    static const TPropInfo props[] = {
        Property<&TStoredPair::Width, &TStoredPair::Width>("Width", TypeInfos::Integer, 80),
        Property<&TStoredPair::Caption, &TStoredPair::Caption>("Caption", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TStoredPair>("TStoredPair", &TStoreComponent::StaticClass(), props);
    return info;
}

// TearDown deletes this key with everything below it, so the tests must write nowhere else and the
// path must not be one in real use.
const std::string KeyPath = "Software\\TessarineTests";
// "設定": a sub-key with a Japanese name, written through the ANSI functions
const std::string SubKey = "Registry\\\x90\xdd\x92\xe8";

class RegistryStorage : public ::testing::Test {
protected:
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, KeyPath.c_str()); }

    // Reads the value with plain registry calls, independent of the code under test. A failure
    // comes back as a readable text, which then appears in the failed comparison.
    static std::string ValueBytes(const std::string& name) {
        HKEY key;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, (KeyPath + "\\" + SubKey).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
            return "<no key>";
        // Goes in as the room in the buffer and comes back as the length of the value, to which
        // the string is cut below. A value over 4096 bytes is reported as a failure.
        DWORD type = 0, size = 4096;
        std::string bytes(size, '\0');
        const LONG result = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
        RegCloseKey(key);
        if (result != ERROR_SUCCESS || type != REG_BINARY) return "<no binary value>";
        bytes.resize(size);
        return bytes;
    }
};

TEST_F(RegistryStorage, WritesOneBinaryValueAndReadsItBack) {
    TStoredPair stored(nullptr);
    stored.SetName("Pair1");
    stored.Width = 100;
    stored.Caption = "\x93\xfa\x96\x7b";  // "日本"
    stored.WriteReg(KeyPath, SubKey, "PROP");
    // After the signature, names follow their length: 0x0b is 11 for TStoredPair. Type 2 is a
    // one-byte number, 0x64 or 100; type 6 is a string, here of 4 bytes. The two zeros end the
    // property list and the list of children. The s suffix keeps them in the string.
    EXPECT_EQ(ValueBytes("PROP"),
              "TPF0\x0bTStoredPair\x05Pair1\x05Width\x02\x64\x07" "Caption\x06\x04\x93\xfa\x96\x7b\x00\x00"s);

    TStoredPair read(nullptr);
    read.SetName("Pair1");
    read.ReadReg(KeyPath, SubKey, "PROP");
    EXPECT_EQ(read.Width, 100);
    EXPECT_EQ(read.Caption, stored.Caption);

    // Neither a missing value nor a missing key is an error: the component keeps what it had.
    TStoredPair untouched(nullptr);
    untouched.ReadReg(KeyPath, SubKey, "MISSING");
    untouched.ReadReg(KeyPath, "NoSuchKey", "PROP");
    EXPECT_EQ(untouched.Width, 80);
}

TEST_F(RegistryStorage, StreamHelpersCopyTheWholeStreamAndAppendWhenReading) {
    TMemoryStream out;
    out.WriteBuffer("abcdef", 6);  // written whole, whatever the position
    RegWriteStream(out, KeyPath, SubKey, "RAW");
    TMemoryStream in;
    // The stream stands behind these two bytes, so what is read from the registry follows them.
    in.WriteBuffer("12", 2);
    RegReadStream(in, KeyPath, SubKey, "RAW");
    EXPECT_EQ(in.Bytes(), "12abcdef");
}

TEST_F(RegistryStorage, DamagedValueChangesNothingAndSaysWhereItIs) {
    // Caption announces 9 bytes but only one follows. Width comes before the damage and reads well
    // as 100, so the 80 checked at the end shows that nothing was applied halfway.
    const std::string damaged = "TPF0\x0bTStoredPair\x05Pair1\x05Width\x02\x64\x07" "Caption\x06\x09\x93"s;  // cut short
    TMemoryStream bytes;
    bytes.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    RegWriteStream(bytes, KeyPath, SubKey, "PROP");
    TStoredPair read(nullptr);
    read.SetName("Pair1");
    try {
        read.ReadReg(KeyPath, SubKey, "PROP");
        ADD_FAILURE() << "no error";
    } catch (const EFilerError& e) {
        EXPECT_NE(e.Message().find("HKEY_CURRENT_USER\\Software\\TessarineTests\\Registry"), std::string::npos)
            << e.Message();
    }
    EXPECT_EQ(read.Width, 80);
}

}  // namespace
