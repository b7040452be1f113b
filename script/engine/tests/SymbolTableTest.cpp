/*
 * Checks a symbol table through its public calls, with a fresh name list and table for each test.
 * Entries are appended, named, levelled and given values. The tests then read back ids, values and
 * cell addresses to see what lookups, memory growth, call frames, erasing and a run reset did to
 * them. An entry's id and its value cell are separate things: several entries can share a cell,
 * point at a variable outside the table or have no cell yet. Growth may move the table's own
 * cells, so addresses compared across it are read again afterwards, while ids stay valid.
 */
#include <gtest/gtest.h>

#include "script/engine/EngineFailure.h"
#include "script/engine/NameList.h"
#include "script/engine/ScriptValue.h"
#include "script/engine/SymbolTable.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/FakeValueEngine.h"
#include "framework/core/StringList.h"
#include "framework/core/VariantConvert.h"

namespace {

class SymbolTable : public ::testing::Test {
protected:
    // Runs once before the first fixture object is constructed, so the type tables are ready when
    // a Table member builds its reserved entries. SetUp would be too late, because the members
    // already exist by then.
    static void SetUpTestSuite() { InitEngineBase(); }
    // Must stay declared before Table: members are constructed in declaration order, and Table is
    // built from this list.
    TVOVNameList Names;
    TVOVSymbolTable Table{Names};

    // A routine entry chained to `length` symbols holding 0, 1, ...: the frame a call of it lays.
    std::int32_t Routine(int length) {
        const std::int32_t sub = Table.AppVariant(Variant(), true);
        Table.SetKind(sub, KindSUB);
        std::int32_t last = sub;
        for (int i = 0; i < length; ++i) {
            const std::int32_t id = Table.AppVariant(Variant(i), true);
            // The first pass links the routine entry itself to its first symbol, later passes link
            // symbol to symbol. Routine(2) gives sub -> id holding 0 -> id holding 1 -> -1, and a
            // call of it takes two frame cells, none for sub.
            Table.Rec(last).Next = id;
            last = id;
        }
        // Ends the chain. The walks in the tests below go on while the id is above 0, so -1 stops
        // them.
        Table.Rec(last).Next = -1;
        return sub;
    }
};

// The reserved entries fill ids up to 46, so the first entry a test appends is 47. True is stored
// as -1, and an id outside the table, such as -5, reads as level -1 instead of failing.
TEST_F(SymbolTable, ReservedEntries) {
    EXPECT_EQ(Table.Card(), 46);
    EXPECT_EQ(Table.MemBoundVar(), 112);
    EXPECT_EQ(Table.MemorySize(), 3200);
    EXPECT_EQ(Table.GetName(46), "NonameNamespace");
    EXPECT_EQ(Table.GetName(8), "INTEGER");
    EXPECT_EQ(Table.GetKind(1), KindTYPE);
    EXPECT_EQ(Table.GetKind(46), KindTYPE);
    EXPECT_EQ(Table.GetName(41), "_maMyBase_");
    Variant v;
    Table.GetVariant(Table.TrueID(), v);
    EXPECT_EQ(v.VBoolean, -1);
    Table.GetVariant(42, v);
    EXPECT_EQ(v.VInteger, 2);
    EXPECT_EQ(Table.GetType(0), typeVARIANT);
    EXPECT_EQ(Table.GetLevel(-5), -1);
    EXPECT_EQ(Table.GetAddr(0), &Undefined);
}

TEST_F(SymbolTable, ConstantsAreShared) {
    const std::int32_t abc = Table.CodeStringConst("abc");
    EXPECT_EQ(Table.CodeStringConst("abc"), abc);
    EXPECT_NE(Table.CodeStringConst("ABC"), abc);
    // The length is passed because a plain literal would end at the NUL and give "a". Constants
    // are compared over their full length, so "a" and "a\0b" are two entries.
    const std::int32_t withNul = Table.CodeStringConst(std::string("a\0b", 3));
    EXPECT_EQ(Table.CodeStringConst(std::string("a\0b", 3)), withNul);
    EXPECT_NE(Table.CodeStringConst("a"), withNul);
    Variant v;
    Table.GetVariant(withNul, v);
    EXPECT_EQ(v.Text().size(), 3u);

    const std::int32_t two = Table.AppVariantConst(Variant(2.0));
    EXPECT_NE(Table.AppVariantConst(Variant(7)), two);
    // The entry's type and the type of its value are set apart: 2.0 is a whole number, so the
    // entry is typed typeINT64, yet the cell still holds a double.
    EXPECT_EQ(Table.GetType(two), typeINT64);
    Table.GetVariant(two, v);
    EXPECT_EQ(v.VType, varDouble);
    // Zero and two already have reserved entries, 40 and 42, and these are returned instead of a
    // new constant being appended.
    EXPECT_EQ(Table.CodeNumberConst(Variant(0)), 40);
    EXPECT_EQ(Table.GetName(40), "0");
    EXPECT_EQ(Table.CodeNumberConst(Variant(2)), 42);
}

TEST_F(SymbolTable, LookUpFindsTheNewestOfKindAndLevel) {
    const std::int32_t level = Table.AppVariant(Undefined, true);
    std::int32_t ids[3];
    for (std::int32_t& id : ids) {
        id = Table.AppVariant(Variant(1), true);
        Table.SetName(id, "x");
        Table.SetLevel(id, level);
    }
    Table.SetKind(ids[2], KindCONST);
    // All three entries are named x at this level. The newest, ids[2], is now a constant and is
    // passed over, so ids[1] is found. The last argument makes the search ignore case; with false,
    // "X" matches nothing.
    EXPECT_EQ(Table.LookUpID("X", level, true), ids[1]);
    EXPECT_EQ(Table.LookUpID("X", level, false), 0);
    EXPECT_EQ(Table.LookUpID("x", level + 1, false), 0);
    Table.SetKind(ids[0], KindSUB);
    EXPECT_EQ(Table.LookUpSubID("x", level, false), ids[0]);
}

TEST_F(SymbolTable, LookUpsFollowRenamesMovesAndCutBacks) {
    const std::int32_t level = Table.AppVariant(Undefined, true);
    // The level entry is the last one kept. Everything appended from here on goes when EraseTail
    // cuts back to this id, so the next append gets the id that a had.
    const std::int32_t keep = Table.Card();
    const std::int32_t a = Table.AppVariant(Undefined, true);
    Table.SetName(a, "alpha");
    Table.SetLevel(a, level);
    const std::int32_t b = Table.AppVariant(Undefined, true);
    Table.SetName(b, "Alpha");
    EXPECT_EQ(Table.LookUpID("ALPHA", level, true), a);
    Table.SetLevel(b, level);  // moved into the level: the newer entry wins
    EXPECT_EQ(Table.LookUpID("ALPHA", level, true), b);
    EXPECT_EQ(Table.LookUpID("alpha", level, false), a);
    Table.SetName(b, "beta");
    EXPECT_EQ(Table.LookUpID("ALPHA", level, true), a);
    EXPECT_EQ(Table.LookUpID("beta", level, false), b);
    const std::int32_t seven = Table.CodeNumberConst(Variant(7));
    Table.EraseTail(keep);
    EXPECT_EQ(Table.LookUpID("alpha", level, false), 0);
    EXPECT_EQ(Table.LookUpID("beta", level, false), 0);
    // A new entry in an erased slot is found under its own name only.
    const std::int32_t again = Table.AppVariant(Undefined, true);
    Table.SetName(again, "gamma");
    Table.SetLevel(again, level);
    EXPECT_EQ(again, a);
    EXPECT_EQ(Table.LookUpID("alpha", level, false), 0);
    EXPECT_EQ(Table.LookUpID("gamma", level, false), again);
    EXPECT_NE(Table.CodeNumberConst(Variant(7)), again);
    EXPECT_GT(seven, 0);
    // Negative zero and zero compare equal although their bits differ, so a lookup by value has to
    // bring both to one entry.
    EXPECT_EQ(Table.CodeNumberConst(Variant(-0.0)), Table.CodeNumberConst(Variant(0.0)));
}

// An older entry renamed into a name that newer and older entries carry takes its place by id
// between them, and leaves the name it had without cutting off the entries around it.
TEST_F(SymbolTable, RenamesInTheMiddleOfANameKeepEveryOtherEntryFound) {
    const std::int32_t level = Table.AppVariant(Undefined, true);
    std::int32_t ids[5];
    const char* const names[] = {"x", "y", "y", "y", "x"};
    for (int i = 0; i < 5; ++i) {
        ids[i] = Table.AppVariant(Undefined, true);
        Table.SetName(ids[i], names[i]);
        Table.SetLevel(ids[i], level);
    }
    // The name x is now carried by ids 0, 2 and 4, and y by 1 and 3. With ids[4] turned into a
    // constant, the search for x must stop at ids[2], in the middle of the older carriers.
    Table.SetName(ids[2], "X");
    Table.SetKind(ids[4], KindCONST);
    EXPECT_EQ(Table.LookUpID("x", level, true), ids[2]);
    EXPECT_EQ(Table.LookUpID("y", level, false), ids[3]);
    Table.SetKind(ids[3], KindCONST);
    EXPECT_EQ(Table.LookUpID("y", level, false), ids[1]);
    Table.SetName(ids[2], "z");
    EXPECT_EQ(Table.LookUpID("x", level, false), ids[0]);
    EXPECT_EQ(Table.LookUpID("Z", level, true), ids[2]);
    // ids[1] gets the name z later than ids[2] did, but the higher id still wins: order follows
    // the id and not the time of renaming. ids[1] is found only after ids[2] becomes a constant.
    Table.SetName(ids[1], "z");
    EXPECT_EQ(Table.LookUpID("y", level, false), 0);
    EXPECT_EQ(Table.LookUpID("z", level, false), ids[2]);
    Table.SetKind(ids[2], KindCONST);
    EXPECT_EQ(Table.LookUpID("z", level, false), ids[1]);
}

// Covers the ways an address can be held when the block moves: sharer uses the cell of another
// entry, host points at a variable outside the block, and alias holds a value that refers to a
// cell. The first and last must follow the move, and the host address must stay.
TEST_F(SymbolTable, GrowthPacksCellsKeepsSharingAndLeavesOutsideCells) {
    Variant outside(99);
    const std::int32_t shared = Table.AppVariant(Variant("shared"), true);
    const std::int32_t sharer = Table.AppVariant(Undefined, false);
    Table.SetAddr(sharer, Table.GetAddr(shared));
    const std::int32_t host = Table.AppVariant(Undefined, false);
    Table.SetAddr(host, &outside);
    const std::int32_t alias = Table.AppVariant(Undefined, true);
    Variant aliasValue;
    Table.GetAlias(shared, aliasValue);
    Table.PutVariant(alias, aliasValue);
    int moves = 0;
    Table.OnMemoryMoved = [&] { ++moves; };
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 300; ++i) ids.push_back(Table.AppVariant(Variant(i), true));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Table.MemorySize(), 3200 + 32000);
    for (int i = 0; i < 300; ++i) {
        Variant v;
        Table.GetVariant(ids[static_cast<std::size_t>(i)], v);
        ASSERT_EQ(v.VInteger, i);
    }
    EXPECT_EQ(Table.GetAddr(sharer), Table.GetAddr(shared));
    EXPECT_TRUE(Table.IsInsideMemAddress(Table.GetAddr(shared)));
    EXPECT_EQ(Table.GetAddr(host), &outside);
    EXPECT_EQ(outside.VInteger, 99);
    Variant v;
    Table.GetVariant(alias, v);  // the alias follows its target into the new block
    EXPECT_EQ(v.Text(), "shared");
    // GetTerminal follows the alias to the cell it ends at, which must be the present cell of
    // shared and not its place in the old block.
    EXPECT_EQ(Table.GetAddr(shared) + 0, GetTerminal(Table.GetAddr(alias)));
}

TEST_F(SymbolTable, MemoryGrowsByFixedStepsThenByHalf) {
    std::vector<std::int32_t> sizes;
    Table.OnMemoryMoved = [&] { sizes.push_back(Table.MemorySize()); };
    while (sizes.size() < 5) Table.AppVariant(Variant(1), true);
    // The sizes fit the larger of two steps, 32000 more or half as much again. From 35200 the
    // fixed step gives 67200 against 52800; from 67200 the half gives 100800 against 99200, and it
    // stays ahead from there.
    EXPECT_EQ(sizes, (std::vector<std::int32_t>{35200, 67200, 100800, 151200, 226800}));
}

// Room taken for a module's symbols holds their cells as well: the memory moves once, at the
// reservation, and not while they are added; running code keeps its memory as it is.
TEST_F(SymbolTable, ReservedSymbolsGetTheirCellsAtOnce) {
    int moves = 0;
    Table.OnMemoryMoved = [&] { ++moves; };
    Table.Running = true;
    Table.Reserve(5000);
    EXPECT_EQ(Table.MemorySize(), 3200);
    Table.Running = false;
    Table.Reserve(5000);
    // One move in total also shows that the first Reserve, made while Running was set, moved
    // nothing.
    EXPECT_EQ(moves, 1);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 5000; ++i) ids.push_back(Table.AppVariant(Variant(i), true));
    EXPECT_EQ(moves, 1);
    Variant v;
    Table.GetVariant(ids.back(), v);
    EXPECT_EQ(v.VInteger, 4999);
}

TEST_F(SymbolTable, GrowthWhileRunningStopsTheRun) {
    Table.Running = true;
    try {
        // The same 300 appends force one move in the growth test above. Here that move has to be
        // refused, because running code may hold addresses into the block.
        for (int i = 0; i < 300; ++i) Table.AppVariant(Variant(i), true);
        ADD_FAILURE() << "the memory moved under running code";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Stack overflow");
    }
    Table.Running = false;
    EXPECT_EQ(Table.MemorySize(), 3200);
}

// A frame that no longer fits the frame block changes nothing: the symbols it had re-pointed get
// their cells back, and the open frames stay as they were and close in order.
TEST_F(SymbolTable, AFrameThatDoesNotFitPutsBackWhatItChanged) {
    const std::int32_t one = Routine(1), three = Routine(3);
    // Leaves two free cells. The frame of three then needs one more than there is, so it can fail
    // after its first two symbols have been re-pointed.
    for (int i = 0; i < TVOVSymbolTable::kFrameCells - 2; ++i) Table.AllocateSub(one);
    const std::int32_t first = Table.Rec(three).Next, second = Table.Rec(first).Next;
    Variant* const cells[] = {Table.GetAddr(first), Table.GetAddr(second)};
    try {
        Table.AllocateSub(three);
        ADD_FAILURE() << "the frame fitted";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Stack overflow");
    }
    EXPECT_EQ(Table.GetAddr(first), cells[0]);
    EXPECT_EQ(Table.GetAddr(second), cells[1]);
    EXPECT_EQ(Table.OpenFrameCells(), TVOVSymbolTable::kFrameCells - 2);
    for (int i = 0; i < TVOVSymbolTable::kFrameCells - 2; ++i) Table.DeallocateSub(one);
    EXPECT_EQ(Table.OpenFrameCells(), 0);
    // With the last frame closed, the symbol is back on its own cell, which still holds the 0 that
    // Routine gave it.
    EXPECT_EQ(VarToInteger(*Table.GetAddr(Table.Rec(one).Next)), 0);
    try {
        Table.DeallocateSub(one);
        ADD_FAILURE() << "a frame closed that was never opened";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Stack underflow");
    }
}

// However deep a recursion reaches into the frame block, each frame's cells start empty, keep what
// their call writes, and let it go when the frame closes; frames still open when the table goes
// release their values then.
TEST_F(SymbolTable, EveryFrameCellStartsEmptyAndIsReleased) {
    const std::int32_t sub = Routine(3);
    const std::int32_t first = Table.Rec(sub).Next, last = Table.Rec(Table.Rec(first).Next).Next;
    const int depth = 2000;
    for (int i = 0; i < depth; ++i) {
        Table.AllocateSub(sub);
        for (const std::int32_t id : {first, last}) {
            // The letter changes with the call, so a cell mixed up with a neighbouring frame's
            // shows: call 27 writes forty times 'b', call 28 'c'.
            ASSERT_EQ(Table.GetAddr(id)->VType, varEmpty) << "call " << i;
            *Table.GetAddr(id) = Variant(std::string(40, 'a' + static_cast<char>(i % 26)));
        }
    }
    // Frames close newest first. Once one is closed, the symbol's address must lead to the cell of
    // the call below, whose text the next pass checks.
    for (int i = depth - 1; i >= depth / 2; --i) {
        EXPECT_EQ(Table.GetAddr(last)->Text(), std::string(40, 'a' + static_cast<char>(i % 26)));
        Table.DeallocateSub(sub);
    }
    // 1000 frames of three cells are left, 3000 in all. The frame opened next lies where call 1000
    // had written its text, so an empty cell there shows that closing released it.
    EXPECT_EQ(Table.OpenFrameCells(), depth / 2 * 3);
    Table.AllocateSub(sub);
    EXPECT_EQ(Table.GetAddr(last)->VType, varEmpty);
}

// A routine whose entries were erased and made again (an evaluation's routine, a module compiled
// anew) under the same ids and the same chain head is framed by its new chain, every symbol of it.
TEST_F(SymbolTable, ARoutineMadeAgainIsFramedByItsNewChain) {
    // The second pass makes a longer routine under the ids of the first. A frame layout remembered
    // from the pass with two symbols would leave the last two of the four on their own cells,
    // which the address check catches.
    for (const int length : {2, 4}) {
        Table.SaveState();
        const std::int32_t sub = Routine(length);
        std::vector<Variant*> before;
        for (std::int32_t id = Table.Rec(sub).Next; id > 0; id = Table.Rec(id).Next) before.push_back(Table.GetAddr(id));
        Table.AllocateSub(sub);
        EXPECT_EQ(Table.OpenFrameCells(), length);
        std::size_t i = 0;
        for (std::int32_t id = Table.Rec(sub).Next; id > 0; id = Table.Rec(id).Next, ++i) {
            EXPECT_NE(Table.GetAddr(id), before[i]) << "symbol " << i << " of " << length;
            EXPECT_EQ(Table.GetAddr(id)->VType, varEmpty);
        }
        Table.DeallocateSub(sub);
        EXPECT_EQ(Table.OpenFrameCells(), 0);
        i = 0;
        for (std::int32_t id = Table.Rec(sub).Next; id > 0; id = Table.Rec(id).Next, ++i) EXPECT_EQ(Table.GetAddr(id), before[i]);
        Table.RestoreState();
    }
}

// Erasing empties the cell that belongs to an erased entry, but must not touch a variable the
// entry merely pointed at. The bound of the value memory is not lowered, unlike in the run reset
// below.
TEST_F(SymbolTable, EraseTailReleasesOwnCellsOnly) {
    Variant element("element");
    const std::int32_t keep = Table.Card();
    const std::int32_t own = Table.AppVariant(Variant("own"), true);
    const std::int32_t read = Table.AppVariant(Undefined, false);
    Table.SetAddr(read, &element);
    Table.SetLevel(read, -1);
    const std::int32_t bound = Table.MemBoundVar();
    Variant* ownCell = Table.GetAddr(own);
    Table.EraseTail(keep);
    EXPECT_EQ(Table.Card(), keep);
    EXPECT_EQ(Table.MemBoundVar(), bound);
    EXPECT_EQ(ownCell->VType, varEmpty);
    EXPECT_EQ(element.Text(), "element");
}

TEST_F(SymbolTable, RunStageResetEmptiesVariablesDropsTheRunsEntriesAndLeavesOutsideStorage) {
    Variant element("element");
    const std::int32_t variable = Table.AppVariant(Variant(7), true);
    const std::int32_t sub = Table.AppVariant(Variant(12), true);
    Table.SetKind(sub, KindSUB);
    Table.AppVariant(Undefined, true);  // the routine's result
    const std::int32_t self = Table.AppVariant(Variant("this"), true);
    Table.SetLevel(self, sub);
    const std::int32_t imported = Table.AppVariant(Variant("kept"), true);
    Table.SetImported(imported, true);
    const std::int32_t reference = Table.AppVariant(Undefined, false);
    Table.SetAddr(reference, &element);
    Table.SetLevel(reference, -1);
    Table.SetKind(reference, KindREF);
    const std::int32_t card = Table.Card();
    const std::int32_t bound = Table.MemBoundVar();
    // Marks where the run begins. What is appended after it is dropped by ResetRunStage, which
    // also brings the memory bound back to its value here.
    Table.InitRunStage();
    Table.AppVariant(Variant("made by the run"), true);
    Table.ResetRunStage();
    EXPECT_EQ(Table.Card(), card);
    EXPECT_EQ(Table.MemBoundVar(), bound);
    Variant v;
    Table.GetVariant(variable, v);
    EXPECT_EQ(v.VType, varEmpty);
    // Not all values are cleared: the routine entry keeps its 12, the entry at the routine's level
    // keeps "this", and the imported entry keeps its value. The plain variable is emptied.
    Table.GetVariant(sub, v);
    EXPECT_EQ(v.VInteger, 12);
    Table.GetVariant(self, v);
    EXPECT_EQ(v.Text(), "this");
    Table.GetVariant(imported, v);
    EXPECT_EQ(v.Text(), "kept");
    // The reference turns back into a plain variable and reads undefined, so it no longer leads to
    // element, whose text is left alone.
    EXPECT_EQ(Table.GetKind(reference), KindVAR);
    Table.GetVariant(reference, v);
    EXPECT_TRUE(IsUndefined(v));
    EXPECT_EQ(element.Text(), "element");
}

TEST_F(SymbolTable, EntriesWithoutACellReadEmptyAndTakeOneWhenWritten) {
    Table.IncCard();  // a front end's bare entry
    const std::int32_t id = Table.Card();
    // Starts as 1 so that the read is seen to overwrite it with empty, rather than leave it as it
    // was.
    Variant v(1);
    Table.GetVariant(id, v);
    EXPECT_EQ(v.VType, varEmpty);
    Table.PutVariant(id, Variant("x"));
    Table.GetVariant(id, v);
    EXPECT_EQ(v.Text(), "x");
}

TEST_F(SymbolTable, WritesNeverReachTheSharedEmptyValue) {
    // Without a cell of its own the entry does not keep the 5. The later write must give it a
    // cell, since writing into Undefined would change what other entries without a value read.
    const std::int32_t id = Table.AppVariant(Variant(5), false);
    Variant v(1);
    Table.GetVariant(id, v);
    EXPECT_EQ(v.VType, varEmpty);
    Table.PutVariant(id, Variant(3));
    EXPECT_EQ(Undefined.VType, varEmpty);
    Table.GetVariant(id, v);
    EXPECT_EQ(v.VInteger, 3);
}

}  // namespace

namespace {

TEST_F(SymbolTable, DumpListsEntriesCountsAndNames) {
    const std::int32_t number = Table.AppVariantConst(Variant(7));
    const std::int32_t local = Table.AppVariant(Undefined, false);
    Table.SetName(local, "AVeryLongLocalName");
    Table.SetLocal(local);
    TFakeValueEngine values;
    TStringList lines;
    lines.SetText(Table.DumpText(values));
    const std::string header = "____N|        Name|Knd|L|          Type|Misc| Cnt|Rn| Next|Level|Md|  Pos|   Addr|Value";
    const int card = Table.Card();
    ASSERT_EQ(lines.Count(), card + 11 + Names.Count());
    EXPECT_EQ(lines[0], header);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].substr(0, 6), "    0|");
    EXPECT_EQ(lines[2 + 46].substr(0, 23), "   46|NonameNamesp|TYP|");
    // A constant shows its kind, type, offset in the value memory and value; a local entry
    // without a cell of its own shows "***".
    const std::string constant = lines[2 + number];
    EXPECT_EQ(constant.substr(0, 22), "   47|           7|CON");
    EXPECT_EQ(constant.substr(constant.size() - 2), "|7") << constant;
    const std::string named = lines[2 + local];
    EXPECT_EQ(named.substr(0, 24), "   48|AVeryLongLoc|VAR|L") << named;
    EXPECT_EQ(named.substr(named.size() - 4), "|***") << named;
    EXPECT_EQ(lines[card + 3], "");
    EXPECT_EQ(lines[card + 4], header);
    // The count from the table's creation, still 46 although two entries have been added since.
    // The MemBoundVar line, in contrast, shows the present bound.
    EXPECT_EQ(lines[card + 7], "CreateCard 46");
    EXPECT_EQ(lines[card + 8], "MemBoundVar " + std::to_string(Table.MemBoundVar()));
    EXPECT_EQ(lines[card + 11], "    0 ");
    EXPECT_EQ(lines[card + 12], "    1 Create");
    EXPECT_EQ(lines.Text().substr(lines.Text().size() - 2), "\r\n");
}

TEST_F(SymbolTable, DumpOfAFreshTableEndsWithTheCreationCounts) {
    TFakeValueEngine values;
    TStringList lines;
    lines.SetText(Table.DumpText(values));
    EXPECT_EQ(lines[46 + 7], "CreateCard 46");
    EXPECT_EQ(lines[46 + 8], "MemBoundVar 112");
}

}  // namespace
