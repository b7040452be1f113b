/*
 * Runs the engine's containers through their public calls: id lists, stacks, the name table, keyed
 * lists and the serial table. The tests fill a container and compare the indexes, values or
 * addresses it gives back. Where a container has a stream form, it is saved to a TMemoryStream,
 * the stream is rewound, and a second container loads from it. Refused operations are expected as
 * TZOVOrovuzFailure. The serial table is instead driven at random beside a std::map, which
 * supplies the right answers.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "framework/core/MemoryStream.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineLists.h"
#include "script/engine/EngineStacks.h"
#include "script/engine/IdList.h"
#include "script/engine/NameList.h"
#include "script/engine/SerialTable.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies from the start of the stream's memory up to Size(), without using the read position, so
// it can be called straight after a save.
Bytes Contents(TMemoryStream& stream) {
    const auto* data = reinterpret_cast<const unsigned char*>(stream.Memory());
    return Bytes(data, data + stream.Size());
}

TEST(EngineIds, WithAndWithoutDuplicatesAndTheirStreamForm) {
    TVOVIds unique(false), any(true);
    for (TVOVIds* ids : {&unique, &any}) {
        std::vector<int> indexes;
        for (int id : {5, 7, 5}) indexes.push_back(ids->Add(id));
        // Without duplicates the second 5 is not stored and Add returns the index of the first
        // one, 0. With duplicates it gets an index of its own, 2.
        EXPECT_EQ(indexes, ids == &unique ? (std::vector<int>{0, 1, 0}) : (std::vector<int>{0, 1, 2}));
    }
    EXPECT_EQ(unique.Count(), 2);
    EXPECT_EQ(any.IndexOf(7), 1);
    EXPECT_EQ(any.IndexOf(9), -1);

    TMemoryStream stream;
    any.SaveToStream(stream);
    // The count 3 comes first, then the ids in the order added, each as four bytes with the low
    // byte first.
    EXPECT_EQ(Contents(stream), (Bytes{3, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0}));
    // Saving leaves the position at the end, so a load without this step would find nothing to
    // read.
    stream.SetPosition(0);
    TVOVIds loaded(false);
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Count(), 2);  // a list without duplicates drops the repeated id

    TVovAssociativeList pairs;
    pairs.Add(1, 10);
    pairs.Add(1, 11);
    // Key 1 was entered with 10 and then 11, and the later value wins. A key without an entry
    // converts to itself.
    EXPECT_EQ(pairs.Convert(1), 11);
    EXPECT_EQ(pairs.Convert(2), 2);
}

TEST(EngineStacks, GrowOverTheirStepsAndRefuseEmptyReads) {
    TVOVStack stack;
    EXPECT_EQ(stack.StackPtr(), nullptr);
    for (int i = 1; i <= 3000; ++i) stack.Push(i);
    // Positions count from 1 at the bottom, so after pushing 1 to 3000 position i holds i, however
    // often the storage grew on the way.
    for (int i : {1, 127, 128, 129, 1152, 3000}) EXPECT_EQ(stack.GetItem(i), i);
    EXPECT_EQ(*stack.StackPtr(), 3000);
    stack.Delete(4000);  // absent: nothing changes
    EXPECT_EQ(stack.Count(), 3000);
    stack.Delete(2);
    // Removing an item closes the gap: 3 moves down from position 3 to position 2, and both
    // lookups must agree on that.
    EXPECT_EQ(stack.GetItem(2), 3);
    EXPECT_EQ(stack.IndexOf(3), 2);
    TVOVStack copy;
    copy.CopyFrom(stack);
    EXPECT_EQ(copy.Pop(), 3000);
    stack.Clear();
    EXPECT_THROW(stack.Pop(), TZOVOrovuzFailure);
    EXPECT_THROW(stack.Top(), TZOVOrovuzFailure);

    TMemoryStream stream;
    TVOVStack small;
    small.Push(4);
    small.Push(-1);
    small.SaveToStream(stream);
    // The count 2 is followed by the items from bottom to top, so loading them in stream order
    // puts -1 back on top.
    EXPECT_EQ(Contents(stream), (Bytes{2, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    stream.SetPosition(0);
    TVOVStack loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Top(), -1);
    EXPECT_EQ(loaded.GetItem(1), 4);
}

TEST(EngineStacks, FastStackStopsAtItsCapacity) {
    auto stack = std::make_unique<TVOVFastStack>();
    // Fills the stack to exactly kCapacity, so the next push is the first one without room.
    for (int i = 1; i <= TVOVFastStack::kCapacity; ++i) stack->Push(i);
    try {
        stack->Push(TVOVStackItem(0));
        // A push that returned normally would skip the handler below and let the test pass, so it
        // is reported here.
        ADD_FAILURE() << "pushed past the stack";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Stack overflow");
    }
    // The refused push must leave the stack as it was, with the last accepted item on top.
    EXPECT_EQ(stack->Top(), TVOVFastStack::kCapacity);
    stack->PushUnique(5);  // present: not pushed, so no overflow
    stack->Clear();
    try {
        stack->Pop();
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Stack underflow");
    }

    TVOVVariantStack values;
    for (int i = 0; i < 2000; ++i) values.Push(Variant(std::to_string(i)));
    Variant top;
    values.Top(top);
    EXPECT_EQ(top.Text(), "1999");
    values.Clear();
    EXPECT_THROW(values.Pop(), TZOVOrovuzFailure);
}

TEST(EngineNames, InternsNamesThroughTheHash) {
    TVOVNameList names;
    // A new list already holds the empty name, "Create" and "New" at 0, 1 and 2. The NameIndex
    // constants must keep matching these positions.
    EXPECT_EQ(names.Get(0), "");
    EXPECT_EQ(names.Get(1), "Create");
    EXPECT_EQ(names.Get(2), "New");
    EXPECT_EQ(NameIndex_Create, 1);
    EXPECT_EQ(NameIndex_New, 2);
    // "create" gets a new index although its hash equals that of "Create": the hash ignores case,
    // but the comparison of names does not.
    EXPECT_EQ(names.Add("create"), 3);
    EXPECT_EQ(names.Add("Create"), 1);
    EXPECT_EQ(names.Add(""), 0);
    EXPECT_EQ(HashNumber(""), -1);
    EXPECT_EQ(HashNumber("abc"), HashNumber("ABC"));
    // The value so far is shifted left by one and the next letter is XORed in: 65 becomes 130, and
    // 130 ^ 66 is 192.
    EXPECT_EQ(HashNumber("AB"), ('A' << 1) ^ 'B');
    // Many names over all buckets come back to their own indexes.
    std::vector<int> indexes;
    for (int i = 0; i < 1000; ++i) indexes.push_back(names.Add("name" + std::to_string(i)));
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(names.Add("name" + std::to_string(i)), indexes[i]);
    EXPECT_GT(names.GetSize(), 1000 * 13);
}

TEST(EngineLists, IndexedDefaultsEntriesAndCells) {
    TVOVIndexedList<TVovIDRec> list;
    for (int key : {3, 4, 3}) list.AddObject(key, std::make_unique<TVovIDRec>(TVovIDRec{key, 0, 0}));
    // Key 3 was added at positions 0 and 2, and the latest entry is the one found.
    EXPECT_EQ(list.IndexOf(3), 2);
    EXPECT_EQ(list.GetObject(9), nullptr);

    TDefaultParameterList defaults;
    for (int sub : {50, 50, 60, 50}) defaults.AddParameter(sub, 1, Variant(sub));
    EXPECT_EQ(defaults.FindFirst(50), 0);
    EXPECT_EQ(defaults.FindNext(0, 50), 1);
    // Index 3 also holds 50, but the 60 at index 2 ends the run, so the search stops there.
    // Parameters of one sub must therefore be added next to each other.
    EXPECT_EQ(defaults.FindNext(1, 50), -1);
    TMemoryStream stream;
    defaults.SaveToStream(stream);
    stream.SetPosition(0);
    TDefaultParameterList loaded;
    loaded.LoadFromStream(stream);
    ASSERT_EQ(loaded.Count(), 4);
    EXPECT_EQ(loaded.GetRecord(2).Value.VInteger, 60);

    TVOVEntryStack entries;
    std::string label = "outer";
    entries.Push(10, 11, label);
    // Push takes the text out of the caller's string, so the second entry below is pushed with an
    // empty label.
    EXPECT_TRUE(label.empty());
    entries.Push(20, 21, label);
    EXPECT_EQ(entries.TopBreakLabel(""), 20);
    // The top entry has another label, so the search goes down to the first entry and returns its
    // 11. A label that no entry carries throws.
    EXPECT_EQ(entries.TopContinueLabel("outer"), 11);
    EXPECT_THROW(entries.TopBreakLabel("missing"), TZOVOrovuzFailure);

    TVOVVarList cells;
    Variant* fifth = cells.GetAddress(5);
    // Asking for cell 5 creates the cells up to it. Cells count from 1, so the count is 5 and not
    // 6.
    EXPECT_EQ(cells.GetCount(), 5);
    *fifth = Variant(2);
    // Growing to 50 cells must not move the earlier ones, because a caller may still hold a
    // pointer such as fifth.
    cells.GetAddress(50);
    EXPECT_EQ(cells.GetAddress(5), fifth);  // cells stay where they are
    EXPECT_EQ(cells.IndexOf(Variant(2)), 5);

    TVOVParamList params;
    params.SetParam("Count", Variant(3));
    Variant v;
    params.GetParam("COUNT", v);
    EXPECT_EQ(v.VInteger, 3);
    params.GetParam("other", v);
    // A missing name overwrites v with an empty value, so the 3 from the call before does not
    // linger.
    EXPECT_EQ(v.VType, varEmpty);

    TVOVCodeList code;
    code.AddCode("a", "dezA", "x;");
    // "a" is already present, so this text is dropped. GetCode then joins the texts stored under
    // "dezA" in the order added and leaves out "z".
    code.AddCode("a", "dezA", "ignored");
    code.AddCode("b", "dezA", "y;");
    code.AddCode("c", "vuvEdevad", "z");
    EXPECT_EQ(code.GetCode("dezA"), "x;y;");
}

TEST(EngineLists, AssocListMatchesKeysByIdentity) {
    TVOVAssocList list;
    const std::string text = "key", equal = "key";
    TVOVVarRec byText;
    byText.VType = vtAnsiString;
    // The record holds only the address of the text, so the string must outlive the record's use
    // as a key.
    byText.VAnsiString = &text;
    list.Add(byText, std::make_unique<TObject>());
    TVOVVarRec other = byText;
    other.VAnsiString = &equal;
    EXPECT_NE(list.FindObject(byText), nullptr);
    EXPECT_EQ(list.FindObject(other), nullptr);  // an equal text elsewhere is another key
    TVOVVarRec flag;
    flag.VType = vtBoolean;
    flag.VBoolean = true;
    list.Add(flag, std::make_unique<TObject>());
    TVOVVarRec sameFlag;
    sameFlag.VType = vtBoolean;
    sameFlag.VBoolean = true;
    // A boolean key is compared by its value, so a separate record holding true finds the same
    // object.
    EXPECT_EQ(list.FindObject(sameFlag), list.GetItem(1));
    // The first object under a key is the one found; tags past vtInt64 equal nothing.
    list.Add(sameFlag, std::make_unique<TObject>());
    EXPECT_EQ(list.FindObject(flag), list.GetItem(1));
    TVOVVarRec number;
    number.VInteger = -1;
    TVOVVarRec wide = number;
    // Only the tag differs from number, which shows that the tag is part of the key.
    wide.VType = vtInt64;
    list.Add(number, std::make_unique<TObject>());
    EXPECT_EQ(list.FindObject(number), list.GetItem(3));
    EXPECT_EQ(list.FindObject(wide), nullptr) << "another tag";
    TVOVVarRec beyond;
    beyond.VType = static_cast<TVOVVarRecTag>(vtInt64 + 1);
    list.Add(beyond, std::make_unique<TObject>());
    EXPECT_EQ(list.FindObject(beyond), nullptr);
    list.Clear();
    EXPECT_EQ(list.FindObject(flag), nullptr);
    EXPECT_EQ(list.Count(), 0);
}

// Entered, replaced and erased in a random order against an ordered map, with serials in runs,
// strides and far apart: every removal must leave the others findable behind it.
TEST(EngineLists, SerialTableFindsWhatAMapFinds) {
    // The fixed seed makes a failing sequence repeat exactly on the next run.
    std::mt19937_64 random(57);
    TSerialTable<int> table;
    std::map<std::uint64_t, int*> expected;
    std::vector<int> objects(64);
    std::vector<std::uint64_t> serials;
    for (std::uint64_t s = 1; s <= 300; ++s) serials.push_back(s);
    for (std::uint64_t s = 1024; s <= 1024 * 200; s += 1024) serials.push_back(s);
    // Dropping 16 bits leaves serials below 2^48. Together with the 300 in a run and the 200
    // multiples of 1024, this makes 600.
    for (int i = 0; i < 100; ++i) serials.push_back(random() >> 16);
    for (int step = 0; step < 40000; ++step) {
        const std::uint64_t serial = serials[random() % serials.size()];
        if (random() % 3 == 0) {
            // The serial is often absent at this point, and erasing it must then change nothing,
            // as with the map.
            table.Erase(serial);
            expected.erase(serial);
        } else {
            int* object = &objects[random() % objects.size()];
            // Putting a serial that is already present replaces its object and must not raise the
            // count.
            table.Put(serial, object);
            expected[serial] = object;
        }
        // Looking up all 600 serials is done on every 97th step only, while the count is compared
        // on each step. Serials absent from the map must give null.
        if (step % 97 == 0)
            for (const std::uint64_t s : serials) {
                const auto found = expected.find(s);
                ASSERT_EQ(table.Find(s), found == expected.end() ? nullptr : found->second) << "serial " << s;
            }
        ASSERT_EQ(table.Count(), expected.size());
    }
    for (const auto& [serial, object] : expected) table.Erase(serial);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(1), nullptr);
    // A table emptied by removals must still accept and find new entries.
    table.Put(7, &objects[0]);
    EXPECT_EQ(table.Find(7), &objects[0]);
}

}  // namespace
