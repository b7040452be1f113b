// The main window's six fountains as its stored description sets them: the colours every page of
// a file type is drawn in.
#include "app/win32/tests/MainWindowTest.h"
#include "editor/fountains/Fountain.h"
#include "editor/fountains/FountainColor.h"
#include "framework/core/Properties.h"
#include "framework/core/StringList.h"

namespace {

// The ordinal value of a property reached through a dotted path of published object properties.
std::int64_t Ordinal(TObject* object, const std::string& path) {
    // Each pass takes the name up to the next dot and steps into that object. For "Ank.Color" the
    // dot is at 3, `object` becomes the Ank object and `start` becomes 4; no further dot is found
    // and the loop ends.
    std::size_t start = 0;
    for (std::size_t dot = path.find('.'); dot != std::string::npos; start = dot + 1, dot = path.find('.', start))
        object = GetObjectProp(object, FindPropInfo(object, path.substr(start, dot - start)));
    // What is left after the last dot names the value itself: "Color" in the example. A path
    // without a dot skips the loop and is looked up whole on the object passed in.
    return GetOrdProp(object, FindPropInfo(object, path.substr(start)));
}

// Checks the fountains as the created form holds them, finding each one by component name.
// `clNone` rows matter as much as the others: they pin down the parts that must stay without a
// colour of their own.
TEST_F(MainWindowTest, FountainsCarryTheColoursOfTheirFileTypes) {
    Start();
    const struct {
        const char* fountain;
        const char* property;
        TColor colour;
    } colours[] = {
        {"TextFountain", "Ank.Color", clNone},         {"TextFountain", "Comment.Color", clNone},
        {"CppFountain1", "Ank.Color", clBlack},        {"CppFountain1", "Comment.Color", clNavy},
        {"CppFountain1", "DBCS.Color", clNone},        {"CppFountain1", "Int.Color", clNavy},
        {"CppFountain1", "Str.Color", clNavy},         {"CppFountain1", "Symbol.Color", clBlack},
        {"CppFountain1", "PreProcessor.Color", clGreen}, {"CppFountain1", "Reserve.Color", clBlack},
        {"CppFountain1", "Comment.BkColor", clNone},   {"DelphiFountain", "Comment.Color", clNavy},
        {"DelphiFountain", "Reserve.Color", clBlack},  {"DelphiFountain", "Str.Color", clNone},
        {"SQLFountain", "Int.Color", clBlue},          {"SQLFountain", "Str.Color", clGreen},
        {"SQLFountain", "Ank.Color", clBlack},         {"HTMLFountain", "Ampersand.Color", clSilver},
        {"HTMLFountain", "Mail.Color", clRed},         {"HTMLFountain", "Str.Color", clTeal},
        {"HTMLFountain", "TagAttribute.Color", clMaroon}, {"HTMLFountain", "TagAttributeValue.Color", clBlue},
        {"HTMLFountain", "TagColor.Color", clBlue},    {"HTMLFountain", "TagElement.Color", clMaroon},
        {"HTMLFountain", "Url.Color", clRed},          {"HTMLFountain", "Reserve.Color", clNone},
        {"RubyFountain", "Comment.Color", clGreen},    {"RubyFountain", "Str.Color", clBlue},
        {"RubyFountain", "Symbol.Color", clGreen},     {"RubyFountain", "GlobalVar.Color", clBlue},
        {"RubyFountain", "InstanceVar.Color", clGray}, {"RubyFountain", "Regexp.Color", clBlue},
        {"RubyFountain", "Definition.Color", clGreen}, {"RubyFountain", "Constant.Color", clNone},
    };
    // The fountain and property names are added to the message because all rows share this one
    // expectation.
    for (const auto& row : colours)
        EXPECT_EQ(Ordinal(Form->FindComponent(row.fountain), row.property), row.colour) << row.fountain << "." << row.property;

    // `brackets` is the exact number of bracket pairs a fountain has, and `boldReserve` tells
    // whether its reserved words are drawn in bold. The two vary independently: RubyFountain has
    // no brackets but bold words, HTMLFountain one bracket and no bold.
    const struct {
        const char* fountain;
        int brackets;
        bool boldReserve;
    } fountains[] = {{"TextFountain", 0, false}, {"CppFountain1", 1, true}, {"DelphiFountain", 2, true},
                     {"SQLFountain", 1, true},   {"HTMLFountain", 1, false}, {"RubyFountain", 0, true}};
    for (const auto& row : fountains) {
        auto* fountain = dynamic_cast<TFountain*>(Form->FindComponent(row.fountain));
        // This has to stop the test when it fails, since the loop below uses the expected count as
        // its limit and would otherwise ask for items that do not exist.
        ASSERT_EQ(fountain->Brackets()->Count(), row.brackets) << row.fountain;
        for (int i = 0; i < row.brackets; ++i) EXPECT_EQ(fountain->Brackets()->BracketItems(i)->ItemColor()->Color(), clNavy);
        EXPECT_EQ(fountain->Reserve()->Style().Contains(TFontStyle::fsBold), row.boldReserve) << row.fountain;
    }
    // The C/C++ page knows the program's own words, VARCHAR and __fastcall among them.
    TStringList* words = dynamic_cast<TFountain*>(Form->FindComponent("CppFountain1"))->ReserveWordList();
    // The exact count catches a word lost or added anywhere in the list. `IndexOf` gives a
    // position from 0 upwards, or a negative number for a word that is not there, as is expected
    // of "asm".
    EXPECT_EQ(words->Count(), 48);
    EXPECT_GE(words->IndexOf("VARCHAR"), 0);
    EXPECT_GE(words->IndexOf("__fastcall"), 0);
    EXPECT_LT(words->IndexOf("asm"), 0);
}

}  // namespace
