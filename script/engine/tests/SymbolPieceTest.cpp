// The symbol piece of a compiled module: its bytes, and loading it into another engine shifted.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/MemoryStream.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/TypeTables.h"
#include "script/engine/tests/ClassEngineStandIn.h"

namespace {

const std::string kLong(300, 'q');

// A module's symbols: a global with its root member, a long string constant, a routine at the
// root starting at row 7 with one parameter, a library routine (row 0), a class K nested in the
// root with a field, and a variable of K whose Next is -1.
class SymbolPiece : public ::testing::Test {
protected:
    // The reserved entries of a table follow the type tables, so they are made first.
    static void SetUpTestSuite() { InitEngineBase(); }
    void SetUp() override {
        TVOVClassRec* root = Source.Classes.FindClass(Source.Root());
        Global = Source.Symbol("g", KindVAR, Source.Root());
        root->AddField(Global, 0);
        Text = Source.Symbol("t", KindCONST, Source.Root(), typeSTRING);
        Source.Symbols.PutVariant(Text, Variant(kLong));
        Routine = Source.Routine("f", Source.Root(), {typeINTEGER});
        Source.Symbols.PutVariant(Routine, Variant(7));
        root->AddMethod(Routine, 0);
        Library = Source.Routine("lib", Source.Root());
        Source.Symbols.PutVariant(Library, Variant(0));
        root->AddMethod(Library, 0);
        TVOVClassRec* k = Source.Class("K");
        Class = k->ClassID;
        k->AddField(Source.Symbol("n", KindVAR, Class, typeINTEGER), 0);
        Typed = Source.Symbol("v", KindVAR, Class, Class);
        Source.Symbols.Rec(Typed).Next = -1;
        Source.Symbols.Rec(Typed).TypeNameIndex = Source.Symbols.GetNameIndex(Class);
        Last = Source.Symbols.Card();
    }

    // The piece of ids 47..Last loaded into a table already holding `extra` ids past the reserved
    // ones, with the row delta.
    void LoadShifted(std::int32_t extra, std::int32_t rowDelta) {
        TMemoryStream stream;
        Source.Symbols.SaveToStream(stream, 47, Last, Source);
        stream.SetPosition(0);
        for (std::int32_t i = 0; i < extra; ++i) Target.Symbol("x" + std::to_string(i), KindVAR, Target.Root());
        Target.Symbols.LoadFromStream(stream, extra, rowDelta, Target);
        EXPECT_EQ(stream.Position(), stream.Size());
    }

    TClassEngineStandIn Source;
    TClassEngineStandIn Target;
    std::int32_t Global = 0, Text = 0, Routine = 0, Library = 0, Class = 0, Typed = 0, Last = 0;
};

}  // namespace

TEST_F(SymbolPiece, LoadedUnshiftedTheEntriesNamesAndValuesAreTheSame) {
    LoadShifted(0, 0);
    TVOVSymbolTable& loaded = Target.Symbols;
    ASSERT_EQ(loaded.Card(), Last);
    for (std::int32_t id = 47; id <= Last; ++id) {
        SCOPED_TRACE(id);
        const TVOVSymbolRec& a = Source.Symbols.Rec(id);
        const TVOVSymbolRec& b = loaded.Rec(id);
        EXPECT_EQ(loaded.GetName(id), Source.Symbols.GetName(id));
        EXPECT_EQ(std::tie(a.Kind, a.Level, a.Next, a.Type, a.Count, a.Position, a.Rank),
                  std::tie(b.Kind, b.Level, b.Next, b.Type, b.Count, b.Position, b.Rank));
        EXPECT_NE(b.Addr, nullptr);
    }
    Variant v;
    loaded.GetVariant(Text, v);
    EXPECT_EQ(v.Text(), kLong);
    loaded.GetVariant(Routine, v);
    EXPECT_EQ(v.VInteger, 7);
    const TVOVClassRec* root = Target.Classes.FindClass(Target.Root());
    EXPECT_NE(root->MemberList.GetMemberRecByID(Global), nullptr);
    EXPECT_NE(root->MemberList.GetMemberRecByID(Routine), nullptr);
    const TVOVClassRec* k = Target.Classes.FindClass(Class);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->Name, "K");
    EXPECT_EQ(k->MemberList.Count(), 1);
    EXPECT_EQ(root->FindNestedClassID(loaded.GetNameIndex(Class)), Class);
}

TEST_F(SymbolPiece, LoadedShiftedIdsAboveTheRootMoveAndRowsAboveZeroToo) {
    LoadShifted(100, 30);
    const TVOVSymbolTable& loaded = Target.Symbols;
    EXPECT_EQ(loaded.Card(), Last + 100);
    EXPECT_EQ(loaded.GetLevel(Global + 100), 46);          // the root stays
    EXPECT_EQ(loaded.GetLevel(Typed + 100), Class + 100);  // a loaded id moves
    EXPECT_EQ(loaded.GetType(Typed + 100), Class + 100);
    EXPECT_EQ(loaded.Rec(Typed + 100).Next, -1);
    // The names before the piece's own moved them in the name list.
    EXPECT_EQ(loaded.NameList().Get(loaded.Rec(Typed + 100).TypeNameIndex), "K");
    EXPECT_EQ(loaded.GetType(Text + 100), typeSTRING);  // a base type stays
    Variant v;
    Target.Symbols.GetVariant(Routine + 100, v);
    EXPECT_EQ(v.VInteger, 37);
    Target.Symbols.GetVariant(Library + 100, v);
    EXPECT_EQ(v.VInteger, 0);  // a library routine keeps row 0
    EXPECT_NE(Target.Classes.FindClass(Class + 100), nullptr);
}

TEST_F(SymbolPiece, LoadingNeverShrinksTheValueMemory) {
    Target.Symbols.ReallocateMem(1 << 20);
    const std::int32_t size = Target.Symbols.MemorySize();
    LoadShifted(0, 0);
    EXPECT_GE(Target.Symbols.MemorySize(), size);
}

TEST_F(SymbolPiece, TheStoredBytes) {
    TClassEngineStandIn engine;
    const std::int32_t c = engine.Symbol("c", KindCONST, 0, typeSTRING);
    engine.Symbols.PutVariant(c, Variant(std::string(256, 'z')));
    engine.Symbols.Rec(c).Position = 0x0102;
    TMemoryStream stream;
    engine.Symbols.SaveToStream(stream, c, c, engine);
    std::string expected("\x2F\0\0\0" "\x2F\0\0\0" "\0\0\0\0", 12);  // First, Last, MaxLocals
    std::string entry(54, '\0');
    entry[4] = '\x02', entry[5] = '\x01';                          // Position
    entry[16] = static_cast<char>(engine.Symbols.GetNameIndex(c));  // NameIndex
    entry[20] = static_cast<char>(typeSTRING);                     // Type
    entry[32] = static_cast<char>(KindCONST);                      // Kind
    entry.replace(36, 4, "\xFF\xFF\xFF\xFF");                      // Module: none
    expected += entry + std::string("\x06\x01" "c", 3);            // the name, short form
    expected += std::string("\0\0\0\0", 4);                         // no class records
    expected += std::string("\x00\x01\0\0", 4);                     // the value's type, 256
    expected += std::string("\x0C\x00\x01\0\0", 5) + std::string(256, 'z');  // long form: byte 12
    EXPECT_EQ(std::string(stream.Bytes()), expected);
}

TEST_F(SymbolPiece, DamagedPiecesLeaveTheTableAsItWas) {
    TMemoryStream good;
    Source.Symbols.SaveToStream(good, 47, Last, Source);
    const std::string bytes(good.Bytes());
    const std::int64_t entries = 12;
    const struct {
        const char* Name;
        std::int64_t Offset;
        std::int32_t Value;
    } damages[] = {
        {"first among the reserved ids", 0, 40},
        {"last far past the stream", 4, 1 << 30},
        {"too many locals", 8, 1 << 30},
        {"kind past the kinds", entries + 32, 40},
        {"level past the loaded ids", entries + 12, 5000},
        {"type naming no host definition", entries + 20, -77},
        {"negative count", entries + 24, -1},
        {"calling convention past the conventions", entries + 40, 9},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.Name);
        std::string damaged = bytes;
        for (int i = 0; i < 4; ++i) damaged[static_cast<std::size_t>(damage.Offset + i)] = static_cast<char>(damage.Value >> (8 * i));
        TClassEngineStandIn target;
        TMemoryStream stream;
        stream.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
        stream.SetPosition(0);
        const std::int32_t card = target.Symbols.Card();
        const int classes = target.Classes.Count();
        EXPECT_THROW(target.Symbols.LoadFromStream(stream, 0, 0, target), TZOVOrovuzFailure);
        EXPECT_EQ(target.Symbols.Card(), card);
        EXPECT_EQ(target.Classes.Count(), classes);
        EXPECT_EQ(target.Classes.FindClass(target.Root())->MemberList.Count(), 0);
    }
    // Cut anywhere: the stream's read error or a refusal, and nothing stays.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
        SCOPED_TRACE(cut);
        TClassEngineStandIn target;
        TMemoryStream stream;
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(cut));
        stream.SetPosition(0);
        EXPECT_ANY_THROW(target.Symbols.LoadFromStream(stream, 0, 0, target));
        EXPECT_EQ(target.Symbols.Card(), 46);
        EXPECT_EQ(target.Classes.Count(), 1);
        EXPECT_EQ(target.Classes.FindClass(target.Root())->MemberList.Count(), 0);
    }
}
