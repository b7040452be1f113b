// Component streams in their resource form, descendants stored against their ancestors, and
// the conversions between the stored forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "Widget.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/ResourceStream.h"
#include "framework/core/Resources.h"
#include "framework/core/StringStream.h"

namespace {

using namespace std::string_literals;

// Builds the tree the tests share: Root1 with a Width of 300 and a Caption, owning Child1 with a
// Width of 5. The classes are registered first because reading a description makes its objects
// from class names. The child gets the root as its owner, so the caller holds only the root.
std::unique_ptr<TWidget> SmallWidget() {
    RegisterWidgetClasses();
    auto root = std::make_unique<TWidget>(nullptr);
    root->SetName("Root1");
    root->Width = 300;
    root->Caption = "hello";
    auto* child = new TWidget(root.get());
    child->SetName("Child1");
    child->Width = 5;
    return root;
}

TEST(ResourceForm, HeaderThenTheDescriptionAndBackAgain) {
    auto root = SmallWidget();
    TMemoryStream binary;
    binary.WriteComponent(root.get());
    TMemoryStream resource;
    resource.WriteComponentRes("TWidget", root.get());
    // Thirteen bytes: three to begin with, the name in capitals with its closing null, and two
    // more. The s suffix keeps the nulls, where a plain literal would end at the first one.
    const std::string header = "\xff\x0a\x00TWIDGET\x00\x30\x10"s;
    // The size is read at offsets 13 and 14 below, so the stream must have at least 15 bytes
    // before it is indexed.
    ASSERT_GT(resource.Size(), 14);
    EXPECT_EQ(resource.Bytes().substr(0, header.size()), header);
    // Puts together the low two of the four size bytes, low byte first, which is enough while the
    // description is under 65536 bytes. A size of 300 would be stored as 2c 01: 0x2c | 0x01 << 8.
    // The description itself starts after all four, at 13 + 4 = 17.
    const std::uint32_t size = static_cast<std::uint8_t>(resource.Bytes()[header.size()]) |
                               static_cast<std::uint8_t>(resource.Bytes()[header.size() + 1]) << 8;
    EXPECT_EQ(size, binary.Size());
    EXPECT_EQ(resource.Bytes().substr(header.size() + 4), binary.Bytes());

    resource.SetPosition(0);
    std::unique_ptr<TComponent> read(resource.ReadComponentRes(nullptr));
    auto* widget = static_cast<TWidget*>(read.get());
    EXPECT_EQ(widget->Width, 300);
    EXPECT_EQ(widget->Caption, "hello");
    EXPECT_EQ(static_cast<TWidget*>(widget->FindComponent("Child1"))->Width, 5);

    binary.SetPosition(0);
    EXPECT_THROW(binary.ReadComponentRes(nullptr), EInvalidImage);  // no header
}

TEST(ResourceForm, ConversionsRoundTripAndTheFormatIsTold) {
    const std::string text = "object Root1: TWidget\r\n  Width = 300\r\n  Caption = 'hello'\r\n"
                             "  object Child1: TWidget\r\n    Width = 5\r\n  end\r\nend\r\n";
    RegisterWidgetClasses();
    TStringStream source(text);
    TMemoryStream resource;
    ObjectTextToResource(source, resource);
    // No name is passed to the conversion, so it comes from the root's class in the text. The 11
    // bytes are 3 + 7 letters + the closing null.
    EXPECT_EQ(resource.Bytes().substr(0, 11), "\xff\x0a\x00TWIDGET\x00"s);
    resource.SetPosition(0);
    TMemoryStream back;
    ObjectResourceToText(resource, back);
    EXPECT_EQ(back.Bytes(), text);

    // Blanks and a line break in front must not hide a text form, while a word that merely begins
    // with "object", as in the stream other, must not pass for one.
    TStringStream textStream("  \r\n" + text);
    TMemoryStream binary;
    TStringStream again(text);
    ObjectTextToBinary(again, binary);
    TStringStream other("objects are not descriptions");
    struct Case {
        TStream* Stream;
        TStreamOriginalFormat Format;
    } cases[] = {{&textStream, sofText}, {&binary, sofBinary}, {&resource, sofBinary}, {&other, sofUnknown}};
    // The streams that were just written stand at their end, so each is rewound first. Telling the
    // format must leave the position where it was, so that the caller can go on to read the
    // stream.
    for (const Case& c : cases) {
        c.Stream->SetPosition(0);
        EXPECT_EQ(TestStreamFormat(*c.Stream), c.Format);
        EXPECT_EQ(c.Stream->Position(), 0);
    }
    TMemoryStream empty;
    EXPECT_EQ(TestStreamFormat(empty), sofUnknown);
}

// Both trees start out the same, so just the three changes made here may be stored: the Caption,
// the child's Width and the added child. The root's Width of 300 is equal in both and stays out of
// the text.
TEST(ResourceForm, ADescendantStoresOnlyWhatDiffersFromItsAncestor) {
    auto ancestor = SmallWidget();
    auto descendant = SmallWidget();
    descendant->Caption = "changed";
    static_cast<TWidget*>(descendant->FindComponent("Child1"))->Width = 6;
    auto* added = new TWidget(descendant.get());
    added->SetName("Added1");
    TMemoryStream stream;
    stream.WriteDescendentRes("TWidget", descendant.get(), ancestor.get());
    stream.SetPosition(0);
    // Moves past the resource header, since ObjectBinaryToText is given the bare description.
    stream.ReadResHeader();
    TMemoryStream text;
    ObjectBinaryToText(stream, text);
    // The font name's literal is broken before the b because a hex escape would otherwise take
    // that letter as one more digit.
    EXPECT_EQ(text.Bytes(), "inherited Root1: TWidget\r\n  Caption = 'changed'\r\n"
                            "  inherited Child1: TWidget\r\n    Width = 6\r\n  end\r\n"
                            "  object Added1: TWidget\r\n    Font.Height = -12\r\n"
                            "    Font.Name = '\x82l\x82r \x82o\x83S\x83V\x83" "b\x83N'\r\n    Items = <>\r\n"
                            "  end\r\nend\r\n");  // a new child is stored whole

    // Read over a component made from the ancestor's description, it gives the descendant.
    auto target = SmallWidget();
    // Goes back to before the header, which ReadComponentRes reads itself. The Width of 300
    // checked below can only come from target, as the stream does not hold it.
    stream.SetPosition(0);
    stream.ReadComponentRes(target.get());
    EXPECT_EQ(target->Caption, "changed");
    EXPECT_EQ(target->Width, 300);
    EXPECT_EQ(static_cast<TWidget*>(target->FindComponent("Child1"))->Width, 6);
    EXPECT_NE(target->FindComponent("Added1"), nullptr);
}

TEST(ResourceForm, ResourceFilesAndResourceSources) {
    auto root = SmallWidget();
    const std::string path = ::testing::TempDir() + "resource_form.res";
    WriteComponentResFile(path, root.get());
    std::unique_ptr<TComponent> read(ReadComponentResFile(path, nullptr));
    EXPECT_EQ(static_cast<TWidget*>(read.get())->Caption, "hello");
    std::remove(path.c_str());
    EXPECT_THROW(ReadComponentResFile(path, nullptr), EFOpenError);

    TMemoryStream binary;
    binary.WriteComponent(root.get());
    TMemoryResources resources;
    // What is added is the bare description from WriteComponent, without the header that the
    // resource form puts before it.
    resources.Add("TWidget", std::string(binary.Bytes()));
    TWidget target(nullptr);
    EXPECT_TRUE(InitComponentRes(resources, "TWidget", &target));
    EXPECT_EQ(target.Width, 300);
    // A resource that is not there is answered with false, not with an exception.
    EXPECT_FALSE(InitComponentRes(resources, "TOther", &target));
}

#ifndef _WIN32
TEST(ResourceStream, APosixProgramHasNoModuleResources) {
    EXPECT_THROW(TResourceStream(nullptr, "TSMALLWIDGET", MakeIntResource(RCDataResourceType)), EResNotFound);
    EXPECT_THROW(TResourceStream(nullptr, 4242, MakeIntResource(RCDataResourceType)), EResNotFound);
}
#endif

}  // namespace
