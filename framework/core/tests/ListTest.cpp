/*
 * Edits pointer lists and compares the contents, the capacity or the notices sent. The plain lists
 * hold small integers packed into pointers by P and unpacked by V, so an item there must not be
 * dereferenced. The owning list gets real objects that count themselves in an integer of the test,
 * which shows when one is freed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/List.h"
#include "framework/core/ObjectList.h"

namespace {

// Zero becomes a null pointer, which matters to Pack and to the notices.
void* P(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }
int V(void* item) { return static_cast<int>(reinterpret_cast<intptr_t>(item)); }

std::vector<int> Values(const TList& list) {
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i) values.push_back(V(list[i]));
    return values;
}

// Records what the list tells it.
class TRecordingList : public TList {
public:
    std::vector<std::pair<int, TListNotification>> Seen;

protected:
    void Notify(void* item, TListNotification action) override { Seen.push_back({V(item), action}); }
};

TEST(List, EditsKeepOrderAndGrowInSteps) {
    TList list;
    std::vector<int> capacities;
    for (int i = 1; i <= 100; ++i) {
        list.Add(P(i));
        if (capacities.empty() || capacities.back() != list.Capacity()) capacities.push_back(list.Capacity());
    }
    // A full list grows by 4 up to a capacity of 8, by 16 up to 64 and by a quarter beyond: 8 to
    // 12, 12 to 28, 76 to 95, 95 to 118.
    EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));

    // With 100 items in room for 118 Expand changes nothing; cut to 100 the list is full, and a
    // quarter more gives 125.
    EXPECT_EQ(list.Expand()->Capacity(), 118);
    list.SetCapacity(100);
    EXPECT_EQ(list.Expand()->Capacity(), 125);
    list.Clear();
    EXPECT_EQ(list.Capacity(), 0);
    for (int i : {1, 2, 3, 4, 5}) list.Add(P(i));
    list.Insert(5, P(6));
    list.Insert(0, P(0));
    list.Delete(3);
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    list.Exchange(0, 5);
    // The item is taken out before it is put in: 6 1 2 4 5 0 loses its 6 and gets it back at index
    // 2.
    list.Move(0, 2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 6, 4, 5, 0}));
    EXPECT_EQ(list.Remove(P(4)), 3);
    EXPECT_EQ(list.Remove(P(4)), -1);
    EXPECT_EQ(list.IndexOf(P(5)), 3);
    list.Sort([](void* a, void* b) { return V(a) - V(b); });
    EXPECT_EQ(Values(list), (std::vector<int>{0, 1, 2, 5, 6}));
    // The two new places are null and so is P(0), so Pack drops three of the seven.
    list.SetCount(7);
    list.Pack();
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 5, 6}));
}

TEST(List, BadIndexesRaiseTheIndexErrorAndChangeNothing) {
    TList list;
    list.Add(P(1));
    list.Add(P(2));
    // "リストのインデックスが範囲を超えています (3)"
    const std::string message =
        "\x83\x8a\x83\x58\x83\x67\x82\xcc\x83\x43\x83\x93\x83\x66\x83\x62\x83\x4e\x83\x58\x82\xaa\x94\xcd\x88\xcd\x82\xf0"
        "\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7 (3)";
    try {
        // Index 2, the count, would append; 3 is the first one past that.
        list.Insert(3, P(9));
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_THROW(list.Insert(-1, P(9)), EListError);
    EXPECT_THROW(list.Delete(2), EListError);
    EXPECT_THROW(list.Get(-1), EListError);
    EXPECT_THROW(list.Exchange(0, 2), EListError);
    EXPECT_THROW(list.Move(2, 0), EListError);
    EXPECT_THROW(list.SetCapacity(1), EListError);
    EXPECT_THROW(list.SetCount(-1), EListError);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
}

TEST(List, NotifiesOfItemsComingAndGoing) {
    TRecordingList list;
    list.Add(P(1));
    list.Add(nullptr);
    list.Add(P(2));
    list.Put(0, P(3));
    list.Extract(P(2));
    list.Delete(1);
    list.Clear();
    // The null item comes and goes without a notice, and Put reports the old item before the new
    // one.
    const std::vector<std::pair<int, TListNotification>> expected = {
        {1, lnAdded}, {2, lnAdded}, {1, lnDeleted}, {3, lnAdded}, {2, lnExtracted}, {3, lnDeleted}};
    EXPECT_EQ(list.Seen, expected);
}

class TCounted : public TObject {
public:
    explicit TCounted(int& alive) : FAlive(alive) { ++FAlive; }
    ~TCounted() override { --FAlive; }

private:
    int& FAlive;
};

TEST(ObjectList, FreesWhatItOwns) {
    int alive = 0;
    {
        TObjectList list;
        for (int i = 0; i < 5; ++i) list.Add(new TCounted(alive));
        EXPECT_EQ(alive, 5);
        list.Delete(0);
        list.Remove(list[0]);
        list.SetItems(0, new TCounted(alive));
        // Delete and Remove free one each, and SetItems frees the item it replaces: 5 - 1 - 1 - 1
        // + 1 = 3.
        EXPECT_EQ(alive, 3);
        // Extract gives up ownership without freeing, so the caller has to delete the object.
        TObject* kept = list.Extract(list[0]);
        EXPECT_EQ(alive, 3);
        delete kept;
        list.Move(0, 1);
    }
    EXPECT_EQ(alive, 0);

    TCounted* survivor = nullptr;
    {
        // A list made with false does not own its items, so the object outlives it.
        TObjectList list(false);
        survivor = new TCounted(alive);
        list.Add(survivor);
    }
    EXPECT_EQ(alive, 1);
    delete survivor;
}

}  // namespace
