// Streams over the program's own resources, found by name and by number.
#include <gtest/gtest.h>

#include <memory>

#include "../Widget.h"
#include "framework/core/ResourceStream.h"
#include "framework/core/Resources.h"

namespace {

using namespace std::string_literals;

// Sizes the buffer for the whole stream but reads from the current position, so the stream must
// still be at its start.
std::string Contents(TStream& stream) {
    std::string bytes(static_cast<std::size_t>(stream.Size()), '\0');
    stream.ReadBuffer(bytes.data(), stream.Size());
    return bytes;
}

TEST(ResourceStream, ReadsResourcesByNameByNumberAndType) {
    TResourceStream byNumber(nullptr, 4242, MakeIntResource(RCDataResourceType));
    // The s suffix keeps the zero byte inside the text: 8 + 1 + 4 = 13 bytes, the size checked
    // below. A plain literal would end at the zero.
    EXPECT_EQ(Contents(byNumber), "numbered\0data"s);
    std::unique_ptr<TResourceStream> fromId(TResourceStream::CreateFromID(nullptr, 4242, MakeIntResource(10)));
    EXPECT_EQ(fromId->Size(), 13);
    TResourceStream typed(nullptr, "NamedData", "SAMPLETYPE");
    EXPECT_EQ(Contents(typed), "typed");
    EXPECT_THROW(TResourceStream(nullptr, "Missing", MakeIntResource(RCDataResourceType)), EResNotFound);
    EXPECT_THROW(TResourceStream(nullptr, 4243, MakeIntResource(RCDataResourceType)), EResNotFound);
}

TEST(ResourceStream, IsReadOnlyAndReadsAStoredDescription) {
    RegisterWidgetClasses();
    TResourceStream stream(nullptr, "TSMALLWIDGET", MakeIntResource(RCDataResourceType));
    EXPECT_THROW(stream.WriteBuffer("x", 1), EStreamError);
    // The refused write must not have moved the position, since the description is read from the
    // start of the same stream. The caller owns the component that comes back.
    std::unique_ptr<TComponent> read(stream.ReadComponent(nullptr));
    EXPECT_EQ(static_cast<TWidget*>(read.get())->Width, 42);
    std::unique_ptr<TComponent> again(ReadComponentResEx(nullptr, "TSmallWidget"));
    EXPECT_EQ(static_cast<TWidget*>(again.get())->Width, 42);
}

}  // namespace
