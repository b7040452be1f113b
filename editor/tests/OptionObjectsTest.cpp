// The editor's option objects: declared defaults, clamped ranges, one notification per change
// and per Assign, changes of owned objects told as the owner's own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorBars.h"
#include "editor/EditorCaret.h"
#include "editor/EditorMargin.h"
#include "editor/EditorMarks.h"
#include "editor/EditorSpeed.h"
#include "editor/EditorViewInfo.h"
#include "editor/EditorWrapOption.h"
#include "framework/core/Properties.h"

namespace {

// Counts notifications and keeps the last sender, so one listener can watch several objects in
// turn if Count is reset between them.
struct Listener : TObject {
    int Count = 0;
    TObject* Sender = nullptr;
    void Changed(TObject* sender) {
        ++Count;
        Sender = sender;
    }
    void Watch(TNotifyPersistent& object) { object.OnChange.Bind<&Listener::Changed>(this); }
};

TEST(OptionObjects, DeclaredDefaultsAreTheConstructedValues) {
    // Held by their common base, so the properties are found through each object's runtime class
    // type.
    std::vector<std::unique_ptr<TPersistent>> objects;
    objects.push_back(std::make_unique<TEditorCaret>());
    objects.push_back(std::make_unique<TEditorCursors>());
    objects.push_back(std::make_unique<TEditorMargin>());
    objects.push_back(std::make_unique<TEditorMark>());
    objects.push_back(std::make_unique<TEditorRuler>());
    objects.push_back(std::make_unique<TEditorLeftbar>());
    objects.push_back(std::make_unique<TEditorImagebar>());
    objects.push_back(std::make_unique<TEditorSpeed>());
    objects.push_back(std::make_unique<TEditorWrapOption>());
    objects.push_back(std::make_unique<TEditorViewInfo>());
    int checked = 0;
    for (const auto& object : objects) {
        for (const TPropInfo* prop : GetPropList(object->ClassType())) {
            // A property without a declared default has nothing to compare with and is not
            // counted.
            if (prop->Default == NoDefault) continue;
            EXPECT_EQ(GetOrdProp(object.get(), *prop), prop->Default) << object->ClassType()->Name << "." << prop->Name;
            ++checked;
        }
    }
    // Keeps the loops from passing empty: if the property lists came back short, no comparison
    // would fail, but this count would.
    EXPECT_GT(checked, 50);
    TEditorCaret caret;
    // The text form gives the cursor as a number and the drag mode by its enum name.
    EXPECT_EQ(GetPropText(caret.Cursors(), "DefaultCursor"), "-4");
    EXPECT_EQ(GetPropText(&caret, "SelDragMode"), "dmAutomatic");
}

// One property under test, reached through a setter and a getter so that properties of different
// classes fit one table.
struct TClampCase {
    const char* Name;
    std::function<void(int)> Set;
    std::function<int()> Get;
    std::vector<std::pair<int, int>> Stores;  // value given, value stored
};

TEST(OptionObjects, SettersClampToTheirRanges) {
    // The lambdas below capture these objects by reference, so they must be declared before the
    // table and live as long as it does.
    TEditorCaret caret;
    TEditorRuler ruler;
    TEditorLeftbar leftbar;
    TEditorMargin margin;
    TEditorImagebar imagebar;
    // Besides limiting the range, some setters round: a tab count of 5 becomes 4 and 9 becomes 8,
    // while 1 is raised to 2. The gauge range turns 7 and 9 into 8, and 12 into 10.
    const std::vector<TClampCase> cases = {
        {"TabSpaceCount", [&](int v) { caret.SetTabSpaceCount(v); }, [&] { return caret.TabSpaceCount(); },
         {{5, 4}, {1, 2}, {3, 2}, {7, 6}, {9, 8}, {6, 6}}},
        {"GaugeRange", [&](int v) { ruler.SetGaugeRange(v); }, [&] { return ruler.GaugeRange(); }, {{9, 8}, {12, 10}, {7, 8}}},
        {"Column", [&](int v) { leftbar.SetColumn(v); }, [&] { return leftbar.Column(); }, {{0, 1}, {20, 8}, {5, 5}}},
        {"LeftMargin", [&](int v) { leftbar.SetLeftMargin(v); }, [&] { return leftbar.LeftMargin(); }, {{-1, 0}, {101, 100}}},
        {"Left", [&](int v) { margin.SetLeft(v); }, [&] { return margin.Left(); }, {{-5, 0}, {500, 100}}},
        {"Line", [&](int v) { margin.SetLine(v); }, [&] { return margin.Line(); }, {{-5, 0}, {50, 50}}},
        {"DigitWidth", [&](int v) { imagebar.SetDigitWidth(v); }, [&] { return imagebar.DigitWidth(); }, {{200, 100}, {-3, 0}}},
    };
    for (const auto& c : cases) {
        // The pairs run in order on the same object, so each starts from the value the one before
        // it left.
        for (const auto& [given, stored] : c.Stores) {
            c.Set(given);
            EXPECT_EQ(c.Get(), stored) << c.Name << " " << given;
        }
    }
}

TEST(OptionObjects, NotifyOnlyWhenAValueChanges) {
    TEditorCaret caret;
    Listener listener;
    listener.Watch(caret);
    // 5 is stored as 4, so setting 4 next is no change: the comparison is with the stored value,
    // not with the one last given.
    caret.SetTabSpaceCount(5);
    EXPECT_EQ(listener.Count, 1);
    caret.SetTabSpaceCount(4);
    caret.AutoIndent = false;  // a plain switch tells nobody
    EXPECT_EQ(listener.Count, 1);
    caret.SetStyle(csBrief);
    EXPECT_EQ(listener.Count, 2);

    TEditorCaret other;
    other.SetTabSpaceCount(2);
    other.SoftTab = true;
    other.Cursors()->DefaultCursor = crDefault;
    // Tab count, switch and the owned cursors are all copied under one notification. Style returns
    // to csDefault because other never changed it.
    caret.Assign(&other);
    EXPECT_EQ(listener.Count, 3);
    EXPECT_EQ(caret.TabSpaceCount(), 2);
    EXPECT_TRUE(caret.SoftTab);
    EXPECT_EQ(caret.Cursors()->DefaultCursor, crDefault);
    EXPECT_EQ(caret.Style(), csDefault);

    TEditorViewInfo view;
    listener.Watch(view);
    listener.Count = 0;
    // Only the first of the two quotes is kept, so setting that single quote again changes nothing
    // and the count stays at 1.
    view.SetQuotation("'\"");
    EXPECT_EQ(view.Quotation(), "'");
    view.SetQuotation("'");
    EXPECT_EQ(listener.Count, 1);
}

TEST(OptionObjects, ChangesOfOwnedObjectsAreTheOwnersOwn) {
    TEditorMarks marks;
    Listener listener;
    listener.Watch(marks);
    // The change is made on the owned underline mark, but the listener hears it once, with marks
    // as the sender.
    marks.Underline()->SetVisible(true);
    EXPECT_EQ(listener.Count, 1);
    EXPECT_EQ(listener.Sender, &marks);

    TEditorMarks other;
    other.EofMark()->SetColor(clRed);
    other.RetMark()->SetVisible(true);
    // Two marks differ in other, and the underline goes back to hidden, yet the owner notifies
    // once.
    marks.Assign(&other);
    EXPECT_EQ(listener.Count, 2);
    EXPECT_EQ(marks.EofMark()->Color(), clRed);
    EXPECT_TRUE(marks.RetMark()->Visible());
    EXPECT_FALSE(marks.Underline()->Visible());

    TEditorViewInfo view;
    listener.Watch(view);
    listener.Count = 0;
    view.Colors()->Ank()->SetColor(clBlue);
    // A lower bound only: the test fixes that the change arrives and who sends it, not how often
    // it is told.
    EXPECT_GE(listener.Count, 1);
    EXPECT_EQ(listener.Sender, &view);
}

}  // namespace
