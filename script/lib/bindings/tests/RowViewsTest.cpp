// Row views over a plain memory row: one view per row address and engine, never reaching past
// the row, and refusing everything once the rows moved or their owner went.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/Object.h"
#include "script/engine/EngineFailure.h"
#include "script/host/Registration.h"
#include "script/lib/bindings/RowViews.h"
#include "script/lib/bindings/testkit/BindingTestKit.h"
#include "script/scripter/ScriptComponent.h"

namespace {

// Three rows of four bytes, and the engine a shim making views runs in.
class RowViews : public ::testing::Test {
protected:
    RowViews() { __Scripter = Scripter.get(); }
    ~RowViews() override { __Scripter = nullptr; }
    std::uint8_t* Row(int i) { return Bytes.data() + 4 * i; }

    bindingtest::TBindingEngine Engine;
    std::unique_ptr<ROvaVuzozude> Scripter = std::make_unique<ROvaVuzozude>(nullptr);
    std::vector<std::uint8_t> Bytes = std::vector<std::uint8_t>(12, 0);
    TRowWatchers Watchers;
};

TEST_F(RowViews, OneViewPerRowAddressUntilTheEngineResets) {
    TByteArray* first = RowView(Row(0), 4, Watchers);
    EXPECT_EQ(RowView(Row(0), 4, Watchers), first);
    EXPECT_NE(RowView(Row(1), 4, Watchers), first);
    EXPECT_EQ(Watchers.Count(), 2);
    const std::size_t live = LiveObjectCount();
    Scripter->Scripter().ResetRunStage();
    EXPECT_EQ(LiveObjectCount(), live - 2);
    EXPECT_EQ(Watchers.Count(), 0) << "a freed view leaves its watchers";
    RowView(Row(0), 4, Watchers)->Put(0, 1);
    EXPECT_EQ(Bytes[0], 1);
    Scripter.reset();
    EXPECT_EQ(Watchers.Count(), 0) << "the engine's end frees its views";
}

TEST_F(RowViews, WritesKeepTheLowEightBitsAndNoIndexLeavesTheRow) {
    TByteArray* row = RowView(Row(1), 4, Watchers);
    row->Put(0, 256 + 7);
    row->Put(3, -1);
    EXPECT_EQ(Bytes[4], 7);
    EXPECT_EQ(row->Get(3), 255);
    for (int outside : {-1, 4, 1 << 30}) {
        EXPECT_THROW(row->Put(outside, 1), TZOVOrovuzFailure) << outside;
        EXPECT_THROW(row->Get(outside), TZOVOrovuzFailure) << outside;
    }
    EXPECT_EQ(Bytes[3], 0);
    EXPECT_EQ(Bytes[8], 0);
}

TEST_F(RowViews, AViewOfRowsThatMovedRefusesEverythingUntilItsAddressIsReadAgain) {
    TByteArray* row = RowView(Row(0), 4, Watchers);
    Watchers.Moved();
    EXPECT_EQ(row->Length(), 0);
    EXPECT_THROW(row->Get(0), TZOVOrovuzFailure);
    EXPECT_EQ(RowView(Row(0), 4, Watchers), row) << "the row there now";
    row->Put(1, 9);
    EXPECT_EQ(Bytes[1], 9);

    auto owner = std::make_unique<TRowWatchers>();
    TByteArray* orphan = RowView(Row(2), 4, *owner);
    owner.reset();
    EXPECT_THROW(orphan->Put(0, 1), TZOVOrovuzFailure);
    Scripter.reset();  // frees the orphan, which must not reach its gone owner
    EXPECT_EQ(Bytes[8], 0);
}

TEST_F(RowViews, NoViewIsMadeOutsideAScriptCall) {
    __Scripter = nullptr;
    EXPECT_THROW(RowView(Row(0), 4, Watchers), TZOVOrovuzFailure);
    EXPECT_EQ(Watchers.Count(), 0);
}

}  // namespace
