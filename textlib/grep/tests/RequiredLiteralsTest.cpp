// The strings the grep skips ahead to: one of them must stand in every match, and the longest
// such set is wanted, including strings that span the parts of a pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textlib/grep/REParser.h"
#include "textlib/grep/RequiredLiterals.h"

namespace {

struct Required {
    std::vector<std::string> Strings;
    bool BeginsMatch;
    bool operator==(const Required&) const = default;
};

Required Of(const std::string& pattern) {
    TREParser parser(pattern);
    parser.Run();
    bool crossesLines = false;
    Required required;
    required.Strings = RequiredLiterals(parser.ParseTree().Root, crossesLines, required.BeginsMatch);
    return required;
}

TEST(RequiredLiterals, LongestSetEveryMatchHolds) {
    const struct {
        const char* Pattern;
        Required Expected;
    } cases[] = {
        {"abc", {{"abc"}, true}},
        {"^\\.TH", {{".TH"}, false}},              // the anchor holds no string; what follows it joins up
        {"a.bcd", {{"bcd"}, false}},
        {"x*abc", {{"abc"}, false}},
        {"[0-9]+kg", {{"kg"}, false}},
        {"(ab|cd)ef", {{"abef", "cdef"}, true}},
        {"^(foo|bar)x", {{"barx", "foox"}, false}},
        {"ab?cd", {{"abcd", "acd"}, true}},
        {"a(b|c)*de", {{"de"}, false}},
        {"(a|b)cde*f", {{"acd", "bcd"}, true}},
        {"x(ab)*", {{"x"}, true}},
        {"a*", {{}, false}},                        // the empty match requires nothing
        {"a|b*", {{}, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(Of(c.Pattern), c.Expected) << c.Pattern;
}

}  // namespace
