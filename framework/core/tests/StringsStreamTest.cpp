// String lists in files, streams and component streams.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "framework/core/Component.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"
#include "framework/core/StringStream.h"
#include "framework/platform/Files.h"

namespace {

using namespace std::string_literals;

// A component that publishes a string list, as a fountain publishes its word lists.
class TWordList : public TComponent {
    TESS_CLASS(TWordList)
public:
    explicit TWordList(TComponent* owner) : TComponent(owner) {}
    TStringList* Words() const { return FWords.get(); }
    void SetWords(TStringList* words) { FWords->Assign(words); }

private:
    std::unique_ptr<TStringList> FWords = std::make_unique<TStringList>();
};

}  // namespace

const TClassInfo& TWordList::StaticClass() {
    static const TPropInfo props[] = {Property<&TWordList::Words, &TWordList::SetWords>("Words", TypeInfos::Strings)};
    static const TClassInfo info = ClassInfoOf<TWordList>("TWordList", &TComponent::StaticClass(), props);
    return info;
}

namespace {

std::string Written(TComponent* component) {
    TMemoryStream stream;
    stream.WriteComponent(component);
    return std::string(stream.Bytes());
}

TEST(StringsStreaming, ComponentStreamsHoldTheLinesAsAList) {
    TWordList list(nullptr);
    list.SetName("List1");
    list.Words()->Add("cpp");
    list.Words()->Add("\x95\x5c");  // "表"
    const std::string expected = "TPF0"s + "\x09TWordList\x05List1" + "\x0dWords.Strings\x01" + "\x06\x03" "cpp" +
                                 "\x06\x02\x95\x5c" + "\x00"s + "\x00\x00"s;
    EXPECT_EQ(Written(&list), expected);

    TWordList copy(nullptr);
    copy.Words()->Add("replaced");
    TMemoryStream stream;
    stream.WriteBuffer(expected.data(), static_cast<std::int64_t>(expected.size()));
    stream.SetPosition(0);
    stream.ReadComponent(&copy);
    EXPECT_EQ(copy.Words()->Text(), "cpp\r\n\x95\x5c\r\n");

    // An empty list is not written at all.
    TWordList empty(nullptr);
    empty.SetName("List1");
    EXPECT_EQ(Written(&empty), "TPF0"s + "\x09TWordList\x05List1" + "\x00\x00"s);
}

TEST(StringsStreaming, FilesAndStreams) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tess-strings-stream";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "lines.txt").string();

    platform::WriteFileSafely(path, "a\r\n\x95\x5c\nc");
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(list.Count(), 3);
    list.SaveToFile(path);
    EXPECT_EQ(platform::ReadWholeFile(path), "a\r\n\x95\x5c\r\nc\r\n");

    EXPECT_THROW(list.LoadFromFile((folder / "missing.txt").string()), EFOpenError);
    EXPECT_THROW(list.SaveToFile((folder / "no" / "such.txt").string()), EFCreateError);
    EXPECT_EQ(list.Count(), 3);

    // A stream is read from its position on and written at its position.
    TStringStream stream("skip|x\r\ny");
    stream.SetPosition(5);
    list.LoadFromStream(stream);
    EXPECT_EQ(list.CommaText(), "x,y");
    list.SaveToStream(stream);
    EXPECT_EQ(stream.DataString(), "skip|x\r\nyx\r\ny\r\n");
    fs::remove_all(folder);
}

}  // namespace
