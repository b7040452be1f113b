// String lists in files and streams.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/FilerErrors.h"
#include "framework/core/StringList.h"
#include "framework/core/StringStream.h"
#include "framework/platform/Files.h"

namespace {

TEST(StringsStreaming, FilesAndStreams) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tess-strings-stream";
    // Clears what an earlier, interrupted run may have left behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "lines.txt").string();

    // Mixes CR LF, a lone LF and a last line without an end; saving writes CR LF after each of the
    // three.
    platform::WriteFileSafely(path, "a\r\n\x95\x5c\nc");
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 3);
    list.SaveToFile(path);
    EXPECT_EQ(platform::ReadWholeFile(path), "a\r\n\x95\x5c\r\nc\r\n");

    EXPECT_THROW(list.LoadFromFile((folder / "missing.txt").string()), EFOpenError);
    // The folder "no" does not exist, so the file cannot be created.
    EXPECT_THROW(list.SaveToFile((folder / "no" / "such.txt").string()), EFCreateError);
    // The failed load has left the earlier three lines in place.
    EXPECT_EQ(list.Count(), 3);

    // A stream is read from its position on and written at its position.
    TStringStream stream("skip|x\r\ny");
    // Skips the five bytes of "skip|". Loading then leaves the position at the end, so saving
    // appends there.
    stream.SetPosition(5);
    list.LoadFromStream(stream);
    EXPECT_EQ(list.CommaText(), "x,y");
    list.SaveToStream(stream);
    EXPECT_EQ(stream.DataString(), "skip|x\r\nyx\r\ny\r\n");
    fs::remove_all(folder);
}

}  // namespace
