// The theme store: item names, the bytes each item keeps, and their way through form descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/core/MemoryStream.h"
#include "theme/data/SkinStore.h"

namespace {

// Returns a copy that includes zero bytes, so it can be compared after the item has changed.
std::string Bytes(const TSkinCollectionItem& item) { return std::string(item.DataStream().Bytes()); }

// Clears first, so that a shorter value leaves no tail of the old one. The item's stream then
// stands at the end of the new bytes.
void SetBytes(TSkinCollectionItem& item, const std::string& bytes) {
    item.DataStream().Clear();
    item.DataStream().WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

std::string Written(TComponent* root) {
    TMemoryStream stream;
    stream.WriteComponent(root);
    return std::string(stream.Bytes());
}

// Writing leaves the stream at its end, so it is set back to 0 before the component is read.
void ReadInto(const std::string& bytes, TComponent* root) {
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    stream.SetPosition(0);
    stream.ReadComponent(root);
}

TEST(SkinStore, ItemsAreNamedByTheirIdAndNamesStayUnique) {
    TSkinStore store(nullptr);
    TSkinCollectionItem* first = store.Store()->Add();
    TSkinCollectionItem* second = store.Store()->Add();
    EXPECT_EQ(first->Name(), "SkinItem0");
    EXPECT_EQ(second->Name(), "SkinItem1");
    // Deleting an item takes it out of the collection: second moves to index 0, and the item added
    // next stands at index 1, which the checks below use.
    delete first;
    EXPECT_EQ(store.Store()->Add()->Name(), "SkinItem2");  // ids are never reused

    // The search for duplicates must pass over the item itself; otherwise this call would throw
    // and fail the test.
    second->SetName("SkinItem1");  // its own name
    second->SetName("Blue");
    EXPECT_EQ(second->DisplayName(), "Blue");
    // Caught by hand rather than with EXPECT_THROW because the text of the message is checked as
    // well.
    try {
        store.Store()->Items(1)->SetName("Blue");
        FAIL() << "a duplicate name was taken";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The name Blue is already used.");
    }
    // A refused name leaves the item with the name it had.
    EXPECT_EQ(store.Store()->Items(1)->Name(), "SkinItem2");
    store.Store()->Items(1)->SetName("blue");  // compared exactly
    EXPECT_EQ(store.Store()->Items(1)->Name(), "blue");

    EXPECT_EQ(second->SkinData(), "Load Skin");
    // SkinData is a fixed label: a write is accepted without an error and has no effect.
    second->SetSkinData("anything");
    EXPECT_EQ(second->SkinData(), "Load Skin");
}

TEST(SkinStore, DataIsCopiedWholeAndTheItemsPositionIsKept) {
    TSkinStore store(nullptr);
    TSkinCollectionItem* item = store.Store()->Add();
    // The length is given because the text holds a zero byte; without it the string would end
    // after "SKN".
    SetBytes(*item, std::string("SKN\0data", 8));
    // Put in the middle so that the copy has to start from the beginning and then bring the
    // position back to 3.
    item->DataStream().SetPosition(3);
    EXPECT_EQ(item->DataSize(), 8);

    TMemoryStream destination;
    // The copy goes in after what the destination already holds: 2 bytes and the item's 8 make 10.
    destination.WriteBuffer("ab", 2);
    item->CopyData(destination);
    EXPECT_EQ(std::string(destination.Bytes()), std::string("abSKN\0data", 10));
    EXPECT_EQ(item->DataStream().Position(), 3);

    TSkinStore other(nullptr);
    // Has the same name as the incoming item. SetStore replaces the old items instead of adding to
    // them, so the names do not clash and one item remains.
    other.Store()->Add()->SetName("SkinItem0");
    other.Store()->Add();
    other.SetStore(store.Store());
    ASSERT_EQ(other.Store()->Count(), 1);
    EXPECT_EQ(other.Store()->Items(0)->Name(), "SkinItem0");
    EXPECT_EQ(Bytes(*other.Store()->Items(0)), Bytes(*item));
    other.SetStore(nullptr);  // ignored
    EXPECT_EQ(other.Store()->Count(), 1);

    const auto path = std::filesystem::temp_directory_path() / "tess-skin-store.skn";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before LoadFromFile opens it.
    std::ofstream(path, std::ios::binary) << std::string("\x01\x00\xFF", 3);
    item->LoadFromFile(path.string());
    EXPECT_EQ(Bytes(*item), std::string("\x01\x00\xFF", 3));
    std::filesystem::remove(path);
    EXPECT_ANY_THROW(item->LoadFromFile(path.string()));
    EXPECT_EQ(Bytes(*item), std::string("\x01\x00\xFF", 3));  // a missing file changes nothing
}

TEST(SkinStore, FormDescriptionsKeepEveryItemsBytes) {
    // Reading creates the store from the class name in the description, so its classes are
    // registered first.
    RegisterSkinStoreClasses();
    TComponent form(nullptr);
    // The form is the store's owner, which is why writing the form writes the store too.
    auto* store = new TSkinStore(&form);
    store->SetName("SkinStore1");
    store->Store()->Add();  // no data
    std::string large(300000, '\0');
    // i * 7 alone repeats every 256 bytes. Adding i / 251 shifts each repeat, so a lost or swapped
    // block shows up in the comparison.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 + i / 251);
    SetBytes(*store->Store()->Add(), large);
    TSkinCollectionItem* named = store->Store()->Add();
    named->SetName("Blue");
    SetBytes(*named, "theme");

    const std::string bytes = Written(&form);
    TComponent again(nullptr);
    ReadInto(bytes, &again);
    auto* read = dynamic_cast<TSkinStore*>(again.FindComponent("SkinStore1"));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Store()->Count(), 3);
    EXPECT_EQ(read->Store()->Items(0)->Name(), "SkinItem0");
    EXPECT_EQ(Bytes(*read->Store()->Items(0)), "");
    EXPECT_EQ(Bytes(*read->Store()->Items(1)), large);
    EXPECT_EQ(read->Store()->Items(2)->Name(), "Blue");
    EXPECT_EQ(Bytes(*read->Store()->Items(2)), "theme");
    // Writing the form that was read must give the same bytes again, which also covers properties
    // not checked one by one.
    EXPECT_EQ(Written(&again), bytes);

    // "DataStream" holds the bytes alone: the binary value's own length frames them.
    const std::string marker = std::string("\x0A" "DataStream", 11) + '\x0A' + std::string("\x05\x00\x00\x00", 4) + "theme";
    // The first byte, 10, is the length of the name "DataStream". The four bytes before "theme"
    // are its length 5, low byte first.
    EXPECT_NE(bytes.find(marker), std::string::npos);
    const std::string empty = std::string("\x0A" "DataStream", 11) + '\x0A' + std::string(4, '\0');
    // An item without data still writes the property, with a length of 0.
    EXPECT_NE(bytes.find(empty), std::string::npos);
}

}  // namespace
