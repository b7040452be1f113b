// A published string list travels through component streams as the list property "Strings".
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/Component.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"

namespace {

using namespace std::string_literals;

class TListHolder : public TComponent {
    TESS_CLASS(TListHolder)
public:
    using TComponent::TComponent;
    TStringList* Lines() const { return FLines.get(); }
    // Copies the lines into the holder's own list, so the caller keeps the list it passed and the
    // pointer given out by Lines() stays valid.
    void SetLines(TStringList* lines) { FLines->Assign(lines); }

private:
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
};

constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);

const TClassInfo& TListHolder::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TListHolder::Lines, &TListHolder::SetLines>("Lines", StringListType),
    };
    static const TClassInfo info = ClassInfoOf<TListHolder>("TListHolder", &TComponent::StaticClass(), props);
    return info;
}

TEST(StringsStreaming, LinesAreStoredAsAListAndReadBackInPlaceOfTheOld) {
    TListHolder stored(nullptr);
    stored.SetName("H");
    stored.Lines()->SetCommaText("a,\x93\xfa\x96\x7b");  // "a", "日本"
    TMemoryStream stream;
    stream.WriteComponent(&stored);
    // Names and texts are preceded by their length: 0b for the 11 letters of the class name, 0d
    // for the 13 of "Lines.Strings". The literal is broken before "a" because a hex escape would
    // otherwise swallow that letter as a digit, and the s suffix keeps the zero bytes in the
    // string.
    EXPECT_EQ(stream.Bytes(), "TPF0\x0bTListHolder\x01H\x0dLines.Strings\x01\x06\x01" "a\x06\x04\x93\xfa\x96\x7b\x00\x00\x00"s);

    TListHolder read(nullptr);
    // Three old lines against two stored ones: any line left over or appended would show in the
    // comparison.
    read.Lines()->SetCommaText("old,lines,here");
    // Writing left the position at the end, so reading has to start again from 0.
    stream.SetPosition(0);
    stream.ReadComponent(&read);
    EXPECT_EQ(read.Lines()->CommaText(), stored.Lines()->CommaText());

    TListHolder empty(nullptr);
    empty.SetName("E");
    TMemoryStream emptyStream;
    emptyStream.WriteComponent(&empty);
    // An empty list is not stored at all: after the component's name come just the closing zero
    // bytes.
    EXPECT_EQ(emptyStream.Bytes(), "TPF0\x0bTListHolder\x01" "E\x00\x00"s);
}

}  // namespace
