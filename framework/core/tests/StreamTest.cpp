// Memory, string and file streams.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/core/AbstractError.h"
#include "framework/core/FileStream.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/StringStream.h"

namespace {

TEST(MemoryStream, ReadWriteSeekAndSize) {
    TMemoryStream m;
    m.WriteBuffer("hello", 5);
    EXPECT_EQ(m.Size(), 5);
    EXPECT_EQ(m.Position(), 5);
    // Two before the end is 5 - 2 = 3, so a read of eight bytes gives just the last two. The
    // zeroed buffer supplies the null that the string comparison needs.
    m.Seek(-2, TSeekOrigin::soEnd);
    char buffer[8] = {};
    EXPECT_EQ(m.Read(buffer, 8), 2);
    EXPECT_STREQ(buffer, "lo");
    m.SetPosition(7);  // writing past the end fills the gap with zeros
    m.WriteBuffer("!", 1);
    // The length is given because the expected text contains nulls: five old bytes, two of gap at
    // 5 and 6, and the one written at 7.
    EXPECT_EQ(m.Bytes(), std::string_view("hello\0\0!", 8));
    // Shrinking pulls the position back from 8 to the new end.
    m.SetSize(3);
    EXPECT_EQ(m.Position(), 3);
    EXPECT_EQ(m.Bytes(), "hel");
    m.SetPosition(0);
    // ReadBuffer wants all four bytes and only three are there, so it raises where Read would
    // return a smaller count.
    EXPECT_THROW(m.ReadBuffer(buffer, 4), EReadError);
    m.Clear();
    EXPECT_EQ(m.Size(), 0);
}

// Taking the bytes over is only a shortcut: the result is always what Write gives.
TEST(MemoryStream, WriteOwnedWritesAtThePositionLikeWrite) {
    // The cases are an empty stream, a gap before the position, an overwrite from the middle and
    // an append. With "wxyz" at 1, the bytes x, y and z are replaced, giving "wabc".
    struct Case {
        std::string Before;
        std::int64_t Position;
        std::string_view After;
    } cases[] = {{"", 0, "abc"}, {"", 2, std::string_view("\0\0abc", 5)}, {"wxyz", 1, "wabc"}, {"wxyz", 4, "wxyzabc"}};
    for (const Case& c : cases) {
        TMemoryStream m;
        m.WriteBuffer(c.Before.data(), static_cast<std::int64_t>(c.Before.size()));
        m.SetPosition(c.Position);
        m.WriteOwned("abc");
        EXPECT_EQ(m.Bytes(), c.After) << c.Before << " at " << c.Position;
        EXPECT_EQ(m.Position(), c.Position + 3);
    }
}

TEST(MemoryStream, CopyFromCopiesACountOrEverything) {
    TStringStream source("abcdef");
    TMemoryStream dest;
    source.SetPosition(2);
    // Copies from the source's current position, 2, and leaves it at 5. The next call, with a
    // count of 0, ignores that position and still appends to dest.
    EXPECT_EQ(dest.CopyFrom(source, 3), 3);
    EXPECT_EQ(dest.Bytes(), "cde");
    EXPECT_EQ(dest.CopyFrom(source, 0), 6);  // 0: the whole source from its start
    EXPECT_EQ(dest.Bytes(), "cdeabcdef");
    EXPECT_THROW(dest.CopyFrom(source, 1), EReadError);  // the source is at its end
}

TEST(StringStream, ReadsAndWritesAtThePosition) {
    TStringStream s("12345");
    // Reading moves the position to 2, so "ab" replaces "34" and leaves it at 4. The next read
    // asks for ten characters and gets the single one left, without an error.
    EXPECT_EQ(s.ReadString(2), "12");
    s.WriteString("ab");
    EXPECT_EQ(s.DataString(), "12ab5");
    EXPECT_EQ(s.ReadString(10), "5");
    s.Seek(0, TSeekOrigin::soBeginning);
    s.SetSize(2);
    EXPECT_EQ(s.DataString(), "12");
}

// Each block closes its stream before the next one opens the file, since a handle still open could
// block the next mode. The file goes from six bytes to "line", and then to "line!".
TEST(FileStream, CreateWriteOpenReadAndErrors) {
    const std::string path = "core_file_stream.tmp";
    {
        TFileStream created(path, fmCreate);
        created.WriteBuffer("line\r\n", 6);
        EXPECT_EQ(created.Size(), 6);
        created.SetSize(4);
    }
    {
        TFileStream opened(path, fmOpenRead | fmShareDenyWrite);
        char buffer[8] = {};
        opened.ReadBuffer(buffer, 4);
        EXPECT_STREQ(buffer, "line");
        EXPECT_THROW(opened.ReadBuffer(buffer, 1), EReadError);
        EXPECT_THROW(opened.WriteBuffer("x", 1), EWriteError);  // opened for reading only
#ifdef _WIN32
        // The share mode keeps writers out while this handle is open.
        EXPECT_THROW(TFileStream(path, fmOpenWrite), EFOpenError);
#endif
    }
    {
        // This mode keeps the contents, so the seek is needed to write after them and not over
        // them.
        TFileStream appended(path, fmOpenReadWrite);
        appended.Seek(0, TSeekOrigin::soEnd);
        appended.WriteBuffer("!", 1);
    }
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), "line!");
    std::remove(path.c_str());
    EXPECT_THROW(TFileStream(path, fmOpenRead), EFOpenError);
    EXPECT_THROW(loaded.LoadFromFile(path), EFOpenError);
    // A file that cannot be created raises a different error from one that cannot be opened, and
    // SaveToFile follows the creating side.
    EXPECT_THROW(TFileStream("no_such_folder/x.tmp", fmCreate), EFCreateError);
    EXPECT_THROW(loaded.SaveToFile("no_such_folder/x.tmp"), EFCreateError);
}

// The second save is shorter, 3 bytes after 17, so any old contents left in the file would show up
// in what is loaded.
TEST(FileStream, SaveToFileReplacesTheWholeFile) {
    const std::string path = "core_memory_save.tmp";
    TMemoryStream m;
    m.WriteBuffer("long old contents", 17);
    m.SaveToFile(path);
    m.SetSize(3);
    m.SaveToFile(path);
    TMemoryStream back;
    back.LoadFromFile(path);
    EXPECT_EQ(back.Bytes(), "lon");
    std::remove(path.c_str());
}

}  // namespace

namespace {

// A memory stream over a fixed block, as a descendant that only reads would make.
class TFixedMemoryStream : public TCustomMemoryStream {
public:
    // The stream points straight into FBytes, which is initialised before this body runs. FBytes
    // must not be changed afterwards, as that could move the block and leave the pointer dangling.
    explicit TFixedMemoryStream(std::string bytes) : FBytes(std::move(bytes)) {
        SetPointer(FBytes.data(), static_cast<std::int64_t>(FBytes.size()));
    }

private:
    std::string FBytes;
};

TEST(CustomMemoryStream, ReadsSeeksAndSavesItsBlockButDoesNotWrite) {
    TFixedMemoryStream fixed("abcdef");
    // Seek returns the new position, 6 - 2 = 4, which leaves two bytes for the read that asks for
    // four.
    EXPECT_EQ(fixed.Seek(-2, TSeekOrigin::soEnd), 4);
    char buffer[4] = {};
    EXPECT_EQ(fixed.Read(buffer, 4), 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(std::string(fixed.Memory(), 3), "abc");
    // The base class leaves writing abstract, so a descendant that does not supply it raises on a
    // write.
    EXPECT_THROW(fixed.WriteBuffer("x", 1), EAbstractError);
    TMemoryStream copy;
    fixed.SaveToStream(copy);  // the whole block, whatever the position
    EXPECT_EQ(copy.Bytes(), "abcdef");
    const std::string path = ::testing::TempDir() + "custom_memory_stream.bin";
    fixed.SaveToFile(path);
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Bytes(), "abcdef");
    std::remove(path.c_str());
    EXPECT_TRUE(TMemoryStream::StaticClass().InheritsFrom(&TCustomMemoryStream::StaticClass()));
}

}  // namespace
