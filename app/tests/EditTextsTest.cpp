/*
 * Checks the commenting and uncommenting of lines, the text of a time stamp, and how a selection
 * or the caret's row is split into the variables and the expression of a calculation. The tests
 * share no state.
 */
#include "app/CalcInput.h"
#include "app/EditTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EditTexts, CommentAndUncomment) {
    // Both results start from the same text. The prefix comes off once and just at the very start
    // of a line: "///c" becomes "/c", while " //b" keeps its own.
    const struct {
        const char* text;
        const char* commented;
        const char* uncommented;
    } cases[] = {
        {"a\r\nb", "//a\r\n//b\r\n", "a\r\nb\r\n"},
        {"a\r\nb\r\n", "//a\r\n//b\r\n", "a\r\nb\r\n"},
        {"a\nb\rc", "//a\r\n//b\r\n//c\r\n", "a\r\nb\r\nc\r\n"},
        {"//a\r\n //b\r\n///c", "////a\r\n// //b\r\n/////c\r\n", "a\r\n //b\r\n/c\r\n"},
        {"\r\n", "//\r\n", "\r\n"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommentLines(c.text, "//"), c.commented) << c.text;
        EXPECT_EQ(UnCommentLines(c.text, "//"), c.uncommented) << c.text;
    }
    EXPECT_EQ(UnCommentLines(CommentLines("x\r\n y", "--"), "--"), "x\r\n y\r\n");
    // Without a commenter the lines are only ended.
    EXPECT_EQ(UnCommentLines("a\nb", ""), "a\r\nb\r\n");
}

TEST(EditTexts, TimeStampHasTwoBlanksBetweenTimeAndDate) {
    EXPECT_EQ(TimeStampText(EncodeDate(2024, 3, 1) + EncodeTime(9, 5, 7, 0)), "09:05:07  2024/03/01");
    // The 999 milliseconds are dropped, not rounded up into the next day.
    EXPECT_EQ(TimeStampText(EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 999)), "23:59:59  1999/12/31");
}

TEST(CalcInput, LinesWithAnEqualsSignAreVariablesTheLastOtherLineTheExpression) {
    // The expression need not come last: "x+1" is found between two variables. The row counts when
    // the selection is empty, so "a=1" with row "9" leaves the expression empty.
    const struct {
        const char* selected;
        const char* row;
        std::vector<std::string> variables;
        const char* expression;
    } cases[] = {
        {"a=2\r\nb=3\r\na*b", "", {"a=2", "b=3"}, "a*b"},
        {"  a = 2 \r\n\tb=3\r\n 1+1 \r\n a*b \r\n", "", {"a = 2", "b=3"}, "a*b"},
        {"x=1\nx+1\ny=2", "", {"x=1", "y=2"}, "x+1"},
        {"a=1", "9", {"a=1"}, ""},
        {"", "  1+2  ", {}, "1+2"},
        {"", "", {}, ""},
        {" \r\n ", "5", {}, ""},  // a selection of blanks: no line, and not the caret's row
    };
    for (const auto& c : cases) {
        const TCalcInput input = CalcInputOf(c.selected, c.row);
        EXPECT_EQ(input.Variables, c.variables) << c.selected;
        EXPECT_EQ(input.Expression, c.expression) << c.selected;
    }
}

}  // namespace
