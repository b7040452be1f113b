/*
 * Checks how enumerated font faces become a sorted family list and which families a list then
 * shows. One attribute word carries the font type, character set, pitch and printer marks of a
 * family. Faces are added to a list, the printer's families are merged in, and the word is turned
 * into filter flags that are tested against what a list requires and allows. The cases at the end
 * cover changing the required flags.
 */
#include "widgets/FontFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using enum TFontNameFilter;
namespace A = FontAttributes;

// The character set sits from bit 16 upwards, clear of the type bits: 128 becomes 0x00800000.
constexpr std::uint32_t Charset(int charset) { return static_cast<std::uint32_t>(charset) << 16; }

TFontFamilyList Names(std::initializer_list<const char*> names, std::uint32_t attributes = A::TrueType) {
    TFontFamilyList list;
    for (const char* name : names) list.push_back({name, attributes});
    return list;
}

std::vector<std::string> NamesOf(const TFontFamilyList& list) {
    std::vector<std::string> names;
    for (const TFontFamily& f : list) names.push_back(f.Name);
    return names;
}

TEST(FontFamiliesTest, TheEnumerationWordPacksTypeCharsetPitchAndVector) {
    struct Case {
        unsigned type;
        int charset;
        unsigned pitch;
        std::uint32_t word;
    };
    // The low pitch bit works in reverse, as in the Windows text metrics: set means variable
    // pitch. So 0x06 and 0x00 give FixedPitch, while 0x01 and 0x03 do not.
    const Case cases[] = {
        {4, 128, 0x01, 4 | Charset(128)},                  // variable pitch TrueType
        {4, 128, 0x06, 4 | Charset(128) | A::FixedPitch},  // fixed pitch
        {0, 0, 0x03, Charset(0) | A::Vector},              // vector bit with font type 0
        {1, 0, 0x03, 1},                                   // vector bit ignored for a raster font
        {2, 2, 0x00, 2 | Charset(2) | A::FixedPitch},
    };
    for (const Case& c : cases) EXPECT_EQ(FontAttributeWord(c.type, c.charset, c.pitch), c.word) << c.type << " " << c.pitch;
}

TEST(FontFamiliesTest, FaceNamesRepeatedByTheEnumerationCountOnce) {
    TFontFamilyList list;
    AddEnumeratedFace(list, "Arial", 4);
    // A name is compared with the last entry only, ignoring case, so ARIAL folds into Arial and
    // its character set 2 is lost.
    AddEnumeratedFace(list, "ARIAL", 4 | Charset(2));
    AddEnumeratedFace(list, "Courier", 1);
    AddEnumeratedFace(list, "Arial", 4);  // not the last one: kept
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Attributes, 4u) << "the first face's character set stays";
    // Sorting brings the two Arial entries together but does not remove either, so the list still
    // holds three.
    SortFontFamilies(list);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"Arial", "Arial", "Courier"}));
}

TEST(FontFamiliesTest, PrinterFamiliesJoinTheScreenList) {
    TFontFamilyList screen{{"Arial", 4}, {"Courier", 1 | A::FixedPitch}};
    // Names match without regard to case and the screen's spelling stays. ARIAL with 2 joins Arial
    // with 4 to give 6 plus the OnPrinter mark, and new names go in at their sorted place.
    MergePrinterFamilies(screen, {{"ARIAL", 2}, {"Bodoni", 2}, {"Zapf", 2 | Charset(2)}});
    ASSERT_EQ(NamesOf(screen), (std::vector<std::string>{"Arial", "Bodoni", "Courier", "Zapf"}));
    EXPECT_EQ(screen[0].Attributes, 4u | 2u | A::OnPrinter) << "on both: the OR, no printer-only mark";
    EXPECT_EQ(screen[1].Attributes, 2u | A::OnPrinter | A::PrinterOnly);
    EXPECT_EQ(screen[2].Attributes, 1u | A::FixedPitch) << "screen only: unchanged";
    EXPECT_TRUE(IsPrinterOnlyFont(screen[3].Attributes));
    EXPECT_TRUE(FontFilterFlags(screen[1].Name, screen[1].Attributes).Contains(fnfPrinter));

    TFontFamilyList none = Names({"Arial"});
    MergePrinterFamilies(none, {});
    EXPECT_EQ(none.size(), 1u) << "no printer: the screen's fonts only";
}

TEST(FontFamiliesTest, TheWordGivesTheFilterFlags) {
    EXPECT_EQ(FontFilterFlags("Arial", 4), (TFontNameFilters{fnfTrueType}));
    // Each flag has its own source: the type bit gives fnfTrueType, character set 128 fnfJapanese,
    // the pitch bit fnfFixedPitch, and the leading @ in the name fnfLyingFont.
    EXPECT_EQ(FontFilterFlags("@MS Mincho", 4 | Charset(128) | A::FixedPitch),
              (TFontNameFilters{fnfTrueType, fnfJapanese, fnfFixedPitch, fnfLyingFont}));
    EXPECT_EQ(FontFilterFlags("Sym", 1 | Charset(2) | A::OnPrinter), (TFontNameFilters{fnfRaster, fnfSymbolFont, fnfPrinter}));
    EXPECT_EQ(FontFilterFlags("Plotter", Charset(0) | A::Vector), (TFontNameFilters{fnfVector}));
    EXPECT_EQ(FontFilterFlags("Dev", 2), (TFontNameFilters{fnfDevice}));
}

TEST(FontFamiliesTest, ListsShowWhatTheirFiltersAndNameListsAllow) {
    // The order matters, because the expected lists keep it. Nothing has an empty attribute word,
    // so it shows up only when a name list forces it in.
    const TFontFamilyList families{
        {"Arial", 4},
        {"@Gothic", 4 | Charset(128) | A::FixedPitch},
        {"Gothic", 4 | Charset(128) | A::FixedPitch},
        {"Mincho", 4 | Charset(128)},
        {"Symbol", 4 | Charset(2)},
        {"Fixedsys", 1 | A::FixedPitch},
        {"PrinterOnly", 2 | A::OnPrinter | A::PrinterOnly},
        {"Both", 4 | 2 | A::OnPrinter},
        {"Nothing", 0},
    };
    const TFontNameFilters defaults = TFontNameFilters::FromMask(0xFF);
    struct Case {
        const char* name;
        std::set<std::string> visible, invisible;
        // A family must have each flag in exclusive, and collect names the flags it may have.
        // Mincho is Japanese but not fixed pitch and Fixedsys the reverse, so asking for both
        // flags leaves Gothic alone.
        TFontNameFilters exclusive, collect;
        std::vector<std::string> listed;
    };
    // Nothing is on both name lists in the third case and is still listed, so the always-shown
    // names win over the never-shown ones. In the fourth, Symbol and Fixedsys drop out because the
    // list does not allow their symbol and fixed-pitch flags.
    const Case cases[] = {
        {"defaults: every technology, no vertical names",
         {}, {}, {}, defaults,
         {"Arial", "Gothic", "Mincho", "Symbol", "Fixedsys", "PrinterOnly", "Both"}},
        {"Japanese fixed pitch, as the settings dialog asks",
         {}, {}, {fnfJapanese, fnfFixedPitch}, defaults, {"Gothic"}},
        {"the names always shown pass every filter; the names never shown are dropped",
         {"Nothing", "@Gothic"}, {"Arial", "Nothing"}, {}, defaults,
         {"@Gothic", "Gothic", "Mincho", "Symbol", "Fixedsys", "PrinterOnly", "Both", "Nothing"}},
        {"a family with an attribute the list may not have is dropped",
         {}, {}, {}, {fnfTrueType, fnfRaster},
         {"Arial", "Both"}},
        {"printer-only families need fnfPrinter; families on both do not carry it",
         {}, {}, {fnfPrinter}, defaults + TFontNameFilters{fnfPrinter}, {"PrinterOnly"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> listed;
        for (const TFontFamily& f : families)
            if (FontFamilyListed(f, [&](const std::string& n) { return c.visible.count(n) > 0; },
                                 [&](const std::string& n) { return c.invisible.count(n) > 0; }, c.exclusive, c.collect))
                listed.push_back(f.Name);
        EXPECT_EQ(listed, c.listed);
    }
}

TEST(FontFamiliesTest, AtMostOneTechnologyIsRequired) {
    // When two technologies are asked for, the one already in the first argument gives way: raster
    // followed by raster and TrueType leaves TrueType. With neither there before, raster is kept.
    // Flags that are not technologies, such as fnfJapanese, pass through.
    EXPECT_EQ(RequireOneTechnology({}, {fnfRaster, fnfTrueType}), (TFontNameFilters{fnfRaster}));
    EXPECT_EQ(RequireOneTechnology({fnfRaster}, {fnfRaster, fnfTrueType, fnfJapanese}), (TFontNameFilters{fnfTrueType, fnfJapanese}));
    EXPECT_EQ(RequireOneTechnology({fnfTrueType}, {fnfTrueType, fnfJapanese}), (TFontNameFilters{fnfTrueType, fnfJapanese}));
    EXPECT_EQ(RequireOneTechnology({}, {fnfFixedPitch}), (TFontNameFilters{fnfFixedPitch}));
}

}  // namespace
