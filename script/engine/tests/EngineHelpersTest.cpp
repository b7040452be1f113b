/*
 * Pins down the small helpers the script engine is built on: text and number parsing, shifts and
 * bits, arrays, aliases, dates, text files, message reporting and the kinds of failure. Most tests
 * call a helper with edge values and compare the exact result or message. The file tests run in a
 * temporary folder that their fixture makes and removes. The message test swaps the process-wide
 * reporter for a recording one and must put the system reporter back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/ConvertError.h"
#include "framework/core/List.h"
#include "framework/core/MathErrors.h"
#include "framework/core/StringList.h"
#include "framework/core/TypeInfo.h"
#include "framework/core/VariantArray.h"
#include "framework/core/VariantErrors.h"
#include "framework/platform/Files.h"
#include "script/engine/EngineArrays.h"
#include "script/engine/EngineBits.h"
#include "script/engine/EngineDates.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStrings.h"
#include "script/engine/EngineTextFiles.h"
#include "script/engine/MessageReporter.h"
#include "script/engine/ScriptValue.h"
#include "framework/core/VariantOps.h"
#include <functional>

namespace {

TEST(EngineStrings, HelpersAndTheirMessages) {
    // Norm brings the text to the given width: shorter text is padded on the left, longer text is
    // cut on the right.
    EXPECT_EQ(Norm("abc", 5), "  abc");
    EXPECT_EQ(Norm("abcdef", 3), "abc");
    EXPECT_TRUE(StrEql("Create", "cREATE"));
    EXPECT_FALSE(StrEql("ab", "abc"));
    // No character of an empty text fails the test, so a caller that needs at least one digit must
    // check for emptiness itself.
    EXPECT_TRUE(IsDigits(""));
    EXPECT_FALSE(IsDigits("1a"));
    // Only the characters are tested, not their order, so even "+-e" passes. A true result does
    // not promise that the text converts to a number.
    for (const char* numeric : {"1e5", "-.5", "+-e"}) EXPECT_TRUE(IsNumericString(numeric)) << numeric;
    for (const char* other : {"", "0x1F", " 1"}) EXPECT_FALSE(IsNumericString(other)) << other;
    EXPECT_EQ(ChPos('c', "abc"), 3);
    EXPECT_EQ(ChPos('z', "abc"), 0);
    // 32 ones fill every bit of a 32-bit integer, which reads as -1. A 33rd digit no longer fits
    // and is refused below.
    EXPECT_EQ(StringToBinary(std::string(32, '1')), -1);
    EXPECT_EQ(StringToBinary("101"), 5);
    EXPECT_EQ(StringToOctal("777"), 511);
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[] { StringToBinary(std::string(33, '1')); }, "Incorrect value"},
        {[] { StringToBinary("102"); }, "Incorrect binary constant"},
        {[] { StringToOctal("8"); }, "Incorrect octal constant"},
    };
    // These failures must be framework exceptions but not engine failures. An engine failure is an
    // Exception too, so its handler has to stand first to tell them apart.
    for (const auto& [run, message] : failures) {
        try {
            run();
            ADD_FAILURE() << message;
        } catch (const TZOVOrovuzFailure&) {
            ADD_FAILURE() << "raised as an engine failure: " << message;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(EngineBits, ShiftsBitsAndSorting) {
    const struct {
        std::int32_t A, B;
        std::int32_t Expected;
    } shifts[] = {{-8, 1, -4}, {-1, 40, -1}, {8, 33, 4}, {8, 1, 4}, {-8, 0, -8}, {-2147483647 - 1, 31, -1}};
    for (const auto& c : shifts) {
        const Variant v = _Shr(c.A, c.B);
        ASSERT_EQ(v.VType, varInteger) << c.A << " " << c.B;
        EXPECT_EQ(v.VInteger, c.Expected) << c.A << " " << c.B;
    }
    // This comparison holds only because the framework's NaN is a value that equals itself; an
    // IEEE not-a-number would fail it.
    EXPECT_EQ(_Shr(-8, -1).VDouble, NaN);

    std::int32_t x = 0;
    // Bit numbers wrap at 32 as well: 33 sets bit 1, which makes x 2.
    SetBit(x, 33);
    EXPECT_EQ(x, 2);
    EXPECT_TRUE(TestBit(x, 1));
    ClearBit(x, 1);
    EXPECT_EQ(x, 0);
    x = 0x12345678;
    AdjustEnum(x);
    // AdjustEnum keeps the lowest byte and clears the three above it.
    EXPECT_EQ(x, 0x78);
    EXPECT_EQ(CompareIntegers(3, 2), 1);

    struct Item {
        int Key, Order;
    } items[] = {{3, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}};
    TList list;
    for (Item& item : items) list.Add(&item);
    // Both bounds are included. Keys 1, 2, 1 at positions 1 to 3 become 1, 1, 2, while keys 3 and
    // 0 at the ends stay, though a full sort would move them. Subtracting cannot overflow with
    // keys this small.
    SortList(list, [](void* a, void* b) { return static_cast<Item*>(a)->Key - static_cast<Item*>(b)->Key; }, 1, 3);
    std::vector<int> order;
    for (int i = 0; i < list.Count(); ++i) order.push_back(static_cast<Item*>(list.Get(i))->Order);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 3, 2, 4}));  // only items 1..3, equal keys in order
}

TEST(EngineArrays, BoundsAreCheckedAndSetsBecomeNames) {
    Variant v;
    // These are the highest indexes, counted from 0, so the array has 2 by 3 elements and (1, 2)
    // is the last, at flat index 5.
    const std::int32_t highs[] = {1, 2};
    ArrayCreate(highs, v);
    const std::int32_t at[] = {1, 2};
    ArrayPut(v, at, 5);
    EXPECT_EQ(VarArrayFlat(v, 5).VInteger, 5);
    EXPECT_EQ(ArrayGet(v, at).VInteger, 5);
    // The first index is one past its highest value, 1, while the second is valid, so a single bad
    // index must be enough.
    const std::int32_t outside[] = {2, 0};
    try {
        ArrayGet(v, outside);
        ADD_FAILURE();
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_STREQ(e.what(), "Index out of range");
    }

    static const char* const names[] = {"fsBold", "fsItalic", "fsUnderline"};
    static constexpr TTypeInfo element = EnumTypeInfo("TFontStyle", names);
    static constexpr TTypeInfo set = SetTypeInfo("TFontStyles", element);
    // Bits 0 and 2 are set, so the result holds names 0 and 2 in bit order and replaces the array
    // that v held.
    SetToVariantArray(0b101, set, v);
    ASSERT_EQ(VarArrayElementCount(v), 2);
    EXPECT_EQ(VarArrayFlat(v, 0).Text(), "fsBold");
    EXPECT_EQ(VarArrayFlat(v, 1).Text(), "fsUnderline");
}

TEST(EngineValues, PredicatesAndAliases) {
    Variant target(3);
    Variant first, second;
    CreateAlias(&target, first);
    CreateAlias(&first, second);
    EXPECT_TRUE(IsAlias(second));
    // second leads to first and first to target; GetTerminal follows the whole chain, not just one
    // step.
    EXPECT_EQ(GetTerminal(&second), &target);
    EXPECT_TRUE(IsUndefined(Variant::Null()));
    EXPECT_TRUE(IsNumber(Variant(1.0)));
    EXPECT_FALSE(IsNumber(Variant::Currency(1)));
    const std::int32_t bounds[] = {0, 0};
    EXPECT_TRUE(IsVBArray(VarArrayCreate(bounds)));
    Variant text("abc");
    Variant copy = text;
    // A copy shares the text and counts as a second holder; clearing it gives up that share only.
    EXPECT_EQ(GetRefCount(text), 2);
    ClearVar(&copy);
    EXPECT_EQ(GetRefCount(text), 1);
}

TEST(EngineDates, EcmaTimeBothWays) {
    // Day 25569 is 1970-01-01, the zero of the script time, and half a day is 43200000
    // milliseconds.
    EXPECT_EQ(DelphiDateTimeToEcmaTime(25569.5), 43200000);
    // One day earlier plus a quarter: -86400000 + 21600000 is -64800000, the value converted back
    // below.
    EXPECT_EQ(DelphiDateTimeToEcmaTime(25568.25), -86400000 + 21600000);
    EXPECT_EQ(EcmaTimeToDelphiDateTime(Variant(43200000.0)), 25569.5);
    EXPECT_EQ(EcmaTimeToDelphiDateTime(Variant(86400000.0 * 365)), 25569.0 + 365);
    // Before 1970 the time of day still counts forward from midnight, and both ways agree.
    EXPECT_EQ(EcmaTimeToDelphiDateTime(Variant(-64800000.0)), 25568.25);
    EXPECT_EQ(EcmaTimeToDelphiDateTime(Variant(-1.0)), EncodeDate(1969, 12, 31) + EncodeTime(23, 59, 59, 999));
    // Before 1899-12-30 a date value's fraction counts forward too: -1.25 is 1899-12-29 06:00.
    EXPECT_EQ(DelphiDateTimeToEcmaTime(-1.25), DelphiDateTimeToEcmaTime(EncodeDate(1899, 12, 29)) + 21600000);
    EXPECT_EQ(EcmaTimeToDelphiDateTime(Variant(double(DelphiDateTimeToEcmaTime(-1.25)))), -1.25);
    // Values far outside the date range must raise an error in both directions instead of giving a
    // wrong date.
    EXPECT_THROW(EcmaTimeToDelphiDateTime(Variant(1e300)), EConvertError);
    EXPECT_THROW(DelphiDateTimeToEcmaTime(1e300), EConvertError);
    const double hours = GetGMTDifference();
    EXPECT_EQ(hours * 4, static_cast<int>(hours * 4));  // zones are whole quarter hours
}

// Gives each file test an empty folder. The folder's name can recur, so SetUp removes leftovers
// before creating it, and TearDown deletes it again.
class EngineTextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() / ("engine-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(Folder);
        // The dot in this folder's name checks that an extension is looked for in the file name
        // only.
        std::filesystem::create_directories(Folder / "dir.v1");
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::string Path(const std::string& name) const { return (Folder / name).string(); }
    std::filesystem::path Folder;
};

TEST_F(EngineTextFiles, BackUpNamesAndCopies) {
    // The tilde goes before the extension, of which three characters are kept, so "json5" becomes
    // "~jso". A name without an extension gets ".~".
    const std::pair<std::string, std::string> names[] = {
        {"a.txt", "a.~txt"}, {"report", "report.~"}, {"a.json5", "a.~jso"}, {"dir.v1/notes", "dir.v1/notes.~"},
    };
    for (const auto& [name, backup] : names) EXPECT_EQ(BackUpFileName(name), backup);
    SaveStringToTextFile("one\ntwo", Path("dir.v1/notes"));
    BackUpTextFile(Path("dir.v1/notes"));
    // The lines were given with a bare line feed and no final break, yet the file has CR LF after
    // each line, the last included.
    EXPECT_EQ(platform::ReadWholeFile(Path("dir.v1/notes.~")), "one\r\ntwo\r\n");
}

TEST_F(EngineTextFiles, IniFileReadsWritesAndSaves) {
    SaveStringToTextFile("a=1\nkey= spaced \nnokey", Path("s.ini"));
    {
        // The changes reach the file when this object is destroyed, so the block must end before
        // the file is read again.
        TVOVIniFile ini(Path("s.ini"));
        EXPECT_EQ(ini.IndexOf("key"), 1);
        EXPECT_EQ(ini.IndexOf("KEY"), -1);
        EXPECT_EQ(ini.GetValue("key"), "spaced");
        EXPECT_EQ(ini.IndexOf(""), 2);  // a line without "=" has the empty key
        ini.SetValue("a", "2");
        ini.SetValue("b", "3");
    }
    TVOVIniFile again(Path("s.ini"));
    EXPECT_EQ(again.GetValue("a"), "2");
    EXPECT_EQ(again.GetValue("b"), "3");
    TVOVIniFile fresh(Path("new.ini"));
    // The file must exist while fresh is still alive, so the constructor creates it.
    EXPECT_TRUE(std::filesystem::exists(Path("new.ini")));
}

// Keeps each message in order instead of showing it, so a test can inspect what would have been
// reported.
class TRecordingReporter : public TVOVMessageReporter {
public:
    void Show(const std::string& caption, const std::string& text, TVOVMessageIcon icon) override {
        Shown.push_back({caption, text, icon});
    }
    struct Message {
        std::string Caption, Text;
        TVOVMessageIcon Icon;
    };
    std::vector<Message> Shown;
};

TEST(EngineMessages, ErrMessageBoxGoesToTheInstalledReporter) {
    TRecordingReporter recorder;
    // The reporter is held by pointer and not owned, so it must be taken out again before recorder
    // goes out of scope.
    SetMessageReporter(&recorder);
    ErrMessageBox("Undeclared identifier x");
    SetMessageReporter(nullptr);
    ASSERT_EQ(recorder.Shown.size(), 1u);
    EXPECT_EQ(recorder.Shown[0].Caption, "ZOVOrovuz");
    EXPECT_EQ(recorder.Shown[0].Text, "Undeclared identifier x");
    EXPECT_EQ(recorder.Shown[0].Icon, TVOVMessageIcon::Warning);
    EXPECT_EQ(&MessageReporter(), &SystemMessageReporter());
}

// The run loop tells three kinds of failure apart by type: the engine's own, other framework
// exceptions (which scripts may catch) and foreign ones.
TEST(EngineFailures, AreToldApartByType) {
    // Returns the number of the first handler that matches, or -1 if nothing was thrown. The
    // handlers run from narrow to wide, as an engine failure would otherwise be counted as 1.
    const auto kind = [](const std::function<void()>& raise) {
        try {
            raise();
        } catch (const TZOVOrovuzFailure&) {
            return 0;
        } catch (const Exception&) {
            return 1;
        } catch (...) {
            return 2;
        }
        return -1;
    };
    EXPECT_EQ(kind([] { throw TZOVOrovuzFailure("Stack overflow"); }), 0);
    EXPECT_EQ(kind([] { VarBinaryOp(Variant(), TVarOp::Add, 1); }), 1);
    EXPECT_EQ(kind([] { VarBinaryOp(1, TVarOp::IntDivide, 0); }), 1);
    EXPECT_EQ(kind([] { throw std::bad_alloc(); }), 2);
}

}  // namespace
