// The binary component stream: exact bytes written, everything read back, bad streams refused
// without leaking what the reader made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Widget.h"
#include "framework/core/ConvertError.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/core/Properties.h"
#include "framework/core/Reader.h"
#include "framework/core/StringList.h"
#include "framework/core/Writer.h"

namespace {

using namespace std::string_literals;

// "ＭＳ Ｐゴシック"
const std::string FontName = "\x82\x6c\x82\x72\x20\x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e";

// Root1 with a property of every kind, a child Child1, and what the writer must make of them.
const std::string ExpectedStream =
    "TPF0"s +
    "\x07TWidget\x05Root1" +                                       // class name, name
    "\x05Width\x03\x2c\x01" +                                       // vaInt16 300
    "\x06Letter\x06\x01z" +                                         // vaString 'z'
    "\x05Shade\x07\x06shDark" +                                     // vaIdent
    "\x06Shades\x0b\x07shLight\x06shDark\x00"s +                    // vaSet
    "\x05Ratio\x05\x00\x00\x00\x00\x00\x00\x00\xc0\xff\x3f"s +      // vaExtended 1.5
    "\x05Scale\x0f\x00\x00\x00\x3f"s +                              // vaSingle 0.5
    "\x07" "Caption\x06\x04\x93\xfa\x96\x7b" +                      // vaString "日本"
    "\x03" "Big\x13\x00\xf2\x05\x2a\x01\x00\x00\x00"s +             // vaInt64 5000000000
    "\x07" "Enabled\x08" +                                          // vaFalse
    "\x05" "Color\x07\x05" "clRed" +                                // vaIdent colour name
    "\x07OnClick\x07\x07" "Clicked" +                               // event by method name
    "\x05" "Buddy\x07\x06" "Child1" +                               // component reference
    "\x0b" "Font.Height\x02\xf3" +                                  // nested object, vaInt8 -13
    "\x09" "Font.Name\x06\x0f" + FontName +
    "\x0a" "Font.Style\x0b\x06" "fsBold\x00"s +
    "\x05Items\x0e" +                                               // vaCollection
    "\x01\x07" "Caption\x06\x03one\x00"s +                          //   item 0
    "\x01\x05Value\x02\x07\x00\x00"s +                              //   item 1, end of items
    "\x04" "Data\x0a\x03\x00\x00\x00\x01\x02\x03"s +                // vaBinary
    "\x05Lines\x01\x06\x01x\x06\x01y\x00"s +                        // vaList of strings
    "\x00"s +                                                       // end of properties
    "\x07TWidget\x06" "Child1" +                                    // owned child
    "\x05Width\x02\xfb" +                                           // vaInt8 -5
    "\x05" "Buddy\x07\x05Root1" +
    "\x0b" "Font.Height\x02\xf4" +                                  // -12, stored although the constructor sets it
    "\x09" "Font.Name\x06\x0f" + FontName +
    "\x05Items\x0e\x00"s +                                         // an empty collection is stored too
    "\x00\x00"s +                                                   // child: end of properties, of children
    "\x00"s;                                                        // root: end of children

// The child is owned by the root, so the returned pointer frees both. The order of the assignments
// does not show in the stream: Font's style is set before its height here, yet Font.Height is
// written first. A change to any value needs the matching change in ExpectedStream.
std::unique_ptr<TWidget> MakeSample() {
    auto root = std::make_unique<TWidget>(nullptr);
    root->SetName("Root1");
    auto* child = new TWidget(root.get());
    child->SetName("Child1");
    root->Width = 300;
    root->Letter = 'z';
    root->Shade = TShade::shDark;
    root->Shades = {TShade::shLight, TShade::shDark};
    root->Ratio = 1.5;
    root->Scale = 0.5f;
    root->Caption = "\x93\xfa\x96\x7b";
    // Too large for 32 bits, so it needs the 8-byte type: 0x12A05F200 is stored as 00 F2 05 2A 01
    // 00 00 00.
    root->Big = 5000000000LL;
    root->Enabled = false;
    root->Color = clRed;
    // The stream keeps the method's name and no object, so reading has to find "Clicked" in the
    // root again.
    root->OnClick.Bind<&TWidget::Clicked>(root.get());
    root->SetBuddy(child);
    root->Font()->SetStyle({TFontStyle::fsBold});
    root->Font()->SetHeight(-13);
    static_cast<TWidgetItem*>(root->Items()->Add())->Caption = "one";
    static_cast<TWidgetItem*>(root->Items()->Add())->Value = 7;
    root->Data = "\x01\x02\x03";
    root->Lines = {"x", "y"};
    child->Width = -5;
    // Together with the root's Buddy this makes a cycle. The root names Child1 before the stream
    // has described it, so the reader can fill in that reference only later.
    child->SetBuddy(root.get());
    return root;
}

// Returns a copy, because the stream and its bytes end with this function.
std::string Written(TComponent* component) {
    TMemoryStream stream;
    stream.WriteComponent(component);
    return std::string(stream.Bytes());
}

// Without `into` the reader creates the root and the caller must delete it. With `into` that
// component is filled and returned, and it still belongs to whoever owned it before.
TComponent* ReadBytes(const std::string& bytes, TComponent* into = nullptr) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Writing left the position at the end; without the step back there would be nothing to read.
    stream.SetPosition(0);
    return stream.ReadComponent(into);
}

class ComponentStream : public ::testing::Test {
protected:
    // The reader creates components from the class names in the stream, so the classes must be
    // registered before a test reads.
    void SetUp() override { RegisterWidgetClasses(); }
};

TEST_F(ComponentStream, WriterProducesTheExactBytes) {
    auto root = MakeSample();
    EXPECT_EQ(Written(root.get()), ExpectedStream);
}

TEST_F(ComponentStream, ReaderRestoresEverythingAndWritesTheSameBytesAgain) {
    std::unique_ptr<TComponent> read(ReadBytes(ExpectedStream));
    auto* root = dynamic_cast<TWidget*>(read.get());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Root1");
    ASSERT_EQ(root->ComponentCount(), 1);
    auto* child = dynamic_cast<TWidget*>(root->Components(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Name(), "Child1");
    EXPECT_EQ(root->Buddy, child);
    EXPECT_EQ(child->Buddy, root);
    EXPECT_EQ(root->Shades, (TShades{TShade::shLight, TShade::shDark}));
    EXPECT_EQ(root->Items()->Count(), 2);
    EXPECT_EQ(root->Data, "\x01\x02\x03");
    EXPECT_EQ(root->Lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(root->Font()->Style(), TFontStyles{TFontStyle::fsBold});
    EXPECT_EQ(child->Letter, 'a');  // not in the stream: keeps its value
    // Calling the event shows that the stored name was bound to the new root: its own counter
    // rises and the sender arrives unchanged.
    root->OnClick(child);
    EXPECT_EQ(root->Clicks, 1);
    EXPECT_EQ(root->LastSender, child);
    // References are resolved before Loaded, and Loaded ends the loading state.
    EXPECT_EQ(root->LoadedCalls, 1);
    EXPECT_EQ(child->LoadedCalls, 1);
    EXPECT_TRUE(root->BuddyResolvedBeforeLoaded);
    EXPECT_TRUE(child->BuddyResolvedBeforeLoaded);
    EXPECT_FALSE(root->ComponentState().Contains(TComponentStateFlag::csLoading));
    EXPECT_FALSE(child->ComponentState().Contains(TComponentStateFlag::csReading));
    // Writing the result again also catches what the checks above do not look at, as a lost or
    // altered property would change the bytes.
    EXPECT_EQ(Written(root), ExpectedStream);
}

TEST_F(ComponentStream, ReadingIntoAnExistingComponentKeepsPropertiesMissingFromTheStream) {
    TWidget target(nullptr);
    target.Caption = "kept";
    target.Width = 1;
    // The value type 02 is a one-byte integer, 2A is 42, and the two zeros end the properties and
    // the children.
    const std::string stream = "TPF0\x07TWidget\x05Root1\x05Width\x02\x2a\x00\x00"s;
    EXPECT_EQ(ReadBytes(stream, &target), &target);
    EXPECT_EQ(target.Width, 42);
    EXPECT_EQ(target.Caption, "kept");
    EXPECT_EQ(target.Name(), "Root1");
    // A stored font restores its height even where it equals what the constructor sets.
    TWidget plain(nullptr);
    // `plain` still has the constructor's height of -12. If the writer left that out as a default,
    // the -20 set here would survive the read.
    target.Font()->SetHeight(-20);
    ReadBytes(Written(&plain), &target);
    EXPECT_EQ(target.Font()->Height(), -12);
    // The stored name is made unique within the root's owner.
    TComponent form(nullptr);
    (new TComponent(&form))->SetName("Root1");
    auto* owned = new TWidget(&form);
    ReadBytes(stream, owned);
    // The owner already has a Root1, so the name read from the stream gets a suffix instead of
    // clashing.
    EXPECT_EQ(owned->Name(), "Root1_1");
}

TEST_F(ComponentStream, ComponentsReadIntoAnOwnerWithReferencesAndEventsOfTheOwner) {
    TWidget form(nullptr);
    form.SetName("Form1");
    auto* target = new TWidget(&form);
    target->SetName("Target");
    auto* stored = new TWidget(&form);
    stored->SetName("Stored");
    stored->Width = 5;
    stored->SetBuddy(target);
    stored->OnClick.Bind<&TWidget::Clicked>(&form);

    // Each component with its own signature, written with the owner as root, then the end marker.
    TMemoryStream stream;
    TWriter writer(stream);
    // The root stands for the whole description. The reader below gets the same form, which is how
    // Target and the form's Clicked method are found again although neither is in the stream.
    writer.SetRoot(&form);
    writer.WriteSignature();
    writer.WriteComponent(stored);
    writer.WriteListEnd();
    // Frees the name "Stored" in the form; otherwise the component read back would meet its
    // original under the same name.
    delete stored;

    stream.SetPosition(0);
    TReader reader(stream);
    std::vector<TComponent*> seen;
    reader.ReadComponents(&form, nullptr, [&](TComponent* c) { seen.push_back(c); });
    ASSERT_EQ(seen.size(), 1u);
    auto* read = static_cast<TWidget*>(seen[0]);
    EXPECT_EQ(read->Owner(), &form);
    EXPECT_EQ(read->Name(), "Stored");
    EXPECT_EQ(read->Width, 5);
    // The reference leads to the component that was in the form all along, not to a new one.
    EXPECT_EQ(read->Buddy, target);
    read->OnClick(read);
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_EQ(read->LoadedCalls, 1);

    // Without the end marker, a callback that steps back onto the component's last byte ends the list.
    delete read;
    // Cuts off the end marker, a single zero byte written by WriteListEnd.
    stream.SetSize(stream.Size() - 1);
    stream.SetPosition(0);
    TReader again(stream);
    again.ReadComponents(&form, nullptr, [&](TComponent*) {
        // The component's last byte is the zero that ends its children. Read a second time, it
        // serves as the zero that ends the list. The test on the position keeps the callback from
        // stepping back while data still follows.
        if (again.Position() == stream.Size()) again.SetPosition(again.Position() - 1);
    });
    EXPECT_NE(form.FindComponent("Stored"), nullptr);
}

// The values sit on the edges of the types: 127 still fits one byte and 128 takes two, -32769 is
// the first below 16 bits, and 2147483648 is the first above 32. The bytes after the type are
// little-endian two's complement, so -128 is 80.
TEST_F(ComponentStream, IntegersTakeTheSmallestType) {
    struct Case {
        std::int64_t Value;
        std::string Bytes;
    } cases[] = {
        {0, "\x02\x00"s},
        {-128, "\x02\x80"s},
        {127, "\x02\x7f"s},
        {128, "\x03\x80\x00"s},
        {-32769, "\x04\xff\x7f\xff\xff"s},
        {2147483647, "\x04\xff\xff\xff\x7f"s},
        {2147483648LL, "\x13\x00\x00\x00\x80\x00\x00\x00\x00"s},
    };
    for (const Case& c : cases) {
        TMemoryStream stream;
        TWriter(stream).WriteInteger(c.Value);
        EXPECT_EQ(std::string(stream.Bytes()), c.Bytes) << c.Value;
        stream.SetPosition(0);
        EXPECT_EQ(TReader(stream).ReadInteger(), c.Value);
    }
}

TEST_F(ComponentStream, LongStringsUseTheFourByteLength) {
    TMemoryStream stream;
    TWriter writer(stream);
    writer.WriteString(std::string(255, 'a'));
    writer.WriteString(std::string(256, 'b'));
    const std::string bytes(stream.Bytes());
    EXPECT_EQ(bytes.substr(0, 2), "\x06\xff");
    // The first string takes 1 byte of type, 1 of length and 255 of text, so the second starts at
    // 257. Its length of 256 is stored as 00 01 00 00.
    EXPECT_EQ(bytes.substr(257, 5), "\x0c\x00\x01\x00\x00"s);
    stream.SetPosition(0);
    // ReadString has to accept both forms, as the caller does not know which one was chosen.
    TReader reader(stream);
    EXPECT_EQ(reader.ReadString(), std::string(255, 'a'));
    EXPECT_EQ(reader.ReadString(), std::string(256, 'b'));
}

// A stream that keeps only its first bytes and counts the rest, so a value of gigabytes can be
// written through it without the memory to hold it.
class THeadStream : public TStream {
public:
    std::int64_t Read(void*, std::int64_t) override { return 0; }
    std::int64_t Write(const void* buffer, std::int64_t count) override {
        const auto* bytes = static_cast<const char*>(buffer);
        // Copies only what falls within Head. Once the position is past it the loop stops at once,
        // so large blocks cost no more than small ones. A later write at an earlier position
        // overwrites Head, which is how a length filled in afterwards becomes visible.
        for (std::int64_t i = 0; i < count && FPosition + i < static_cast<std::int64_t>(sizeof Head); ++i)
            Head[FPosition + i] = bytes[i];
        FPosition += count;
        // The maximum is needed because the writer may go back to fill in a length; the size must
        // not shrink then.
        FSize = std::max(FSize, FPosition);
        return count;
    }
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override {
        const std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? FPosition : FSize;
        return FPosition = base + offset;
    }
    char Head[16] = {};

private:
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
};

TEST_F(ComponentStream, ValuesTooLongForTheLengthFieldAreRefusedNotCut) {
    // One block of 1 MiB is written again and again, so the gigabytes never exist in memory.
    static const std::string chunk(1 << 20, 'x');
    const struct {
        std::int64_t Length;
        bool Fits;
    } cases[] = {
        {INT32_MAX, true},
        {std::int64_t{1} << 31, false},
        {(std::int64_t{1} << 32) + 5, false},  // cut to 32 bits it would claim 5 bytes
    };
    for (const auto& c : cases) {
        THeadStream stream;
        TWriter writer(stream);
        const auto writeData = [&](TStream& s) {
            // The last piece may be shorter: INT32_MAX bytes are 2047 full blocks and one of
            // 1048575.
            for (std::int64_t left = c.Length; left > 0; left -= static_cast<std::int64_t>(chunk.size()))
                s.WriteBuffer(chunk.data(), std::min<std::int64_t>(left, static_cast<std::int64_t>(chunk.size())));
        };
        if (c.Fits) {
            writer.DefineBinaryProperty("Data", nullptr, writeData, true);
            // The 10 bytes are the name's length, the four letters of the name, the value type and
            // the 32-bit length, here 7FFFFFFF in little-endian order.
            EXPECT_EQ(std::string(stream.Head, 10), "\x04" "Data\x0a\xff\xff\xff\x7f"s);
            EXPECT_EQ(stream.Size(), 10 + c.Length);
        } else {
            try {
                writer.DefineBinaryProperty("Data", nullptr, writeData, true);
                // Records the failure without leaving the test, so the remaining lengths are still
                // tried.
                ADD_FAILURE() << c.Length << " bytes were written";
            } catch (const EWriteError& e) {
                // The message must carry the full length: for the last case 4294967301 bytes, not
                // the 5 left after cutting to 32 bits.
                EXPECT_NE(e.Message().find(std::to_string(c.Length) + " bytes"), std::string::npos) << e.Message();
                // The length field starts at 6, after the name's length byte, four letters and the
                // value type.
                EXPECT_EQ(std::string(stream.Head + 6, 4), "\0\0\0\0"s);  // the placeholder, never a cut length
            }
        }
    }
}

// Replaces the first occurrence of `from` in the valid stream.
std::string Damaged(const std::string& from, const std::string& to) {
    std::string bytes = ExpectedStream;
    const std::size_t at = bytes.find(from);
    // This check does not stop the function, but if the text is missing, the replace below throws
    // std::out_of_range. A change to ExpectedStream therefore cannot silently turn a damage case
    // into a read of the valid stream.
    EXPECT_NE(at, std::string::npos) << from;
    return bytes.replace(at, from.size(), to);
}

TEST_F(ComponentStream, BadStreamsAreRefusedWithTheirErrorAndNothingLeaks) {
    const std::size_t liveBefore = LiveObjectCount();
    // The delete runs only if the read wrongly succeeds; it then frees the root, so one failed
    // expectation does not also upset the object count at the end.
    EXPECT_THROW(delete ReadBytes("TPF1" + ExpectedStream.substr(4)), EInvalidImage);
    // The replacement is as long as the original, so the length byte stays right and the space in
    // the name is the only damage. The pattern fits the child alone, because the root's name has
    // length 5.
    EXPECT_THROW(delete ReadBytes(Damaged("\x07TWidget\x06" "Child1", "\x07TWidget\x06" "Chi d1")), EComponentError);
    EXPECT_THROW(delete ReadBytes(Damaged("\x07TWidget\x06", "\x07TWidgex\x06")), EClassNotFound);
    EXPECT_THROW(delete ReadBytes(Damaged("\x05Shade", "\x05Shady")), EReadError);
    EXPECT_THROW(delete ReadBytes(Damaged("\x05Shade\x07\x06shDark", "\x05Shade\x07\x06shDarx")), EReadError);
    // Changes just the value type, from a 16-bit integer to a string, which an integer property
    // must refuse.
    EXPECT_THROW(delete ReadBytes(Damaged("\x05Width\x03", "\x05Width\x06")), EReadError);
    EXPECT_THROW(delete ReadBytes(Damaged("\x07" "Clicked", "\x07" "Clicker")), EReadError);
    EXPECT_THROW(delete ReadBytes(Damaged("\x0a" "Font.Style", "\x0a" "Font.Stylo")), EReadError);
    EXPECT_THROW(delete ReadBytes(Damaged("\x05" "Items\x0e", "\x05" "Items\x30")), EReadError);
    // Every truncation of a valid stream.
    for (std::size_t length = 0; length < ExpectedStream.size(); ++length)
        EXPECT_THROW(delete ReadBytes(ExpectedStream.substr(0, length)), EFilerError) << length;
    // Covers all the reads above, including each truncation: whatever the reader had made by the
    // time of the error, children and items too, must be gone.
    EXPECT_EQ(LiveObjectCount(), liveBefore);
}

TEST_F(ComponentStream, ReferencesFromItemsReplacedLaterInTheSameDescriptionAreDropped) {
    // The first item's Target has to wait, since Child1 is described further down. Before that,
    // the second Items list replaces the first and its item is destroyed. If the waiting reference
    // were kept, resolving it would write into a freed object.
    TStringStream text(
        "object Root1: TWidget\n"
        "  Items = <item Target = Child1 end>\n"
        "  Items = <item Caption = 'second' end>\n"
        "  Buddy = Child1\n"
        "  object Child1: TWidget end\n"
        "end");
    TMemoryStream binary;
    ObjectTextToBinary(text, binary);
    binary.SetPosition(0);
    std::unique_ptr<TComponent> read(binary.ReadComponent(nullptr));
    auto* root = static_cast<TWidget*>(read.get());
    ASSERT_EQ(root->Items()->Count(), 1);
    // The dropped reference must not pass to the new item that took the old one's place.
    EXPECT_EQ(static_cast<TWidgetItem*>(root->Items()->Items(0))->Target, nullptr);
    // Only the reference of the destroyed item is dropped; the root's own, which waited for the
    // same child, is still resolved.
    EXPECT_EQ(root->Buddy, root->FindComponent("Child1"));
}

TEST_F(ComponentStream, AFailedReadIntoAnExistingRootKeepsTheRootAndFreesWhatItMade) {
    TWidget target(nullptr);
    // Counted after `target` exists, so the root and what its constructor makes are already
    // included.
    const std::size_t liveBefore = LiveObjectCount();
    // The damage is in the child's Buddy, as the root's names Child1. By then the root's
    // properties have been read and the child has been created.
    EXPECT_THROW(ReadBytes(Damaged("\x05" "Buddy\x07\x05Root1", "\x05" "Buddo\x07\x05Root1"), &target), EReadError);
    EXPECT_EQ(target.ComponentCount(), 0);
    EXPECT_FALSE(target.ComponentState().Contains(TComponentStateFlag::csLoading));
    // What was read before the error stays: the root's two collection items.
    EXPECT_EQ(target.Items()->Count(), 2);
    // The two extra objects are the items just counted. The child, with everything it had made for
    // itself, has been freed.
    EXPECT_EQ(LiveObjectCount(), liveBefore + 2);
}

class TMemoHolder : public TComponent {
    TESS_CLASS(TMemoHolder)
public:
    using TComponent::TComponent;
    // The holder keeps ownership, and the property below has a getter but no setter. Reading
    // therefore fills the existing list and does not replace it.
    TStringList* Lines() const { return FLines.get(); }

private:
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
};

TEST_F(ComponentStream, StringListsAreStoredAsAListOfLines) {
    RegisterClass(&TMemoHolder::StaticClass());
    TMemoHolder holder(nullptr);
    holder.SetName("M");
    holder.Lines()->SetText("a\r\n\x82\xa0\r\n");
    const std::string bytes = Written(&holder);
    // The list appears as the nested property "Lines.Strings", 13 (0D) characters long. Each line
    // is a string without its line break, and the length counts bytes: 82 A0 is 2. Of the three
    // final zeros the first ends the list, the others the properties and the children.
    EXPECT_EQ(bytes, "TPF0\x0bTMemoHolder\x01M\x0dLines.Strings\x01\x06\x01" "a\x06\x02\x82\xa0\x00\x00\x00"s);
    std::unique_ptr<TComponent> read(ReadBytes(bytes));
    EXPECT_EQ(static_cast<TMemoHolder*>(read.get())->Lines()->Text(), "a\r\n\x82\xa0\r\n");
    holder.Lines()->Clear();
    // An empty list writes no property at all, unlike the empty Items collection in
    // ExpectedStream.
    EXPECT_EQ(Written(&holder), "TPF0\x0bTMemoHolder\x01M\x00\x00"s);
}

}  // namespace

// The objects are static because the function returns a reference that must stay valid, and each
// is built once, on the first call. Their order counts: the property table uses the type, and the
// class info uses the table.
const TClassInfo& TMemoHolder::StaticClass() {
    static const TTypeInfo linesType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
    static const TPropInfo props[] = {Property<&TMemoHolder::Lines>("Lines", linesType)};
    static const TClassInfo info = ClassInfoOf<TMemoHolder>("TMemoHolder", &TComponent::StaticClass(), props);
    return info;
}
