// Collections: items, identities, order, update notification, assignment, paths.
#include <gtest/gtest.h>

#include <set>

#include "Widget.h"
#include "framework/core/ConvertError.h"
#include "framework/core/ListErrors.h"

namespace {

class TCountingCollection : public TCollection {
public:
    using TCollection::TCollection;
    std::vector<TCollectionItem*> Updates;

protected:
    void Update(TCollectionItem* item) override { Updates.push_back(item); }
};

// An item that is whole once its own constructor ran; its collection notes, at each update,
// whether every item it holds was whole then.
std::set<const TCollectionItem*> WholeItems;

class TWholeItem : public TCollectionItem {
    TESS_CLASS(TWholeItem)
public:
    explicit TWholeItem(TCollection* collection) : TCollectionItem(collection) { WholeItems.insert(this); }
    ~TWholeItem() override { WholeItems.erase(this); }
};

const TClassInfo& TWholeItem::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TWholeItem>("TWholeItem", &TCollectionItem::StaticClass());
    return info;
}

class TCheckingCollection : public TCollection {
public:
    TCheckingCollection() : TCollection(&TWholeItem::StaticClass()) {}
    std::vector<bool> UpdatesSawWholeItems;

protected:
    void Update(TCollectionItem*) override {
        bool whole = true;
        for (int i = 0; i < Count(); ++i) whole = whole && WholeItems.contains(Items(i));
        UpdatesSawWholeItems.push_back(whole);
    }
};

TWidgetItem* Item(TCollection& c, int i) { return static_cast<TWidgetItem*>(c.Items(i)); }

TEST(Collection, AddInsertDeleteKeepOrderAndIds) {
    TCollection c(&TWidgetItem::StaticClass());
    auto* a = static_cast<TWidgetItem*>(c.Add());
    auto* b = static_cast<TWidgetItem*>(c.Add());
    auto* first = static_cast<TWidgetItem*>(c.Insert(0));
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Items(0), first);
    EXPECT_EQ(b->Index(), 2);
    EXPECT_EQ(std::vector<int>({a->ID(), b->ID(), first->ID()}), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(c.FindItemID(1), b);
    c.Delete(1);  // a
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.FindItemID(0), nullptr);
    EXPECT_EQ(c.Add()->ID(), 3);  // identities are never reused
    b->SetIndex(0);
    EXPECT_EQ(c.Items(0), b);
    EXPECT_EQ(b->Collection(), &c);
    EXPECT_EQ(b->DisplayName(), "TWidgetItem");
    EXPECT_THROW(c.Items(3), EListError);
    EXPECT_THROW(c.Items(-1), EListError);
    EXPECT_THROW(c.Delete(5), EListError);
    EXPECT_EQ(c.ItemClass(), &TWidgetItem::StaticClass());
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}

TEST(Collection, UpdateComesOncePerBatchAndPerChangeOutsideOne) {
    TCountingCollection c(&TWidgetItem::StaticClass());
    c.Add();
    c.Add();
    EXPECT_EQ(c.Updates.size(), 2u);
    c.Updates.clear();
    c.BeginUpdate();
    c.BeginUpdate();
    c.Add();
    c.Delete(0);
    c.EndUpdate();
    EXPECT_TRUE(c.Updates.empty());
    c.EndUpdate();
    EXPECT_EQ(c.Updates, std::vector<TCollectionItem*>{nullptr});
    c.Updates.clear();
    c.Items(0)->SetDisplayName("x");  // an item's own change names the item
    EXPECT_EQ(c.Updates, std::vector<TCollectionItem*>{c.Items(0)});
    c.Updates.clear();
    c.Clear();
    EXPECT_EQ(c.Updates, std::vector<TCollectionItem*>{nullptr});
}

// A collection that shows its items (a list view's columns, a header's sections) reads their
// members when told of a new one: the item must be whole by then.
TEST(Collection, UpdatesSeeANewItemOnlyOnceItIsWhole) {
    TCheckingCollection c;
    c.Add();
    c.Insert(0);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.UpdatesSawWholeItems, std::vector<bool>({true, true, true}));  // Insert moves the item too
}

TEST(Collection, AssignCopiesTheItems) {
    TCollection source(&TWidgetItem::StaticClass()), dest(&TWidgetItem::StaticClass());
    static_cast<TWidgetItem*>(source.Add())->Caption = "one";
    static_cast<TWidgetItem*>(source.Add())->Value = 2;
    dest.Add();
    dest.Add();
    dest.Add();
    dest.Assign(&source);
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(Item(dest, 0)->Caption, "one");
    EXPECT_EQ(Item(dest, 1)->Value, 2);
    TFont font;
    EXPECT_THROW(dest.Assign(&font), EConvertError);
    TCollection plain(&TCollectionItem::StaticClass());
    plain.Add();
    EXPECT_THROW(dest.Assign(&plain), EConvertError);  // a plain item cannot be copied into a widget item
}

TEST(Collection, NamePathFollowsTheOwnerAndItsProperty) {
    TWidget widget(nullptr);
    widget.SetName("Root1");
    widget.Items()->Add();
    widget.Items()->Add();
    EXPECT_EQ(widget.Items()->GetNamePath(), "Root1.Items");
    EXPECT_EQ(widget.Items()->Items(1)->GetNamePath(), "Root1.Items[1]");
    TCollection loose(&TWidgetItem::StaticClass());
    EXPECT_EQ(loose.GetNamePath(), "TCollection");
    TCollection wrongKind(&TWidget::StaticClass());
    EXPECT_THROW(wrongKind.Add(), EConvertError);
}

}  // namespace
